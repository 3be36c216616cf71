// W-2, W-2P and W-2G copies typed in and attached to their lines, seen on
// the forms that read them.
#include <gtest/gtest.h>

#include "entered_forms_fixture.h"
#include "fields/f4137.h"
#include "fields/schA.h"
#include "fields/schC.h"
#include "fields/schSE.h"
#include "fields/w2g.h"
#include "fields/w2p.h"

namespace calctest {
namespace {

namespace f = forms::f1040;

class WageStatementsTest : public EnteredFormsTest {};

TEST_F(WageStatementsTest, AW2GivesWagesWithholdingAndTheTaxStatus) {
  type(f::filingStatus, '1');
  enterW2({.wages = 3500000, .withheld = 400000});
  showMain();
  EXPECT_EQ(form1040().amount(f::w2WagesYou), 3500000);
  EXPECT_EQ(form1040().amount(f::line7), 3500000);
  EXPECT_EQ(form1040().amount(f::line31), 3500000);
  EXPECT_EQ(form1040().amount(f::line54), 400000);
  // $35,000 - $3,400 - $2,150 = $29,450; the table row's middle $29,475
  // gives $3,052.50 + 28 % of $9,125 = $5,607.50, a whole $5,608.
  EXPECT_EQ(form1040().amount(f::line37), 2945000);
  EXPECT_EQ(form1040().amount(f::line53), 560800);
  EXPECT_EQ(taxStatus(), "TAX =    5608.00 OWE =    1608.00 BRACKET = 28.0%");

  // The full recalculation (after deleting forms, or loading a converted
  // return) finds the same.
  recalculateReturn();
  EXPECT_EQ(form1040().amount(f::line7), 3500000);
  EXPECT_EQ(form1040().amount(f::line54), 400000);
  EXPECT_EQ(form1040().amount(f::line53), 560800);
}

TEST_F(WageStatementsTest, EachPersonsW2sReachTheirLinesAndTheFormsThatReadThem) {
  type(f::filingStatus, '2');
  const int itemized = supportOf(0, f::itemized.index);
  leave(itemized);
  // The taxpayer's two W-2s each withheld $3,000 of social security tax;
  // the spouse's shows fringe benefits and wages outside box 10.
  enterW2({.owner = '1', .wages = 3000000, .withheld = 300000, .ssWages = 3000000, .ssTax = 300000,
           .medicareWages = 3000000, .medicareTax = 43500, .stateTax = 90000, .localTax = 10000});
  enterW2({.owner = '1', .wages = 2500000, .withheld = 200000, .ssWages = 2500000, .ssTax = 300000,
           .medicareWages = 2500000, .medicareTax = 36250, .advanceEic = 5000, .stateTax = 60000});
  enterW2({.owner = '2', .wages = 1000000, .withheld = 50000, .fringe = 20000, .extraWages = 30000,
           .stateTax = 25000, .localTax = 5000});
  showMain();

  EXPECT_EQ(form1040().amount(f::w2WagesYou), 5500000);
  EXPECT_EQ(form1040().amount(f::w2WagesSpouse), 1030000);
  EXPECT_EQ(form1040().amount(f::line7), 6530000);
  EXPECT_EQ(form1040().text(f::line7Note), "FB");
  EXPECT_EQ(form1040().amount(f::earnedYou), 5500000);
  EXPECT_EQ(form1040().amount(f::earnedSpouse), 1030000);
  EXPECT_EQ(form1040().amount(f::line52), 5000);
  EXPECT_EQ(form1040().amount(f::line54), 550000);
  // Each W-2 counts up to $3,310.80: $6,000 - $3,310.80 withheld too much.
  EXPECT_EQ(form1040().amount(f::line58), 600000 - 331080);

  // Schedule A: the state and local taxes of the three W-2s.
  edit(itemized);
  EXPECT_EQ(forms::schA::Values().amount(forms::schA::line5), 90000 + 10000 + 60000 + 25000 + 5000);
}

TEST_F(WageStatementsTest, ScheduleSEAndForm4137TakeTheOwnersSocialSecurityWagesAndTips) {
  type(f::filingStatus, '2');
  // Box 12 $50,000 and box 13 $2,000 of tips: $52,000 for social security.
  enterW2({.wages = 5200000, .ssWages = 5000000, .ssTips = 200000, .medicareWages = 5200000});
  enterW2({.owner = '2', .wages = 900000, .ssWages = 900000, .medicareWages = 900000});
  const int business = supportOf(0, f::line12.index);
  type(forms::schC::owner, '1');
  type(forms::schC::line1, 1000000);
  leave(business);
  const int tips = supportOf(0, f::line50.index);
  namespace t = forms::f4137;
  type(t::owner, '1');
  type(t::line1a, 500000);
  leave(tips);
  showMain();

  // The profit and the wages together pass $53,400: the long schedule.
  ASSERT_EQ(calc::copiesOf(forms::schSE::kFormNumber), 1);
  edit(forms::nthCopy(forms::schSE::kFormNumber, 1));
  namespace se = forms::schSE;
  EXPECT_EQ(se::Values().mark(se::longSchedule), 'Y');
  EXPECT_EQ(se::Values().amount(se::line8a), 5200000);
  EXPECT_EQ(se::Values().amount(se::line12a), 5200000);

  // Form 4137: the tips the employer knew of, and the wages of the owner.
  edit(tips);
  EXPECT_EQ(t::Values().amount(t::line2), 200000);
  EXPECT_EQ(t::Values().amount(t::line3), 300000);
  EXPECT_EQ(t::Values().amount(t::line6), 5200000);
  EXPECT_EQ(t::Values().amount(t::line11), 5200000);
}

TEST_F(WageStatementsTest, PensionAndGamblingStatementsGiveIncomeWithholdingAndStateTax) {
  type(f::filingStatus, '1');
  const int itemized = supportOf(0, f::itemized.index);
  leave(itemized);
  namespace p = forms::w2p;
  const int pension = supportOf(0, f::line17a.index);
  type(p::owner, '1');
  type(p::box1Gross, 1000000);
  type(p::box2Taxable, 800000);
  type(p::box4FederalTax, 50000);
  type(p::box10StateTax, 10000);
  leave(pension);
  namespace g = forms::w2g;
  const int winnings = supportOf(0, f::line22W2g.index);
  type(g::box1Gross, 150000);
  type(g::box2FederalTax, 30000);
  type(g::box14StateTax, 7500);
  leave(winnings);
  showMain();

  EXPECT_EQ(form1040().amount(f::line17a), 1000000);
  EXPECT_EQ(form1040().amount(f::line17b), 800000);
  EXPECT_EQ(form1040().mark(f::line54Box), 'X');
  EXPECT_EQ(form1040().amount(f::line22W2g), 150000);
  EXPECT_EQ(form1040().amount(f::line22), 150000);
  EXPECT_EQ(form1040().amount(f::line23), 950000);
  EXPECT_EQ(form1040().amount(f::line54), 80000);
  edit(itemized);
  EXPECT_EQ(forms::schA::Values().amount(forms::schA::line5), 17500);
}

TEST_F(WageStatementsTest, Form1040AWagesAndWithholdingComeFromItsW2s) {
  onForm1040A();
  namespace a = forms::f1040A;
  type(a::filingStatus, '1');
  enterW2({.wages = 2000000, .withheld = 250000});
  showMain();
  EXPECT_EQ(form1040AValues().amount(a::line7), 2000000);
  EXPECT_EQ(form1040AValues().amount(a::line27a), 250000);
}

}  // namespace
}  // namespace calctest
