#include <gtest/gtest.h>

#include "calc/form_routines.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace g = forms::f6252;
namespace d = forms::schD;
namespace f = forms::f1040;
namespace s = summary;
using calc::Amount;

class Form6252Test : public EnteredFormsTest {
 protected:
  static g::Values form() { return {}; }
};

TEST_F(Form6252Test, InstallmentIncomeReachesScheduleDByHoldingPeriod) {
  struct Case {
    const char* name;
    const char *acquired, *sold;
    char business;
    Amount mortgage, payments;
    Amount contractPrice;
    calc::Rate percentage;
    Amount gain;
    char holding;
    Amount shortTermLine, longTermLine;
  };
  // Land sold in 1991 for $100,000: basis $40,000 and $5,000 expenses give a
  // gross profit of $55,000.
  const Case cases[] = {
      // Held six years, $20,000 paid: 55 % profit, $11,000 long-term.
      {"long term", "03-15-85", "06-01-91", 'N', 0, 2000000, 10000000, 5500, 1100000, 'L', 0, 1100000},
      // Held nine months: the same income is short-term.
      {"short term", "09-01-90", "06-01-91", 'N', 0, 2000000, 10000000, 5500, 1100000, 'S', 1100000, 0},
      // A $60,000 mortgage assumed, $15,000 above the basis and expenses:
      // contract price $55,000, all profit; $15,000 + $20,000 received.
      {"mortgage over basis", "03-15-85", "06-01-91", 'N', 6000000, 2000000, 5500000, 10000, 3500000, 'L', 0,
       3500000},
      // Business property goes to Form 4797, and its section 1231 gain from
      // there to Schedule D line 14.
      {"business", "03-15-85", "06-01-91", 'Y', 0, 2000000, 10000000, 5500, 1100000, 'L', 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    type(f::filingStatus, '1');
    const int schedule = supportOf(0, f::line13.index);
    leave(schedule);
    const int sale = anotherCopy(g::kFormNumber, 0, f::supp6252.index);
    type(g::dateAcquired, c.acquired);
    type(g::dateSold, c.sold);
    type(g::business, c.business);
    type(g::yearOfSale, 'Y');
    type(g::line1, 10000000);
    type(g::line2, c.mortgage);
    type(g::line4, 4000000);
    type(g::line7, 500000);
    type(g::line17, c.payments);
    edit(sale);
    recalculateShown();
    EXPECT_EQ(form().amount(g::line12), 5500000);
    EXPECT_EQ(form().amount(g::line14), c.contractPrice);
    EXPECT_EQ(form().amount(g::line15), c.percentage);
    EXPECT_EQ(form().amount(g::line22), c.gain);
    EXPECT_EQ(calc::copyAmount(s::f6252Gain, 1), c.gain);
    EXPECT_EQ(calc::copyMark(s::f6252Holding, 1), c.holding);
    EXPECT_EQ(calc::copyMark(s::f6252Business, 1), c.business);
    edit(schedule);
    EXPECT_EQ(d::Values().amount(d::line4), c.shortTermLine);
    EXPECT_EQ(d::Values().amount(d::line11), c.longTermLine);
    const Amount viaForm4797 = c.business == 'Y' ? c.gain : 0;
    EXPECT_EQ(d::Values().amount(d::line14), viaForm4797);
    EXPECT_EQ(form1040().amount(f::line13), c.shortTermLine + c.longTermLine + viaForm4797);
  }
}

TEST_F(Form6252Test, AnEarlierYearsSaleKeepsItsEnteredPercentage) {
  type(f::filingStatus, '1');
  const int sale = anotherCopy(g::kFormNumber, 0, f::supp6252.index);
  type(g::dateAcquired, "03-15-80");
  type(g::dateSold, "06-01-89");
  type(g::line1, 10000000);
  type(g::line4, 4000000);
  overrideLine(g::line15, 5500);
  type(g::line17, 1000000);
  edit(sale);
  recalculateShown();
  // Part I belongs to the year of sale: nothing is figured in 1991.
  EXPECT_EQ(form().amount(g::line3), 0);
  EXPECT_EQ(form().amount(g::line12), 0);
  // 55 % of the $10,000 received this year.
  EXPECT_EQ(form().amount(g::line15), 5500);
  EXPECT_EQ(form().amount(g::line20), 550000);
  EXPECT_EQ(calc::copyAmount(s::f6252Gain, 1), 550000);
}

}  // namespace
}  // namespace calctest

namespace calctest {
namespace {

namespace q = forms::f4797Prop;

TEST_F(Form6252Test, ThePropertyLetterBringsTheForm4797Property) {
  type(f::filingStatus, '1');
  const int form4797 = anotherCopy(forms::f4797::kFormNumber, 0, f::supp4797.index);
  leave(anotherCopy(q::kFormNumber, form4797, forms::f4797::sheets.index));
  const int second = anotherCopy(q::kFormNumber, form4797, forms::f4797::sheets.index);
  // Property F: column B of the second sheet. Sold for $50,000 with a
  // $10,000 mortgage assumed; cost and expense of sale $45,000, $15,000
  // depreciation.
  type(q::descB, "Van");
  type(q::acquiredB, "02-01-87");
  type(q::soldB, "07-01-91");
  type(q::line20B, 5000000);
  type(q::mortgagesB, 1000000);
  type(q::line21B, 4500000);
  type(q::line22B, 1500000);
  leave(second);
  const int sale = anotherCopy(g::kFormNumber, 0, f::supp6252.index);
  type(g::propertyLetter, "F");
  type(g::yearOfSale, 'Y');
  type(g::line7, 99999);  // the basis already holds the expenses
  edit(sale);
  recalculateShown();

  EXPECT_EQ(form().text(g::description).substr(0, 3), "Van");
  EXPECT_EQ(form().text(g::dateSold), "07-01-91");
  EXPECT_EQ(form().amount(g::line1), 5000000);
  EXPECT_EQ(form().amount(g::line2), 1000000);
  EXPECT_EQ(form().amount(g::line7), 0);
  // Adjusted basis $30,000: gross profit $20,000 of a $40,000 contract price.
  EXPECT_EQ(form().amount(g::line6), 3000000);
  EXPECT_EQ(form().amount(g::line12), 2000000);
  EXPECT_EQ(form().amount(g::line14), 4000000);
  EXPECT_EQ(form().amount(g::line15), 5000);
  EXPECT_EQ(calc::copyMark(s::f6252Holding, 1), 'L');
}

}  // namespace
}  // namespace calctest
