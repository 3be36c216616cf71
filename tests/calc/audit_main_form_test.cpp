// Form 1040 and its tax lines against the 1991 rules, line by line, with
// the source documents entered as the user enters them: the tax table's
// rows and its end at $50,000, the exemptions phase-out by every part of a
// step, the tax on unreported tips of Form 4137, the limit of the
// self-employed health insurance deduction, the itemized deductions
// limitation on Form 6251, the child's age on Form 8814, ten-year averaging
// on Form 4972, and the 1992 estimated tax worksheet's self-employment tax
// and dependent's standard deduction.
#include <gtest/gtest.h>

#include "entered_forms_fixture.h"
#include "fields/estTax.h"
#include "fields/f4137.h"
#include "fields/f4972.h"
#include "fields/f8814.h"
#include "fields/f6251.h"
#include "fields/schA.h"
#include "forms/copies.h"

namespace calctest {
namespace {

namespace f = forms::f1040;

class AuditMainFormTest : public EnteredFormsTest {};

// Line 38: the 1991 tax table has rows $5-$15 and $15-$25 before its $25
// rows, and ends below $50,000; from $50,000 the rate schedules give the
// tax and box b is checked. Single, wages only: line 37 = wages - $3,400 -
// $2,150.
TEST_F(AuditMainFormTest, TaxTableRowsAndItsEndAtFiftyThousand) {
  const struct {
    Amount wages, line37, line38;
    forms::MarkField<f::kFormNumber> box;
  } cases[] = {
      {555500, 500, 200, f::line38a},         // row $5-$15: 15 % of $10 = $1.50, $2
      {556400, 1400, 200, f::line38a},        // the same row
      {556500, 1500, 300, f::line38a},        // row $15-$25: 15 % of $20
      {5554999, 4999999, 1136800, f::line38a},  // row $49,950-$50,000: midpoint $49,975
      {5555000, 5000000, 1137550, f::line38b},  // schedule: $11,158.50 + 31 % of $700
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line37);
    fresh();
    type(f::filingStatus, '1');
    enterW2({.wages = c.wages});
    showMain();
    EXPECT_EQ(form1040().amount(f::line37), c.line37);
    EXPECT_EQ(form1040().amount(f::line38), c.line38);
    EXPECT_EQ(form1040().mark(c.box), 'X');
    EXPECT_EQ(form1040().mark(c.box == f::line38a ? f::line38b : f::line38a), ' ');
  }
}

// Line 36: 2 % of the exemptions goes for each $2,500 of AGI over the
// threshold or part of it, however small the part.
TEST_F(AuditMainFormTest, EveryPartOfAPhaseOutStepCounts) {
  const struct {
    Amount wages, line36;
  } cases[] = {
      {10250000, 210700},  // $2,500 over $100,000: one step, $2,150 - $43
      {10250010, 206400},  // ten cents more: two steps, $2,150 - $86
      {10250001, 206400},  // one cent more
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wages);
    fresh();
    type(f::filingStatus, '1');
    enterW2({.wages = c.wages});
    showMain();
    EXPECT_EQ(form1040().amount(f::line36), c.line36);
  }
}

// Form 4137 taxes only the tips not reported to the employer (the reported
// ones were taxed with the wages), less those under $20 a month; every
// unreported tip, the small ones too, is income on line 7.
TEST_F(AuditMainFormTest, Form4137TaxesOnlyUnreportedTipsAndAllOfThemAreWages) {
  namespace t = forms::f4137;
  type(f::filingStatus, '1');
  // $1,000 of tips reported to the employer are in box 13.
  enterW2({.wages = 2000000, .ssWages = 1900000, .ssTips = 100000, .medicareWages = 2000000});
  const int copy = supportOf(0, f::line50.index);
  type(t::owner, '1');
  type(t::line1a, 500000);  // $5,000 received
  type(t::line1b, 30000);   // $300 of it under $20 a month
  leave(copy);
  showMain();
  edit(copy);
  const t::Values tips;

  // $4,700 to report, $1,000 reported: $3,700 unreported and taxed.
  EXPECT_EQ(tips.amount(t::line3), 370000);
  EXPECT_EQ(tips.amount(t::line5), 370000);
  EXPECT_EQ(tips.amount(t::line9), 370000);
  EXPECT_EQ(tips.amount(t::line10), 22940);  // 6.2 %
  EXPECT_EQ(tips.amount(t::line14), 370000);
  EXPECT_EQ(tips.amount(t::line15), 5365);   // 1.45 %
  showMain();
  // Line 7: the wages and the $4,000 of tips never reported.
  EXPECT_EQ(form1040().amount(f::tips), 400000);
  EXPECT_EQ(form1040().amount(f::line7), 2000000 + 400000);
  EXPECT_EQ(form1040().amount(f::line50), 22940 + 5365);
}

