// Depreciation entered as a user enters it: a Form 4562 on the depreciation
// line of its parent (F6), an asset sheet on the form's asset line for each
// asset, each sheet typed and left; checked on Form 4562, the parent and
// Form 1040.
#include <gtest/gtest.h>

#include <string>

#include "calc/form4562_rows.h"
#include "entered_forms_fixture.h"
#include "fields/asset.h"
#include "fields/f4562.h"
#include "fields/f4835.h"
#include "fields/f6251.h"
#include "fields/schA.h"
#include "fields/schC.h"
#include "fields/schE.h"
#include "fields/schERent.h"
#include "fields/schF.h"

namespace calctest {
namespace {

namespace f = forms::f1040;
namespace c = forms::schC;
namespace r = forms::f4562;
namespace d = forms::asset;
namespace s = summary;
using calc::f4562rows::rowLines;

struct Asset {
  const char* description = "Asset";
  const char* placed = "06-15-91";
  int16_t classCode = 2;
  int16_t method = 2;
  calc::Amount cost = 1000000;
  calc::Amount sec179 = 0;
  char listed = 'N', automobile = 'N';
  calc::Amount businessUse = 0;
  const char* life = "";
  const char* altLife = "";
  char midQuarter = 'N';
};

class Form4562Test : public EnteredFormsTest {
 protected:
  int business = 0, depreciation = 0;

