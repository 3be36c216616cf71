/*
 * Types entries into a return, recalculates it and compares Schedule A and the main form with
 * figures worked out by hand. Amounts are in cents, so 4000000 is $40,000. A test calls start()
 * first, because recalculate() reopens the copy that start() attached; it then reads results
 * through sched() and form1040(). Supporting forms are attached behind a schedule line with
 * supportOf(), and their result has to arrive on that line.
 */
#include <gtest/gtest.h>

#include "calc/form_routines.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace a = forms::schA;
namespace iw = forms::itemWs;
namespace f = forms::f1040;
namespace s = summary;

class ScheduleATest : public EnteredFormsTest {
 protected:
  // Set by start(). The initial 0 is the main form's own copy number, so recalculate() before
  // start() would reopen the main form instead of a schedule.
  int schedule = 0;
  static a::Values sched() { return {}; }

  // A return with a W-2 (its wages the adjusted gross income, its state
  // tax withheld) and Schedule A attached to the itemized deductions line.
  void start(char status, calc::Amount wages, calc::Amount stateTax = 0) {
    type(f::filingStatus, status);
    enterW2({.wages = wages, .stateTax = stateTax});
    schedule = anotherCopy(a::kFormNumber, 0, f::itemized.index);
  }
  // Reopens the schedule first because recalculateShown() works on the copy being shown, and a
  // test may have left a supporting form open.
  void recalculate() {
    edit(schedule);
    recalculateShown();
  }
  static bool worksheetAttached() { return forms::catalogEntry(iw::kFormNumber).copiesInUse > 0; }
};

TEST_F(ScheduleATest, FloorsOfAdjustedGrossIncomeAndTheTotalOnLine34) {
  start('1', 4000000, 150000);  // AGI $40,000, $1,500 of state tax withheld
  type(a::line1, 500000);
  type(a::line6, 200000);
  type(a::line9a, 600000);
  type(a::line13, 50000);
  type(a::line19b, 100000);
  type(a::line20a, 30000);
  type(a::line25, 10000);
  recalculate();

  // Medical $5,000 less 7.5 % of $40,000 = $2,000.
  EXPECT_EQ(sched().amount(a::line3), 300000);
  EXPECT_EQ(sched().amount(a::line4), 200000);
  // Taxes: $1,500 withheld + $2,000 real estate.
  EXPECT_EQ(sched().amount(a::line5), 150000);
  EXPECT_EQ(sched().amount(a::line8), 350000);
  // $1,300 subject to the 2 % floor of $800.
  EXPECT_EQ(sched().amount(a::line21), 130000);
  EXPECT_EQ(sched().amount(a::line23), 80000);
  EXPECT_EQ(sched().amount(a::line24), 50000);
  const calc::Amount total = 200000 + 350000 + 600000 + 50000 + 50000 + 10000;
  EXPECT_EQ(sched().amount(a::line26), total);
  EXPECT_EQ(form1040().amount(f::itemized), total);
  EXPECT_EQ(form1040().amount(f::line34), total);
  EXPECT_EQ(form1040().mark(f::itemizedMark), 'X');
  EXPECT_EQ(form1040().amount(f::line35), 4000000 - total);
  EXPECT_FALSE(worksheetAttached());
}

TEST_F(ScheduleATest, MedicalBelowTheFloorAndAnOverriddenTaxLineKept) {
  start('1', 4000000, 150000);
  type(a::line1, 200000);  // below 7.5 % of $40,000
  overrideLine(a::line5, 90000);
  recalculate();
  EXPECT_EQ(sched().amount(a::line4), 0);
  EXPECT_EQ(sched().amount(a::line5), 90000);
  EXPECT_EQ(sched().amount(a::line8), 90000);
}

