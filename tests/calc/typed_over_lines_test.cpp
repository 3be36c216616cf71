// A figure the user types over a computed line stays through every
// recalculation, on the main form and on the supporting forms, and the
// lines that follow from it take it as typed.
#include <gtest/gtest.h>

#include "entered_forms_fixture.h"
#include "fields/f2441.h"
#include "fields/schF.h"
#include "fields/ssWs.h"
#include "fields/w2p.h"

namespace calctest {
namespace {

namespace f = forms::f1040;

class TypedOverLineTest : public EnteredFormsTest {
 protected:
  void SetUp() override {
    EnteredFormsTest::SetUp();
    type(f::filingStatus, '1');
  }
  // The main form on screen, the user types over one of its lines.
  static void typeOverOnForm1040(forms::AmountField<f::kFormNumber> line, Amount value) {
    edit(0);
    typeOver(line, value);
  }
};

TEST_F(TypedOverLineTest, EarnedIncomeStaysWhenDependentCareBenefitsAreTaxable) {
  enterW2({.wages = 2000000, .dependentCare = 300000});
  typeOverOnForm1040(f::earnedYou, 1500000);
  showMain();
  showMain();

  // Without Form 2441 all the W-2's benefits are taxable wages ...
  EXPECT_EQ(form1040().amount(f::taxableDcb), 300000);
  EXPECT_EQ(form1040().amount(f::line7), 2300000);
  // ... but the earned income is the user's.
  EXPECT_EQ(form1040().amount(f::earnedYou), 1500000);
}

TEST_F(TypedOverLineTest, TaxableDependentCareBenefitsStayWithForm2441) {
  enterW2({.wages = 2000000, .dependentCare = 300000});
  namespace d = forms::f2441;
  const int copy = supportOf(0, f::line41.index);
  type(d::line3, 1);
  type(d::provider1Amount, 200000);
  leave(copy);
  typeOverOnForm1040(f::taxableDcb, 0);
  showMain();
  showMain();

  EXPECT_EQ(form1040().amount(f::taxableDcb), 0);
  EXPECT_EQ(form1040().amount(f::line7), 2000000);
}

TEST_F(TypedOverLineTest, TaxablePensionsAboveTheTotalStay) {
  namespace p = forms::w2p;
  const int copy = supportOf(0, f::line17a.index);
  type(p::owner, '1');
  type(p::box1Gross, 800000);
  type(p::box2Taxable, 800000);
  leave(copy);
  typeOverOnForm1040(f::line17b, 900000);
  showMain();

  EXPECT_EQ(form1040().amount(f::line17a), 800000);
  EXPECT_EQ(form1040().amount(f::line17b), 900000);
  EXPECT_EQ(form1040().amount(f::line23), 900000);
}

TEST_F(TypedOverLineTest, TaxableBenefitsOfTheWorksheetGoToLine21b) {
  namespace ws = forms::ssWs;
  enterW2({.wages = 3000000});
  const int copy = supportOf(0, f::line21a.index);
  type(ws::line1, 1000000);
  typeOver(ws::line12, 123400);
  leave(copy);
  showMain();

  edit(copy);
  EXPECT_EQ(ws::Values().amount(ws::line12), 123400);
  showMain();
  EXPECT_EQ(form1040().amount(f::line21a), 1000000);
  EXPECT_EQ(form1040().amount(f::line21b), 123400);
  EXPECT_EQ(form1040().amount(f::line23), 3000000 + 123400);
}

TEST_F(TypedOverLineTest, ScheduleFTaxableAmountAboveItsTotalStays) {
  namespace sf = forms::schF;
  const int copy = supportOf(0, f::line19.index);
  const sf::Values farm;
  type(sf::owner, '1');
  type(sf::line6a, 100000);
  type(sf::line6b, 150000);
  recalculateShown();
  // Typed as it stands the taxable payments are limited by the total;
  EXPECT_EQ(farm.amount(sf::line6b), 100000);
  // typed over they stay.
  edit(copy);
  typeOver(sf::line6b, 150000);
  leave(copy);
  showMain();

  EXPECT_EQ(form1040().amount(f::line19), 150000);
  edit(copy);
  EXPECT_EQ(sf::Values().amount(sf::line6b), 150000);
}

}  // namespace
}  // namespace calctest
