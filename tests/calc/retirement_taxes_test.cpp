// Taxes on retirement plans: Form 5329 on line 51, Form 4972 on line 39.
#include <gtest/gtest.h>

#include "entered_forms_fixture.h"
#include "fields/f4972.h"
#include "fields/f5329.h"

namespace calctest {
namespace {

namespace f = forms::f1040;
namespace r = forms::f5329;
namespace l = forms::f4972;

class RetirementTaxesTest : public EnteredFormsTest {
 protected:
  static int copyFor(int form, int line) {
    return calc::copiesOf(form) == 0 ? supportOf(0, line) : anotherCopy(form, 0, line);
  }
};

TEST_F(RetirementTaxesTest, Form5329AddsItsFourTaxesIntoLine51) {
  type(f::filingStatus, '2');
  const int yours = copyFor(r::kFormNumber, f::line51.index);
  r::Values form;
  type(r::owner, '1');
  // Part I: $1,000 for 1991 and $500 of earlier years less $200 of credit.
  type(r::line1, 100000);
  type(r::line2, 50000);
  type(r::line3, 20000);
  // Part II: $5,000 of early distributions, $1,000 of them excepted.
  type(r::line9, 500000);
  type(r::line10, 100000);
  // Part III: $200,000 of distributions, $10,000 excluded, over the
  // $150,000 threshold; a lump sum of $800,000 over five times that.
  type(r::line13, 20000000);
  type(r::line14, 1000000);
  type(r::line20, 15000000);
  type(r::line25, 80000000);
  type(r::line31, 100000);
  type(r::line33, 50000);
  // Part IV: $1,000 required, $400 distributed.
  type(r::line40, 100000);
  type(r::line41, 40000);
  leave(yours);

  EXPECT_EQ(form.amount(r::line7), 130000);
  EXPECT_EQ(form.amount(r::line8), 7800);
  EXPECT_EQ(form.amount(r::line11), 400000);
  EXPECT_EQ(form.amount(r::line12), 40000);
  EXPECT_EQ(form.amount(r::line19), 19000000);
  EXPECT_EQ(form.amount(r::line23), 4000000);
  EXPECT_EQ(form.amount(r::line24), 600000);
  EXPECT_EQ(form.amount(r::line28), 75000000);
  EXPECT_EQ(form.amount(r::line30), 750000);
  EXPECT_EQ(form.amount(r::line32), 650000);
  EXPECT_EQ(form.amount(r::line34), 1200000);
  EXPECT_EQ(form.amount(r::line42), 60000);
  EXPECT_EQ(form.amount(r::line43), 30000);
  EXPECT_EQ(form.amount(r::line44), 1277800);
  EXPECT_EQ(form1040().amount(f::line51), 1277800);

  // The spouse's early distribution adds its own.
  const int spouses = copyFor(r::kFormNumber, f::line51.index);
  type(r::owner, '2');
  type(r::line9, 100000);
  leave(spouses);
  EXPECT_EQ(form1040().amount(f::line51), 1277800 + 10000);
  EXPECT_EQ(calc::copyMark(summary::f5329Owner, 2), '2');
}

TEST_F(RetirementTaxesTest, Form4972TaxesALumpSumByTheOptionChosen) {
  struct Case {
    const char* name;
    char status;
    bool capitalGain, fiveYear, tenYear;
    Amount distribution, gain, annuity, estateTax;
    Amount tax;
  };
  const Case cases[] = {
      // $30,000 less the $8,000 allowance; 15 % of a fifth of $22,000, five
      // times.
      {"five-year when nothing is chosen", '1', false, false, false, 3000000, 0, 0, 0, 330000},
      {"estate tax", '1', false, true, false, 3000000, 0, 0, 200000, 300000},
      // $1,000 on the gain; the ordinary $25,000 less $9,000.
      {"capital gain election", '1', true, true, false, 3000000, 500000, 0, 0, 340000},
      // Ten times the 1986 single tax on a tenth of $22,000: $130.90 + 12 %
      // of $1,010.
      {"ten-year", '1', false, false, true, 3000000, 0, 0, 0, 252100},
      // An annuity of $10,000 takes its share of the allowance and its tax
      // comes off: $5,100 - $1,275.
      {"annuity", '1', false, true, false, 3000000, 0, 1000000, 0, 382500},
      // No allowance at $200,000: 5 × the single tax on $40,000 against
      // 10 × the 1986 tax on $20,000 ($2,953.80 + 26 % of $2,840); the
      // smaller is used.
      {"both options", '1', false, true, true, 20000000, 0, 0, 0, 3692200},
      // Averaging uses the single schedule on a joint return too.
      {"joint return", '2', false, true, false, 20000000, 0, 0, 0, 4277250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    type(f::filingStatus, c.status);
    const int copy = copyFor(l::kFormNumber, f::line39.index);
    l::Values form;
    type(l::q1, 'Y');
    type(l::q2, 'N');
    type(l::electCapGain, c.capitalGain ? 'X' : ' ');
    type(l::elect5, c.fiveYear ? 'X' : ' ');
    type(l::elect10, c.tenYear ? 'X' : ' ');
    type(l::distribution, c.distribution);
    type(l::line8, c.gain);
    type(l::line13, c.annuity);
    type(l::line35, c.annuity);
    type(l::line20, c.estateTax);
    type(l::line42, c.estateTax);
    leave(copy);
    EXPECT_EQ(form.amount(l::line54), c.tax);
    EXPECT_EQ(form1040().amount(f::line39), c.tax);
    EXPECT_EQ(form1040().mark(f::line39b), 'X');
    EXPECT_EQ(form1040().amount(f::line40), form1040().amount(f::line38) + c.tax);
  }

  // A second distribution adds its tax; one that may not use the form
  // (rolled over) adds nothing and keeps what was typed.
  const int second = copyFor(l::kFormNumber, f::line39.index);
  l::Values form;
  type(l::q2, 'Y');
  type(l::elect5, 'X');
  type(l::distribution, 3000000);
  leave(second);
  EXPECT_EQ(form.amount(l::line54), 0);
  EXPECT_EQ(form.amount(l::line25), 0);
  EXPECT_EQ(form.amount(l::distribution), 3000000);
  EXPECT_EQ(form1040().amount(f::line39), 4277250);
  type(l::q2, 'N');
  leave(second);
  EXPECT_EQ(form1040().amount(f::line39), 4277250 + 330000);
}

}  // namespace
}  // namespace calctest
