// The depreciation engine against the rules the published percentage tables
// are made by: each case's 1991 percentage is worked out here, from the
// method and the convention, on its own terms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/depreciation_engine.h"
#include "calc_fixture.h"

namespace calctest {
namespace {

using calc::AssetRecord;
using calc::Amount;
using calc::Rate;

constexpr int kTaxYear = 91;
// A basis of $10,000.00: a percentage of 0.01 % is exactly $1.00.
constexpr Amount kBasis = 1000000;

enum class Conv { HalfYear, MidQuarter, MidMonth, None };

// Months of the first recovery year: half a year; from the middle of the
// quarter or of the month placed in service; the whole month placed in
// service onwards.
double firstYearMonths(Conv c, int month) {
  switch (c) {
    case Conv::HalfYear: return 6;
    case Conv::MidQuarter: return 12 - (3 * ((month - 1) / 3 + 1) - 1.5);
    case Conv::MidMonth: return 12 - (month - 0.5);
    case Conv::None: return 12 - (month - 1);
  }
  return 0;
}

// Declining balance at `factor` switching to straight line over what
// remains of the recovery period, the first year cut by its convention,
// each year rounded to 0.01 %: the percentage (in 1/10000) of 1991.
Rate decliningBalance(double life, double factor, Conv c, int month, int placedYear) {
  const double firstPart = firstYearMonths(c, month) / 12;
  long left = 10000;  // 1/10000 of the basis not yet recovered
  Rate rate = 0;
  for (int year = placedYear, n = 1; year <= kTaxYear; ++year, ++n) {
    const double lifeLeft = n == 1 ? life : life - firstPart - (n - 2);
    double allowed = std::max(left * factor / life, lifeLeft > 0 ? left / lifeLeft : double(left));
    if (n == 1) allowed *= firstPart;
    allowed = std::min(allowed, double(left));
    rate = Rate(std::floor(allowed + 0.5 + 1e-9));
    left -= rate;
  }
  return rate;
}

// Straight line by months: the months of 1991 within the recovery period.
Rate straightLine(double life, Conv c, int month, int placedYear) {
  const double lifeMonths = life * 12;
  const double first = firstYearMonths(c, month);
  if (placedYear == kTaxYear) return Rate(std::floor(first / lifeMonths * 10000 + 0.5));
  const double before = first + 12 * (kTaxYear - placedYear - 1);
  const double months = std::clamp(lifeMonths - before, 0.0, 12.0);
  return Rate(std::floor(months / lifeMonths * 10000 + 0.5));
}

std::string date(int month, int year) {
  char text[9];
  std::snprintf(text, sizeof text, "%02d-15-%02d", month, year);
  return text;
}

AssetRecord asset(int method, int classCode, const std::string& placed, char midQuarter = 'N',
                  const char* life = "") {
  AssetRecord a;
  a.methodCode = int16_t(method);
  a.classCode = int16_t(classCode);
  std::memcpy(a.placedInService, placed.c_str(), 8);
  a.midQuarter = midQuarter;
  std::snprintf(a.life, sizeof a.life, "%-4s", life);
  a.cost = kBasis;
  return a;
}

AssetRecord computed(AssetRecord a) {
  calc::RunDepreciationEngine(a);
  return a;
}

std::string text(const char* t) { return std::string(t); }

class DepreciationEngineTest : public CalcTest {};

constexpr int kQuarterMonths[] = {2, 5, 8, 11};

TEST_F(DepreciationEngineTest, MacrsDecliningBalanceByClassConventionAndQuarter) {
  struct Class {
    int code;
    double life;
    int method;      // as entered
    double factor;   // what the class is depreciated at
  };
  const Class classes[] = {{1, 3, 2, 2.0}, {2, 5, 2, 2.0}, {3, 7, 2, 2.0}, {4, 10, 2, 2.0}, {2, 5, 1, 1.5},
                           {4, 10, 1, 1.5}, {5, 15, 2, 1.5}, {6, 20, 2, 1.5}};
  for (const Class& k : classes)
    for (const char mq : {'N', 'Y'})
      for (const int month : kQuarterMonths)
        for (const int year : {91, 90, 88, 87}) {
          SCOPED_TRACE("class " + std::to_string(k.code) + " method " + std::to_string(k.method) + " mq " + mq +
                       " placed " + date(month, year));
          const AssetRecord a = computed(asset(k.method, k.code, date(month, year), mq));
          const Rate expected =
              decliningBalance(k.life, k.factor, mq == 'Y' ? Conv::MidQuarter : Conv::HalfYear, month, year);
          EXPECT_EQ(a.rate, expected);
          EXPECT_EQ(a.depreciation, kBasis / 10000 * expected);
          EXPECT_EQ(text(a.convention), mq == 'Y' ? "MQ" : "HY");
          EXPECT_EQ(text(a.methodText), k.factor == 2.0 ? "200 DB" : "150 DB");
        }
}

TEST_F(DepreciationEngineTest, MacrsStraightLineByConventionAndQuarterUntilTheLastYear) {
  const struct {
    int code;
    double life;
  } classes[] = {{1, 3}, {2, 5}, {3, 7}, {4, 10}};
  for (const auto& k : classes)
    for (const char mq : {'N', 'Y'})
      for (const int month : kQuarterMonths)
        for (const int year : {91, 89, 88, 87}) {
          SCOPED_TRACE("class " + std::to_string(k.code) + " mq " + mq + " placed " + date(month, year));
          const AssetRecord a = computed(asset(3, k.code, date(month, year), mq));
          const Rate expected = straightLine(k.life, mq == 'Y' ? Conv::MidQuarter : Conv::HalfYear, month, year);
          EXPECT_EQ(a.rate, expected);
          EXPECT_EQ(a.depreciation, kBasis / 10000 * expected);
          EXPECT_EQ(text(a.methodText), "    SL");
        }
  // 15- and 20-year property is depreciated at 150 % whatever the method.
  EXPECT_EQ(computed(asset(3, 5, "06-15-91")).methodCode, 1);
  EXPECT_EQ(computed(asset(3, 6, "06-15-91")).rate, decliningBalance(20, 1.5, Conv::HalfYear, 6, 91));
  // A mid-quarter asset of an earlier year has all 12 months of 1991 until
  // its last year: a 3-year asset of February 1988 has 1.5 months left.
  EXPECT_EQ(computed(asset(3, 1, "11-15-89", 'Y')).rate, 3333);
  EXPECT_EQ(computed(asset(3, 1, "02-15-88", 'Y')).rate, 417);
  EXPECT_EQ(computed(asset(3, 1, "02-15-87", 'Y')).rate, 0);
}

TEST_F(DepreciationEngineTest, RealPropertyByTheMonthPlacedInService) {
  for (const int classCode : {7, 8})
    for (int month = 1; month <= 12; ++month)
      for (const int year : {91, 88, 87}) {
        SCOPED_TRACE("class " + std::to_string(classCode) + " placed " + date(month, year));
        const double life = classCode == 7 ? 27.5 : 31.5;
        // Entered as 200 % declining balance: real property is straight line.
        const AssetRecord a = computed(asset(2, classCode, date(month, year)));
        EXPECT_EQ(a.methodCode, 3);
        EXPECT_EQ(text(a.convention), "MM");
        EXPECT_EQ(text(a.life), classCode == 7 ? "27.5" : "31.5");
        EXPECT_EQ(a.rate, straightLine(life, Conv::MidMonth, month, year));
        EXPECT_EQ(a.depreciation, kBasis / 10000 * a.rate);
      }
  // Method 4 takes the entered life: mid-month for 40 years, else half-year.
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE("month " + std::to_string(month));
    const AssetRecord forty = computed(asset(4, 0, date(month, 91), 'N', "40"));
    EXPECT_EQ(text(forty.convention), "MM");
    EXPECT_EQ(text(forty.life), "  40");
    EXPECT_EQ(forty.rate, straightLine(40, Conv::MidMonth, month, 91));
    const AssetRecord ten = computed(asset(4, 0, date(month, 89), 'N', "10"));
    EXPECT_EQ(text(ten.convention), "HY");
    EXPECT_EQ(ten.rate, straightLine(10, Conv::HalfYear, month, 89));
  }
}

TEST_F(DepreciationEngineTest, AlternativeStraightLineHasNoConvention) {
  for (int month = 1; month <= 12; ++month)
    for (const int year : {91, 89, 86}) {
      SCOPED_TRACE(date(month, year));
      const AssetRecord a = computed(asset(6, 0, date(month, year), 'Y', "5"));
      EXPECT_EQ(text(a.convention), "  ");
      EXPECT_EQ(a.midQuarter, 'N');
      EXPECT_EQ(a.rate, straightLine(5, Conv::None, month, year));
    }
}

TEST_F(DepreciationEngineTest, EnteredRateMethodsOnTheBasisLessPriorDepreciation) {
  AssetRecord a = asset(7, 0, "06-01-85", 'N', "8");
  a.priorDepreciation = 400000;
  a = computed(a);
  // 125 % of 1/8 = 15.62 % of $6,000.
  EXPECT_EQ(a.rate, 1562);
  EXPECT_EQ(a.depreciation, 93720);
  EXPECT_EQ(text(a.methodText), "125 DB");
  EXPECT_EQ(computed(asset(8, 0, "06-01-85", 'N', "10")).rate, 1500);
  EXPECT_EQ(computed(asset(8, 0, "06-01-85", 'N', "")).rate, 0);
}

TEST_F(DepreciationEngineTest, AcrsRatesOfTheRecoveryYear) {
  const struct {
    int classCode;
    const char* placed;
    Rate rate;
  } cases[] = {
      {13, "07-01-86", 1000},  // 10-year property, sixth year: 10 %
      {13, "07-01-82", 900},   // tenth year: 9 %
      {14, "01-10-84", 600},   // 15-year real property, eighth year, January: 6 %
      {14, "07-10-84", 500},   // July: 5 %
      {14, "05-10-81", 500},   // eleventh year: 5 %
      {15, "04-02-84", 500},   // 18-year real property, eighth year: 5 %
      {15, "04-20-85", 500},   // seventh year, April: 5 %
      {15, "05-05-85", 600},   // May: 6 %
      {16, "06-01-85", 540},   // 19-year real property, seventh year, June: 5.4 %
      {16, "12-01-85", 570},   // December: 5.7 %
      {16, "01-20-86", 570},   // sixth year, January: 5.7 %
      {16, "09-01-86", 610},   // September: 6.1 %
      {16, "12-31-86", 620},   // December: 6.2 %
      {12, "07-01-85", 0},     // 5-year property is recovered
      {13, "07-01-81", 0},     // 10-year property of 1981 too
      {13, "07-01-80", 0},     // before ACRS
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.placed) + " class " + std::to_string(c.classCode));
    const AssetRecord a = computed(asset(5, c.classCode, c.placed));
    EXPECT_EQ(a.rate, c.rate);
    EXPECT_EQ(text(a.methodText), "  ACRS");
    EXPECT_EQ(text(a.convention), "  ");
  }
  // The 19-year class keeps its life text.
  EXPECT_EQ(text(computed(asset(5, 16, "07-01-86")).life), "  19");
}

