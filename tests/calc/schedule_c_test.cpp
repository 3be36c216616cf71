#include <gtest/gtest.h>

#include <string>

#include "calc/form_routines.h"
#include "calc/main_form_totals.h"
#include "entered_forms_fixture.h"
#include "fields/lineWs.h"

namespace calctest {
namespace {

namespace c = forms::schC;
namespace f = forms::f1040;
namespace s = summary;

class ScheduleCTest : public EnteredFormsTest {
 protected:
  static c::Values sched() { return {}; }

  // A Schedule C copy on line 12 of the main form, current for entry.
  static int addBusinessCopy() { return anotherCopy(c::kFormNumber, 0, f::line12.index); }
  // Translates a copy number into the number that copyAmount() and copyMark() take. The two are
  // not interchangeable, as copy numbers run over the forms of the whole return.
  static int sequenceOf(int copy) { return forms::model().copies[copy].sequence; }

  // The editor recalculates the copy it shows.
  static void recalculate(int copy) {
    edit(copy);
    edit(copy);
    recalculateShown();
  }
  // Lets a loop start each case on a new return within one test. Copy numbers obtained before the
  // call must not be used after it.
  void fresh() {
    TearDown();
    SetUp();
  }
};

TEST_F(ScheduleCTest, ProfitFromReceiptsCostOfGoodsExpensesDepreciationAndHomeOffice) {
  // A single return: the owner line is closed, the business the taxpayer's.
  const int copy = addBusinessCopy();
  const int k = sequenceOf(copy);
  type(c::line1, 5000000);   // receipts $50,000
  type(c::line2, 100000);    // returns $1,000
  type(c::line33, 500000);   // inventory $5,000
  type(c::line34, 1000000);  // purchases $10,000
  type(c::line36, 100000);   // materials $1,000
  type(c::line39, 400000);   // closing inventory $4,000
  type(c::line6, 50000);     // other income $500
  type(c::line8, 100000);    // advertising $1,000
  type(c::line24b, 200000);  // meals $2,000
  type(c::line25, 90000);    // utilities $900
  type(c::other1, 30000);
  type(c::other2, 20000);
  enterDepreciation(copy, c::line13.index, 250000);  // $2,500
  // Form 8829 on line 30 with $1,200 of direct mortgage interest allows $1,200.
  anotherCopy(forms::f8829::kFormNumber, copy, c::line30.index);
  type(forms::f8829::line10a, 120000);
  // Another business's depreciation, against its own receipts.
  const int other = addBusinessCopy();
  type(c::line1, 990000);
  enterDepreciation(other, c::line13.index, 990000);
  // Typing has moved on to the second business, so this also brings the first one back for the
  // sched() checks below.
  recalculate(copy);

  // Cost of goods: $16,000 - $4,000 = $12,000.
  EXPECT_EQ(sched().amount(c::line38), 1600000);
  EXPECT_EQ(sched().amount(c::line40), 1200000);
  EXPECT_EQ(sched().amount(c::line4), 1200000);
  // $49,000 - $12,000 + $500 = $37,500.
  EXPECT_EQ(sched().amount(c::line3), 4900000);
  EXPECT_EQ(sched().amount(c::line5), 3700000);
  EXPECT_EQ(sched().amount(c::line7), 3750000);
  // Meals: 20 % of $2,000 = $400 not deductible.
  EXPECT_EQ(sched().amount(c::line24c), 40000);
  EXPECT_EQ(sched().amount(c::line24d), 160000);
  EXPECT_EQ(sched().amount(c::line13), 250000);
  EXPECT_EQ(sched().amount(c::line27), 50000);
  // $1,000 + $2,500 + $1,600 + $900 + $500 = $6,500.
  EXPECT_EQ(sched().amount(c::line28), 650000);
  EXPECT_EQ(sched().amount(c::line29), 3100000);
  EXPECT_EQ(sched().amount(c::line30), 120000);
  EXPECT_EQ(sched().amount(c::line31), 2980000);
  EXPECT_EQ(calc::copyAmount(s::schCTentativeProfit, k), 3100000);
  EXPECT_EQ(calc::copyAmount(s::schCNetProfit, k), 2980000);
  EXPECT_EQ(calc::copyMark(s::schCOwner, k), '1');

  // Form 1040 line 12 and the taxpayer's self-employment earnings.
  EXPECT_EQ(form1040().amount(f::line12), 2980000);
  EXPECT_EQ(calc::mainFormTotals().selfEmployment[calc::kTaxpayer], 2980000);
  EXPECT_EQ(calc::mainFormTotals().selfEmployment[calc::kSpouse], 0);
}

TEST_F(ScheduleCTest, OverriddenLinesAreKeptAndUsed) {
  const int copy = addBusinessCopy();
  type(c::line1, 1000000);   // $10,000
  type(c::line24b, 100000);  // meals $1,000
  // Without the override 20 % of the meals, $200, would be disallowed. A typed zero has to count
  // as an entry and not as an empty line, so the full $1,000 is deducted and the profit is $8,700
  // instead of $8,900.
  overrideProtectedLine(c::line24c, 0);
  typeOver(c::line13, 30000);  // no Form 4562: typed $300
  recalculate(copy);
  EXPECT_EQ(sched().amount(c::line24c), 0);
  EXPECT_EQ(sched().amount(c::line24d), 100000);
  EXPECT_EQ(sched().amount(c::line13), 30000);
  // $10,000 - $1,000 - $300.
  EXPECT_EQ(sched().amount(c::line31), 870000);
  EXPECT_EQ(form1040().amount(f::line12), 870000);
}

// Two forms behind the same line add up: $400 + $100 = $500, leaving $9,500 of the $10,000
// receipts.
TEST_F(ScheduleCTest, AttachedDepreciationReplacesTheLine) {
  const int copy = addBusinessCopy();
  type(c::line1, 1000000);
  enterDepreciation(copy, c::line13.index, 40000);
  enterDepreciation(copy, c::line13.index, 10000);
  // A figure typed on the line is refused: the attached forms' total stays.
  edit(copy);
  // Calls the entry object directly because the refusal is the expected outcome; its result is
  // kept so that the message can be checked.
  const testing::AssertionResult typed = entry().type(c::line13, "9999.00");
  EXPECT_FALSE(typed);
  EXPECT_NE(std::string(typed.message()).find("Entry not permitted. Supporting form present."), std::string::npos);
  recalculate(copy);
  EXPECT_EQ(sched().amount(c::line13), 50000);
  EXPECT_EQ(sched().amount(c::line31), 950000);
}

TEST_F(ScheduleCTest, OtherExpensesWithAStatementShowSeeStatement) {
  const int copy = addBusinessCopy();
  type(c::line1, 1000000);
  type(c::otherDesc1, "Dues");
  type(c::otherDesc2, "Postage");
  type(c::other2, 12000);
  // The statement behind line 1 of the other expenses: its total.
  const int statement = supportOf(copy, c::other1.index);
  type(forms::lineWs::amount1(0), 45000);
  leave(statement);
  recalculate(copy);
  // Text fields keep their full width of 20 characters, so the expected strings are padded with
  // blanks.
  EXPECT_EQ(std::string(sched().text(c::otherDesc1)), "See Statement       ");
  EXPECT_EQ(std::string(sched().text(c::otherDesc2)), std::string(20, ' '));
  EXPECT_EQ(sched().amount(c::other2), 0);
  EXPECT_EQ(sched().amount(c::line27), 45000);
  EXPECT_EQ(sched().amount(c::line31), 1000000 - 45000);
}

// A typed SE code decides over the owner, as in owner '1' with code '2' giving '2'. With no code
// the owner is used, and with both blank the business is the taxpayer's.
TEST_F(ScheduleCTest, OwnerCodeFromTheSeCodeOrTheOwner) {
  const struct {
    char owner, seCode, code;
  } cases[] = {
      {'1', ' ', '1'}, {'2', ' ', '2'}, {' ', ' ', '1'}, {'2', '4', '4'}, {'1', '3', '3'}, {'1', '2', '2'},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "owner " << t.owner << " code " << t.seCode);
    fresh();
    type(f::filingStatus, '2');  // a joint return: the owner line is open
    const int copy = addBusinessCopy();
    type(c::owner, t.owner);
    type(c::seCode, t.seCode);
    type(c::line1, 100000);
    recalculate(copy);
    EXPECT_EQ(calc::copyMark(s::schCOwner, sequenceOf(copy)), t.code);
  }
}

TEST_F(ScheduleCTest, TwoBusinessesByOwnerOnLine12AndSelfEmploymentEarnings) {
  type(f::filingStatus, '2');
  const int yours = addBusinessCopy();
  type(c::owner, '1');
  type(c::line1, 2000000);  // $20,000
  const int spouses = addBusinessCopy();
  type(c::owner, '2');
  type(c::line1, 800000);   // $8,000
  type(c::line26, 300000);  // wages $3,000
  // Each copy is recalculated in turn because recalculate() opens and works on one copy; the
  // checks below need the net profit of both.
  recalculate(yours);
  recalculate(spouses);

  EXPECT_EQ(calc::copyAmount(s::schCNetProfit, sequenceOf(yours)), 2000000);
  EXPECT_EQ(calc::copyAmount(s::schCNetProfit, sequenceOf(spouses)), 500000);
  EXPECT_EQ(calc::copyMark(s::schCOwner, sequenceOf(spouses)), '2');
  EXPECT_EQ(form1040().amount(f::line12), 2500000);
  EXPECT_EQ(calc::mainFormTotals().selfEmployment[calc::kTaxpayer], 2000000);
  EXPECT_EQ(calc::mainFormTotals().selfEmployment[calc::kSpouse], 500000);
  // Each person's Schedule SE is attached; $20,000 x 92.35 % x 15.3 % =
  // $2,825.91 for the taxpayer.
  ASSERT_EQ(forms::catalogEntry(forms::schSE::kFormNumber).copiesInUse, 2);
  calc::Amount taxpayerTax = 0;
  // Searches by owner mark so that the test does not depend on which person's schedule was
  // attached first. If neither is the taxpayer's, the tax stays 0 and the check fails.
  for (int j = 1; j <= 2; ++j)
    if (calc::copyMark(s::schSEOwner, j) == '1') taxpayerTax = calc::copyAmount(s::schSETax, j);
  EXPECT_EQ(taxpayerTax, 282591);
}

}  // namespace
}  // namespace calctest
