#include <gtest/gtest.h>

#include <string>

#include "calc/form_routines.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace se = forms::schSE;
namespace f = forms::f1040;
namespace s = summary;

class ScheduleSETest : public EnteredFormsTest {
 protected:
  static se::Values schedule() { return {}; }
  // The return's Schedule SE: the one the calculation attached for the
  // profit once the main form is recalculated, else a new one from line 47.
  static int seOfReturn() {
    showMain();
    if (forms::catalogEntry(se::kFormNumber).copiesInUse == 0) return supportOf(0, f::line47.index);
    const int copy = forms::nthCopy(se::kFormNumber, 1);
    edit(copy);
    return copy;
  }
  static std::string description(int copy) {
    return std::string(forms::model().copies[copy].description, 20);
  }
};

TEST_F(ScheduleSETest, BusinessProfitAttachesTheShortScheduleAndFeedsLines47And25) {
  rounding('Y');
  type(f::filingStatus, '1');
  type(f::line12, 2000000);  // $20,000 of profit, no Schedule C: the taxpayer's
  edit(0);
  recalculateShown();

  ASSERT_EQ(forms::catalogEntry(se::kFormNumber).copiesInUse, 1);
  const int copy = forms::nthCopy(se::kFormNumber, 1);
  edit(copy);
  // $20,000 x 92.35 % = $18,470; x 15.3 % = $2,825.91, shown as $2,826.
  EXPECT_EQ(schedule().mark(se::owner), '1');
  EXPECT_EQ(schedule().amount(se::shortLine2), 2000000);
  EXPECT_EQ(schedule().amount(se::shortLine4), 1847000);
  EXPECT_EQ(schedule().amount(se::shortLine5), 282600);
  EXPECT_EQ(description(copy), "Your SE             ");
  EXPECT_EQ(calc::copyAmount(s::schSETax, 1), 282600);
  EXPECT_EQ(form1040().amount(f::line47), 282600);
  EXPECT_EQ(form1040().amount(f::line25), 141300);  // one-half of it
}

TEST_F(ScheduleSETest, ShortScheduleTaxByNetEarnings) {
  // Line 4 from the profit typed on line 12 (line 4 itself is the
  // calculation's alone): the tax follows the 1991 bands. $53,399.99 comes
  // from no profit, $53,399.98 is the last line 4 below the wage base.
  const struct {
    calc::Amount profit, line4, tax;
  } cases[] = {
      {43312, 39999, 0},                        // below $400
      {43313, 40000, 6120},                     // 15.3 % of $400
      {5782347, 5339998, 817020},               // 15.3 % of $53,399.98 = $8,170.1969
      {5782349, 5340000, 817020},               // $8,170.20 at the wage base
      {10828369, 10000000, 817020 + 135140},    // + 2.9 % of $46,600
      {13535462, 12500000, 1024660},            // the maximum from $125,000
      {21656741, 20000000, 1024660},
  };
  for (const auto& c : cases) {
    type(f::line12, c.profit);
    showMain();
    edit(forms::nthCopy(se::kFormNumber, 1));
    EXPECT_EQ(schedule().amount(se::shortLine4), c.line4);
    EXPECT_EQ(schedule().amount(se::shortLine5), c.tax) << c.line4;
    EXPECT_EQ(form1040().amount(f::line47), c.tax) << c.line4;
  }
}

TEST_F(ScheduleSETest, WagesAboveTheSocialSecurityBaseLeaveOnlyTheMedicarePart) {
  type(f::filingStatus, '1');
  type(f::line12, 2000000);
  enterW2({.wages = 6000000, .ssWages = 6000000, .medicareWages = 6000000});
  showMain();
  edit(forms::nthCopy(se::kFormNumber, 1));

  // Wages and profit pass $53,400: the long schedule. Net earnings
  // $18,470; the $53,400 base is used up by the wages; Medicare:
  // $125,000 - $60,000 leaves room, 2.9 % of $18,470 = $535.63.
  EXPECT_EQ(schedule().mark(se::longSchedule), 'Y');
  EXPECT_EQ(schedule().amount(se::shortLine5), 0);
  EXPECT_EQ(schedule().amount(se::line6), 1847000);
  EXPECT_EQ(schedule().amount(se::line8a), 6000000);
  EXPECT_EQ(schedule().amount(se::line9), 0);
  EXPECT_EQ(schedule().amount(se::line10), 0);
  EXPECT_EQ(schedule().amount(se::line13), 12500000 - 6000000);
  EXPECT_EQ(schedule().amount(se::line14), 53563);
  EXPECT_EQ(schedule().amount(se::line15), 53563);
  EXPECT_EQ(form1040().amount(f::line47), 53563);
}

