#include <gtest/gtest.h>

#include "calc/form_routines.h"
#include "entered_forms_fixture.h"
#include "fields/ssWs.h"

namespace calctest {
namespace {

namespace f = forms::f1040A;
namespace f1040 = forms::f1040;
using calc::Amount;

class Form1040ATest : public EnteredFormsTest {
 protected:
  void SetUp() override {
    EnteredFormsTest::SetUp();
    onForm1040A();
  }
  const f::Values lines{};
  // The main form shown again after the entries.
  static void run() { showMain(); }
};

TEST_F(Form1040ATest, SingleWageEarnerWithInterestIraAndBenefitsGetsRefund) {
  type(f::filingStatus, '1');
  enterW2({.wages = 1800000, .withheld = 220000});
  type(f::line8a, 40000);
  type(f::line15a, 150000);
  type(f::line13a, 600000);
  type(f::line13b, 400000);  // more than one-half of the benefits
  // A Form 1040 line the 1040A does not have, left in the main block (no
  // key reaches it on a Form 1040A return).
  f1040::Values().setAmount(f1040::line12, 99900);
  run();

  EXPECT_EQ(lines.amount(f::line7), 1800000);
  EXPECT_EQ(f1040::Values().amount(f1040::line12), 0);
  // The benefits bring the worksheet, which finds none of them taxable:
  // $18,400 + one-half of $6,000 - $1,500 of IRA deduction is below the
  // $25,000 base.
  EXPECT_EQ(calc::copiesOf(forms::ssWs::kFormNumber), 1);
  EXPECT_EQ(lines.amount(f::line13b), 0);
  // $18,000 + $400; less the IRA deduction $1,500.
  EXPECT_EQ(lines.amount(f::line14), 1840000);
  EXPECT_EQ(lines.amount(f::line15c), 150000);
  EXPECT_EQ(lines.amount(f::line16), 1690000);
  EXPECT_EQ(lines.amount(f::unearned), 1840000 - 1800000);
  // Standard deduction $3,400, one exemption $2,150: taxable $11,350.
  EXPECT_EQ(lines.amount(f::line18), 340000);
  EXPECT_EQ(lines.amount(f::line19), 1350000);
  EXPECT_EQ(lines.amount(f::line20), 215000);
  EXPECT_EQ(lines.amount(f::line21), 1135000);
  // Table midpoint $11,375 × 15 % = $1,706.25, to whole dollars $1,706.
  const Amount tax = 170600;
  EXPECT_EQ(lines.amount(f::line22), tax);
  EXPECT_EQ(lines.mark(f::line22Table), 'X');
  EXPECT_EQ(lines.amount(f::line24), tax);
  EXPECT_EQ(lines.amount(f::line26), tax);
  EXPECT_EQ(lines.amount(f::line27a), 220000);
  EXPECT_EQ(lines.amount(f::line27d), 220000);
  EXPECT_EQ(lines.amount(f::line28), 220000 - tax);
  EXPECT_EQ(lines.amount(f::line29), 220000 - tax);
  EXPECT_EQ(lines.amount(f::line31), 0);
}

TEST_F(Form1040ATest, JointReturnWithCreditsOwesTax) {
  type(f::filingStatus, '2');
  enterW2({.owner = '1', .wages = 2000000, .withheld = 100000});
  enterW2({.owner = '2', .wages = 1500000, .withheld = 50000});
  type(f::line15b, 250000);  // limited to $2,000
  type(f::line23a, 48000);
  type(f::dep1Code, '1');
  type(f::dep2Code, '3');
  run();

  EXPECT_EQ(lines.amount(f::earnedSpouse), 1500000);
  EXPECT_EQ(lines.amount(f::line15b), 200000);
  EXPECT_EQ(lines.amount(f::line16), 3500000 - 200000);
  // Four exemptions: $33,000 - $5,700 - 4 × $2,150 = $18,700.
  EXPECT_EQ(lines.count(f::line6e), 4);
  EXPECT_EQ(lines.amount(f::line21), 1870000);
  // Midpoint $18,725 × 15 % = $2,808.75, to $2,809; less the $480 credit.
  const Amount tax = 280900 - 48000;
  EXPECT_EQ(lines.amount(f::line23c), 48000);
  EXPECT_EQ(lines.amount(f::line26), tax);
  EXPECT_EQ(lines.amount(f::line28), 0);
  EXPECT_EQ(lines.amount(f::line31), tax - 150000);
}

TEST_F(Form1040ATest, OverriddenTaxableIncomeIsTaxed) {
  enterW2({.wages = 1000000});
  edit(0);
  overrideLine(f::line21, 1000000);
  run();
  EXPECT_EQ(lines.amount(f::line21), 1000000);
  // Midpoint $10,025 × 15 % = $1,503.75, to $1,504.
  EXPECT_EQ(lines.amount(f::line26), 150400);
}

}  // namespace
}  // namespace calctest
