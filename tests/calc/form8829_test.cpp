#include <gtest/gtest.h>

#include <string>

#include "calc/form_routines.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace h = forms::f8829;
namespace c = forms::schC;
namespace s = summary;

class Form8829Test : public EnteredFormsTest {
 protected:
  int business = 0, home = 0;
  static h::Values homeForm() { return {}; }

  // A Schedule C copy on line 12 with a Form 8829 attached to its line 30.
  void start() {
    business = anotherCopy(c::kFormNumber, 0, forms::f1040::line12.index);
    home = anotherCopy(h::kFormNumber, business, c::line30.index);
  }
  // The business's receipts, without expenses, are its tentative profit;
  // leaving the home form computes it, Schedule C and the main form.
  void compute(calc::Amount tentativeProfit) {
    edit(business);
    type(c::line1, tentativeProfit);
    edit(home);
    leave(home);
    edit(home);
  }
  // 300 of 1,500 square feet; mortgage interest $6,000, taxes $1,500,
  // insurance $500 and utilities $2,000, all indirect; repairs $300 direct;
  // $1,000 of operating expenses carried from 1990; a $100,000 home on $20,000
  // of land.
  static void enterHome(const char* placedInService) {
    type(h::line1, 300);
    type(h::line2, 1500);
    type(h::dayCare, 'N');
    type(h::line10b, 600000);
    type(h::line11b, 150000);
    type(h::line17b, 50000);
    type(h::line18a, 30000);
    type(h::line19b, 200000);
    type(h::line24, 100000);
    type(h::line36, 10000000);
    type(h::line37, 2000000);
    type(h::placedInService, placedInService);
  }
  static std::string percentage() { return std::string(homeForm().text(h::line40)); }
};

TEST_F(Form8829Test, TentativeProfitLimitsTheDeductionAndTheRestIsCarriedOver) {
  start();
  enterHome("06-15-91");
  compute(300000);  // $3,000 of tentative profit
  h::Values form;
  EXPECT_EQ(form.amount(h::line3), 2000);  // 20 %
  EXPECT_EQ(form.amount(h::line6), 10000);
  EXPECT_EQ(form.amount(h::line7), 2000);
  // 20 % of $7,500 of interest and taxes: $1,500; $1,500 of profit is left.
  EXPECT_EQ(form.amount(h::line13), 150000);
  EXPECT_EQ(form.amount(h::line14), 150000);
  EXPECT_EQ(form.amount(h::line15), 150000);
  // $300 + 20 % of $2,500 + $1,000 carried = $1,800, of which $1,500 allowed.
  EXPECT_EQ(form.amount(h::line25), 180000);
  EXPECT_EQ(form.amount(h::line26), 150000);
  EXPECT_EQ(form.amount(h::line27), 0);
  // 20 % of the $80,000 building placed in service in June: 1.720 %, $275.20,
  // none of it allowed this year.
  EXPECT_EQ(form.amount(h::line39), 1600000);
  EXPECT_EQ(percentage(), " 1.720");
  EXPECT_EQ(form.amount(h::line41), 27520);
  EXPECT_EQ(form.amount(h::line29), 27520);
  EXPECT_EQ(form.amount(h::line32), 0);
  EXPECT_EQ(form.amount(h::line35), 300000);
  EXPECT_EQ(calc::copyAmount(s::f8829Line35, 1), 300000);
  EXPECT_EQ(form.amount(h::line42), 30000);
  EXPECT_EQ(form.amount(h::line43), 27520);
}

TEST_F(Form8829Test, NoTentativeProfitAllowsOnlyInterestAndTaxes) {
  start();
  enterHome("06-15-91");
  compute(0);
  h::Values form;
  EXPECT_EQ(form.amount(h::line15), 0);
  EXPECT_EQ(form.amount(h::line26), 0);
  EXPECT_EQ(form.amount(h::line35), 150000);
  EXPECT_EQ(form.amount(h::line42), 180000);
  EXPECT_EQ(form.amount(h::line43), 27520);
}

