// IRA deductions: the worksheet on line 24a with the 1991 phase-out, and
// Form 8606 for the nondeductible contributions.
#include <gtest/gtest.h>

#include <string>

#include "entered_forms_fixture.h"
#include "fields/f8606.h"
#include "fields/iraWs.h"
#include "fields/schC.h"

namespace calctest {
namespace {

namespace f = forms::f1040;
namespace ira = forms::iraWs;
namespace b = forms::f8606;

class IraTest : public EnteredFormsTest {
 protected:
  static ira::Values sheet() { return {}; }
  // F6 on line 24a: the plan answers and each person's contributions.
  static int enterWorksheet(char coveredYou, Amount contribYou, Amount contribSpouse = 0, char coveredSpouse = 'N') {
    // The copy has to be opened first: the answers typed below go into whichever copy is current.
    const int copy = supportOf(0, f::line24a.index);
    type(ira::coveredYou, coveredYou);
    type(ira::coveredSpouse, coveredSpouse);
    type(ira::contribYou, contribYou);
    type(ira::contribSpouse, contribSpouse);
    leave(copy);
    return copy;
  }
  // Takes exactly 20 characters, so the strings it is compared with must be padded with blanks to
  // that width.
  static std::string description(int copy) { return std::string(forms::model().copies[copy].description, 20); }
};

TEST_F(IraTest, ACoveredPersonsDeductionIsPhasedOutOverTenThousandDollars) {
  struct Case {
    char status;
    // `room` is what income leaves of the phase-out range, and `limit` the part of a $2,000
    // contribution that may be deducted.
    Amount wages, room, limit;
  };
  // The limit is 20 % of the room, rounded up to the next $10, at least $200 while any room is
  // left and at most $2,000. Wages of $31,234 leave $3,766 below the single filer's $35,000; 20 %
  // is $753.20, hence $760.
  const Case cases[] = {
      {'1', 2500000, 1000000, 200000},  // $10,000 of room: the full $2,000
      {'1', 3000000, 500000, 100000},   // 20 % of $5,000
      {'1', 3123400, 376600, 76000},    // $753.20 rounded up to $760
      {'1', 3450000, 50000, 20000},     // $100 raised to $200
      {'1', 3500000, 0, 0},             // the end of the range
      {'4', 3000000, 500000, 100000},
      {'2', 4500000, 500000, 100000},   // joint: the range ends at $50,000
      {'5', 4500000, 500000, 100000},
      {'3', 500000, 500000, 100000},    // separate: at $10,000
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.status << " " << c.wages);
    fresh();
    type(f::filingStatus, c.status);
    enterW2({.wages = c.wages});
    enterWorksheet('Y', 200000);
    showMain();
    EXPECT_EQ(sheet().amount(ira::line7), c.wages);
    EXPECT_EQ(sheet().amount(ira::line9), c.room);
    EXPECT_EQ(sheet().amount(ira::line10), c.limit);
    EXPECT_EQ(sheet().amount(ira::deductYou), c.limit);
    EXPECT_EQ(sheet().amount(ira::nondedYou), 200000 - c.limit);
    EXPECT_EQ(form1040().amount(f::line24a), c.limit);
    EXPECT_EQ(form1040().amount(f::line30), c.limit);
    // Wages are the only income and the IRA the only adjustment, so adjusted gross income is
    // simply their difference.
    EXPECT_EQ(form1040().amount(f::line31), c.wages - c.limit);
    // Nondeductible contributions bring the taxpayer's Form 8606.
    ASSERT_EQ(calc::copiesOf(b::kFormNumber), c.limit < 200000 ? 1 : 0);
    // Only a contribution that is not fully deductible has a Form 8606 to open; in the first case
    // there is none.
    if (c.limit < 200000) {
      edit(forms::nthCopy(b::kFormNumber, 1));
      EXPECT_EQ(b::Values().amount(b::line1), 200000 - c.limit);
    }
  }
}

// The worksheet reads the total income the main form figures after it: new
// wages reach the deduction in the recalculation that follows them.
TEST_F(IraTest, NewWagesReachTheDeductionInOneRecalculation) {
  namespace a = forms::f1040A;
  const struct {
    const char* what;
    bool shortForm;
    Amount dependentCare;  // taxable benefits, without Form 2441: added to line 7
    // With benefits, income is first $28,000 + $1,000, leaving $6,000 of the range and a $1,200
    // limit; at $30,000 of wages it leaves $4,000 and $800.
    Amount limitBefore, limitAfter;
  } cases[] = {
      {"Form 1040", false, 0, 140000, 100000},  // $7,000, then $5,000 left of the range
      {"Form 1040, benefits", false, 100000, 120000, 80000},
      {"Form 1040A", true, 0, 140000, 100000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    if (c.shortForm) {
      // The switch comes before any typing, because the status field and the line that opens the
      // worksheet both depend on which main form is in use.
      onForm1040A();
      type(a::filingStatus, '1');
    } else {
      type(f::filingStatus, '1');
    }
    const int w2 = enterW2({.wages = 2800000, .dependentCare = c.dependentCare});
    const int copy = supportOf(0, c.shortForm ? a::line15a.index : f::line24a.index);
    type(ira::coveredYou, 'Y');
    type(ira::contribYou, 200000);
    leave(copy);
    showMain();
    // Reads the line anew on each call, so the same lambda serves before and after the wages
    // change.
    const auto deduction = [&] {
      return c.shortForm ? form1040AValues().amount(a::line15a) : form1040().amount(f::line24a);
    };
    const auto agi = [&] { return c.shortForm ? form1040AValues().amount(a::line16) : form1040().amount(f::line31); };
    EXPECT_EQ(deduction(), c.limitBefore);

    edit(w2);
    type(forms::w2::box10Wages, 3000000);
    leave(w2);
    // No showMain comes between leaving the W-2 and this check. Another recalculation here would
    // hide a deduction that lags one pass behind the wages.
    EXPECT_EQ(deduction(), c.limitAfter);
    EXPECT_EQ(agi(), 3000000 + c.dependentCare - c.limitAfter);
  }
}

TEST_F(IraTest, CompensationContributionsAndTheSpousalLimit) {
  struct Case {
    const char* name;
    char status;
    Amount wagesYou, wagesSpouse, contribYou, contribSpouse;
    Amount deductYou, deductSpouse;
    char spousal;
  };
  // Nobody is covered by a plan in these cases, so income never reduces the deduction; only
  // compensation, the $2,000 ceiling and the spousal rule do. In the spousal case $2,250 less the
  // taxpayer's $2,000 leaves $250 for the spouse.
  const Case cases[] = {
      {"not covered, high income", '1', 6000000, 0, 200000, 0, 200000, 0, 'N'},
      {"compensation below the contribution", '1', 150000, 0, 200000, 0, 150000, 0, 'N'},
      {"contributions at most $2,000", '1', 3000000, 0, 300000, 0, 200000, 0, 'N'},
      {"spouse without compensation: $2,250", '2', 3000000, 0, 200000, 200000, 200000, 25000, 'Y'},
      {"both with compensation", '2', 3000000, 1000000, 200000, 200000, 200000, 200000, 'N'},
      {"no spouse deduction on a separate return", '3', 3000000, 0, 200000, 200000, 200000, 0, 'N'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    type(f::filingStatus, c.status);
    enterW2({.owner = '1', .wages = c.wagesYou});
    // Zero wages mean no W-2 at all for the spouse, which is how a case states that the spouse has
    // no compensation.
    if (c.wagesSpouse) enterW2({.owner = '2', .wages = c.wagesSpouse});
    enterWorksheet('N', c.contribYou, c.contribSpouse);
    showMain();
    EXPECT_EQ(sheet().amount(ira::compYou), c.wagesYou);
    EXPECT_EQ(sheet().mark(ira::spousal), c.spousal);
    EXPECT_EQ(form1040().amount(f::line24a), c.deductYou);
    EXPECT_EQ(form1040().amount(f::line24b), c.deductSpouse);
    EXPECT_EQ(sheet().amount(ira::line17), c.deductYou + c.deductSpouse);
  }
}

TEST_F(IraTest, SelfEmploymentCompensationIsLessHalfTheTaxAndKeogh) {
  // Profit $1,500 less one-half of its self-employment tax and a $100
  // Keogh deduction.
  type(f::filingStatus, '1');
  const int business = supportOf(0, f::line12.index);
  type(forms::schC::owner, '1');
  type(forms::schC::line1, 150000);
  leave(business);
  type(f::keoghYou, 10000);
  showMain();
  enterWorksheet('N', 200000);
  showMain();
  // Without a self-employment tax deduction the comparison below would still pass, but would no
  // longer show that it is subtracted.
  ASSERT_GT(form1040().amount(f::line25), 0);
  const Amount compensation = 150000 - form1040().amount(f::line25) - 10000;
  EXPECT_EQ(sheet().amount(ira::compYou), compensation);
  EXPECT_EQ(form1040().amount(f::line24a), compensation);

  // A business loss does not take away the wages.
  fresh();
  type(f::filingStatus, '1');
  enterW2({.wages = 100000});
  const int loss = supportOf(0, f::line12.index);
  type(forms::schC::owner, '1');
  type(forms::schC::line8, 500000);
  leave(loss);
  enterWorksheet('N', 200000);
  showMain();
  // Netting the $5,000 loss against the $1,000 of wages would leave no compensation and so no
  // deduction.
  EXPECT_EQ(sheet().amount(ira::compYou), 100000);
  EXPECT_EQ(form1040().amount(f::line24a), 100000);
}

TEST_F(IraTest, SocialSecurityBenefitsAreTaxedAgainWithoutTheDeduction) {
  // Single and covered: wages $26,000, tax-exempt interest $2,000, benefits
  // $12,000. Without the deduction $26,000 + $2,000 + $6,000 is $9,000 over
  // the $25,000 base: $4,500 of the benefits are taxable, and the AGI for
  // the worksheet is $30,500. The tax-exempt interest is not part of it.
  type(f::filingStatus, '1');
  enterW2({.wages = 2600000});
  type(f::line8b, 200000);
  type(f::line21a, 1200000);
  showMain();
  enterWorksheet('Y', 200000);
  showMain();
  EXPECT_EQ(sheet().amount(ira::line1), form1040().amount(f::line23));
  EXPECT_EQ(sheet().amount(ira::line2), 200000);
  EXPECT_EQ(sheet().amount(ira::line3), 1200000);
  EXPECT_EQ(sheet().amount(ira::baseAmount), 2500000);
  EXPECT_EQ(sheet().amount(ira::line4), 450000);
  EXPECT_EQ(sheet().amount(ira::line5), 3050000);
  // $35,000 less $30,500 leaves $4,500 of the range, and 20 % of that is the $900 deduction.
  EXPECT_EQ(sheet().amount(ira::line9), 450000);
  EXPECT_EQ(form1040().amount(f::line24a), 90000);
}

TEST_F(IraTest, Form8606FiguresTheNontaxablePartOfDistributions) {
  // Limit $1,000 of $2,000 contributed: $1,000 nondeductible.
  type(f::filingStatus, '1');
  enterW2({.wages = 3000000});
  enterWorksheet('Y', 200000);
  showMain();
  ASSERT_EQ(calc::copiesOf(b::kFormNumber), 1);
  const int copy = forms::nthCopy(b::kFormNumber, 1);
  edit(copy);
  type(b::line2, 300000);   // basis of earlier years
  type(b::line6, 1600000);  // value at the end of 1991
  type(b::line7, 400000);   // distributions
  leave(copy);
  EXPECT_EQ(b::Values().mark(b::owner), '1');
  EXPECT_EQ(description(copy), "Your Form 8606      ");
  EXPECT_EQ(b::Values().amount(b::line1), 100000);
  EXPECT_EQ(b::Values().amount(b::line3), 400000);
  EXPECT_EQ(b::Values().amount(b::line5), 400000);
  EXPECT_EQ(b::Values().amount(b::line8), 2000000);
  EXPECT_EQ(b::Values().amount(b::line9), 2000);
  EXPECT_EQ(b::Values().amount(b::line10), 80000);
  EXPECT_EQ(b::Values().amount(b::line11), 320000);
  EXPECT_EQ(b::Values().amount(b::line12), 320000);
  EXPECT_EQ(b::Values().amount(b::deducted), 100000);

  struct Case {
    const char* name;
    Amount basis, value, distributions;
    // `exact` is the ratio before rounding to whole percent, `ratio` the one applied.
    calc::Rate exact, ratio;
    Amount nontaxable, remaining;
  };
  // $1,000 over $2,000 + $1,000 is 33.33 %, applied as 33 %: $330 is nontaxable and $670 of basis
  // remains. The ratio stops at 100 % when basis exceeds the total, and is zero when value and
  // distributions are both zero, which keeps the basis whole.
  const Case cases[] = {
      {"a third, to whole percent", 100000, 200000, 100000, 3333, 3300, 33000, 67000},
      {"more basis than the IRAs hold", 1000000, 100000, 200000, 10000, 10000, 200000, 800000},
      {"no distributions", 50000, 0, 0, 0, 0, 0, 50000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    type(f::filingStatus, '1');
    enterWorksheet('N', 0);
    const int form = supportOf(forms::nthCopy(ira::kFormNumber, 1), ira::line18.index);
    type(b::owner, '1');
    type(b::line2, c.basis);
    type(b::line6, c.value);
    type(b::line7, c.distributions);
    leave(form);
    EXPECT_EQ(b::Values().amount(b::ratioExact), c.exact);
    EXPECT_EQ(b::Values().amount(b::line9), c.ratio);
    EXPECT_EQ(b::Values().amount(b::line10), c.nontaxable);
    EXPECT_EQ(b::Values().amount(b::line11), c.distributions - c.nontaxable);
    EXPECT_EQ(b::Values().amount(b::line12), c.remaining);
  }
}

TEST_F(IraTest, EachSpouseWithNondeductibleContributionsGetsAForm8606) {
  // $50,000 of joint AGI: no deduction for either covered spouse.
  type(f::filingStatus, '2');
  enterW2({.owner = '1', .wages = 3000000});
  enterW2({.owner = '2', .wages = 2000000});
  enterWorksheet('Y', 200000, 150000, 'Y');
  showMain();
  showMain();
  EXPECT_EQ(form1040().amount(f::line24a), 0);
  EXPECT_EQ(form1040().amount(f::line24b), 0);
  ASSERT_EQ(calc::copiesOf(b::kFormNumber), 2);
  // The taxpayer's form is expected first and the spouse's second; the descriptions and the owner
  // mark below confirm that order.
  const int yours = forms::nthCopy(b::kFormNumber, 1), spouses = forms::nthCopy(b::kFormNumber, 2);
  EXPECT_EQ(description(yours), "Your Form 8606      ");
  EXPECT_EQ(description(spouses), "Spouse's Form 8606  ");
  edit(yours);
  EXPECT_EQ(b::Values().amount(b::line1), 200000);
  // Makes the spouse's copy current; without this the next reads would still show the taxpayer's
  // $2,000.
  edit(spouses);
  EXPECT_EQ(b::Values().mark(b::owner), '2');
  EXPECT_EQ(b::Values().amount(b::line1), 150000);
}

}  // namespace
}  // namespace calctest
