#include <gtest/gtest.h>

#include <string>

#include "calc/form_routines.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace e = forms::f2106;
namespace a = forms::schA;
namespace f = forms::f1040;
namespace s = summary;

class Form2106Test : public EnteredFormsTest {
 protected:
  int form = 0, schedule = 0;
  static e::Values expenses() { return {}; }

  // The schedule is opened first and left, so that the Form 2106 is the current form when a test
  // starts typing. The wages matter too: the 2 % reduction on Schedule A is figured from them.
  void SetUp() override {
    EnteredFormsTest::SetUp();
    type(f::filingStatus, '1');
    enterW2({.wages = 4000000});
    schedule = anotherCopy(a::kFormNumber, 0, f::itemized.index);
    leave(schedule);
    form = supportOf(0, f::otherWages.index);
    type(e::owner, '1');
  }
  void recalculate() {
    // A test may have moved to Schedule A in the meantime, and only the form being shown is
    // recalculated.
    edit(form);
    recalculateShown();
  }
};

TEST_F(Form2106Test, StandardMileageAndMealsAtEightyPercentReachScheduleA) {
  type(e::method1, '1');
  type(e::line14v1, 10000);  // business miles
  type(e::line2, 20000);
  type(e::line3, 100000);
  type(e::line4, 5000);
  type(e::line5, 50000);
  type(e::line7A, 100000);
  recalculate();

  // 10,000 miles x 27.5 cents = $2,750; $4,000 - $1,000 reimbursed; meals
  // $500 less 20 %.
  EXPECT_EQ(expenses().amount(e::line1), 275000);
  // $2,750 + $200 + $1,000 + $50 = $4,000 before the $1,000 reimbursement; meals are kept apart
  // because only they are reduced.
  EXPECT_EQ(expenses().amount(e::line8A), 300000);
  EXPECT_EQ(expenses().amount(e::line10), 40000);
  EXPECT_EQ(expenses().amount(e::line11), 340000);
  EXPECT_EQ(calc::copyAmount(s::f2106Allowable, 1), 340000);
  edit(schedule);
  const a::Values sched;
  EXPECT_EQ(sched.amount(a::line19), 340000);
  EXPECT_EQ(sched.text(a::line19Note), "See Form 2106       ");
  // $3,400 less 2 % of $40,000.
  EXPECT_EQ(sched.amount(a::line24), 340000 - 80000);
}

// Union dues and other employee expenses that need no Form 2106 stay on
// Schedule A beside the Forms 2106.
TEST_F(Form2106Test, OtherEmployeeExpensesAddToTheForms2106OnScheduleA) {
  type(e::line3, 100000);
  recalculate();
  ASSERT_EQ(expenses().amount(e::line11), 100000);
  edit(schedule);
  type(a::line19b, 25000);
  // Called directly because Schedule A is the form shown; recalculate() would switch back to the
  // Form 2106.
  recalculateShown();
  const a::Values sched;
  EXPECT_EQ(sched.amount(a::line19), 100000);
  EXPECT_EQ(sched.amount(a::line19b), 25000);
  EXPECT_EQ(sched.amount(a::line19Total), 125000);
}

TEST_F(Form2106Test, ReimbursementsAboveTheExpensesAreWages) {
  type(e::line3, 100000);
  type(e::line7A, 150000);
  type(e::line5, 10000);
  type(e::line7B, 30000);
  recalculate();

  EXPECT_EQ(expenses().amount(e::line8A), 0);
  EXPECT_EQ(expenses().amount(e::line10), 0);
  // Each column is compared on its own: $1,500 - $1,000 and $300 - $100. The meals excess uses the
  // full $100, before the 20 % reduction.
  EXPECT_EQ(expenses().amount(e::excessReimbursed), 50000 + 20000);
  EXPECT_EQ(expenses().amount(e::line11), 0);
  EXPECT_EQ(form1040().amount(f::otherWages), 70000);
  EXPECT_EQ(form1040().amount(f::line7), 4000000 + 70000);
  edit(schedule);
  EXPECT_EQ(a::Values().amount(a::line19), 0);
}

