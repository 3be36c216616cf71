// Schedule A with its supporting forms and the earned income credit
// worksheet line by line against the 1991 forms, entered as the user enters
// them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "entered_forms_fixture.h"
#include "fields/eicWs.h"
#include "fields/f2106.h"
#include "fields/schA.h"
#include "forms/copies.h"
#include "forms/delete_forms.h"

namespace calctest {
namespace {

namespace f = forms::f1040;
namespace a = forms::schA;
namespace e = forms::f2106;
namespace ws = forms::eicWs;

class AuditDeductionsCreditsTest : public EnteredFormsTest {
 protected:
  // The first copy of `Form`, current for reading.
  template <int Form>
  static forms::FormValues<Form> firstCopy() {
    edit(forms::nthCopy(Form, 1));
    return {};
  }

  // Schedule A opened from Form 1040 line 34 and left empty.
  static void openScheduleA() { leave(supportOf(0, f::itemized.index)); }

  // One vehicle column of Form 2106 as typed.
  struct Vehicle {
    char method = ' ';
    Amount totalMiles = 0, businessMiles = 0, operating = 0;
  };
  // Form 2106 opened from line 7's employee business expenses, the
  // taxpayer's, with its two vehicles.
  static int enterForm2106(const Vehicle& one, const Vehicle& two) {
    const int copy = supportOf(0, f::otherWages.index);
    type(e::owner, '1');
    type(e::method1, one.method);
    type(e::line13v1, one.totalMiles);
    type(e::line14v1, one.businessMiles);
    type(e::line23v1, one.operating);
    type(e::method2, two.method);
    type(e::line13v2, two.totalMiles);
    type(e::line14v2, two.businessMiles);
    type(e::line23v2, two.operating);
    leave(copy);
    return copy;
  }

  // The forms list with `copy` marked and the deletion confirmed; the
  // return is recalculated after it.
  static void deleteFromFormsList(int copy) { deleteCopy(copy); }