// Line 26: 25 % of the premiums, at most the self-employment earnings less
// the deductions they already carry, one-half of the self-employment tax
// (line 25) and Keogh (line 27).
TEST_F(AuditMainFormTest, HealthInsuranceDeductionWithinEarningsLessLines25And27) {
  type(f::filingStatus, '1');
  enterBusiness('1', 100000);  // $1,000 of profit
  type(f::healthPremiums, 600000);
  type(f::keoghYou, 10000);
  showMain();
  // Net earnings $923.50 at 15.3 % = $141.30; one-half $70.65.
  EXPECT_EQ(form1040().amount(f::line47), 14130);
  EXPECT_EQ(form1040().amount(f::line25), 7065);
  EXPECT_EQ(form1040().amount(f::line27), 10000);
  // 25 % of $6,000 is $1,500; the earnings leave $1,000 - $70.65 - $100.
  EXPECT_EQ(form1040().amount(f::line26), 100000 - 7065 - 10000);
}

// Form 6251 line 3: the itemized deductions limitation is given back only
// when it reduced line 35, that is when the return itemizes.
TEST_F(AuditMainFormTest, AmtTakesTheItemizedLimitationOnlyWhenItemizing) {
  namespace amt = forms::f6251;
  namespace a = forms::schA;
  const struct {
    Amount gifts;
    bool itemizes;
    Amount line3;
  } cases[] = {
      // 3 % of the $100,000 over the threshold, $3,000, leaves $1,000 of
      // the $4,000: the standard deduction of $3,400 is used.
      {400000, false, 0},
      // $20,000 of gifts less $3,000 are used.
      {2000000, true, 300000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gifts);
    fresh();
    type(f::filingStatus, '1');
    enterW2({.wages = 20000000});
    const int scheduleA = supportOf(0, f::itemized.index);
    type(a::line13, c.gifts);
    leave(scheduleA);
    const int form6251 = supportOf(0, f::line48.index);
    leave(form6251);
    showMain();
    EXPECT_EQ(form1040().mark(f::itemizedMark), c.itemizes ? 'X' : ' ');
    EXPECT_EQ(form1040().amount(f::line34), c.itemizes ? c.gifts - 300000 : 340000);
    edit(form6251);
    const amt::Values form;
    EXPECT_EQ(form.amount(amt::line3), c.line3);
    EXPECT_EQ(form.amount(amt::line4), form.amount(amt::line1) - c.line3);
  }
}

// The 1992 estimated tax worksheet: self-employment tax on 92.35 % of the
// earnings, as on Schedule SE; a dependent's amount for age or blindness on
// top of the standard deduction the earned income gives.
TEST_F(AuditMainFormTest, EstimatedTax1992NetEarningsAndADependentsAdditionalAmount) {
  namespace w = forms::estTax;
  type(f::filingStatus, '1');
  const int sheet = supportOf(0, f::suppEstTax.index);
  type(w::seYou, 200000);  // $2,000 of earnings: $1,847 net
  type(w::dependent, 'Y');
  type(w::wagesYou, 100000);
  type(w::boxes, 1);
  leave(sheet);
  edit(sheet);
  const w::Values form;
  // 12.4 % and 2.9 % of $1,847: $229.03 + $53.56.
  EXPECT_EQ(form.amount(w::seTaxYou), 22903 + 5356);
  // $1,000 of wages and $2,000 of earnings, under $3,600; plus $900.
  EXPECT_EQ(form.amount(w::standardDeduction), 300000 + 90000);
}

// Form 4972 Part IV: ten-year averaging taxes a tenth of the distribution
// by the 1986 rates of a single person, ten times; line 39 takes it.
TEST_F(AuditMainFormTest, TenYearAveragingByThe1986SingleRates) {
  namespace l = forms::f4972;
  const struct {
    Amount distribution, tax;
  } cases[] = {
      // $30,000 less the $8,000 allowance: $130.90 + 12 % of $1,010.
      {3000000, 252100},
      // No allowance from $70,000: $1,297.70 + 18 % of $830 on $10,000.
      {10000000, 1447100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distribution);
    fresh();
    type(f::filingStatus, '2');
    const int copy = supportOf(0, f::line39.index);
    type(l::q1, 'Y');
    type(l::q2, 'N');
    type(l::elect10, 'X');
    type(l::distribution, c.distribution);
    leave(copy);
    edit(copy);
    EXPECT_EQ(l::Values().amount(l::line54), c.tax);
    EXPECT_EQ(form1040().amount(f::line39), c.tax);
  }
}

// Form 8814: the parents may report only the income of a child under 14 at
// the start of 1992; a child who was not files a return of his own.
TEST_F(AuditMainFormTest, ParentsElectionOnlyForAChildUnder14) {
  namespace p = forms::f8814;
  const struct {
    char under14;
    Amount line22, tax;
  } cases[] = {
      {'Y', 100000, 7500},  // $2,000 of interest: $1,000 on line 22, $75 of tax
      {' ', 100000, 7500},  // not answered yet
      {'N', 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.under14);
    fresh();
    type(f::filingStatus, '2');
    enterW2({.wages = 3000000});
    const int copy = supportOf(0, f::line22F8814.index);
    type(p::under14, c.under14);
    type(p::line1a, 200000);
    leave(copy);
    showMain();
    EXPECT_EQ(form1040().amount(f::line22F8814), c.line22);
    EXPECT_EQ(form1040().amount(f::tax8814), c.tax);
    EXPECT_EQ(form1040().amount(f::line38), form1040().amount(f::taxTable) + c.tax);
  }
}

}  // namespace
}  // namespace calctest