TEST_F(DepreciationEngineTest, EdgeCasesOfTheRules) {
  // 5-year, 200 %, half-year: 20 % in the first year, 19.20 % in the third.
  EXPECT_EQ(computed(asset(2, 2, "06-15-91")).rate, 2000);
  EXPECT_EQ(computed(asset(2, 2, "06-15-89")).rate, 1920);
  // Residential rental property: January 1991 3.48 %, January 1988 3.64 %.
  EXPECT_EQ(computed(asset(3, 7, "01-15-91")).rate, 348);
  EXPECT_EQ(computed(asset(3, 7, "01-15-88")).rate, 364);
  // Mid-quarter, fourth quarter: 5 % in 1991; 38 % in the second year.
  EXPECT_EQ(computed(asset(2, 2, "10-15-91", 'Y')).rate, 500);
  EXPECT_EQ(computed(asset(2, 2, "10-15-90", 'Y')).rate, 3800);
  // 1986 with method 2: ACRS.
  const AssetRecord old = computed(asset(2, 4, "06-15-86"));
  EXPECT_EQ(old.methodCode, 5);
  EXPECT_EQ(old.classCode, 13);
  EXPECT_EQ(old.rate, 1000);
  // An ACRS class with a MACRS method becomes the MACRS class.
  EXPECT_EQ(computed(asset(2, 12, "06-15-91")).classCode, 2);
  // Codes outside the tables.
  const AssetRecord odd = computed(asset(9, 40, "06-15-91", 'N', "7"));
  EXPECT_EQ(odd.methodCode, 2);
  EXPECT_EQ(odd.classCode, 0);
  EXPECT_EQ(odd.rate, 0);
  // Placed in service after the tax year: nothing yet.
  EXPECT_EQ(computed(asset(3, 2, "03-15-92")).depreciation, 0);
  EXPECT_EQ(computed(asset(2, 2, "03-15-92")).depreciation, 0);
}