  void SetUp() override {
    EnteredFormsTest::SetUp();
    type(f::filingStatus, '1');
  }
  // A Schedule C with $50,000 of receipts and a Form 4562 on its line 13.
  void businessWithForm4562() {
    business = supportOf(0, f::line12.index);
    type(c::line1, 5000000);
    leave(business);
    depreciation = supportOf(business, c::line13.index);
    leave(depreciation);
  }
  int enterAsset(const Asset& a, int form4562 = 0) {
    const int parent = form4562 ? form4562 : depreciation;
    const int copy = forms::copiesOfLine(d::kFormNumber, parent, r::assetSheets.index).empty()
                         ? supportOf(parent, r::assetSheets.index)
                         : anotherCopy(d::kFormNumber, parent, r::assetSheets.index);
    type(d::description, a.description);
    type(d::placedInService, a.placed);
    type(d::classCode, a.classCode);
    type(d::methodCode, a.method);
    type(d::cost, a.cost);
    type(d::sec179, a.sec179);
    type(d::listed, a.listed);
    type(d::automobile, a.automobile);
    type(d::businessUse, a.businessUse);
    type(d::life, a.life);
    type(d::altLife, a.altLife);
    type(d::midQuarter, a.midQuarter);
    leave(copy);
    return copy;
  }
  r::Values form4562(int copy = 0) {
    edit(copy ? copy : depreciation);
    return {};
  }
  c::Values scheduleC() {
    edit(business);
    return {};
  }
};

TEST_F(Form4562Test, AFiveYearAssetOfJuneReachesScheduleCAndLine12) {
  businessWithForm4562();
  const Amount line12Before = form1040().amount(f::line12);
  const int sheet = enterAsset({.description = "Lathe"});
  showMain();

  edit(sheet);
  const d::Values asset;
  EXPECT_EQ(asset.amount(d::rate), 2000);
  EXPECT_EQ(asset.amount(d::depreciation), 200000);
  EXPECT_EQ(asset.text(d::methodText), "200 DB");
  EXPECT_EQ(asset.text(d::convention), "HY");
  EXPECT_EQ(asset.text(d::classText), "MACR5yr");
  EXPECT_EQ(asset.text(d::life), "   5");

  const r::Values form = form4562();
  const auto row = rowLines(3);  // line 14b, 5-year property
  EXPECT_EQ(form.mark(row.mark), 'C');
  EXPECT_EQ(form.text(row.description), "Lathe       ");
  EXPECT_EQ(form.text(row.date), "06-15-91");
  EXPECT_EQ(form.text(row.method), "200 DB");
  EXPECT_EQ(form.amount(row.basis), 1000000);
  EXPECT_EQ(form.amount(row.depreciation), 200000);
  EXPECT_EQ(form.amount(row.remainingBasis), 1000000);
  EXPECT_EQ(form.amount(row.lifeNumber), 500);
  EXPECT_EQ(form.mark(rowLines(2).mark), ' ');
  EXPECT_EQ(form.amount(r::line20), 200000);
  EXPECT_EQ(calc::copyAmount(s::f4562Total, 1), 200000);

  EXPECT_EQ(scheduleC().amount(c::line13), 200000);
  EXPECT_EQ(scheduleC().amount(c::line31), 5000000 - 200000);
  EXPECT_EQ(form1040().amount(f::line12), 4800000);
  EXPECT_EQ(form1040().amount(f::line12) - line12Before, -200000);
}

TEST_F(Form4562Test, EachAssetGoesToItsPartAndTheSection179LimitsApply) {
  businessWithForm4562();
  // $205,000 of section 179 property: the dollar limitation is $5,000.
  enterAsset({.description = "Press", .classCode = 3, .cost = 20500000, .sec179 = 1000000});
  enterAsset({.description = "Old truck", .placed = "03-10-89"});                      // line 16
  enterAsset({.description = "Patent", .placed = "03-10-89", .classCode = 0, .method = 6, .life = "5"});  // line 18
  enterAsset({.description = "Car", .placed = "05-01-91", .cost = 2000000, .automobile = 'Y',
              .businessUse = 8000});
  enterAsset({.description = "Computer", .listed = 'Y', .businessUse = 4000, .life = "5"});
  showMain();

  const r::Values form = form4562();
  EXPECT_EQ(form.amount(r::line2), 20500000);
  EXPECT_EQ(form.amount(r::line4), 500000);
  EXPECT_EQ(form.amount(r::line5), 500000);
  EXPECT_EQ(form.amount(r::line8), 1000000);
  EXPECT_EQ(form.amount(r::line9), 500000);
  EXPECT_EQ(form.amount(r::line12), 500000);
  EXPECT_EQ(form.amount(r::line13), 0);  // what line 5 does not allow is not carried
  // Part I and the 7-year row: 14.29 % of $195,000.
  EXPECT_EQ(form.text(rowLines(0).description), "Press       ");
  EXPECT_EQ(form.amount(rowLines(0).sec179), 1000000);
  EXPECT_EQ(form.amount(rowLines(4).depreciation), 2786550);
  // The 1989 asset's third year: 19.20 % of $10,000.
  EXPECT_EQ(form.amount(r::line16), 192000);
  EXPECT_EQ(form.mark(r::line16Mark), 'C');
  // The patent: 12 of 60 months.
  EXPECT_EQ(form.amount(r::line18), 200000);
  EXPECT_EQ(form.mark(r::line18Mark), 'C');
  // The car, 80 %: 20 % of $16,000 = $3,200, limited to 80 % of $2,660.
  EXPECT_EQ(form.text(rowLines(15).description), "Car         ");
  EXPECT_EQ(form.amount(rowLines(15).depreciation), 212800);
  // The computer, 40 %: straight line with the half-year convention, 6 of
  // 60 months of $4,000.
  EXPECT_EQ(form.text(rowLines(18).description), "Computer    ");
  EXPECT_EQ(form.amount(rowLines(18).depreciation), 40000);
  const Amount listed = 212800 + 40000;
  EXPECT_EQ(form.amount(r::line25), listed);
  EXPECT_EQ(form.amount(r::line19), listed);
  const Amount total = 500000 + 2786550 + 192000 + 200000 + listed;
  EXPECT_EQ(form.amount(r::line20), total);
  EXPECT_EQ(form.text(r::line20Note), std::string(21, ' '));
  EXPECT_EQ(scheduleC().amount(c::line13), total);
  EXPECT_EQ(form1040().amount(f::line12), 5000000 - total);
}

// Part I with a carryover from 1990: line 11 is the smaller of taxable
// income and line 5, so line 12 never passes the dollar limitation and the
// rest is carried to 1992.
TEST_F(Form4562Test, Section179CarryoverStaysWithinTheDollarLimitation) {
  const struct {
    Amount taxableIncome;  // line 11 as typed, 0 for blank
    Amount line12, line13;
  } cases[] = {
      {0, 1000000, 300000},         // blank: line 5 limits
      {6000000, 1000000, 300000},   // taxable income above line 5
      {400000, 400000, 900000},     // taxable income below line 5
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taxableIncome);
    fresh();
    type(f::filingStatus, '1');
    businessWithForm4562();
    enterAsset({.description = "Press", .classCode = 3, .cost = 3000000, .sec179 = 1000000});
    edit(depreciation);
    type(r::line10, 300000);
    type(r::line11, c.taxableIncome);
    leave(depreciation);
    showMain();

    const r::Values form = form4562();
    EXPECT_EQ(form.amount(r::line5), 1000000);
    EXPECT_EQ(form.amount(r::line9), 1000000);
    EXPECT_EQ(form.amount(r::line12), c.line12);
    EXPECT_EQ(form.amount(r::line13), c.line13);
    // 14.29 % of the $20,000 left after the election.
    EXPECT_EQ(form.amount(r::line20), c.line12 + 285800);
    EXPECT_EQ(scheduleC().amount(c::line13), c.line12 + 285800);
  }
}

// The mid-quarter answer of a year's assets changes the personal property
// only: buildings are always mid-month.
TEST_F(Form4562Test, RealPropertyIsMidMonthWhateverTheMidQuarterAnswer) {
  const struct {
    int16_t classCode;
    const char* placed;
    calc::Rate rate;
    const char* convention;
  } cases[] = {
      {7, "01-15-91", 348, "MM"},  // 11.5 of 330 months
      {8, "01-15-91", 304, "MM"},  // 11.5 of 378 months
      {7, "11-15-88", 364, "MM"},
      {2, "10-15-91", 250, "MQ"},  // 1.5 of 60 months
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.placed) + " class " + std::to_string(c.classCode));
    fresh();
    type(f::filingStatus, '1');
    businessWithForm4562();
    const int sheet = enterAsset({.placed = c.placed, .classCode = c.classCode, .method = 3, .midQuarter = 'Y'});
    showMain();
    edit(sheet);
    EXPECT_EQ(d::Values().amount(d::rate), c.rate);
    EXPECT_EQ(d::Values().text(d::convention), std::string_view(c.convention));
    EXPECT_EQ(form4562().amount(r::line20), calc::ApplyRate(1000000, c.rate));
  }
}