TEST_F(Form2106Test, ActualExpensesByTheBusinessUseOfTheVehicle) {
  type(e::method1, '2');
  type(e::line13v1, 20000);
  type(e::line14v1, 15000);
  type(e::line23v1, 400000);
  type(e::line24av1, 60000);
  type(e::line24bv1, 10000);
  overrideLine(e::line38v1, 100000);  // depreciation typed over
  recalculate();

  // 75 % business use of $4,000 + $500 net rentals, plus depreciation.
  EXPECT_EQ(expenses().amount(e::line15v1), 7500);
  EXPECT_EQ(expenses().amount(e::line24cv1), 50000);
  EXPECT_EQ(expenses().amount(e::line27v1), 337500);
  // $4,500 × 75 % = $3,375. The typed depreciation of $1,000 is added whole and not reduced again
  // by the business use.
  EXPECT_EQ(expenses().amount(e::line29v1), 437500);
  EXPECT_EQ(expenses().amount(e::line1), 437500);
  EXPECT_EQ(expenses().amount(e::line22v1), 0);
}

TEST_F(Form2106Test, VehicleDepreciationByTheEngineWithTheAutomobileLimit) {
  type(e::method1, '2');
  type(e::line13v1, 20000);
  type(e::line14v1, 15000);  // 75 %
  type(e::placed1, "03-15-91");
  type(e::automobile1, 'Y');
  type(e::line30v1, 1500000);
  type(e::methodText1, "200db");
  recalculate();

  // $15,000 at 75 % is $11,250; 20 % of it is $2,250, limited to 75 % of
  // $2,660.
  EXPECT_EQ(expenses().amount(e::line32v1), 1125000);
  EXPECT_EQ(expenses().amount(e::line33v1), 2000);
  EXPECT_EQ(expenses().amount(e::line34v1), 225000);
  EXPECT_EQ(expenses().amount(e::line35v1), 225000);
  EXPECT_EQ(expenses().amount(e::line36v1), 266000);
  // 75 % of $2,660 is $1,995, less than the $2,250 figured, so the limit decides the depreciation.
  EXPECT_EQ(expenses().amount(e::line37v1), 199500);
  EXPECT_EQ(expenses().amount(e::line38v1), 199500);
  EXPECT_EQ(expenses().amount(e::line28v1), 199500);
  EXPECT_EQ(expenses().amount(e::line1), 199500);
  edit(schedule);
  EXPECT_EQ(a::Values().amount(a::line19), 199500);

  // Used 40 %: alternative straight line over 5 years with the half-year
  // convention, 6 of 60 months of $6,000, and no dollar limit reached.
  edit(form);
  // 8,000 of 20,000 miles is 40 %. The method text typed above stays in place, yet the rate falls
  // to 10 %: $6,000 gives $600, below the limit of 40 % × $2,660 = $1,064.
  type(e::line14v1, 8000);
  recalculate();
  EXPECT_EQ(expenses().amount(e::line33v1), 1000);
  EXPECT_EQ(expenses().amount(e::line38v1), calc::ApplyRate(600000, 1000));
  // Typing the life of 5 years must change nothing, since the same life was used while the field
  // was blank.
  type(e::life1, "5");
  recalculate();
  EXPECT_EQ(expenses().amount(e::line38v1), calc::ApplyRate(600000, 1000));
  // The standard mileage rate takes no depreciation.
  type(e::method1, '1');
  // Switching the method has to clear the depreciation figured before, or it would be deducted on
  // top of the mileage rate.
  recalculate();
  EXPECT_EQ(expenses().amount(e::line38v1), 0);
  EXPECT_EQ(expenses().amount(e::line28v1), 0);
}

}  // namespace
}  // namespace calctest
