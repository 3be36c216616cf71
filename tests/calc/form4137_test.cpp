/*
 * Checks the tax on tips an employee did not report to the employer, from typed input to the lines
 * of Form 1040. Each test types a filing status and a W-2, adds a tips form and recalculates, then
 * compares amounts in whole cents. The W-2 matters because its social security wages and tips use
 * up the base before the unreported tips do. The last test follows the same tips into Schedule SE,
 * where they shrink the room left for self-employment income.
 */
#include <gtest/gtest.h>

#include "calc/form_routines.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace t = forms::f4137;
namespace se = forms::schSE;
namespace f = forms::f1040;
namespace s = summary;

class Form4137Test : public EnteredFormsTest {
 protected:
  // The returned object names no copy, so a test opens the wanted one with edit() before reading
  // through it.
  static t::Values tips() { return {}; }

  // A Form 4137 copy of the owner on line 50: tips received, those under $20
  // a month.
  static int addTips(char owner, calc::Amount received, calc::Amount small) {
    // The copy has to be added before the typing below, since type() is given only a field and a
    // value and no copy number.
    const int copy = anotherCopy(t::kFormNumber, 0, f::line50.index);
    type(t::owner, owner);
    type(t::line1a, received);
    type(t::line1b, small);
    return copy;
  }
};

TEST_F(Form4137Test, UnreportedTipsTaxedUpToTheRoomUnderEachBase) {
  type(f::filingStatus, '1');
  type(f::firstName, "ANN");
  type(f::lastName, "BELL");
  type(f::city, "SPRINGFIELD");
  // $1,000 of the wages are tips reported to the employer (box 13).
  enterW2({.wages = 5000000, .ssWages = 4900000, .ssTips = 100000, .medicareWages = 5000000});
  const int copy = addTips('1', 600000, 20000);
  edit(copy);
  recalculateShown();

  // Tips $6,000 - $200 = $5,800, of which $1,000 reported: $4,800 unreported.
  // Social security: room $53,400 - $50,000 = $3,400, x 6.2 % = $210.80.
  // Medicare: the unreported $4,800 x 1.45 % = $69.60.
  EXPECT_EQ(tips().amount(t::line1), 580000);
  EXPECT_EQ(tips().amount(t::line3), 480000);
  EXPECT_EQ(tips().amount(t::line9), 340000);
  EXPECT_EQ(tips().amount(t::line10), 21080);
  EXPECT_EQ(tips().amount(t::line14), 480000);
  EXPECT_EQ(tips().amount(t::line15), 6960);
  EXPECT_EQ(tips().amount(t::line16), 21080 + 6960);
  EXPECT_EQ(tips().text(t::name), "ANN BELL                      ");
  EXPECT_EQ(tips().text(t::city), "SPRINGFIELD         ");
  // The social security summary holds the $3,400 that fits under the base, while the Medicare one
  // holds all $4,800.
  EXPECT_EQ(calc::copyAmount(s::f4137TipsSs, 1), 340000);
  EXPECT_EQ(calc::copyAmount(s::f4137TipsMedicare, 1), 480000);
  // Form 1040: the unreported tips, the $200 under $20 a month too, join
  // line 7; the tax is line 50.
  EXPECT_EQ(form1040().amount(f::tips), 500000);
  // $4,800 unreported plus the $200 of small tips gives the $5,000 added to the $50,000 of wages.
  EXPECT_EQ(form1040().amount(f::line7), 5000000 + 500000);
  EXPECT_EQ(form1040().amount(f::line50), 21080 + 6960);
}

TEST_F(Form4137Test, WagesAboveTheBaseLeaveOnlyMedicareAndTheSpouseNameUsesTheTaxpayersLastName) {
  type(f::filingStatus, '2');
  type(f::lastName, "BELL");
  type(f::spouseFirstName, "TOM");
  enterW2({.owner = '2', .wages = 6000000, .ssWages = 6000000, .medicareWages = 6000000});
  const int copy = addTips('2', 200000, 0);
  edit(copy);
  recalculateShown();

  EXPECT_EQ(tips().amount(t::line8), 0);
  EXPECT_EQ(tips().amount(t::line10), 0);
  EXPECT_EQ(tips().amount(t::line15), 2900);  // 1.45 % of $2,000
  EXPECT_EQ(tips().text(t::name), "TOM BELL                      ");
  EXPECT_EQ(form1040().amount(f::line50), 2900);
}

TEST_F(Form4137Test, OverriddenReportedTipsAndNoTaxBlankTheNameBlock) {
  type(f::filingStatus, '1');
  type(f::firstName, "ANN");
  enterW2({.wages = 1000000, .ssWages = 990000, .ssTips = 10000, .medicareWages = 1000000});
  const int copy = addTips('1', 300000, 0);
  overrideLine(t::line2, 300000);  // all tips were reported after all
  type(t::line4, 300000);              // and excluded
  edit(copy);
  recalculateShown();

  EXPECT_EQ(tips().amount(t::line2), 300000);
  EXPECT_EQ(tips().amount(t::line3), 0);
  EXPECT_EQ(tips().amount(t::line16), 0);
  EXPECT_EQ(tips().text(t::name), std::string(30, ' '));
  EXPECT_EQ(tips().amount(t::ssTips), 0);
  EXPECT_EQ(form1040().amount(f::line50), 0);
}

TEST_F(Form4137Test, TipsFillTheLongScheduleSE) {
  type(f::filingStatus, '1');
  type(f::line12, 2000000);
  enterW2({.wages = 5000000, .ssWages = 5000000, .medicareWages = 5000000});
  addTips('1', 200000, 0);
  showMain();
  // The test adds no Schedule SE itself; it opens the first copy after the main form has been
  // shown.
  edit(forms::nthCopy(se::kFormNumber, 1));

  // Tips $2,000 fill line 8b; room $53,400 - $50,000 - $2,000 = $1,400.
  const se::Values schedule;
  EXPECT_EQ(schedule.amount(se::line8b), 200000);
  EXPECT_EQ(schedule.amount(se::line9), 140000);
  EXPECT_EQ(schedule.amount(se::line10), 17360);  // 12.4 % of $1,400
  EXPECT_EQ(schedule.amount(se::line12b), 200000);
}

}  // namespace
}  // namespace calctest