TEST_F(DepreciationEngineTest, SectionOneSeventyNineAndBusinessUse) {
  AssetRecord a = asset(2, 2, "06-15-91");
  a.cost = 1500000;
  a.businessUse = 8000;
  a.sec179 = 2000000;  // more than the basis
  a = computed(a);
  EXPECT_EQ(a.businessBasis, 1200000);
  EXPECT_EQ(a.sec179, 1200000);
  EXPECT_EQ(a.basis, 0);
  EXPECT_EQ(a.depreciation, 0);

  a = asset(2, 2, "06-15-91");
  a.sec179 = 300000;
  a.basisReduction = 50000;  // ignored for an asset of this year
  a = computed(a);
  EXPECT_EQ(a.basis, 700000);
  EXPECT_EQ(a.depreciation, 140000);

  // No section 179 for an earlier year's asset; its basis reduction counts.
  a = asset(2, 2, "06-15-90");
  a.sec179 = 300000;
  a.basisReduction = 200000;
  a = computed(a);
  EXPECT_EQ(a.sec179, 0);
  EXPECT_EQ(a.basis, 800000);
  EXPECT_EQ(a.depreciation, 256000);  // 32 %

  // Depreciation never exceeds what is left of the basis.
  a = asset(3, 2, "06-15-89");
  a.priorDepreciation = 950000;
  a = computed(a);
  EXPECT_EQ(a.remainingBasis, 50000);
  EXPECT_EQ(a.depreciation, 50000);
}

