#include <gtest/gtest.h>

#include "fields/f1040.h"
#include "fields/f8615.h"
#include "fields/f8814.h"
#include "forms/form_values.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace k = forms::f8615;
namespace p = forms::f8814;
namespace f = forms::f1040;

class ChildTaxTest : public EnteredFormsTest {
 protected:
  // A single filer with interest typed on line 8a, the form attached to the
  // line it supports by F6.
  int attach(int form, forms::AmountField<f::kFormNumber> line, calc::Amount interest, char canBeClaimed) {
    type(f::filingStatus, '1');
    type(f::canBeClaimed, canBeClaimed);
    type(f::line8a, interest);
    const int copy = supportOf(0, line.index);
    EXPECT_GT(copy, 0);
    EXPECT_EQ(forms::model().copies[copy].form, form);
    return copy;
  }
};

TEST_F(ChildTaxTest, Form8615TaxesTheInvestmentIncomeAtTheParentsRate) {
  // A dependent child with $3,000 of interest: standard deduction $550, no
  // exemption, taxable income $2,450; net investment income $1,900.
  // Parent: joint, taxable income $60,000, tax $12,380. Tax on $61,900 for
  // the parent's status $12,912; the child's share $532, plus the tax on
  // the other $550 by the table ($84): $616, above the child's own $369.
  const int copy = attach(k::kFormNumber, f::tax8615, 300000, 'Y');
  edit(copy);
  k::Values form;
  type(k::parentStatus, '2');
  type(k::line6, 6000000);
  type(k::line10, 1238000);
  edit(copy);
  recalculateShown();
  EXPECT_EQ(form.amount(k::line3), 190000);
  EXPECT_EQ(form.amount(k::line4), 245000);
  EXPECT_EQ(form.amount(k::line9), 1291200);
  EXPECT_EQ(form.amount(k::line13), 53200);
  EXPECT_EQ(form.amount(k::line12a), 0);
  EXPECT_EQ(form.amount(k::line15), 8400);
  EXPECT_EQ(form.amount(k::line17), 36900);
  const f::Values main;
  EXPECT_EQ(main.amount(f::line38), 61600);
  EXPECT_EQ(main.mark(f::line38d), 'X');
}

TEST_F(ChildTaxTest, Form8615WithLittleInvestmentIncomeGivesNothing) {
  const int copy = attach(k::kFormNumber, f::tax8615, 100000, 'Y');
  edit(copy);
  k::Values form;
  // The parent's status first: its line check does not let the cursor
  // past it blank.
  type(k::parentStatus, '2');
  type(k::line6, 6000000);
  edit(copy);
  recalculateShown();
  EXPECT_EQ(form.amount(k::line3), 0);
  EXPECT_EQ(form.amount(k::line18), 0);
  EXPECT_EQ(form.amount(k::line6), 6000000);  // what the user typed stays
  EXPECT_NE(f::Values{}.mark(f::line38d), 'X');
}

TEST_F(ChildTaxTest, Form8814ReportsTheChildsIncomeOnLines22And38) {
  struct Case {
    calc::Amount interest, dividends, toLine22, tax;
  };
  const Case cases[] = {
      {249900, 250000, 399900, 7500},  // $4,999: $3,999 on line 22, tax $75
      {250000, 250000, 0, 0},          // $5,000: the election is not available
      {40000, 30000, 0, 3000},         // $700: nothing on line 22, 15 % of $200
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interest + c.dividends);
    TearDown();
    SetUp();
    const int copy = attach(p::kFormNumber, f::line22F8814, 2000000, 'N');
    edit(copy);
    type(p::line1a, c.interest);
    type(p::line2, c.dividends);
    edit(copy);
  recalculateShown();
    const f::Values main;
    EXPECT_EQ(main.amount(f::line22F8814), c.toLine22);
    EXPECT_EQ(main.amount(f::tax8814), c.tax);
    // Single, $20,000 of interest plus the child's part: the table tax of
    // the return is the rest of line 38.
    EXPECT_EQ(main.amount(f::line38) - main.amount(f::tax8814), main.amount(f::taxTable));
  }
}

}  // namespace
}  // namespace calctest