TEST_F(Form8829Test, DepreciationPercentageByTheMonthPlacedInService) {
  const struct {
    const char* placed;
    const char* entered;
    const char* shown;
    calc::Amount depreciation;  // of the $16,000 business basis
  } cases[] = {
      {"01-31-91", "", " 3.042", 48672},
      {"02-01-91", "", " 2.778", 44448},
      {"12-31-90", "", " 3.175", 50800},
      {"12-01-91", "", "  .132", 2112},
      {"05-01-85", "2.5", "   2.5", 40000},  // before 1987: as entered
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.placed);
    TearDown();
    SetUp();
    start();
    enterHome(k.placed);
    type(h::line40, k.entered);
    compute(10000000);
    EXPECT_EQ(percentage(), k.shown);
    EXPECT_EQ(homeForm().amount(h::line41), k.depreciation);
    EXPECT_EQ(homeForm().amount(h::line32), k.depreciation);  // ample profit
  }
}

TEST_F(Form8829Test, AreaCappedAtTheWholeHomeAndDayCareHours) {
  start();
  type(h::line1, 2000);
  type(h::line2, 1500);
  type(h::dayCare, 'Y');
  type(h::line4, 219000);  // 2,190 hours of 8,760
  type(h::line10b, 400000);
  compute(1000000);
  EXPECT_EQ(homeForm().amount(h::line3), 10000);
  EXPECT_EQ(homeForm().amount(h::line5), 876000);
  EXPECT_EQ(homeForm().amount(h::line6), 2500);
  EXPECT_EQ(homeForm().amount(h::line7), 2500);
  EXPECT_EQ(homeForm().amount(h::line13), 100000);
}

TEST_F(Form8829Test, OverriddenCasualtyPortionIsKept) {
  start();
  enterHome("06-15-91");
  type(h::line9a, 40000);
  overrideLine(h::line34, 10000);
  compute(10000000);
  // $1,900 of interest, taxes and the casualty loss, $1,000 of operating
  // expenses, $275.20 of depreciation, less the $100 typed as casualty portion.
  EXPECT_EQ(homeForm().amount(h::line33), 190000 + 180000 + 27520);
  EXPECT_EQ(homeForm().amount(h::line34), 10000);
  EXPECT_EQ(homeForm().amount(h::line35), 190000 + 180000 + 27520 - 10000);
}

TEST_F(Form8829Test, DepreciationDetailCopyReceivesTheHomesFigures) {
  start();
  enterHome("06-15-91");
  const int detail = anotherCopy(forms::deprDetail::kFormNumber, home, h::line41.index);
  edit(home);
  ASSERT_EQ(forms::catalogEntry(h::kFormNumber).lineLinks[h::line41.index], detail);
  compute(10000000);
  const int k = forms::model().copies[detail].sequence;
  EXPECT_EQ(calc::copyAmount(s::deprDetailBasis, k), 1600000);
  EXPECT_EQ(calc::copyAmount(s::deprDetailDepr, k), 27520);
  const char* date = reinterpret_cast<const char*>(forms::model().summaryArea + s::deprDetailDate +
                                                   s::deprDetailDateSize * (k - 1));
  EXPECT_EQ(std::string(date), "06-15-91");
  // The linked line is still computed by this form.
  EXPECT_EQ(homeForm().amount(h::line41), 27520);
}

TEST_F(Form8829Test, ScheduleCTakesTheAllowableExpensesAsItsHomeOfficeLine) {
  start();
  enterHome("06-15-91");
  edit(business);
  type(c::line1, 300000);
  edit(business);
  recalculateShown();
  EXPECT_EQ(c::Values().amount(c::line29), 300000);
  EXPECT_EQ(c::Values().amount(c::line30), 300000);
  EXPECT_EQ(c::Values().amount(c::line31), 0);
  EXPECT_EQ(calc::copyAmount(s::schCNetProfit, 1), 0);
}

}  // namespace
}  // namespace calctest