TEST_F(DepreciationEngineTest, ListedPropertyAndAutomobileLimits) {
  // Used 40 % for business: alternative straight line with the half-year
  // convention, no section 179.
  AssetRecord car = asset(2, 2, "03-15-91", 'N', "5");
  car.automobile = 'Y';
  car.businessUse = 4000;
  car.sec179 = 100000;
  car = computed(car);
  EXPECT_EQ(car.listed, 'Y');
  EXPECT_EQ(car.methodCode, 6);
  EXPECT_EQ(car.sec179, 0);
  EXPECT_EQ(car.rate, straightLine(5, Conv::HalfYear, 3, 91));
  EXPECT_EQ(text(car.convention), "HY");
  EXPECT_EQ(car.depreciation, calc::ApplyRate(400000, car.rate));

  // Used fully, placed in service in 1991: section 179 and depreciation
  // together at most $2,660.
  car = asset(2, 2, "03-15-91");
  car.automobile = 'Y';
  car.cost = 2000000;
  car.sec179 = 200000;
  car = computed(car);
  EXPECT_EQ(car.automobileLimit, 266000);
  EXPECT_EQ(car.sec179, 200000);
  EXPECT_EQ(car.sec179 + car.depreciation, 266000);

  // The limit by the period and recovery year, times business use.
  const struct {
    const char* placed;
    Amount limit;
  } periods[] = {{"06-18-84", 0},       {"06-19-84", 600000}, {"01-01-85", 620000}, {"04-02-85", 620000},
                 {"04-03-85", 480000},  {"12-31-86", 480000}, {"01-01-87", 147500}, {"07-01-89", 255000},
                 {"07-01-90", 420000}};
  for (const auto& p : periods) {
    SCOPED_TRACE(p.placed);
    AssetRecord a = asset(2, 2, p.placed);
    a.automobile = 'Y';
    a.businessUse = 6000;
    a = computed(a);
    EXPECT_EQ(a.automobileLimit, p.limit);
    if (p.limit > 0) {
      EXPECT_LE(a.depreciation, calc::ApplyRate(p.limit, 6000));
    }
  }
  // Listed property that is not an automobile has no dollar limit.
  AssetRecord computer = asset(2, 2, "03-15-91");
  computer.listed = 'Y';
  computer.businessUse = 9000;
  computer = computed(computer);
  EXPECT_EQ(computer.automobileLimit, 0);
  EXPECT_EQ(computer.depreciation, 180000);
}