TEST_F(ScheduleSETest, LongScheduleSplitsTheBaseBetweenWagesAndEarnings) {
  type(f::filingStatus, '1');
  type(f::line12, 4000000);  // net earnings $36,940
  enterW2({.wages = 3000000, .ssWages = 3000000, .medicareWages = 3000000});
  showMain();
  edit(forms::nthCopy(se::kFormNumber, 1));

  // Social security: room $53,400 - $30,000 = $23,400, x 12.4 % = $2,901.60.
  // Medicare: all $36,940 x 2.9 % = $1,071.26.
  EXPECT_EQ(schedule().amount(se::line9), 2340000);
  EXPECT_EQ(schedule().amount(se::line10), 290160);
  EXPECT_EQ(schedule().amount(se::line14), 107126);
  EXPECT_EQ(form1040().amount(f::line47), 290160 + 107126);
}

TEST_F(ScheduleSETest, OptionalMethodsTogetherAtMostSixteenHundredDollars) {
  type(f::filingStatus, '1');
  type(f::line12, 100000);
  const int copy = seOfReturn();
  type(se::longSchedule, 'Y');
  type(se::optionalMethod, 'Y');
  type(se::farmOptional, 120000);
  type(se::nonfarmOptional, 90000);
  edit(copy);
  recalculateShown();

  EXPECT_EQ(schedule().amount(se::farmOptionalAllowed), 120000);
  EXPECT_EQ(schedule().amount(se::nonfarmOptionalAllowed), 40000);  // the room left
  // $1,000 x 92.35 % = $923.50, + $1,600.
  EXPECT_EQ(schedule().amount(se::line4c), 92350 + 160000);
}

TEST_F(ScheduleSETest, ExemptByForm4361ClearsTheCopyAndItStays) {
  type(f::filingStatus, '1');
  type(f::f4361You, 'Y');
  type(f::line12, 2000000);
  const int copy = seOfReturn();
  type(se::owner, '1');
  type(se::shortLine1, 50000);
  edit(copy);
  recalculateShown();

  EXPECT_EQ(forms::catalogEntry(se::kFormNumber).copiesInUse, 1);
  EXPECT_EQ(schedule().amount(se::shortLine1), 0);
  EXPECT_EQ(schedule().amount(se::shortLine5), 0);
  EXPECT_EQ(form1040().amount(f::line47), 0);
  EXPECT_EQ(form1040().text(f::line47Note), "Exempt F4361");
}

TEST_F(ScheduleSETest, TwoCopiesBelongToTheTwoPersons) {
  rounding('Y');
  type(f::filingStatus, '2');
  enterBusiness('1', 2000000);
  enterBusiness('2', 1000000);
  showMain();

  ASSERT_EQ(forms::catalogEntry(se::kFormNumber).copiesInUse, 2);
  // Taxpayer: $18,470 x 15.3 % = $2,825.91; spouse: $9,235 x 15.3 % = $1,412.96.
  const int first = forms::nthCopy(se::kFormNumber, 1), second = forms::nthCopy(se::kFormNumber, 2);
  EXPECT_NE(calc::copyMark(s::schSEOwner, 1), calc::copyMark(s::schSEOwner, 2));
  const int you = calc::copyMark(s::schSEOwner, 1) == '1' ? 1 : 2;
  EXPECT_EQ(calc::copyAmount(s::schSETax, you), 282600);
  EXPECT_EQ(calc::copyAmount(s::schSETax, 3 - you), 141300);
  EXPECT_EQ(form1040().amount(f::line47), 282600 + 141300);
  EXPECT_EQ(description(you == 1 ? first : second), "Your SE             ");
  EXPECT_EQ(description(you == 1 ? second : first), "Spouse's SE         ");
}

}  // namespace
}  // namespace calctest