// A car used 40 %: alternative straight line over 5 years with the
// half-year (or the mid-quarter) convention, on the rows of listed property
// used 50 % or less, within 40 % of the year's automobile limit.
TEST_F(Form4562Test, ACarUsedHalfOrLessIsStraightLineWithItsConvention) {
  const struct {
    const char* placed;
    char midQuarter;
    calc::Rate rate;
    const char* convention;
    Amount depreciation;  // of the $8,000 business basis
  } cases[] = {
      {"03-15-91", 'N', 1000, "HY", 80000},
      {"12-01-91", 'N', 1000, "HY", 80000},
      {"10-15-91", 'Y', 250, "MQ", 20000},
      {"06-15-89", 'N', 2000, "HY", 102000},  // 40 % of $2,550
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placed);
    fresh();
    type(f::filingStatus, '1');
    businessWithForm4562();
    const int sheet = enterAsset({.description = "Car", .placed = c.placed, .cost = 2000000, .automobile = 'Y',
                                  .businessUse = 4000, .midQuarter = c.midQuarter});
    showMain();
    edit(sheet);
    const d::Values asset;
    EXPECT_EQ(asset.text(d::methodText), "    SL");
    EXPECT_EQ(asset.text(d::life), "   5");
    EXPECT_EQ(asset.text(d::convention), std::string_view(c.convention));
    EXPECT_EQ(asset.amount(d::rate), c.rate);
    EXPECT_EQ(asset.amount(d::depreciation), c.depreciation);
    const r::Values form = form4562();
    EXPECT_EQ(form.text(rowLines(18).description), "Car         ");
    EXPECT_EQ(form.text(rowLines(18).convention), std::string_view(c.convention));
    EXPECT_EQ(form.amount(r::line25), c.depreciation);
    EXPECT_EQ(scheduleC().amount(c::line13), c.depreciation);
  }

  // The business use typed in error and corrected: the method entered
  // comes back.
  const int sheet = forms::nthCopy(d::kFormNumber, 1);
  edit(sheet);
  EXPECT_EQ(d::Values().count(d::methodCode), 2);
  type(d::businessUse, 8000);
  leave(sheet);
  showMain();
  edit(sheet);
  EXPECT_EQ(d::Values().text(d::methodText), "200 DB");
  // 19.20 % of $16,000 in its third year, limited to 80 % of $2,550.
  EXPECT_EQ(d::Values().amount(d::rate), 1920);
  EXPECT_EQ(d::Values().amount(d::depreciation), 204000);
}