// The reduction is the smaller of 3 % of the income above the threshold and 80 % of the deductions
// it applies to. At $800,000, 3 % of $700,000 is $21,000, so the cap of $16,000 decides. Status
// '3' halves the threshold to $50,000.
TEST_F(ScheduleATest, LimitationAboveOneHundredThousandDollars) {
  const struct {
    char status;
    // A reduction of -1 means that no worksheet may be attached. Zero cannot serve for that, since
    // a worksheet can be present and reduce nothing.
    calc::Amount agi, realEstate, medical, reduction;
  } cases[] = {
      {'1', 10000000, 2000000, 0, -1},        // exactly $100,000: no worksheet
      {'1', 10000001, 2000000, 0, 0},         // 3 % of one cent rounds to 0
      {'1', 15000000, 2000000, 0, 150000},    // 3 % of $50,000 under 80 % of $20,000
      {'3', 15000000, 2000000, 0, 300000},    // separate: 3 % of $100,000
      {'1', 80000000, 2000000, 0, 1600000},   // 80 % of $20,000 caps the reduction
      {'1', 15000000, 0, 13000000, 0},        // only medical, which is not reduced
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.status << " " << c.agi);
    fresh();
    start(c.status, c.agi);
    type(a::line6, c.realEstate);
    type(a::line1, c.medical);
    recalculate();
    // Read back, not listed in the table: zero except in the last case, where it is $130,000 less
    // 7.5 % of $150,000 = $118,750.
    const calc::Amount medical = sched().amount(a::line4);
    if (c.reduction < 0) {
      EXPECT_FALSE(worksheetAttached());
      EXPECT_EQ(form1040().amount(f::itemized), c.realEstate);
      continue;
    }
    ASSERT_TRUE(worksheetAttached());
    EXPECT_EQ(calc::copyAmount(s::itemWsReduction, 1), c.reduction);
    EXPECT_EQ(form1040().amount(f::itemized), c.realEstate + medical - c.reduction);
  }
}

// Interest of $5,000 plus $1,000 brought in meets a limit of $4,000, so $4,000 is deducted and
// $2,000 is left over.
TEST_F(ScheduleATest, InvestmentInterestLimitedByForm4952) {
  namespace ii = forms::f4952;
  start('1', 4000000);
  const int form = supportOf(schedule, a::line11.index);
  ii::Values investment;
  type(ii::line1, 500000);
  type(ii::line2, 100000);
  type(ii::line4, 400000);
  recalculate();
  EXPECT_EQ(sched().amount(a::line11), 400000);
  EXPECT_EQ(sched().amount(a::line12), 400000);
  // recalculate() left the schedule open, so Form 4952 is reopened before its own line is read.
  edit(form);
  EXPECT_EQ(investment.amount(ii::line5), 200000);  // carried forward
}

// The old workplace must be at least 35 miles farther from the new one than the old home was: 50 -
// 15 passes and 50 - 16 does not. The armed forces answer lifts both the distance test and the
// dollar limits, giving $3,000 + $580 + $1,960 of indirect costs cut to nothing less than the
// sale's share, $6,580 in all.
TEST_F(ScheduleATest, MovingExpensesByDistanceAndFilingStatus) {
  namespace mv = forms::f3903;
  const struct {
    char status;
    int16_t oldWorkplace;
    char armedForces;
    calc::Amount deduction;
  } cases[] = {
      {'1', 16, 'N', 0},  // 34 miles farther: not deductible
      {'1', 16, 'Y', 658000},
      // 35 miles: $3,000 goods + $500 travel + 80 % of $100 meals, + the
      // indirect $1,960 limited to $1,500, + $2,000 sale: limit $3,000.
      {'1', 15, 'N', 300000 + 58000 + 300000},
      // Separate: $750 and $1,500.
      {'3', 15, 'N', 300000 + 58000 + 150000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.status << " " << c.oldWorkplace << " " << c.armedForces);
    fresh();
    start(c.status, 4000000);
    const int form = supportOf(schedule, a::line18.index);
    mv::Values m;
    type(mv::line1, 50);
    type(mv::line2, c.oldWorkplace);
    type(mv::armedForces, c.armedForces);
    type(mv::line4, 300000);
    type(mv::line5, 50000);
    type(mv::line6, 10000);
    type(mv::line9, 100000);
    type(mv::line10, 80000);
    type(mv::line11, 20000);
    type(mv::line14, 200000);
    recalculate();
    EXPECT_EQ(sched().amount(a::line18), c.deduction);
    edit(form);
    EXPECT_EQ(m.amount(mv::line4), 300000);  // the entries stay
  }
}

TEST_F(ScheduleATest, NoncashGiftsFromForm8283) {
  namespace g = forms::f8283;
  start('1', 4000000);
  const int form = supportOf(schedule, a::line14.index);
  type(g::value(0), 100000);
  type(g::value(1), 50000);
  // Row 0 has no deduction typed and counts at $6,000. Row 1 counts at the $4,000 claimed, not at
  // its appraised $4,500.
  type(g::sbAppraised(0), 600000);  // nothing claimed: the appraised value
  type(g::sbAppraised(1), 450000);
  type(g::sbDeduction(1), 400000);
  type(a::line13, 20000);
  edit(form);
  recalculateShown();
  edit(schedule);
  EXPECT_EQ(calc::copyAmount(s::f8283Result, 1), 150000 + 600000 + 400000);
  EXPECT_EQ(sched().amount(a::line14), 1150000);
  EXPECT_EQ(sched().amount(a::line16), 1150000 + 20000);
}

}  // namespace
}  // namespace calctest
