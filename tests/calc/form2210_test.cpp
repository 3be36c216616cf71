#include <gtest/gtest.h>

#include <string>

#include "calc/form_routines.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace p = forms::f2210;
namespace f = forms::f1040;

class Form2210Test : public EnteredFormsTest {
 protected:
  int form = 0;
  static p::Values penaltyForm() { return {}; }

  // Tax after credits $10,000 (also the total tax: $10,000 of additional
  // taxes on a return without income), $4,000 withheld, no estimated
  // payments; the 1990 tax decides the required annual payment.
  void start(calc::Amount tax1990) {
    type(f::line39, 1000000);
    typeOver(f::line54, 400000);
    form = supportOf(0, f::line64.index);
    type(p::line10, tax1990);
  }
  void compute() {
    edit(form);
    recalculateShown();
  }
  static void setDate(forms::TextField<p::kFormNumber> line, const char* date) { type(line, date); }
  static std::string date(forms::TextField<p::kFormNumber> line) { return std::string(penaltyForm().text(line)); }
};

TEST_F(Form2210Test, RegularMethodMatchesEachUnderpaymentWithTheLaterPayment) {
  // Required annual payment: the 1990 tax of $8,000 (below 90 % of $10,000),
  // $2,000 an installment; $1,000 withheld on each due date, the $6,000
  // balance paid with the return on 04-15-92. A later payment pays the
  // earlier underpayment first, and only what is left of it counts for its
  // own installment.
  start(800000);
  compute();
  EXPECT_EQ(penaltyForm().amount(p::line11), 800000);
  EXPECT_EQ(penaltyForm().amount(p::amountOwed), 600000);
  EXPECT_EQ(date(p::payDate5), "04-15-92");
  const struct {
    forms::AmountField<p::kFormNumber> payments, underpayment;
    forms::TextField<p::kFormNumber> datePaid;
    forms::CountField<p::kFormNumber> days91, days92;
    forms::AmountField<p::kFormNumber> penalty91, penalty92;
    calc::Amount paid, short_;
    const char* paidOn;
    int16_t in1991, in1992;
    calc::Amount at10, at9;
  } columns[] = {
      // a: $1,000 short until the 06-17-91 withholding: 63 days,
      // 1,000 x 63 / 365 x 10 % = $17.26.
      {p::paymentsa, p::underpaymenta, p::datePaida, p::days91a, p::days92a, p::penalty91a, p::penalty92a, 100000,
       100000, "06-17-91", 63, 0, 1726, 0},
      // b: its withholding went to a, so $2,000 short; each part runs until
      // it was paid: $1,000 until the 09-16-91 withholding, 91 days, and
      // $1,000 until the 01-15-92 withholding, 197 days in 1991 (together
      // 1,000 x 288 / 365 x 10 % = $78.90) and 15 in 1992 at 9 % of a
      // 366-day year ($3.68). The days shown are the last part's.
      {p::paymentsb, p::underpaymentb, p::datePaidb, p::days91b, p::days92b, p::penalty91b, p::penalty92b, 0, 200000,
       "01-15-92", 197, 15, 7890, 368},
      // c: $2,000 short until the return: 106 days in 1991 ($58.08), 106 in
      // 1992 ($52.13).
      {p::paymentsc, p::underpaymentc, p::datePaidc, p::days91c, p::days92c, p::penalty91c, p::penalty92c, 0, 200000,
       "04-15-92", 106, 106, 5808, 5213},
      // d: $2,000 paid with the return: 91 days in 1992, $44.75.
      {p::paymentsd, p::underpaymentd, p::datePaidd, p::days91d, p::days92d, p::penalty91d, p::penalty92d, 0, 200000,
       "04-15-92", 0, 91, 0, 4475},
  };
  calc::Amount total = 0;
  for (const auto& c : columns) {
    SCOPED_TRACE(c.paidOn);
    EXPECT_EQ(penaltyForm().amount(c.payments), c.paid);
    EXPECT_EQ(penaltyForm().amount(c.underpayment), c.short_);
    EXPECT_EQ(date(c.datePaid), c.paidOn);
    EXPECT_EQ(penaltyForm().count(c.days91), c.in1991);
    EXPECT_EQ(penaltyForm().count(c.days92), c.in1992);
    EXPECT_EQ(penaltyForm().amount(c.penalty91), c.at10);
    EXPECT_EQ(penaltyForm().amount(c.penalty92), c.at9);
    total += c.at10 + c.at9;
  }
  EXPECT_EQ(penaltyForm().amount(p::penalty), total);
  EXPECT_EQ(form1040().amount(f::line65), total);
  EXPECT_EQ(penaltyForm().amount(p::line15), 0);  // the short method's lines are cleared
}