TEST_F(Form4562Test, AFullGroupBecomesAStatementRow) {
  businessWithForm4562();
  for (const char* name : {"Drill", "Saw", "Sander"}) enterAsset({.description = name, .sec179 = 100000});
  showMain();

  const r::Values form = form4562();
  // Section 179 rows 0-1: the description names the statement.
  EXPECT_EQ(form.text(rowLines(0).description), "See Stmt    ");
  EXPECT_EQ(form.text(rowLines(0).date), "        ");
  EXPECT_EQ(form.amount(rowLines(0).sec179), 300000);
  EXPECT_EQ(form.amount(rowLines(0).cost), 3000000);
  EXPECT_EQ(form.amount(rowLines(1).sec179), 0);
  EXPECT_EQ(form.text(rowLines(1).description), std::string(12, ' '));
  // The one 5-year row: the date names the statement.
  EXPECT_EQ(form.text(rowLines(3).date), "See Stmt");
  EXPECT_EQ(form.text(rowLines(3).description), std::string(12, ' '));
  EXPECT_EQ(form.amount(rowLines(3).depreciation), 3 * 180000);
  EXPECT_EQ(form.text(r::line20Note), "See Depreciation Stmt");
  EXPECT_EQ(form.amount(r::line20), 300000 + 3 * 180000);

  // With one section 179 asset fewer its rows hold the assets again.
  const int sander = forms::nthCopy(d::kFormNumber, 3);
  edit(sander);
  type(d::cost, 0);
  type(d::sec179, 0);
  leave(sander);
  const r::Values after = form4562();
  EXPECT_EQ(after.text(rowLines(0).description), "Drill       ");
  EXPECT_EQ(after.text(rowLines(1).description), "Saw         ");
  EXPECT_EQ(after.amount(rowLines(3).depreciation), 2 * 180000);
  EXPECT_EQ(after.amount(r::line20), 200000 + 2 * 180000);
}

TEST_F(Form4562Test, ScheduleAScheduleFAndForm4835ReadTheirForms4562) {
  // Schedule A: investment property depreciation among the other expenses.
  const int itemized = supportOf(0, f::itemized.index);
  leave(itemized);
  const int forA = supportOf(itemized, forms::schA::line20c.index);
  enterAsset({.classCode = 3}, forA);
  edit(itemized);
  EXPECT_EQ(forms::schA::Values().amount(forms::schA::line20c), 142900);
  EXPECT_EQ(forms::schA::Values().text(forms::schA::line20Note), "See Form 4562 ");

  const int farm = supportOf(0, f::line19.index);
  type(forms::schF::line1, 2000000);
  leave(farm);
  const int forF = supportOf(farm, forms::schF::line13.index);
  enterAsset({.placed = "06-15-90"}, forF);
  edit(farm);
  EXPECT_EQ(forms::schF::Values().amount(forms::schF::line13), 320000);

  const int summary = supportOf(0, f::line18SchE.index);
  leave(summary);
  const int farmRental = supportOf(summary, forms::schE::line39.index);
  leave(farmRental);
  const int for4835 = supportOf(farmRental, forms::f4835::line12.index);
  enterAsset({.placed = "06-15-89"}, for4835);
  edit(farmRental);
  EXPECT_EQ(forms::f4835::Values().amount(forms::f4835::line12), 192000);
  EXPECT_EQ(forms::f4835::Values().text(forms::f4835::line12Note), "See Form 4562 ");

  // Each parent has its own total.
  EXPECT_EQ(calc::copyAmount(s::f4562Total, 1), 142900);
  EXPECT_EQ(calc::copyAmount(s::f4562Total, 2), 320000);
  EXPECT_EQ(calc::copyAmount(s::f4562Total, 3), 192000);

  // A Form 4562 whose assets give nothing leaves Schedule A nothing.
  edit(forms::nthCopy(d::kFormNumber, 1));
  type(d::cost, 0);
  leave(forms::nthCopy(d::kFormNumber, 1));
  edit(itemized);
  EXPECT_EQ(forms::schA::Values().amount(forms::schA::line20c), 0);
}

