/*
 * Types small returns into a forms fixture and compares the calculated care credit and benefit
 * exclusion with amounts worked out by hand. Data enters on W-2s and on supporting forms opened
 * from a line of their parent, and it is read back from the support and the main form. Amounts are
 * in cents and rates in hundredths of a percent, so 3000 is 30 %. Expected credits are capped by
 * the tax that the same return shows, so no case has to work out that tax.
 */
#include <algorithm>
// The 1991 child and dependent care credit and the benefits exclusion:
// Form 2441 on Form 1040, Schedule 2 on Form 1040A, and the expense sheet.
#include <gtest/gtest.h>

#include "entered_forms_fixture.h"
#include "fields/f2441.h"
#include "fields/f2441Exp.h"
#include "fields/sch2A.h"
#include "fields/schC.h"

namespace calctest {
namespace {

// A credit on the main form: never more than the tax it reduces.
calc::Amount creditWithin(calc::Amount credit, calc::Amount tax) { return std::min(credit, std::max<calc::Amount>(tax, 0)); }

namespace f = forms::f1040;
namespace d = forms::f2441;

class DependentCareTest : public EnteredFormsTest {
 protected:
  // F6 on line 41: the qualifying persons and the amount paid to one care
  // provider.
  static int enterForm2441(int16_t persons, Amount paid, Amount forfeited = 0) {
    // The first argument is the parent copy, 0 for the main form. The returned copy number is
    // needed again to leave the form and, in callers, to attach an expense sheet below it.
    const int copy = supportOf(0, f::line41.index);
    type(d::line3, persons);
    type(d::provider1Amount, paid);
    type(d::line13, forfeited);
    leave(copy);
    return copy;
  }
  // Takes no copy number, so an expectation cannot choose between copies; the cases here enter one
  // Form 2441 per return.
  static d::Values form2441() { return {}; }
};

TEST_F(DependentCareTest, TheCreditRateStepsDownByAdjustedGrossIncome) {
  struct Case {
    Amount agi;
    calc::Rate rate;
  };
  // 30 % up to $10,000, then one point less for each $2,000 or part of it, down to 20 %. The pairs
  // one cent apart pin the edges: $12,000.00 is one step (29 %), $12,000.01 two (28 %).
  const Case cases[] = {
      {900000, 3000},  {1000000, 3000}, {1000001, 2900}, {1100000, 2900}, {1200000, 2900},
      {1200001, 2800}, {2000000, 2500}, {2800000, 2100}, {2800001, 2000}, {3000000, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agi);
    fresh();
    type(f::filingStatus, '1');
    enterW2({.wages = c.agi});
    // $2,000 for one person stays below both the $2,400 limit and the lowest wages, so the rate
    // alone decides the credit.
    enterForm2441(1, 200000);
    showMain();
    EXPECT_EQ(form2441().amount(d::line9), c.agi);
    EXPECT_EQ(form2441().amount(d::line10), c.rate);
    // At 29 %: 200000 x 2900 / 10000 = 58000, or $580.
    const Amount credit = 200000 * c.rate / 10000;
    EXPECT_EQ(form1040().amount(f::line41), creditWithin(credit, form1040().amount(f::line40)));
    EXPECT_EQ(form1040().amount(f::line45), form1040().amount(f::line41));
  }
}

TEST_F(DependentCareTest, ExpensesAreLimitedByPersonsAndByTheLowerEarnedIncome) {
  // `credit` is the amount before the cap by the tax; `allowed` and `smallest` are the expenses
  // before and after the earned income test.
  struct Case {
    const char* name;
    char status;
    int16_t persons;
    Amount paid, wagesYou, wagesSpouse;
    Amount allowed, smallest, credit;
  };
  const Case cases[] = {
      // $20,000 of AGI: 25 %.
      {"one person, $2,400", '1', 1, 300000, 2000000, 0, 240000, 240000, 60000},
      {"two persons, $4,800", '1', 2, 600000, 2000000, 0, 480000, 480000, 120000},
      {"three persons, less paid", '1', 3, 300000, 2000000, 0, 300000, 300000, 75000},
      // Joint returns: the spouse with less earned income limits it; 20 %.
      {"spouse earns less", '2', 1, 240000, 4000000, 150000, 240000, 150000, 30000},
      {"taxpayer earns less", '2', 2, 480000, 100000, 3000000, 480000, 100000, 20000},
      {"no qualifying person", '1', 0, 200000, 2000000, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    type(f::filingStatus, c.status);
    enterW2({.owner = '1', .wages = c.wagesYou});
    if (c.wagesSpouse) enterW2({.owner = '2', .wages = c.wagesSpouse});
    enterForm2441(c.persons, c.paid);
    showMain();
    EXPECT_EQ(form2441().amount(d::expenses), c.paid);
    EXPECT_EQ(form2441().amount(d::line5), c.allowed);
    EXPECT_EQ(form2441().amount(d::line6), c.wagesYou);
    EXPECT_EQ(form2441().amount(d::line7), c.status == '2' ? c.wagesSpouse : c.wagesYou);
    EXPECT_EQ(form2441().amount(d::line8), c.smallest);
    EXPECT_EQ(form1040().amount(f::line41), creditWithin(c.credit, form1040().amount(f::line40)));
  }
}

TEST_F(DependentCareTest, BenefitsAreExcludedUpToExpensesEarnedIncomeAndTheLimit) {
  struct Case {
    const char* name;
    char status;
    Amount benefits, forfeited, paid;
    int16_t persons;
    Amount wagesYou, wagesSpouse;
    Amount excluded, taxable, credit;
  };
  const Case cases[] = {
      // The spouse's $2,000 of earned income bounds the exclusion; $4,800 -
      // $2,000 = $2,800 of expenses left, the spouse's $2,000 again, 20 %.
      {"joint", '2', 300000, 0, 400000, 2, 3000000, 200000, 200000, 100000, 40000},
      // Married filing separately: at most $2,500 excluded, nothing of the
      // $2,400 limit left.
      {"separate", '3', 400000, 0, 500000, 1, 3000000, 0, 250000, 150000, 0},
      // Forfeited benefits are neither excluded nor taxed; 22 % at $25,000.
      {"forfeited", '1', 300000, 50000, 600000, 2, 2500000, 0, 250000, 0, 50600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    type(f::filingStatus, c.status);
    // The benefits are typed on the W-2 alone, so Form 2441 has to pick them up from there.
    enterW2({.owner = '1', .wages = c.wagesYou, .dependentCare = c.benefits});
    if (c.wagesSpouse) enterW2({.owner = '2', .wages = c.wagesSpouse});
    enterForm2441(c.persons, c.paid, c.forfeited);
    showMain();
    EXPECT_EQ(form2441().amount(d::w2Benefits), c.benefits);
    EXPECT_EQ(form2441().amount(d::line12), c.benefits);
    EXPECT_EQ(form2441().amount(d::line20), c.excluded);
    EXPECT_EQ(form2441().amount(d::line23), c.excluded);
    EXPECT_EQ(form1040().amount(f::taxableDcb), c.taxable);
    // The note has a fixed width of three, so an empty one reads as three blanks.
    EXPECT_EQ(form1040().text(f::dcbNote), c.taxable > 0 ? "DCB" : "   ");
    EXPECT_EQ(form1040().amount(f::line7), c.wagesYou + c.wagesSpouse + c.taxable);
    EXPECT_EQ(form1040().amount(f::line41), creditWithin(c.credit, form1040().amount(f::line40)));
  }
}

TEST_F(DependentCareTest, TheExpenseSheetGivesTheQualifiedExpenses) {
  type(f::filingStatus, '1');
  enterW2({.wages = 3000000});
  const int care = enterForm2441(2, 0);
  namespace x = forms::f2441Exp;
  // The sheet hangs below the Form 2441 copy, not below the main form, hence `care` as the parent.
  const int sheet = supportOf(care, d::expenses.index);
  type(x::amount(0), 100000);
  type(x::amount(1), 150000);
  // Skipping to entry 6 shows that the total does not stop at the first empty entry: $1,000 +
  // $1,500 + $500 = $3,000.
  type(x::amount(6), 50000);
  leave(sheet);
  EXPECT_EQ(x::Values().amount(x::totalPaid), 300000);
  EXPECT_EQ(x::Values().amount(x::qualified), 300000);
  EXPECT_EQ(form2441().amount(d::expenses), 300000);
  EXPECT_EQ(form1040().amount(f::line41), creditWithin(60000, form1040().amount(f::line40)));

  // Not all that was paid qualifies: the typed amount is the one used.
  edit(sheet);
  // Until this entry the qualified amount followed the total paid. $2,500 at 20 % then gives $500.
  typeOver(x::qualified, 250000);
  leave(sheet);
  EXPECT_EQ(form2441().amount(d::expenses), 250000);
  EXPECT_EQ(form1040().amount(f::line41), creditWithin(50000, form1040().amount(f::line40)));
}

TEST_F(DependentCareTest, Schedule2GivesForm1040ATheCreditAndTheTaxableBenefits) {
  // Comes before any typing, because the fields that follow belong to Form 1040A.
  onForm1040A();
  namespace a = forms::f1040A;
  namespace two = forms::sch2A;
  type(a::filingStatus, '2');
  enterW2({.owner = '1', .wages = 2000000, .dependentCare = 300000});
  enterW2({.owner = '2', .wages = 150000});
  const int schedule = supportOf(0, a::line23a.index);
  type(two::persons, 1);
  type(two::line2c1, 200000);
  leave(schedule);
  showMain();

  // Benefits $3,000, excluded up to the spouse's $1,500; $1,500 taxable.
  EXPECT_EQ(two::Values().amount(two::line13), 300000);
  EXPECT_EQ(two::Values().amount(two::line19), 150000);
  EXPECT_EQ(two::Values().amount(two::line21), 150000);
  EXPECT_EQ(form1040AValues().amount(a::taxableDcb), 150000);
  EXPECT_EQ(form1040AValues().amount(a::line7), 2000000 + 150000 + 150000);
  // $2,400 - $1,500 = $900 of the $2,000 paid; 24 % at $21,500 of AGI
  // before the taxable benefits.
  EXPECT_EQ(two::Values().amount(two::line6), 90000);
  EXPECT_EQ(two::Values().amount(two::line9), 90000);
  // The $1,500 of taxable benefits is left out here. With it, $23,000 would mean 23 % and a credit
  // of $207 instead of $216.
  EXPECT_EQ(two::Values().amount(two::line10), 2150000);
  EXPECT_EQ(form1040AValues().amount(a::line23a), creditWithin(21600, form1040AValues().amount(a::line22)));

  // An expense sheet replaces the persons' amounts.
  namespace x = forms::f2441Exp;
  const int sheet = supportOf(schedule, two::expenseSheet.index);
  type(x::amount(0), 500000);
  leave(sheet);
  EXPECT_EQ(two::Values().amount(two::expenseSheet), 500000);
  EXPECT_EQ(two::Values().amount(two::line3), 500000);
  EXPECT_EQ(two::Values().amount(two::line16), 500000);
}

TEST_F(DependentCareTest, AHeadOfHouseholdWithABusinessGetsTwentyPercent) {
  // A reference return: wages $6,536, business profit $35,925, $3,696 paid
  // for three children.
  type(f::filingStatus, '4');
  enterW2({.wages = 653600});
  const int business = supportOf(0, f::line12.index);
  type(forms::schC::owner, '1');
  type(forms::schC::line1, 3592500);
  leave(business);
  enterForm2441(3, 369600);
  showMain();
  // $6,536 + $35,925 = $42,461, less half the self-employment tax: $35,925 x 92.35 % x 15.3 % =
  // $5,076.04, half $2,538.02, leaving $39,922.98.
  EXPECT_EQ(form1040().amount(f::line31), 3992298);
  // $3,696 is below the $4,800 limit, so all of it counts: 20 % is $739.20.
  EXPECT_EQ(form1040().amount(f::line41), creditWithin(73920, form1040().amount(f::line40)));
}

}  // namespace
}  // namespace calctest
