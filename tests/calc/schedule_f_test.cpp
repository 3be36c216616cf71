#include <gtest/gtest.h>

#include <string>

#include "calc/form_routines.h"
#include "calc/main_form_totals.h"
#include "entered_forms_fixture.h"
#include "fields/lineWs.h"

namespace calctest {
namespace {

namespace sf = forms::schF;
namespace f = forms::f1040;
namespace s = summary;

class ScheduleFTest : public EnteredFormsTest {
 protected:
  int schedule = 0;
  static sf::Values sched() { return {}; }

  void start() {
    schedule = anotherCopy(sf::kFormNumber, 0, f::line19.index);
  }
  void attachDepreciation(calc::Amount total) { enterDepreciation(schedule, sf::line13.index, total); }
  void recalculate() {
    edit(schedule);
    edit(schedule);
    recalculateShown();
  }
  // Begins a new return but leaves the schedule member at its old number, so start() has to follow
  // before a helper uses it.
  void fresh() {
    TearDown();
    SetUp();
  }
};

TEST_F(ScheduleFTest, CashMethodProfitWithLimitedTaxableAmountsGoesToLine19AndTheOwner) {
  start();
  type(f::filingStatus, '2');
  type(sf::owner, '2');
  type(sf::line1, 1000000);  // resale livestock $10,000
  type(sf::line2, 600000);   // its basis $6,000
  type(sf::line4, 3000000);  // produce raised $30,000
  type(sf::line5a, 200000);
  type(sf::line5b, 250000);  // above 5a: $2,000 kept
  type(sf::line6a, 100000);
  type(sf::line6b, 100000);
  type(sf::line7a, 50000);
  type(sf::line7b, 80000);
  type(sf::line7c, 90000);   // above 7b: $800 kept
  type(sf::line8a, 150000);
  type(sf::line8b, 150000);
  type(sf::line8d, 20000);
  type(sf::line9, 30000);
  type(sf::line10, 10000);
  type(sf::line12, 100000);  // car and truck $1,000
  type(sf::line18, 500000);  // feed $5,000
  type(sf::line35a, 40000);  // other $400
  attachDepreciation(300000);             // $3,000
  recalculate();

  EXPECT_EQ(sched().amount(sf::line3), 400000);
  EXPECT_EQ(sched().amount(sf::line5b), 200000);
  EXPECT_EQ(sched().amount(sf::line7c), 80000);
  // $4,000 + $30,000 + $2,000 + $1,000 + $500 + $800 + $1,500 + $200
  // + $300 + $100 = $40,400.
  EXPECT_EQ(sched().amount(sf::line11), 4040000);
  EXPECT_EQ(sched().amount(sf::line13), 300000);
  EXPECT_EQ(sched().amount(sf::line35Total), 40000);
  // $1,000 + $3,000 + $5,000 + $400.
  EXPECT_EQ(sched().amount(sf::line36), 940000);
  EXPECT_EQ(sched().amount(sf::line37), 3100000);
  EXPECT_EQ(sched().amount(sf::lossLine), 0);
  EXPECT_EQ(form1040().amount(f::line19), 3100000);
  // The spouse's farm: the spouse's self-employment earnings.
  EXPECT_EQ(calc::mainFormTotals().selfEmployment[calc::kSpouse], 3100000);
  EXPECT_EQ(calc::mainFormTotals().selfEmployment[calc::kTaxpayer], 0);
}

TEST_F(ScheduleFTest, AccrualMethodGrossIncomeFromPartThree) {
  start();
  type(sf::owner, '1');
  type(sf::lineC, '2');
  type(sf::line4, 9900000);   // cash lines are not used
  type(sf::line39, 5000000);  // sales $50,000
  type(sf::line40a, 100000);
  type(sf::line40b, 300000);  // above 40a: $1,000 kept
  type(sf::line44, 200000);   // machine work $2,000
  type(sf::line47, 1000000);  // opening inventory $10,000
  type(sf::line48, 500000);   // purchases $5,000
  type(sf::line50, 1200000);  // closing inventory $12,000
  type(sf::line24, 1000000);  // labor $10,000
  recalculate();

  // $53,000 less cost sold $3,000.
  EXPECT_EQ(sched().amount(sf::line46), 5300000);
  // $10,000 opening inventory + $5,000 purchases = $15,000; less the $12,000 still on hand, $3,000
  // was sold.
  EXPECT_EQ(sched().amount(sf::line49), 1500000);
  EXPECT_EQ(sched().amount(sf::line51), 300000);
  EXPECT_EQ(sched().amount(sf::line52), 5000000);
  EXPECT_EQ(sched().amount(sf::line11), 5000000);
  EXPECT_EQ(sched().amount(sf::line37), 4000000);
  EXPECT_EQ(form1040().amount(f::line19), 4000000);
  EXPECT_EQ(calc::mainFormTotals().selfEmployment[calc::kTaxpayer], 4000000);
}

TEST_F(ScheduleFTest, LossLineAndItsOverrideDecideLine19) {
  const struct {
    calc::Amount income, expenses;
    // A separate flag is needed because a typed loss of 0 is a case of its own, different from no
    // override.
    bool overrideLoss;
    calc::Amount typedLoss, net, loss, line19;
  } cases[] = {
      {500000, 800000, false, 0, -300000, -300000, -300000},       // $3,000 loss
      {500000, 800000, true, -100000, -300000, -100000, -100000},  // at-risk limit typed: $1,000
      {500000, 800000, true, 0, -300000, 0, -300000},              // loss typed as 0: the net
      {800000, 500000, false, 0, 300000, 0, 300000},               // profit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.income << " " << c.expenses << " " << c.typedLoss);
    fresh();
    start();
    type(sf::owner, '1');
    type(sf::line4, c.income);
    type(sf::line27, c.expenses);
    if (c.overrideLoss) overrideLine(sf::lossLine, c.typedLoss);
    recalculate();
    EXPECT_EQ(sched().amount(sf::line37), c.net);
    EXPECT_EQ(sched().amount(sf::lossLine), c.loss);
    EXPECT_EQ(form1040().amount(f::line19), c.line19);
  }
}

TEST_F(ScheduleFTest, OverriddenNetProfitIsKept) {
  start();
  type(sf::owner, '1');
  type(sf::line4, 1000000);
  overrideLine(sf::line37, 250000);
  recalculate();
  EXPECT_EQ(sched().amount(sf::line36), 0);
  EXPECT_EQ(sched().amount(sf::line37), 250000);
  EXPECT_EQ(form1040().amount(f::line19), 250000);
}

TEST_F(ScheduleFTest, OtherExpensesWithAStatementShowSeeStatement) {
  start();
  type(sf::line4, 1000000);
  type(sf::line35aDesc, "Fencing");
  type(sf::line35bDesc, "Tools");
  type(sf::line35b, 5000);
  // The statement behind line 35a: its total.
  const int statement = supportOf(schedule, sf::line35a.index);
  type(forms::lineWs::amount1(0), 70000);
  leave(statement);
  recalculate();
  // The descriptions on this schedule are 15 characters wide, and the expected strings are padded
  // to that width.
  EXPECT_EQ(std::string(sched().text(sf::line35aDesc)), "See Statement  ");
  EXPECT_EQ(std::string(sched().text(sf::line35bDesc)), std::string(15, ' '));
  EXPECT_EQ(sched().amount(sf::line35b), 0);
  EXPECT_EQ(sched().amount(sf::line36), 70000);
  EXPECT_EQ(form1040().amount(f::line19), 1000000 - 70000);
}

// On a joint return either spouse could own the farm. With the owner left blank, the whole $10,000
// goes to the taxpayer's self-employment earnings and none to the spouse's.
TEST_F(ScheduleFTest, ABlankOwnerIsTheTaxpayersFarm) {
  start();
  type(f::filingStatus, '2');
  type(sf::line4, 1000000);  // produce $10,000; the owner left blank
  recalculate();
  EXPECT_EQ(form1040().amount(f::line19), 1000000);
  EXPECT_EQ(calc::mainFormTotals().selfEmployment[calc::kTaxpayer], 1000000);
  EXPECT_EQ(calc::mainFormTotals().selfEmployment[calc::kSpouse], 0);
}

}  // namespace
}  // namespace calctest