TEST_F(Form2210Test, EstimatedPaymentsCarryAnOverpaymentAndDatePaidUnderpayments) {
  // $8,000 required, nothing withheld: $3,000 paid 04-15-91 overpays
  // installment a by $1,000, which with $1,000 of 06-17-91 covers b; c is
  // paid $1,000 on 09-16-91 and its other $1,000 on 12-31-91 (106 days,
  // 1,000 x 106 / 365 x 10 % = $29.04; $29.00 with whole-dollar rounding).
  for (char option : {'N', 'Y'}) {
    SCOPED_TRACE(option);
    TearDown();
    SetUp();
    rounding(option);
    start(800000);
    typeOver(f::line54, 0);
    type(f::estPay1, 300000);
    type(f::estPay2, 100000);
    type(f::estPay3, 100000);
    type(f::estPay4, 300000);
    setDate(p::payDate1, "04-15-91");
    setDate(p::payDate2, "06-17-91");
    setDate(p::payDate3, "09-16-91");
    setDate(p::payDate4, "12-31-91");
    compute();
    EXPECT_EQ(penaltyForm().amount(p::overpaymenta), 100000);
    EXPECT_EQ(penaltyForm().amount(p::carriedb), 100000);
    EXPECT_EQ(penaltyForm().amount(p::underpaymentb), 0);
    EXPECT_EQ(penaltyForm().amount(p::underpaymentc), 100000);
    EXPECT_EQ(date(p::datePaidc), "12-31-91");
    EXPECT_EQ(penaltyForm().count(p::days91c), 106);
    EXPECT_EQ(penaltyForm().count(p::days92c), 0);
    // What is left of the 12-31-91 payment, $2,000, is installment d's.
    EXPECT_EQ(penaltyForm().amount(p::paymentsd), 200000);
    EXPECT_EQ(penaltyForm().amount(p::underpaymentd), 0);
    const calc::Amount expected = option == 'Y' ? 2900 : 2904;
    EXPECT_EQ(penaltyForm().amount(p::penalty91c), expected);
    EXPECT_EQ(form1040().amount(f::line65), expected);
  }
}

TEST_F(Form2210Test, AnUndatedEstimatedPaymentIsPaidOnItsDueDate) {
  // $8,000 required, nothing withheld, nothing paid on 04-15-91; $2,000 on
  // the 06-17-91 line, $2,000 on the 09-16-91 line, $4,000 on the 01-15-92
  // line of Form 1040, no dates typed on Form 2210: each is paid on the due
  // date of its line, not before the first installment.
  start(800000);
  typeOver(f::line54, 0);
  type(f::estPay2, 200000);
  type(f::estPay3, 200000);
  type(f::estPay4, 400000);
  compute();
  EXPECT_EQ(date(p::payDate1), "04-15-91");
  EXPECT_EQ(date(p::payDate2), "06-17-91");
  EXPECT_EQ(date(p::payDate3), "09-16-91");
  EXPECT_EQ(date(p::payDate4), "01-15-92");
  EXPECT_EQ(penaltyForm().amount(p::paymentsa), 0);
  EXPECT_EQ(penaltyForm().amount(p::underpaymenta), 200000);
  // a: $2,000 for 63 days ($34.52); b: $2,000 for 91 days ($49.86); c:
  // $2,000 for 106 days of 1991 ($58.08) and 15 of 1992 ($7.37); d covered.
  EXPECT_EQ(penaltyForm().amount(p::underpaymentd), 0);
  EXPECT_EQ(form1040().amount(f::line65), 3452 + 4986 + 5808 + 737);
}

TEST_F(Form2210Test, WhatNoPaymentCoversRunsToTheEndOfThePenaltyPeriod) {
  // $1,000 withheld on each due date; of the balance only $1,000 was paid,
  // on 02-15-92 (still owed typed over). Installment c's $2,000: $1,000
  // until 02-15-92 and $1,000 unpaid until 04-15-92: 2 x 106 days in 1991
  // ($58.08), 46 + 106 days in 1992 ($37.37).
  start(800000);
  typeOver(p::amountOwed, 100000);
  setDate(p::payDate5, "02-15-92");
  compute();
  EXPECT_EQ(penaltyForm().amount(p::underpaymentc), 200000);
  EXPECT_EQ(date(p::datePaidc), "04-15-92");
  EXPECT_EQ(penaltyForm().amount(p::penalty91c), 5808);
  EXPECT_EQ(penaltyForm().amount(p::penalty92c), 3737);
}

TEST_F(Form2210Test, NeverPaidRunsToTheEndOfThePenaltyPeriod) {
  // Nothing withheld or paid before the return: every installment stays
  // unpaid until 04-15-92.
  start(800000);
  typeOver(f::line54, 0);
  compute();
  EXPECT_EQ(date(p::datePaida), "04-15-92");
  EXPECT_EQ(penaltyForm().count(p::days91a), 260);
  EXPECT_EQ(penaltyForm().count(p::days92a), 106);
  // 2,000 x 260 / 365 x 10 % = $142.46; 1992 is a leap year:
  // 2,000 x 106 / 366 x 9 % = $52.13.
  EXPECT_EQ(penaltyForm().amount(p::penalty91a), 14246);
  EXPECT_EQ(penaltyForm().amount(p::penalty92a), 5213);
}

