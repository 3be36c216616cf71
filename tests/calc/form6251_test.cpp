#include <gtest/gtest.h>

#include "fields/f1040.h"
#include "fields/f6251.h"
#include "forms/form_values.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace amt = forms::f6251;
namespace f = forms::f1040;

class Form6251Test : public EnteredFormsTest {
 protected:
  // Single, the wages on a W-2, Form 6251 attached to line 48 by F6.
  int attachAmt(calc::Amount wages) {
    type(f::filingStatus, '1');
    enterW2({.wages = wages});
    const int copy = supportOf(0, f::line48.index);
    EXPECT_GT(copy, 0);
    return copy;
  }
};

TEST_F(Form6251Test, PreferencesAboveTheRegularTaxGiveLine48) {
  // Wages $300,000: standard deduction $3,400, exemptions phased out, so
  // line 35 = $296,600 and the regular tax is $11,158.50 + 31 % of
  // $247,300 = $87,821.50 (.51 with the single-precision 31 %). A $200,000
  // preference: AMT income $500,000, no exemption left (25 % of $387,500
  // over $112,500 exceeds $30,000), tentative minimum tax 24 % = $120,000;
  // line 48 = $32,178.49.
  const int copy = attachAmt(30000000);
  edit(copy);
  type(amt::line6a, 20000000);
  edit(copy);
  recalculateShown();
  const amt::Values form;
  EXPECT_EQ(form.amount(amt::line1), 29660000);
  EXPECT_EQ(form.amount(amt::line5a), 340000);
  EXPECT_EQ(form.amount(amt::line11), 50000000);
  EXPECT_EQ(form.amount(amt::line15), 0);
  EXPECT_EQ(form.amount(amt::line19), 12000000);
  EXPECT_EQ(form.amount(amt::line20a), 8782151);
  const f::Values main;
  EXPECT_EQ(main.amount(f::line48), 3217849);
  EXPECT_EQ(main.amount(f::line53), 8782151 + 3217849);
}

TEST_F(Form6251Test, ExemptionPhasesOutAndNoTaxBelowTheRegularTax) {
  // Wages $40,000: line 35 $36,600, AMT income $40,000 with the standard
  // deduction added back; the full $30,000 exemption leaves $10,000 at 24 %
  // = $2,400, below the regular tax: line 48 = 0.
  const int copy = attachAmt(4000000);
  edit(copy);
  recalculateShown();
  const amt::Values form;
  EXPECT_EQ(form.amount(amt::line11), 4000000);
  EXPECT_EQ(form.amount(amt::line15), 3000000);
  EXPECT_EQ(form.amount(amt::line19), 240000);
  EXPECT_EQ(f::Values{}.amount(f::line48), 0);
}

TEST_F(Form6251Test, AnOverriddenExemptionIsKept) {
  const int copy = attachAmt(4000000);
  edit(copy);
  typeOver(amt::line15, 1000000);
  edit(copy);
  recalculateShown();
  // $30,000 less the typed $10,000 exemption, at 24 %: $7,200; the regular
  // tax on $36,600 by the table is $5,731: line 48 = $1,469.
  EXPECT_EQ(amt::Values{}.amount(amt::line19), 720000);
  EXPECT_EQ(f::Values{}.amount(f::line48), 720000 - f::Values{}.amount(f::line38));
  EXPECT_GT(f::Values{}.amount(f::line48), 0);
}

TEST_F(Form6251Test, ASeparateReturnAddsBackTheExemptionAbove155000) {
  // Married filing separately, wages $300,000: line 35 is $297,150 (the
  // $2,850 standard deduction, exemptions phased out). With it added back
  // and a $100,000 preference, AMT income is $400,000 and no exemption is
  // left; 25 % of the $245,000 above $155,000 exceeds $20,000, so $20,000
  // is added: $420,000 at 24 %.
  const int copy = attachAmt(30000000);
  edit(0);
  type(f::filingStatus, '3');
  edit(copy);
  type(amt::line6a, 10000000);
  edit(copy);
  recalculateShown();
  const amt::Values form;
  EXPECT_EQ(form.amount(amt::line11), 40000000);
  EXPECT_EQ(form.amount(amt::line15), 0);
  EXPECT_EQ(form.amount(amt::line16), 42000000);
  EXPECT_EQ(form.amount(amt::line17), 10080000);
}

}  // namespace
}  // namespace calctest
