#include <gtest/gtest.h>

#include "calc/form_routines.h"
#include "entered_forms_fixture.h"
#include "routine_fixture.h"

namespace calctest {
namespace {

namespace ws = forms::eicWs;
namespace f = forms::f1040;

class EicWorksheetTest : public RoutineTest {
 protected:
  static ws::Values sheet() { return {}; }
  void status(char filingStatus) { form1040().setMark(f::filingStatus, filingStatus); }
};

// Hand-worked rows of the 1991 table; every credit in whole dollars.
TEST_F(EicWorksheetTest, CreditTableByIncomeBandAndChildren) {
  status('4');
  const struct {
    calc::Amount income;
    int children;
    calc::Amount basic, health, youngChild;
  } cases[] = {
      // 16.7 % of the midpoint $5,025 = $839.18; health 100 rows x $3 + $2;
      // 5 % of $5,025 = $251.25.
      {500000, 1, 83900, 30200, 25100},
      {500000, 2, 86900, 30200, 25100},  // 17.3 % of $5,025 = $869.33
      {900000, 1, 119200, 42800, 35700},  // the plateau
      {900000, 2, 123500, 42800, 35700},
      // Phase-out from $11,250: row 0 gives $1,189.395, $1,232.20, $427.314.
      {1125000, 1, 118900, 42700, 35600},  // young child: $357 - 3.57 % of $25
      // Row 1: $1,183.43, $1,226.019, $425.17; young child $357 - $2.68.
      {1130000, 1, 118300, 42500, 35400},
      {1130000, 2, 122600, 42500, 35400},
      // $21,250.00: the formula runs below zero there, and stops at 0.
      {2125000, 1, 0, 0, 0},
      {2125001, 1, 0, 0, 0},
      {0, 1, 0, 0, 0},
      {500000, 0, 0, 30200, 25100},  // no qualifying child: no basic credit
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calc::BasicCredit(c.income, c.children), c.basic) << c.income << " " << c.children;
    EXPECT_EQ(calc::HealthCredit(c.income), c.health) << c.income;
    EXPECT_EQ(calc::YoungChildCredit(c.income), c.youngChild) << c.income;
  }
  // A row just inside $21,250: $1,189.395 - 199 x $5.965 = $2.36.
  EXPECT_EQ(calc::BasicCredit(2124999, 1), 200);
  // Whole dollars whatever the rounding option.
  rounding('N');
  EXPECT_EQ(calc::BasicCredit(500000, 1), 83900);
}

TEST_F(EicWorksheetTest, MarriedFilingSeparatelyGetsNoCredit) {
  status('3');
  EXPECT_EQ(calc::BasicCredit(500000, 1), 0);
  EXPECT_EQ(calc::HealthCredit(500000), 0);
  EXPECT_EQ(calc::YoungChildCredit(500000), 0);
}

// The worksheet on entered returns.
class EicEnteredTest : public EnteredFormsTest {
 protected:
  static ws::Values sheet() { return {}; }
};

// Head of household with $5,000 of wages on a W-2 and a child at home.
class EicOnTheReturnTest : public EicEnteredTest {
 protected:
  int worksheet = 0;
  void SetUp() override {
    EicEnteredTest::SetUp();
    type(f::filingStatus, '4');
    type(f::dep1Code, '1');
    enterW2({.wages = 500000});
    showMain();
    ASSERT_EQ(forms::catalogEntry(ws::kFormNumber).copiesInUse, 1);
    worksheet = forms::nthCopy(ws::kFormNumber, 1);
  }
};

TEST_F(EicOnTheReturnTest, BasicCreditOnLine56) {
  edit(worksheet);
  EXPECT_EQ(sheet().amount(ws::line1), 500000);
  EXPECT_EQ(sheet().amount(ws::line4), 500000);
  EXPECT_EQ(sheet().count(ws::children), 1);
  EXPECT_EQ(sheet().amount(ws::line8), 83900);
  EXPECT_EQ(sheet().amount(ws::line18), 83900);
  EXPECT_EQ(form1040().amount(f::line56), 83900);
}

TEST_F(EicOnTheReturnTest, ChildBornIn1991AddsTheYoungChildCreditUnlessCareWentToForm2441) {
  edit(worksheet);
  type(ws::child1Year, "91");
  recalculateShown();
  EXPECT_EQ(sheet().amount(ws::line17), 25100);
  EXPECT_EQ(form1040().amount(f::line56), 83900 + 25100);

  type(ws::line14, 'X');
  recalculateShown();
  EXPECT_EQ(sheet().amount(ws::line17), 0);
  EXPECT_EQ(form1040().amount(f::line56), 83900);
}

TEST_F(EicOnTheReturnTest, TwoChildrenByTheirBirthYearsAndAnOverriddenTotalKept) {
  edit(worksheet);
  type(ws::child1Year, "85");
  type(ws::child2Year, "87");
  recalculateShown();
  EXPECT_EQ(sheet().count(ws::children), 2);
  EXPECT_EQ(form1040().amount(f::line56), 86900);

  overrideProtectedLine(ws::line18, 50000);
  recalculateShown();
  EXPECT_EQ(sheet().amount(ws::line18), 50000);
  EXPECT_EQ(form1040().amount(f::line56), 50000);
}

TEST_F(EicEnteredTest, Form1040AGetsTheCreditOnItsLine27c) {
  namespace fa = forms::f1040A;
  onForm1040A();
  type(fa::filingStatus, '4');
  type(fa::dep1Code, '1');
  enterW2({.wages = 500000});
  showMain();
  const fa::Values form{};
  ASSERT_EQ(forms::catalogEntry(ws::kFormNumber).copiesInUse, 1);
  // 16.7 % of $5,025, no self-employment on Form 1040A.
  EXPECT_EQ(form.amount(fa::line27c), 83900);
}

TEST_F(EicEnteredTest, HealthInsuranceCreditLowersLine26AndRaisesIncome) {
  type(f::filingStatus, '4');
  type(f::dep1Code, '1');
  type(f::line12, 800000);  // $8,000 of business profit
  type(f::healthPremiums, 100000);
  showMain();
  const int copy = forms::nthCopy(ws::kFormNumber, 1);
  ASSERT_GT(copy, 0);
  edit(copy);
  type(ws::line9, 100000);
  recalculateShown();

  // Self-employment tax: $8,000 x 92.35 % x 15.3 % = $1,130.36, half $565.18.
  // Earned income $8,000 - $565.18 = $7,434.82: basic $1,192, health $428.
  // Line 26 (25 % of $1,000) falls from $250 to 0: AGI
  // $8,000 - $565.18 - $250 = $7,184.82 rises by $250.
  EXPECT_EQ(sheet().amount(ws::line3), 800000 - 56518);
  EXPECT_EQ(sheet().amount(ws::line8), 119200);
  EXPECT_EQ(sheet().amount(ws::line13), 42800);
  EXPECT_EQ(sheet().amount(ws::line26Reduction), 25000);
  EXPECT_EQ(form1040().amount(f::line26), 0);
  EXPECT_EQ(form1040().amount(f::line31), 800000 - 56518);
  EXPECT_EQ(form1040().amount(f::line56), 119200 + 42800);
}

}  // namespace
}  // namespace calctest
