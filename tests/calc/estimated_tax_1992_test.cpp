#include <gtest/gtest.h>

#include <algorithm>

#include "fields/estTax.h"
#include "fields/f1040.h"
#include "forms/form_values.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace w = forms::estTax;
namespace f = forms::f1040;
using calc::Amount;

class EstimatedTax1992Test : public EnteredFormsTest {
 protected:
  int sheet = 0;

  // The main form as typed (with the wages and withholding on a W-2) and
  // shown once, the worksheet attached to its line by F6.
  void start(char status, Amount wages = 0, Amount withheld = 0) {
    type(f::filingStatus, status);
    if (wages) enterW2({.wages = wages, .withheld = withheld});
    showMain();
    sheet = supportOf(0, f::suppEstTax.index);
    ASSERT_GT(sheet, 0);
  }
  void recalculate() {
    edit(sheet);
    recalculateShown();
  }
  static Amount line(forms::AmountField<w::kFormNumber> l) { return w::Values{}.amount(l); }
};

TEST_F(EstimatedTax1992Test, ImportedReturnGivesTheTaxAndInstallmentsWithTheOverpaymentCredited) {
  // 1991: single, $40,000 of wages and $1,000 of interest, $9,000 withheld;
  // tax $7,288 by the table, $1,500 of the overpayment applied to 1992.
  type(f::line8a, 100000);
  start('1', 4000000, 900000);
  // Typed once there is an overpayment: the calculation holds line 63 to it.
  type(f::line63, 150000);
  ASSERT_EQ(f::Values{}.amount(f::line53), 728800);
  ASSERT_EQ(f::Values{}.amount(f::line63), 150000);
  type(w::importBox, 'X');
  recalculate();

  const w::Values form;
  EXPECT_EQ(form.mark(w::importBox), ' ');
  EXPECT_EQ(line(w::wagesYou), 4000000);
  EXPECT_EQ(line(w::interest), 100000);
  EXPECT_EQ(line(w::otherIncome), 0);
  EXPECT_EQ(line(w::exemptionCount), 1);
  EXPECT_EQ(line(w::line15), 900000);
  // 1992: AGI $41,000, standard deduction $3,600, one $2,300 exemption:
  // taxable $35,100, tax $3,217.50 + 28 % of $13,650 = $7,039.50.
  EXPECT_EQ(line(w::line1), 4100000);
  EXPECT_EQ(line(w::standardDeduction), 360000);
  EXPECT_EQ(line(w::line4), 230000);
  EXPECT_EQ(line(w::line5), 3510000);
  EXPECT_EQ(line(w::line6), 703950);
  EXPECT_EQ(line(w::line13c), 703950);
  // 90 % is below the 1991 tax; the withholding covers it: no installments.
  EXPECT_EQ(line(w::line14a), 633555);
  EXPECT_EQ(line(w::line14b), 728800);
  EXPECT_EQ(line(w::line14c), 633555);
  EXPECT_EQ(line(w::line16), 0);
  EXPECT_EQ(line(w::q1Pay), 0);

  // Expecting $2,000 of withholding: four installments of $1,083.89; the
  // $1,500 credit pays the first and part of the second.
  type(w::line15, 200000);
  recalculate();
  EXPECT_EQ(line(w::line16), 108389);
  EXPECT_EQ(line(w::q1Credit), 108389);
  EXPECT_EQ(line(w::q1Pay), 0);
  EXPECT_EQ(line(w::q2Credit), 150000 - 108389);
  EXPECT_EQ(line(w::q2Pay), 108389 - (150000 - 108389));
  EXPECT_EQ(line(w::q3Credit), 0);
  EXPECT_EQ(line(w::q3Pay), 108389);
  EXPECT_EQ(line(w::q4Pay), 108389);

  // Less than $500 left after withholding: no installments.
  type(w::line15, 633555 - 49999);
  recalculate();
  EXPECT_EQ(line(w::line16), 0);
  EXPECT_EQ(line(w::q1Credit), 0);
  EXPECT_EQ(line(w::q4Pay), 0);

  // A required payment typed over the computed one is kept.
  type(w::line15, 0);
  overrideLine(w::line14c, 400000);
  recalculate();
  EXPECT_EQ(line(w::line14c), 400000);
  EXPECT_EQ(line(w::line16), 100000);
  EXPECT_EQ(line(w::q1Credit), 100000);
  EXPECT_EQ(line(w::q2Credit), 50000);
  EXPECT_EQ(line(w::q2Pay), 50000);
}