  // A child who lived with the taxpayer, on line 6c.
  static void childOn6c() {
    type(f::dep1Code, '1');
    type(f::dep1Name, "Ann");
  }
  // The earned income credit worksheet opened from line 56 and filled.
  static void enterEicWorksheet(Amount premiums, const char* firstYear, const char* secondYear) {
    const int copy = supportOf(0, f::line56.index);
    type(ws::line9, premiums);
    type(ws::child1Year, firstYear);
    type(ws::child2Year, secondYear);
    leave(copy);
  }
};

// Form 2106 Section B: 27.5 cents for every business mile of each vehicle
// that uses the standard rate, the 1991 rate with no 15,000-mile step; a
// vehicle on actual expenses adds its own business part. Line 15, the
// business-use percentage, is figured for every vehicle.
TEST_F(AuditDeductionsCreditsTest, Form2106StandardMileageIsEachVehiclesOwnMiles) {
  const struct {
    const char* name;
    Vehicle one, two;
    Amount line22v1, line22v2, line1;
    calc::Rate line15v1;
  } cases[] = {
      {"one vehicle, 20,000 business miles", {'1', 25000, 20000}, {}, 550000, 0, 550000, 8000},
      {"two vehicles on the standard rate", {'1', 12500, 10000}, {'1', 16000, 4000}, 275000, 110000, 385000, 8000},
      // Half of $2,000 of operating costs for the second vehicle.
      {"second vehicle on actual expenses", {'1', 20000, 10000}, {'2', 8000, 4000, 200000}, 275000, 0, 375000,
       5000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    type(f::filingStatus, '1');
    enterW2({.wages = 4000000});
    openScheduleA();
    enterForm2106(c.one, c.two);
    showMain();
    const auto form = firstCopy<e::kFormNumber>();
    EXPECT_EQ(form.amount(e::line22v1), c.line22v1);
    EXPECT_EQ(form.amount(e::line22v2), c.line22v2);
    EXPECT_EQ(form.amount(e::line15v1), c.line15v1);
    EXPECT_EQ(form.amount(e::line1), c.line1);
    EXPECT_EQ(form.amount(e::line11), c.line1);
    const auto sched = firstCopy<a::kFormNumber>();
    EXPECT_EQ(sched.amount(a::line19), c.line1);
    // Less 2 % of the $40,000 AGI.
    EXPECT_EQ(sched.amount(a::line24), c.line1 - 80000);
  }
}

// Schedule A line 19: once Form 2106 is deleted, the line no longer points
// to it, and its amount is gone from the deduction.
TEST_F(AuditDeductionsCreditsTest, DeletedForm2106LeavesNoNoteOnScheduleA) {
  type(f::filingStatus, '1');
  enterW2({.wages = 4000000});
  openScheduleA();
  const int copy = enterForm2106({'1', 20000, 10000}, {});
  showMain();
  EXPECT_EQ(firstCopy<a::kFormNumber>().text(a::line19Note), "See Form 2106       ");

  deleteFromFormsList(copy);
  const auto sched = firstCopy<a::kFormNumber>();
  EXPECT_EQ(sched.amount(a::line19), 0);
  EXPECT_EQ(sched.text(a::line19Note), "                    ");
}

// The earned income credit, all three parts, needs a qualifying child: a
// worksheet opened without one gives no health insurance or young-child
// credit either.
TEST_F(AuditDeductionsCreditsTest, EarnedIncomeCreditNeedsAQualifyingChild) {
  const struct {
    const char* name;
    bool child;
    Amount credit;
  } cases[] = {
      {"no child on 6c nor on the worksheet", false, 0},
      // $1,192 + $428 + $357 at $8,000.
      {"a child on 6c", true, 119200 + 42800 + 35700},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    type(f::filingStatus, '4');
    if (c.child) childOn6c();
    enterW2({.wages = 800000});
    // Only the second slot holds a birth year: the count comes from 6c.
    enterEicWorksheet(50000, "  ", "91");
    showMain();
    EXPECT_EQ(form1040().amount(f::line56), c.credit);
  }
}

// The table's row of $7,050 to $7,100 holds $7,099.50 too: its credits are
// figured on the row's midpoint, $7,075; the maxima start at $7,100.
TEST_F(AuditDeductionsCreditsTest, EarnedIncomeCreditRowBelowTheMaximaHoldsItsCents) {
  const struct {
    Amount wages, basic, health, youngChild;
  } cases[] = {
      // 16.7 % of $7,075 = $1,181.53; 141 rows x $3 + $2; 5 % = $353.75.
      {709950, 118200, 42500, 35400},
      {710000, 119200, 42800, 35700},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wages);
    fresh();
    type(f::filingStatus, '4');
    childOn6c();
    enterW2({.wages = c.wages});
    enterEicWorksheet(50000, "91", "  ");
    showMain();
    const auto sheet = firstCopy<ws::kFormNumber>();
    EXPECT_EQ(sheet.amount(ws::line8), c.basic);
    EXPECT_EQ(sheet.amount(ws::line13), c.health);
    EXPECT_EQ(sheet.amount(ws::line17), c.youngChild);
    EXPECT_EQ(form1040().amount(f::line56), c.basic + c.health + c.youngChild);
  }
}

// The extra credit for a child born in 1991 in the phase-out: $357 less
// 3.57 % of the row's midpoint above $11,250, rounded once, whatever the
// rounding option: $357 - $95.4975 = $261.5025 is $262, $357 - $261.5025 =
// $95.4975 is $95.
TEST_F(AuditDeductionsCreditsTest, YoungChildCreditPhaseOutRoundsOnce) {
  const struct {
    Amount wages;
    char option;
    Amount youngChild;
  } cases[] = {
      {1391000, 'N', 26200}, {1391000, 'Y', 26200},  // row of $13,900: midpoint $13,925
      {1856000, 'N', 9500},  {1856000, 'Y', 9500},   // row of $18,550: midpoint $18,575
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wages << " " << c.option);
    fresh();
    rounding(c.option);
    type(f::filingStatus, '4');
    childOn6c();
    enterW2({.wages = c.wages});
    enterEicWorksheet(0, "91", "  ");
    showMain();
    EXPECT_EQ(firstCopy<ws::kFormNumber>().amount(ws::line17), c.youngChild);
  }
}

// The health insurance credit comes out of the self-employed health
// insurance deduction once: the full recalculation, whose second pass runs
// the worksheet again, ends where editing the return ended.
TEST_F(AuditDeductionsCreditsTest, HealthInsuranceCreditReducesLine26Once) {
  type(f::filingStatus, '4');
  childOn6c();
  enterBusiness('1', 800000);
  type(f::healthPremiums, 80000);
  showMain();
  enterEicWorksheet(10000, "85", "  ");
  showMain();
  // 25 % of $800, less the $100 credit on $100 of premiums.
  EXPECT_EQ(form1040().amount(f::line26), 10000);
  EXPECT_EQ(firstCopy<ws::kFormNumber>().amount(ws::line26Reduction), 10000);
  const Amount line30 = form1040().amount(f::line30), line31 = form1040().amount(f::line31);
  const Amount line56 = form1040().amount(f::line56);

  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    recalculateReturn();
    EXPECT_EQ(form1040().amount(f::line26), 10000);
    EXPECT_EQ(form1040().amount(f::line30), line30);
    EXPECT_EQ(form1040().amount(f::line31), line31);
    EXPECT_EQ(form1040().amount(f::line56), line56);
    EXPECT_EQ(firstCopy<ws::kFormNumber>().amount(ws::line26Reduction), 10000);
  }
}

}  // namespace
}  // namespace calctest
