#include <gtest/gtest.h>

#include "calc/form_routines.h"
#include "forms/add_copies.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace d = forms::schD;
namespace lt = forms::schDLong;
namespace st = forms::schDShort;
namespace f = forms::f1040;
using calc::Amount;

class ScheduleDTest : public EnteredFormsTest {
 protected:
  int schedule = 0;
  static d::Values sched() { return {}; }

  void start(char status) {
    type(f::filingStatus, status);
    enterW2({.wages = 3000000});
    schedule = supportOf(0, f::line13.index);
  }
  // A continuation sheet with one sale per row, attached to the schedule's
  // line for the sheets' totals.
  template <int Form>
  void addSheet(forms::AmountField<d::kFormNumber> line, forms::AmountField<Form> (*salesPrice)(int),
                forms::AmountField<Form> (*cost)(int), std::initializer_list<std::pair<Amount, Amount>> sales) {
    const int copy = supportOf(schedule, line.index);
    int row = 0;
    for (auto [price, basis] : sales) {
      type(salesPrice(row), price);
      type(cost(row), basis);
      ++row;
    }
    leave(copy);
  }
  void addShortSheet(std::initializer_list<std::pair<Amount, Amount>> sales) {
    addSheet(d::contShortCost, st::salesPrice, st::cost, sales);
  }
  void addLongSheet(std::initializer_list<std::pair<Amount, Amount>> sales) {
    addSheet(d::contLongCost, lt::salesPrice, lt::cost, sales);
  }
  void recalculate() {
    edit(schedule);
    recalculateShown();
  }
};

TEST_F(ScheduleDTest, SalesOnTheScheduleAndItsSheetsReachLine13) {
  start('1');
  // Short-term: a $1,000 row gain ($5,000 sold, $4,000 cost); a sheet with a
  // $700 loss ($300 for $1,000) and a $200 gain ($1,200 for $1,000).
  type(d::line2aSales1, 500000);
  type(d::line2aCost1, 400000);
  addShortSheet({{30000, 100000}, {120000, 100000}});
  // Long-term: a $2,500 row gain, two sheets with a $4,000 gain and a $1,500
  // loss.
  type(d::line9aSales1, 1000000);
  type(d::line9aCost1, 750000);
  addLongSheet({{900000, 500000}});
  addLongSheet({{100000, 250000}});
  type(d::line1, 2700000);  // Forms 1099-B: $27,000 reported
  recalculate();

  EXPECT_EQ(sched().amount(d::line2aGain1), 100000);
  EXPECT_EQ(sched().amount(d::line2b), 500000 + 150000);
  EXPECT_EQ(sched().amount(d::contShortSales), 150000);
  EXPECT_EQ(sched().amount(d::contShortLoss), 70000);
  EXPECT_EQ(sched().amount(d::contShortGain), 20000);
  // Short-term: gains $1,000 + $200, losses $700: $500.
  EXPECT_EQ(sched().amount(d::line8), 50000);
  EXPECT_EQ(sched().amount(d::contLongGain), 400000);
  EXPECT_EQ(sched().amount(d::contLongLoss), 150000);
  EXPECT_EQ(sched().amount(d::line9b), 1000000 + 900000 + 100000);
  // $6,500 + $20,000 listed, $500 to explain.
  EXPECT_EQ(sched().amount(d::line1Difference), 50000);
  // Long-term: $2,500 + $4,000 - $1,500 = $5,000.
  EXPECT_EQ(sched().amount(d::line17), 500000);
  EXPECT_EQ(sched().amount(d::line18), 550000);
  EXPECT_EQ(form1040().amount(f::line13), 550000);
  EXPECT_EQ(sched().amount(d::line32), 0);
  EXPECT_EQ(sched().amount(d::line36), 0);
}