// Rental buildings of 1984 to 1986 on ACRS: the 1991 percentage of the
// published tables by the month placed in service (18-year real property
// after March 15, 1984 and before May 9, 1985; 19-year after May 8, 1985),
// on Form 4562's ACRS and other depreciation, on the property's line 20
// and on Form 1040 line 18.
TEST_F(Form4562Test, AcrsRealPropertyOfEachPlacementYearAndMonth) {
  namespace re = forms::schERent;
  constexpr int16_t k18Year = 15, k19Year = 16, kAcrs = 5;
  constexpr Amount kCost = 10000000, kRents = 2000000;
  const struct {
    int16_t classCode;
    const char* placed;
    int hundredthsOfPercent;  // the table's 1991 percentage
  } cases[] = {
      {k18Year, "03-20-84", 500},  // 8th recovery year
      {k18Year, "10-01-84", 500},
      {k18Year, "04-30-85", 500},  // 7th recovery year, April
      {k18Year, "05-08-85", 600},  // May
      {k19Year, "05-09-85", 540},  // 7th recovery year, May
      {k19Year, "08-15-85", 550},  // August
      {k19Year, "02-01-86", 570},  // 6th recovery year, February
      {k19Year, "06-30-86", 600},  // June
      {k19Year, "11-11-86", 620},  // November
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.placed) + (c.classCode == k18Year ? " 18-year" : " 19-year"));
    fresh();
    type(f::filingStatus, '1');
    const int rental = supportOf(0, f::line18Rental.index);
    type(re::line3A, kRents);
    leave(rental);
    depreciation = supportOf(rental, re::line20A.index);
    leave(depreciation);
    const int sheet = enterAsset({.description = "Building", .placed = c.placed, .classCode = c.classCode,
                                  .method = kAcrs, .cost = kCost});
    showMain();

    const Amount expected = kCost / 10000 * c.hundredthsOfPercent;
    edit(sheet);
    EXPECT_EQ(d::Values().amount(d::rate), c.hundredthsOfPercent);
    EXPECT_EQ(d::Values().text(d::methodText), "  ACRS");
    // ACRS is line 18's; line 16 is MACRS property of earlier years.
    EXPECT_EQ(form4562().amount(r::line18), expected);
    EXPECT_EQ(form4562().mark(r::line18Mark), 'C');
    EXPECT_EQ(form4562().amount(r::line16), 0);
    EXPECT_EQ(form4562().amount(r::line20), expected);
    edit(rental);
    EXPECT_EQ(re::Values().amount(re::line20A), expected);
    EXPECT_EQ(re::Values().amount(re::line22A), kRents - expected);
    EXPECT_EQ(form1040().amount(f::line18), kRents - expected);
  }
}

TEST_F(Form4562Test, Form6251ReadsTheAlternativeDepreciationDifferences) {
  businessWithForm4562();
  const int amt = supportOf(0, f::line48.index);
  leave(amt);
  // 20 % against 15 % over a 5-year alternative life: $500 after 1986.
  enterAsset({.altLife = "5"});
  // A 1986 ACRS asset: 10 % against 1/12 of its cost over 12 years, $166.67
  // before 1987.
  enterAsset({.placed = "07-01-86", .classCode = 4, .cost = 1000000, .altLife = "12"});
  EXPECT_EQ(calc::copyAmount(s::assetAltDeprDiff, 1), 50000);
  EXPECT_EQ(calc::copyCount(s::assetYearPlaced, 1), 91);
  EXPECT_EQ(calc::copyMark(s::assetListed, 1), 'N');
  EXPECT_EQ(calc::copyAmount(s::assetAltDeprDiff, 2), 100000 - 83300);
  EXPECT_EQ(calc::copyCount(s::assetYearPlaced, 2), 86);
  showMain();
  edit(amt);
  EXPECT_EQ(forms::f6251::Values().amount(forms::f6251::line5f), 50000);
  EXPECT_EQ(forms::f6251::Values().amount(forms::f6251::line6d), 100000 - 83300);
}

}  // namespace
}  // namespace calctest