TEST_F(EstimatedTax1992Test, ImportTakesEachPersonsWagesAndSelfEmploymentEarnings) {
  // 1991, joint: the spouse's wages of $25,000, the taxpayer's business
  // profit of $20,000 typed on line 12, $3,000 of other income and a $2,000
  // IRA deduction.
  type(f::filingStatus, '2');
  enterW2({.owner = '2', .wages = 2500000});
  type(f::line12, 2000000);
  type(f::line20, 300000);
  type(f::line24a, 200000);
  start('2');
  ASSERT_GT(f::Values{}.amount(f::line25), 0);
  type(w::importBox, 'X');
  recalculate();
  EXPECT_EQ(line(w::wagesYou), 0);
  EXPECT_EQ(line(w::wagesSpouse), 2500000);
  EXPECT_EQ(line(w::seYou), 2000000);
  EXPECT_EQ(line(w::seSpouse), 0);
  EXPECT_EQ(line(w::otherIncome), 300000);
  EXPECT_EQ(line(w::adjustments), 200000);
  EXPECT_EQ(line(w::exemptionCount), 2);
  // 1992 self-employment tax: 12.4 % and 2.9 % of the $18,470 of net
  // earnings, $2,290.28 + $535.63; one-half $1,412.96.
  EXPECT_EQ(line(w::seTaxYou), 229028 + 53563);
  EXPECT_EQ(line(w::line1), 4800000 - 141296 - 200000);
}

TEST_F(EstimatedTax1992Test, SelfEmploymentTaxByThe1992Bases) {
  const struct {
    Amount earnings, wages, tax;
  } cases[] = {
      // Net earnings $55,410: 12.4 % of the $45,500 left of the $55,500
      // base, 2.9 % of all of them.
      {6000000, 1000000, 564200 + 160689},
      // $430 of earnings are $397.11 of net earnings: no tax.
      {43000, 0, 0},
      // Wages above the social security base: only $200 below the
      // Medicare base is taxed, at 2.9 %.
      {1000000, 13000000, 580},
      // A loss is no tax.
      {-500000, 0, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.earnings);
    TearDown();
    SetUp();
    start('1');
    type(w::seYou, k.earnings);
    type(w::wagesYou, k.wages);
    recalculate();
    EXPECT_EQ(line(w::seTaxYou), k.tax);
    EXPECT_EQ(line(w::halfSeTax), calc::ApplyRate(k.tax, 5000));
    EXPECT_EQ(line(w::line11), k.tax);
    EXPECT_EQ(line(w::line1), std::max(k.earnings + k.wages - calc::ApplyRate(k.tax, 5000), 0));
  }
}

TEST_F(EstimatedTax1992Test, StandardDeductionAndExemptionsByFilingStatus) {
  const struct {
    char status, dependent;
    Amount wages;
    Amount boxes, exemptions;
    Amount standard, line4;
  } cases[] = {
      {'1', 'N', 2000000, 0, 1, 360000, 230000},
      {'2', 'N', 2000000, 2, 2, 600000 + 2 * 70000, 460000},
      {'4', 'N', 2000000, 1, 2, 525000 + 90000, 460000},
      {'3', 'N', 2000000, 0, 1, 300000, 230000},
      // A dependent: the wages, at least $600.
      {'1', 'Y', 100000, 0, 0, 100000, 0},
      {'1', 'Y', 30000, 0, 0, 60000, 0},
      {'1', 'Y', 1000000, 0, 0, 360000, 0},
      // A dependent who is 65: the $900 added to the wages.
      {'1', 'Y', 100000, 1, 0, 100000 + 90000, 0},
      // Single, AGI $110,250: $5,000 over $105,250, 2 steps, 4 % of $4,600.
      {'1', 'N', 11025000, 0, 2, 360000, 460000 - 18400},
      // Separate, $1,250.01 over $78,950: a cent begins a second step.
      {'3', 'N', 7895000 + 125001, 0, 1, 300000, 230000 - 9200},
      // Joint, $122,500.01 over $157,900: nothing is left.
      {'2', 'N', 15790000 + 12250001, 0, 3, 600000, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.status << k.dependent << ' ' << k.wages);
    TearDown();
    SetUp();
    start(k.status);
    type(w::dependent, k.dependent);
    type(w::wagesYou, k.wages);
    type(w::boxes, k.boxes);
    type(w::exemptionCount, k.exemptions);
    recalculate();
    EXPECT_EQ(line(w::standardDeduction), k.standard);
    EXPECT_EQ(line(w::line2), k.standard);
    EXPECT_EQ(line(w::line4), k.line4);
    EXPECT_EQ(line(w::line5), std::max(k.wages - k.standard - k.line4, 0));
  }
}

TEST_F(EstimatedTax1992Test, ItemizedEstimateAboveTheStandardDeductionIsUsed) {
  start('1');
  type(w::wagesYou, 3000000);
  type(w::itemized, 500000);
  type(w::line7, 10000);   // additional taxes
  type(w::line9, 2000000);  // credits above the tax
  type(w::line12, 30000);  // other taxes
  type(w::line13b, 5000);
  recalculate();
  EXPECT_EQ(line(w::line2), 500000);
  EXPECT_EQ(line(w::line5), 3000000 - 500000);
  EXPECT_EQ(line(w::line8), line(w::line6) + 10000);
  EXPECT_EQ(line(w::line10), 0);
  EXPECT_EQ(line(w::line13a), 30000);
  EXPECT_EQ(line(w::line13c), 25000);
}

}  // namespace
}  // namespace calctest