TEST_F(ScheduleDTest, NetLossIsLimitedAndTheRestCarriesOver) {
  struct Case {
    char status;
    Amount shortLoss, longResult;  // short-term loss entered, long-term net
    Amount line13, shortCarryover, longCarryover;
  };
  // Joint, $5,000 long-term loss: $3,000 allowed, $2,000 carries over long.
  // Separate, same: $1,500 allowed, $3,500 carries over.
  // Joint, $4,000 short-term loss and $1,000 long-term gain: net $3,000
  // allowed in full, nothing carries over.
  // Single, $6,000 short-term loss and $2,000 long-term loss: the $3,000
  // comes from the short-term loss first, $3,000 short and $2,000 long carry.
  const Case cases[] = {
      {'2', 0, -500000, -300000, 0, 200000},
      {'3', 0, -500000, -150000, 0, 350000},
      {'2', 400000, 100000, -300000, 0, 0},
      {'1', 600000, -200000, -300000, 300000, 200000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    fresh();
    start(c.status);
    type(d::line2aSales1, 100000);
    type(d::line2aCost1, 100000 + c.shortLoss);
    type(d::line9aSales1, 1000000);
    type(d::line9aCost1, 1000000 - c.longResult);
    recalculate();
    EXPECT_EQ(form1040().amount(f::line13), c.line13);
    EXPECT_EQ(sched().amount(d::line32), c.shortCarryover);
    EXPECT_EQ(sched().amount(d::line36), c.longCarryover);
  }
}

TEST_F(ScheduleDTest, HomeSaleAndInstallmentGainsByHoldingPeriod) {
  start('1');
  // A home held long term sold for $32,000 on a $20,000 basis.
  enterHomeSale(3200000, 2000000, 'Y');
  enterInstallmentSale(40000, 'N', 'S');
  enterInstallmentSale(90000, 'N', 'L');
  enterInstallmentSale(70000, 'Y', 'L');
  edit(schedule);
  recalculate();
  EXPECT_EQ(sched().amount(d::line3), 0);
  EXPECT_EQ(sched().amount(d::line10), 1200000);
  EXPECT_EQ(sched().amount(d::line4), 40000);
  // The business sale goes to Form 4797, and from its Part I to line 14.
  EXPECT_EQ(sched().amount(d::line11), 90000);
  EXPECT_EQ(sched().amount(d::line14), 70000);
  EXPECT_EQ(form1040().amount(f::line13), 1200000 + 40000 + 90000 + 70000);
}

TEST_F(ScheduleDTest, LongTermGainTaxedAtTheMaximumRate) {
  start('1');
  type(d::line9aSales1, 2500000);
  type(d::line9aCost1, 1500000);  // a $10,000 long-term gain
  overrideLine(f::line37, 6000000);
  recalculate();
  EXPECT_EQ(sched().amount(d::line17), 1000000);
  EXPECT_EQ(sched().amount(d::line18), 1000000);
  // $60,000 less the $10,000 gain: from $50,000 the rate schedule,
  // $11,158.50 + $700 x 31 % = $11,375.50; plus 28 % of $10,000.
  EXPECT_EQ(sched().amount(d::line25), 1137550);
  EXPECT_EQ(sched().amount(d::line26), 280000);
  EXPECT_EQ(form1040().amount(f::line38), 1137550 + 280000);
}

TEST_F(ScheduleDTest, CapitalGainDistributionsMoveFromLine14) {
  start('1');
  const int scheduleB = supportOf(0, f::line8a.index);
  type(forms::schB::line7, 30000);  // $300
  leave(scheduleB);
  recalculate();
  EXPECT_EQ(sched().amount(d::line13), 30000);
  EXPECT_EQ(form1040().amount(f::line13), 30000);
  EXPECT_EQ(form1040().amount(f::line14), 0);
}

TEST_F(ScheduleDTest, AnOverriddenLineIsKept) {
  start('1');
  type(d::line9aSales1, 1000000);
  type(d::line9aCost1, 400000);
  overrideLine(d::line9aGain1, 500000);
  recalculate();
  EXPECT_EQ(sched().amount(d::line9aGain1), 500000);
  EXPECT_EQ(sched().amount(d::line17), 500000);
  EXPECT_EQ(form1040().amount(f::line13), 500000);
}

// Schedule D attached to line 13 as the editor attaches it: line 13's link
// names the schedule's copy, and the schedule still fills the line.
TEST_F(ScheduleDTest, LinkedLine13TakesTheScheduleResult) {
  type(f::filingStatus, '1');
  enterW2({.wages = 3000000});
  schedule = supportOf(0, f::line13.index);
  ASSERT_GT(schedule, 0);
  ASSERT_EQ(forms::catalogEntry(f::kFormNumber).lineLinks[f::line13.index], schedule);
  type(d::line9aSales1, 1000000);
  type(d::line9aCost1, 750000);  // a $2,500 long-term gain
  recalculate();
  EXPECT_EQ(sched().amount(d::line18), 250000);
  EXPECT_EQ(form1040().amount(f::line13), 250000);
  EXPECT_EQ(form1040().amount(f::line23), 3000000 + 250000);

  // A full recalculation gives the same, and a loss reaches the line too.
  type(d::line9aCost1, 1100000);
  recalculateReturn();
  edit(schedule);
  EXPECT_EQ(form1040().amount(f::line13), -100000);
  EXPECT_EQ(form1040().amount(f::line23), 3000000 - 100000);
}

}  // namespace
}  // namespace calctest