TEST_F(Form2210Test, ALargeUnderpaymentDoesNotWrap) {
  // $400,000 of tax, nothing paid: $90,000 short on 04-15-91 for 260 days of
  // 1991 is 2,340,000,000 cent-days, past the 32-bit range;
  // 90,000 x 260 / 365 x 10 % = $6,410.95.
  start(100000000);
  type(f::line39, 40000000);
  typeOver(f::line54, 0);
  compute();
  EXPECT_EQ(penaltyForm().amount(p::underpaymenta), 9000000);
  EXPECT_EQ(penaltyForm().amount(p::penalty91a), 641095);
}

TEST_F(Form2210Test, ShortMethodByTheDateTheUnderpaymentWasPaid) {
  // Required $8,123.45; $4,000 withheld and $1,000 paid: $3,123.45 short.
  // Line 16: 3,123.45 x .06391 = $199.61.
  const struct {
    const char* paid;
    int16_t days;
    calc::Amount line17;
  } cases[] = {
      {"03-16-92", 30, 2342},  // 30 x 3,123.45 x .00025 = $23.42
      {"", 0, 0},              // paid with the return: no reduction
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paid);
    TearDown();
    SetUp();
    start(812345);
    type(f::estPay2, 100000);
    type(p::shortMethod, 'Y');
    setDate(p::payDate5, c.paid);
    compute();
    EXPECT_EQ(penaltyForm().amount(p::line14), 500000);
    EXPECT_EQ(penaltyForm().amount(p::line15), 312345);
    EXPECT_EQ(penaltyForm().amount(p::line16), 19961);
    EXPECT_EQ(penaltyForm().count(p::shortDays), c.days);
    EXPECT_EQ(penaltyForm().amount(p::line17), c.line17);
    EXPECT_EQ(penaltyForm().amount(p::line18), 19961 - c.line17);
    EXPECT_EQ(form1040().amount(f::line65), 19961 - c.line17);
    EXPECT_EQ(penaltyForm().amount(p::underpaymenta), 0);  // the regular method's lines are cleared
  }
}

TEST_F(Form2210Test, NoPenaltyBelowFiveHundredDollarsOrWithAWaiver) {
  const struct {
    calc::Amount withheld;
    char boxA;
    const char* code;
  } cases[] = {
      {950001, ' ', " D "},  // $10,000 - $9,500.01 = $499.99 unpaid
      {400000, 'X', "   "},  // waiver asked for
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.withheld);
    TearDown();
    SetUp();
    start(800000);
    typeOver(f::line54, c.withheld);
    type(f::line65, 12345);
    type(p::boxA, c.boxA);
    type(p::boxD, 'X');
    compute();
    EXPECT_EQ(form1040().amount(f::line65), 0);
    EXPECT_EQ(form1040().text(f::line65Code), c.code);
    EXPECT_EQ(penaltyForm().amount(p::requireda), 0);
    EXPECT_EQ(penaltyForm().amount(p::penalty91a), 0);
    EXPECT_EQ(penaltyForm().amount(p::line16), 0);
  }
}

TEST_F(Form2210Test, OverriddenDaysAreKeptAndUsed) {
  start(800000);
  overrideLine(p::requireda, 150000);  // as if typed
  compute();
  // $1,500 required less $1,000 withheld: $500 short; the fourth
  // installment takes the rest of the $8,000.
  EXPECT_EQ(penaltyForm().amount(p::requireda), 150000);
  EXPECT_EQ(penaltyForm().amount(p::underpaymenta), 50000);
  EXPECT_EQ(penaltyForm().amount(p::requiredd), 800000 - 150000 - 200000 - 200000);
  // 500 x 63 / 365 x 10 % = $8.63.
  EXPECT_EQ(penaltyForm().amount(p::penalty91a), 863);
}

TEST_F(Form2210Test, ThePenaltyIsAddedToTheAmountOwedOnForm1040) {
  enterW2({.wages = 4000000});
  showMain();
  const calc::Amount owedWithout = form1040().amount(f::line64);
  ASSERT_GT(owedWithout, 50000);
  form = supportOf(0, f::line64.index);
  type(p::line10, 100000000);
  type(p::boxD, 'X');
  edit(form);
  recalculateShown();
  const calc::Amount penalty = form1040().amount(f::line65);
  EXPECT_GT(penalty, 0);
  EXPECT_EQ(form1040().amount(f::line64), owedWithout + penalty);
  EXPECT_EQ(form1040().text(f::line65Code), " D ");
}

}  // namespace
}  // namespace calctest
