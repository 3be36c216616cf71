#include <gtest/gtest.h>

#include "fields/f1040.h"
#include "fields/f3800.h"
#include "fields/f4136.h"
#include "fields/f4255.h"
#include "fields/f4868.h"
#include "forms/form_values.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace f = forms::f1040;

class CreditsAndPaymentsTest : public EnteredFormsTest {
 protected:
  // A single filer with a W-2 for the wages and the tax withheld; the form
  // attached to the line it supports by F6, shown for typing.
  template <int Form>
  int attach(forms::AmountField<f::kFormNumber> line, calc::Amount wages, calc::Amount withheld = 0) {
    type(f::filingStatus, '1');
    enterW2({.wages = wages, .withheld = withheld});
    const int copy = supportOf(0, line.index);
    EXPECT_GT(copy, 0);
    return copy;
  }
  static const f::Values main;
};
const f::Values CreditsAndPaymentsTest::main;

TEST_F(CreditsAndPaymentsTest, Form3800IsLimitedByTheNetTax) {
  namespace g = forms::f3800;
  // A $5,000 credit against a high tax is allowed whole.
  int copy = attach<g::kFormNumber>(f::line44, 20000000);
  type(g::line1a, 500000);
  edit(copy);
  recalculateShown();
  EXPECT_EQ(main.amount(f::line44), 500000);
  EXPECT_EQ(main.mark(f::line44a), 'X');

  // Against $30,000 of wages the tax is below $25,000 and no minimum tax:
  // the credit takes the whole tax and the rest is carried forward.
  TearDown();
  SetUp();
  copy = attach<g::kFormNumber>(f::line44, 3000000);
  type(g::line1a, 500000);
  edit(copy);
  recalculateShown();
  EXPECT_GT(main.amount(f::line40), 0);
  EXPECT_EQ(main.amount(f::line44), main.amount(f::line40));
  EXPECT_EQ(main.amount(f::line46), 0);
  edit(copy);
  EXPECT_EQ(g::Values{}.amount(g::carryforward), 500000 - main.amount(f::line40));
}

TEST_F(CreditsAndPaymentsTest, Form4255RecapturesTheInvestmentCreditOnLine49) {
  namespace r = forms::f4255;
  const int copy = attach<r::kFormNumber>(f::line49, 3000000);
  r::Values form;
  // 10 % credit on $10,000 of fully qualified property; 60 % recaptured.
  type(r::line1A, 1000);
  type(r::line3A, 1000000);
  type(r::line5A, 10000);
  type(r::line10A, 6000);
  type(r::line15, 5000);
  edit(copy);
  recalculateShown();
  EXPECT_EQ(form.amount(r::line6A), 1000000);
  EXPECT_EQ(form.amount(r::line7A), 100000);
  EXPECT_EQ(form.amount(r::line11A), 60000);
  EXPECT_EQ(main.amount(f::line49), 65000);
  EXPECT_EQ(main.mark(f::line49a), 'X');
}

TEST_F(CreditsAndPaymentsTest, Form4136CreditsCountsAndGallonsOnLine59) {
  namespace fuel = forms::f4136;
  const int copy = attach<fuel::kFormNumber>(f::line59, 3000000);
  fuel::Values form;
  type(fuel::count1, 2);              // 2 x $102
  type(fuel::gallons4, 1000);        // 1,000 gallons at 14.1 cents
  type(fuel::rate7, "  .10");          // a typed rate of 10 cents
  type(fuel::gallons7, 500);
  type(fuel::gallons9a, 100);        // 17.6 and 17.5 cents added
  type(fuel::gallons9b, 100);
  edit(copy);
  recalculateShown();
  EXPECT_EQ(form.amount(fuel::line3), 20400);
  EXPECT_EQ(form.amount(fuel::credit4), 14100);
  EXPECT_EQ(form.amount(fuel::credit7), 5000);
  EXPECT_EQ(form.amount(fuel::credit9), 1760 + 1750);
  EXPECT_EQ(main.amount(f::line59), 20400 + 14100 + 5000 + 3510);
  EXPECT_EQ(main.mark(f::line59b), 'X');
}

TEST_F(CreditsAndPaymentsTest, Form4868PaymentReachesLine57) {
  namespace x = forms::f4868;
  const int copy = attach<x::kFormNumber>(f::line57, 5000000, 500000);
  x::Values form;
  type(x::line7, 100000);
  type(x::line4b, 2500);
  edit(copy);
  recalculateShown();
  EXPECT_EQ(form.amount(x::line1), main.amount(f::line53));
  EXPECT_EQ(form.amount(x::line2a), 500000);
  EXPECT_EQ(form.amount(x::line3), main.amount(f::line53) - 500000);
  EXPECT_EQ(form.mark(x::giftSpouse), 'X');
  EXPECT_EQ(form.mark(x::giftYou), ' ');
  EXPECT_EQ(main.amount(f::line57), 100000);
  EXPECT_EQ(main.amount(f::line60), 600000);
}

}  // namespace
}  // namespace calctest
