/*
 * Exercises Form 4835 by typing amounts in cents, recalculating, and comparing the form's lines
 * with the net result that Schedule E takes. start() has to run before the other helpers, because
 * it sets the form number they work on. The cases cover income less expenses, lines typed over by
 * hand, and other expenses backed by a statement.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/form_routines.h"
#include "entered_forms_fixture.h"
#include "fields/schE.h"
#include "fields/lineWs.h"

namespace calctest {
namespace {

namespace r = forms::f4835;
namespace s = summary;

class Form4835Test : public EnteredFormsTest {
 protected:
  int form = 0;
  r::Values rental;

  void start() {
    // On line 39 of Schedule E, which is on line 18 (its page 2 line).
    const int scheduleE = supportOf(0, forms::f1040::line18SchE.index);
    form = supportOf(scheduleE, forms::schE::line39.index);
  }
  void attachDepreciation(calc::Amount total) { enterDepreciation(form, r::line12.index, total); }
  void recalculate() {
    edit(form);
    edit(form);
    recalculateShown();
  }
  // Gives each table row an empty return. The number in form is stale afterwards, so start() must
  // follow.
  void fresh() {
    TearDown();
    SetUp();
  }
  // Reads the slot of copy 1, so it fits tests with a single Form 4835.
  static calc::Amount scheduleEResult() { return calc::copyAmount(s::f4835NetResult, 1); }
};

TEST_F(Form4835Test, RentalIncomeLessExpensesForScheduleE) {
  start();
  type(r::line1, 2000000);   // production income $20,000
  type(r::line2a, 100000);
  type(r::line2b, 150000);   // above 2a: $1,000 kept
  type(r::line3a, 300000);
  type(r::line3b, 300000);
  type(r::line4a, 40000);
  type(r::line4b, 60000);
  type(r::line4c, 70000);    // above 4b: $600 kept
  type(r::line5a, 50000);
  type(r::line5b, 50000);
  type(r::line5d, 10000);
  type(r::line6, 20000);
  type(r::line14, 400000);   // feed $4,000
  type(r::line27, 150000);   // taxes $1,500
  type(r::otherAmt1, 25000);
  type(r::otherAmt2, 5000);
  attachDepreciation(200000);              // $2,000
  recalculate();

  EXPECT_EQ(rental.amount(r::line2b), 100000);
  EXPECT_EQ(rental.amount(r::line4c), 60000);
  // $20,000 + $1,000 + $3,000 + $400 + $600 + $500 + $100 + $200.
  EXPECT_EQ(rental.amount(r::line7), 2580000);
  EXPECT_EQ(rental.amount(r::line12), 200000);
  EXPECT_EQ(rental.text(r::line12Note), "See Form 4562 ");
  // $4,000 + $1,500 + $2,000 + $300.
  EXPECT_EQ(rental.amount(r::line32), 780000);
  EXPECT_EQ(rental.amount(r::line33), 1800000);
  EXPECT_EQ(rental.amount(r::line34), 0);
  EXPECT_EQ(scheduleEResult(), 1800000);
}

TEST_F(Form4835Test, LossAndOverriddenLinesForScheduleE) {
  const struct {
    std::optional<forms::AmountField<r::kFormNumber>> overridden;
    calc::Amount typed, net, loss, result;
  } cases[] = {
      {{}, 0, -200000, -200000, -200000},              // $2,000 loss
      {r::line34, -50000, -200000, -50000, -50000},    // deductible loss typed: $500
      {r::line33, 70000, 70000, 0, 70000},             // net typed as a $700 profit
      {r::line12, 100000, -300000, -300000, -300000},  // no Form 4562: $1,000 typed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << (c.overridden ? c.overridden->index : -1) << " typed " << c.typed);
    fresh();
    start();
    type(r::line1, 300000);   // $3,000
    type(r::line23, 500000);  // repairs $5,000
    if (c.overridden) overrideLine(*c.overridden, c.typed);
    recalculate();
    EXPECT_EQ(rental.amount(r::line33), c.net);
    EXPECT_EQ(rental.amount(r::line34), c.loss);
    EXPECT_EQ(scheduleEResult(), c.result);
  }
}

TEST_F(Form4835Test, OtherExpensesWithAStatementShowSeeStatement) {
  start();
  type(r::line1, 1000000);
  // Filled beforehand to show that the marker replaces the first row and the third is blanked.
  type(r::otherDesc1, "Fencing");
  type(r::otherDesc3, "Tools");
  type(r::otherAmt3, 4000);
  // The statement behind the first other expense: its total.
  const int statement = supportOf(form, r::otherAmt1.index);
  type(forms::lineWs::amount1(0), 60000);
  leave(statement);
  recalculate();
  // The whole marker, not cut to the slot.
  EXPECT_EQ(rental.text(r::otherDesc1), "See Statement");
  EXPECT_EQ(rental.text(r::otherDesc3), std::string(size_t(r::otherDesc3.width), ' '));
  EXPECT_EQ(rental.amount(r::otherAmt3), 0);
  // The statement's $600 alone; the $40 typed in the third row no longer counts.
  EXPECT_EQ(rental.amount(r::line32), 60000);
  EXPECT_EQ(scheduleEResult(), 1000000 - 60000);
}

}  // namespace
}  // namespace calctest