TEST_F(DepreciationEngineTest, EnteredRateAndDepreciationAreUsed) {
  AssetRecord a = asset(2, 2, "06-15-91");
  a.rate = 1000 - calc::kEnteredRateOffset;
  a = computed(a);
  EXPECT_EQ(a.rate, 1000);
  EXPECT_EQ(a.depreciation, 100000);
  EXPECT_EQ(text(a.convention), "HY");

  a = asset(2, 2, "06-15-91");
  a.depreciation = 12345 - calc::kEnteredDepreciationOffset;
  a = computed(a);
  EXPECT_EQ(a.rate, 2000);
  EXPECT_EQ(a.depreciation, 12345);
}

TEST_F(DepreciationEngineTest, AlternativeDepreciationDifference) {
  // 200 % against 150 % over the alternative life: 20 % - 15 %.
  AssetRecord a = asset(2, 2, "06-15-91");
  std::memcpy(a.altLife, "5   ", 4);
  EXPECT_EQ(computed(a).altDifference, kBasis / 10000 * (2000 - decliningBalance(5, 1.5, Conv::HalfYear, 6, 91)));
  // Straight line with half-year against straight line without convention.
  a = asset(3, 3, "06-15-91");
  std::memcpy(a.altLife, "10  ", 4);
  const Rate regular = straightLine(7, Conv::HalfYear, 6, 91);
  EXPECT_EQ(computed(a).altDifference, kBasis / 10000 * (regular - straightLine(10, Conv::None, 6, 91)));
  // The mid-quarter answer does not count for the alternative rate.
  a = asset(2, 2, "11-15-91", 'Y');
  std::memcpy(a.altLife, "5   ", 4);
  const AssetRecord q = computed(a);
  EXPECT_EQ(q.midQuarter, 'Y');
  EXPECT_EQ(text(q.convention), "MQ");
  EXPECT_EQ(q.altDifference, 0);  // 5 % against the half-year 15 %
  // No alternative life, or methods 6 to 8: none.
  EXPECT_EQ(computed(asset(2, 2, "06-15-91")).altDifference, 0);
  a = asset(6, 0, "06-15-91", 'N', "5");
  std::memcpy(a.altLife, "3   ", 4);
  EXPECT_EQ(computed(a).altDifference, 0);
}

TEST_F(DepreciationEngineTest, LifeTextsReadAsRates) {
  EXPECT_EQ(calc::LifeInHundredths("  5 ", 4), 500);
  EXPECT_EQ(calc::LifeInHundredths("27.5", 4), 2750);
  EXPECT_EQ(calc::LifeInHundredths("31.5", 4), 3150);
  EXPECT_EQ(calc::LifeInHundredths("    ", 4), 0);
  EXPECT_EQ(calc::LifeInHundredths("7.25", 4), 725);
}

}  // namespace
}  // namespace calctest
