#include <gtest/gtest.h>

#include "calc/recalculation.h"
#include "fields/f1040.h"
#include "fields/f3800.h"
#include "fields/f4136.h"
#include "fields/f4255.h"
#include "fields/f4868.h"
#include "forms/add_copies.h"
#include "forms/form_values.h"
#include "routine_fixture.h"

namespace calctest {
namespace {

namespace f = forms::f1040;

class CreditsAndPaymentsTest : public RoutineTest {
 protected:
  // A single filer with wages typed on the main form; the form attached to
  // the line it supports as F6 attaches it, and made current for typing.
  template <int Form>
  int attach(forms::AmountField<f::kFormNumber> line, calc::Amount wages) {
    edit(0);
    f::Values main;
    main.setMark(f::filingStatus, '1');
    main.setAmount(f::w2WagesYou, wages);
    const int copy = forms::addSupportingCopy(Form, 0, line.index);
    EXPECT_GT(copy, 0);
    edit(copy);
    return copy;
  }
  static const f::Values main;
};
const f::Values CreditsAndPaymentsTest::main;

TEST_F(CreditsAndPaymentsTest, Form3800IsLimitedByTheNetTax) {
  namespace g = forms::f3800;
  // A $5,000 credit against a high tax is allowed whole.
  int copy = attach<g::kFormNumber>(f::line44, 20000000);
  g::Values{}.setAmount(g::line1a, 500000);
  calc::RecalculateChain(copy);
  EXPECT_EQ(main.amount(f::line44), 500000);
  EXPECT_EQ(main.mark(f::line44a), 'X');

  // Against $30,000 of wages the tax is below $25,000 and no minimum tax:
  // the credit takes the whole tax and the rest is carried forward.
  TearDown();
  SetUp();
  copy = attach<g::kFormNumber>(f::line44, 3000000);
  g::Values{}.setAmount(g::line1a, 500000);
  calc::RecalculateChain(copy);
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
  form.setAmount(r::line1A, 1000);
  form.setAmount(r::line3A, 1000000);
  form.setAmount(r::line5A, 10000);
  form.setAmount(r::line10A, 6000);
  form.setAmount(r::line15, 5000);
  calc::RecalculateChain(copy);
  edit(copy);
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
  form.setCount(fuel::count1, 2);              // 2 x $102
  form.setAmount(fuel::gallons4, 1000);        // 1,000 gallons at 14.1 cents
  form.setText(fuel::rate7, "  .10");          // a typed rate of 10 cents
  form.setAmount(fuel::gallons7, 500);
  form.setAmount(fuel::gallons9a, 100);        // 17.6 and 17.5 cents added
  form.setAmount(fuel::gallons9b, 100);
  calc::RecalculateChain(copy);
  edit(copy);
  EXPECT_EQ(form.amount(fuel::line3), 20400);
  EXPECT_EQ(form.amount(fuel::credit4), 14100);
  EXPECT_EQ(form.amount(fuel::credit7), 5000);
  EXPECT_EQ(form.amount(fuel::credit9), 1760 + 1750);
  EXPECT_EQ(main.amount(f::line59), 20400 + 14100 + 5000 + 3510);
  EXPECT_EQ(main.mark(f::line59b), 'X');
}

TEST_F(CreditsAndPaymentsTest, Form4868PaymentReachesLine57) {
  namespace x = forms::f4868;
  const int copy = attach<x::kFormNumber>(f::line57, 5000000);
  edit(0);
  f::Values{}.setAmount(f::line54, 500000);
  edit(copy);
  x::Values form;
  form.setAmount(x::line7, 100000);
  form.setAmount(x::line4b, 2500);
  calc::RecalculateChain(copy);
  edit(copy);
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
