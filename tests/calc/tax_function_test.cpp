#include <cstdint>

#include "calc/figures_1991.h"
#include "calc/tax_function.h"
#include "calc_fixture.h"
#include "form_fields.h"

namespace calctest {
namespace {

using calc::Amount;

class TaxFunction : public CalcTest {};

struct TaxCase {
  char status;
  Amount income;
  char rounding;   // the user's option during the call
  Amount tax;
  int bracket;     // rate x 1000 of the row used
};

// Worked by hand from the 1991 rules: below $50,000.00 the table method
// takes the midpoint of the income's table row ($10 rows from $5, $25 rows
// from $25, $50 rows from $3,000; below $5 the income is 0), computes the
// schedule's tax on it and rounds to whole dollars whatever the option
// (halves up); from $50,000.00 on the schedule's
// tax on the income itself, to the cent (halves up), and to whole dollars
// only with the option 'Y'. Schedules: single 15 % to $20,350, 28 % to
// $49,300, then 31 %; joint 34,000 / 82,150; separate 17,000 / 41,075; head
// of household 27,300 / 70,450.
const TaxCase kTableAndScheduleCases[] = {
    // single
    {'1', 0, 'N', 0, 150},  // $0: row midpoint $0: $0 x 15% = $0 -> $0
    {'1', 499, 'N', 0, 150},  // $4.99: row midpoint $0: $0 x 15% = $0 -> $0
    {'1', 500, 'N', 200, 150},  // $5: row $5-$15, midpoint $10: $10 x 15% = $1.50 -> $2
    {'1', 2499, 'N', 300, 150},  // $24.99: row $15-$25, midpoint $20: $20 x 15% = $3 -> $3
    {'1', 2500, 'N', 600, 150},  // $25: row midpoint $37.50: $37.50 x 15% = $5.625 -> $6
    {'1', 299999, 'N', 44800, 150},  // $2,999.99: row midpoint $2,987.50: $2,987.50 x 15% = $448.125 -> $448
    {'1', 300000, 'N', 45400, 150},  // $3,000: row midpoint $3,025: $3,025 x 15% = $453.75 -> $454
    {'1', 2034999, 'N', 304900, 150},  // $20,349.99: row midpoint $20,325: $20,325 x 15% = $3,048.75 -> $3,049
    {'1', 2035000, 'N', 306000, 280},  // $20,350: row midpoint $20,375: $3,052.50 + ($20,375 - $20,350) x 28% = $3,059.50 -> $3,060
    {'1', 4929999, 'N', 1115200, 280},  // $49,299.99: row midpoint $49,275: $3,052.50 + ($49,275 - $20,350) x 28% = $11,151.50 -> $11,152
    {'1', 4930000, 'N', 1116600, 310},  // $49,300: row midpoint $49,325: $11,158.50 + ($49,325 - $49,300) x 31% = $11,166.25 -> $11,166
    {'1', 5000000, 'N', 1137550, 310},  // $50,000: schedule: $11,158.50 + ($50,000 - $49,300) x 31% = $11,375.50 -> $11,375.50
    {'1', 5000000, 'Y', 1137600, 310},  // $50,000: schedule: $11,375.50 -> $11,376
    {'1', 4999999, 'N', 1136800, 310},  // $49,999.99: row midpoint $49,975: $11,158.50 + ($49,975 - $49,300) x 31% = $11,367.75 -> $11,368
    {'1', 5000001, 'N', 1137550, 310},  // $50,000.01: schedule: $11,158.50 + ($50,000.01 - $49,300) x 31% = $11,375.5031 -> $11,375.50
    {'1', 5000001, 'Y', 1137600, 310},  // $50,000.01: schedule: $11,158.50 + ($50,000.01 - $49,300) x 31% = $11,375.5031 -> $11,376
    {'1', 10000000, 'N', 2687550, 310},  // $100,000: schedule: $11,158.50 + ($100,000 - $49,300) x 31% = $26,875.50 -> $26,875.50
    {'1', 10000000, 'Y', 2687600, 310},  // $100,000: schedule: $11,158.50 + ($100,000 - $49,300) x 31% = $26,875.50 -> $26,876
    // married filing jointly (and qualifying widow(er))
    {'2', 0, 'N', 0, 150},  // $0: row midpoint $0: $0 x 15% = $0 -> $0
    {'2', 499, 'N', 0, 150},  // $4.99: row midpoint $0: $0 x 15% = $0 -> $0
    {'2', 500, 'N', 200, 150},  // $5: row $5-$15, midpoint $10: $10 x 15% = $1.50 -> $2
    {'2', 2499, 'N', 300, 150},  // $24.99: row $15-$25, midpoint $20: $20 x 15% = $3 -> $3
    {'2', 2500, 'N', 600, 150},  // $25: row midpoint $37.50: $37.50 x 15% = $5.625 -> $6
    {'2', 299999, 'N', 44800, 150},  // $2,999.99: row midpoint $2,987.50: $2,987.50 x 15% = $448.125 -> $448
    {'2', 300000, 'N', 45400, 150},  // $3,000: row midpoint $3,025: $3,025 x 15% = $453.75 -> $454
    {'2', 3399999, 'N', 509600, 150},  // $33,999.99: row midpoint $33,975: $33,975 x 15% = $5,096.25 -> $5,096
    {'2', 3400000, 'N', 510700, 280},  // $34,000: row midpoint $34,025: $5,100 + ($34,025 - $34,000) x 28% = $5,107 -> $5,107
    {'2', 5000000, 'N', 958000, 280},  // $50,000: schedule: $5,100 + ($50,000 - $34,000) x 28% = $9,580 -> $9,580
    {'2', 5000001, 'N', 958000, 280},  // $50,000.01: schedule: $5,100 + ($50,000.01 - $34,000) x 28% = $9,580.0028 -> $9,580
    {'2', 5000001, 'Y', 958000, 280},  // $50,000.01: schedule: $5,100 + ($50,000.01 - $34,000) x 28% = $9,580.0028 -> $9,580
    {'2', 8214999, 'N', 1858200, 280},  // $82,149.99: schedule: $5,100 + ($82,149.99 - $34,000) x 28% = $18,581.9972 -> $18,582
    {'2', 8214999, 'Y', 1858200, 280},  // $82,149.99: schedule: $5,100 + ($82,149.99 - $34,000) x 28% = $18,581.9972 -> $18,582
    {'2', 8215000, 'N', 1858200, 310},  // $82,150: schedule: $18,582 + ($82,150 - $82,150) x 31% = $18,582 -> $18,582
    {'2', 8215000, 'Y', 1858200, 310},  // $82,150: schedule: $18,582 + ($82,150 - $82,150) x 31% = $18,582 -> $18,582
    {'2', 10000000, 'N', 2411550, 310},  // $100,000: schedule: $18,582 + ($100,000 - $82,150) x 31% = $24,115.50 -> $24,115.50
    {'2', 10000000, 'Y', 2411600, 310},  // $100,000: schedule: $18,582 + ($100,000 - $82,150) x 31% = $24,115.50 -> $24,116
    // married filing separately
    {'3', 0, 'N', 0, 150},  // $0: row midpoint $0: $0 x 15% = $0 -> $0
    {'3', 499, 'N', 0, 150},  // $4.99: row midpoint $0: $0 x 15% = $0 -> $0
    {'3', 500, 'N', 200, 150},  // $5: row $5-$15, midpoint $10: $10 x 15% = $1.50 -> $2
    {'3', 2499, 'N', 300, 150},  // $24.99: row $15-$25, midpoint $20: $20 x 15% = $3 -> $3
    {'3', 2500, 'N', 600, 150},  // $25: row midpoint $37.50: $37.50 x 15% = $5.625 -> $6
    {'3', 299999, 'N', 44800, 150},  // $2,999.99: row midpoint $2,987.50: $2,987.50 x 15% = $448.125 -> $448
    {'3', 300000, 'N', 45400, 150},  // $3,000: row midpoint $3,025: $3,025 x 15% = $453.75 -> $454
    {'3', 1699999, 'N', 254600, 150},  // $16,999.99: row midpoint $16,975: $16,975 x 15% = $2,546.25 -> $2,546
    {'3', 1700000, 'N', 255700, 280},  // $17,000: row midpoint $17,025: $2,550 + ($17,025 - $17,000) x 28% = $2,557 -> $2,557
    {'3', 4107499, 'N', 929100, 310},  // $41,074.99: row midpoint $41,075: $9,291 + ($41,075 - $41,075) x 31% = $9,291 -> $9,291
    {'3', 4107500, 'N', 929100, 310},  // $41,075: row midpoint $41,075: $9,291 + ($41,075 - $41,075) x 31% = $9,291 -> $9,291
    {'3', 5000000, 'N', 1205775, 310},  // $50,000: schedule: $9,291 + ($50,000 - $41,075) x 31% = $12,057.75 -> $12,057.75
    {'3', 5000001, 'N', 1205775, 310},  // $50,000.01: schedule: $9,291 + ($50,000.01 - $41,075) x 31% = $12,057.7531 -> $12,057.75
    {'3', 5000001, 'Y', 1205800, 310},  // $50,000.01: schedule: $9,291 + ($50,000.01 - $41,075) x 31% = $12,057.7531 -> $12,058
    {'3', 10000000, 'N', 2755775, 310},  // $100,000: schedule: $9,291 + ($100,000 - $41,075) x 31% = $27,557.75 -> $27,557.75
    {'3', 10000000, 'Y', 2755800, 310},  // $100,000: schedule: $9,291 + ($100,000 - $41,075) x 31% = $27,557.75 -> $27,558
    // head of household
    {'4', 0, 'N', 0, 150},  // $0: row midpoint $0: $0 x 15% = $0 -> $0
    {'4', 499, 'N', 0, 150},  // $4.99: row midpoint $0: $0 x 15% = $0 -> $0
    {'4', 500, 'N', 200, 150},  // $5: row $5-$15, midpoint $10: $10 x 15% = $1.50 -> $2
    {'4', 2499, 'N', 300, 150},  // $24.99: row $15-$25, midpoint $20: $20 x 15% = $3 -> $3
    {'4', 2500, 'N', 600, 150},  // $25: row midpoint $37.50: $37.50 x 15% = $5.625 -> $6
    {'4', 299999, 'N', 44800, 150},  // $2,999.99: row midpoint $2,987.50: $2,987.50 x 15% = $448.125 -> $448
    {'4', 300000, 'N', 45400, 150},  // $3,000: row midpoint $3,025: $3,025 x 15% = $453.75 -> $454
    {'4', 2729999, 'N', 409100, 150},  // $27,299.99: row midpoint $27,275: $27,275 x 15% = $4,091.25 -> $4,091
    {'4', 2730000, 'N', 410200, 280},  // $27,300: row midpoint $27,325: $4,095 + ($27,325 - $27,300) x 28% = $4,102 -> $4,102
    {'4', 5000000, 'N', 1045100, 280},  // $50,000: schedule: $4,095 + ($50,000 - $27,300) x 28% = $10,451 -> $10,451
    {'4', 5000001, 'N', 1045100, 280},  // $50,000.01: schedule: $4,095 + ($50,000.01 - $27,300) x 28% = $10,451.0028 -> $10,451
    {'4', 5000001, 'Y', 1045100, 280},  // $50,000.01: schedule: $4,095 + ($50,000.01 - $27,300) x 28% = $10,451.0028 -> $10,451
    {'4', 7044999, 'N', 1617700, 280},  // $70,449.99: schedule: $4,095 + ($70,449.99 - $27,300) x 28% = $16,176.9972 -> $16,177
    {'4', 7044999, 'Y', 1617700, 280},  // $70,449.99: schedule: $4,095 + ($70,449.99 - $27,300) x 28% = $16,176.9972 -> $16,177
    {'4', 7045000, 'N', 1617700, 310},  // $70,450: schedule: $16,177 + ($70,450 - $70,450) x 31% = $16,177 -> $16,177
    {'4', 7045000, 'Y', 1617700, 310},  // $70,450: schedule: $16,177 + ($70,450 - $70,450) x 31% = $16,177 -> $16,177
    {'4', 10000000, 'N', 2533750, 310},  // $100,000: schedule: $16,177 + ($100,000 - $70,450) x 31% = $25,337.50 -> $25,337.50
    {'4', 10000000, 'Y', 2533800, 310},  // $100,000: schedule: $16,177 + ($100,000 - $70,450) x 31% = $25,337.50 -> $25,338
};

TEST_F(TaxFunction, TableBelowTheLimitAndSchedulesAboveForEveryStatus) {
  for (const TaxCase& c : kTableAndScheduleCases) {
    rounding(c.rounding);
    EXPECT_EQ(calc::TaxOnIncome(c.income, calc::kTableMethod, c.status), c.tax)
        << "status " << c.status << " income " << c.income << " option " << c.rounding;
    EXPECT_EQ(int(calc::bracketValue()), c.bracket) << "status " << c.status << " income " << c.income;
    // The table method keeps the user's option as it was.
    EXPECT_EQ(calc::roundingOption(), c.rounding);
  }
}

// Every row of the 1991 tax table, by integer arithmetic: the row's first
// and last cent give the tax on the row's midpoint, rounded to whole
// dollars (the exact tax there has at most half cents, never 49.5 cents, so
// rounding to the cent first changes nothing).
TEST_F(TaxFunction, EveryTableRowGivesTheTaxOfItsMidpoint) {
  struct Bracket {
    int64_t threshold, tax, percent;
  };
  const struct {
    char status;
    Bracket rows[3];
  } schedules[] = {
      {'1', {{0, 0, 15}, {2035000, 305250, 28}, {4930000, 1115850, 31}}},
      {'2', {{0, 0, 15}, {3400000, 510000, 28}, {8215000, 1858200, 31}}},
      {'3', {{0, 0, 15}, {1700000, 255000, 28}, {4107500, 929100, 31}}},
      {'4', {{0, 0, 15}, {2730000, 409500, 28}, {7045000, 1617700, 31}}},
  };
  for (const auto& s : schedules) {
    int rows = 0;
    for (int64_t start = 0; start < calc::figures::kTaxTableLimit; ++rows) {
      const int64_t width = start >= 300000 ? 5000 : start >= 2500 ? 2500 : start >= 500 ? 1000 : 500;
      const int64_t end = start + width - 1;  // last cent of the row
      int64_t expected = 0;
      if (start >= 500) {
        const int64_t mid2 = 2 * start + width;  // twice the midpoint, in cents
        const Bracket* b = &s.rows[0];
        for (const Bracket& r : s.rows)
          if (2 * r.threshold <= mid2) b = &r;
        // Tax in 1/200 cent: 200 x tax + (2 x midpoint - 2 x threshold) x percent.
        const int64_t exact = 200 * b->tax + (mid2 - 2 * b->threshold) * b->percent;
        expected = (exact + 10000) / 20000 * 100;  // whole dollars, halves up
      }
      for (int64_t income : {start, end}) {
        ASSERT_EQ(calc::TaxOnIncome(calc::Amount(income), calc::kTableMethod, s.status), expected)
            << "status " << s.status << " income " << income;
      }
      start += width;
    }
    EXPECT_EQ(rows, 1 + 2 + 119 + 940) << s.status;  // $0-5, $10 rows to $25, $25 rows to $3,000, $50 rows below $50,000
  }
}

TEST_F(TaxFunction, TableResultDoesNotDependOnTheRoundingOption) {
  for (const TaxCase& c : kTableAndScheduleCases) {
    if (c.income >= calc::figures::kTaxTableLimit) continue;
    for (char option : {'N', 'Y'}) {
      rounding(option);
      EXPECT_EQ(calc::TaxOnIncome(c.income, calc::kTableMethod, c.status), c.tax) << c.status << " " << c.income;
    }
  }
}

TEST_F(TaxFunction, QualifyingWidowUsesTheJointTable) {
  for (const TaxCase& c : kTableAndScheduleCases) {
    if (c.status != '2') continue;
    rounding(c.rounding);
    EXPECT_EQ(calc::TaxOnIncome(c.income, calc::kTableMethod, '5'), c.tax) << c.income;
  }
}

TEST_F(TaxFunction, AnyOtherStatusUsesTheHeadOfHouseholdTable) {
  for (const TaxCase& c : kTableAndScheduleCases) {
    if (c.status != '4') continue;
    rounding(c.rounding);
    for (char status : {' ', '\0', '6', 'X'})
      EXPECT_EQ(calc::TaxOnIncome(c.income, calc::kTableMethod, status), c.tax) << c.income << " " << int(status);
  }
}

TEST_F(TaxFunction, SpecExamples) {
  // $25,000.00 single: midpoint $25,025; $3,052.50 + ($25,025 - $20,350) x 28 %
  // = $4,361.50 -> $4,362.
  EXPECT_EQ(calc::TaxOnIncome(2500000, calc::kTableMethod, '1'), 436200);
  // $50,000.01 with the option 'N' keeps cents: $11,158.50 + $700.01 x 31 %
  // = $11,375.5031 -> $11,375.50.
  rounding('N');
  EXPECT_EQ(calc::TaxOnIncome(5000001, calc::kTableMethod, '1'), 1137550);
}

TEST_F(TaxFunction, ReadsTheFilingStatusOfTheMainForm) {
  // $30,000 (midpoint $30,025): single $3,052.50 + $9,675 x 28 % = $5,761.50
  // -> $5,762; joint $30,025 x 15 % = $4,503.75 -> $4,504; separate $2,550 +
  // $13,025 x 28 % = $6,197 -> $6,197; head of household $4,095 + $2,725 x
  // 28 % = $4,858 -> $4,858; blank: head of household.
  const struct {
    char status;
    Amount tax;
  } cases[] = {{'1', 576200}, {'2', 450400}, {'5', 450400}, {'3', 619700}, {'4', 485800}, {' ', 485800}};
  for (const auto& c : cases) {
    forms::f1040::Values().setMark(forms::f1040::filingStatus, c.status);
    EXPECT_EQ(calc::MainFilingStatus(), c.status);
    EXPECT_EQ(calc::TaxOnIncome(3000000, calc::kTableMethod), c.tax) << c.status;
  }
  // Form 1040A's filing-status line is the same place.
  forms::f1040A::Values().setMark(forms::f1040A::filingStatus, '3');
  EXPECT_EQ(calc::TaxOnIncome(3000000, calc::kTableMethod), 619700);
}

TEST_F(TaxFunction, ExactMethodUsesTheSchedulesAtEveryIncome) {
  const TaxCase cases[] = {
      // $25,000 single: $3,052.50 + $4,650 x 28 % = $4,354.50 (no midpoint)
      {'1', 2500000, 'N', 435450, 280},
      {'1', 2500000, 'Y', 435500, 280},
      // $4.99 single: 499 x 15 % = 74.85 cents -> 75 cents; with 'Y' $1
      {'1', 499, 'N', 75, 150},
      {'1', 499, 'Y', 100, 150},
      // $20,350.00 joint: $20,350 x 15 % = $3,052.50
      {'2', 2035000, 'N', 305250, 150},
      // $17,000.00 separate: at the threshold, $2,550 + 0
      {'3', 1700000, 'N', 255000, 280},
      // $16,999.99 separate: 1699999 x 15 % = 254999.85 cents -> $2,550.00
      {'3', 1699999, 'N', 255000, 150},
      // $70,450.01 head of household: $16,177 + 1 cent x 31 % -> $16,177.00
      {'4', 7045001, 'N', 1617700, 310},
      // $0: 0
      {'1', 0, 'N', 0, 150},
      // -$100 single: -10000 x 15 % = -1500 cents, + 0.5 cut toward zero
      {'1', -10000, 'N', -1499, 150},
  };
  for (const TaxCase& c : cases) {
    rounding(c.rounding);
    EXPECT_EQ(calc::TaxOnIncome(c.income, calc::kExactMethod, c.status), c.tax) << c.status << " " << c.income;
    EXPECT_EQ(int(calc::bracketValue()), c.bracket) << c.status << " " << c.income;
  }
}

TEST_F(TaxFunction, LargeIncomesUseDoublePrecisionForTheProduct) {
  // $1,000,000 single: $11,158.50 + $950,700 x 31 % = $305,875.50.
  rounding('N');
  EXPECT_EQ(calc::TaxOnIncome(100000000, calc::kTableMethod, '1'), 30587550);
  rounding('Y');
  EXPECT_EQ(calc::TaxOnIncome(100000000, calc::kTableMethod, '1'), 30587600);
  // $250,000 joint: $18,582 + $167,850 x 31 % = $70,615.50; the excess
  // 16,785,000 cents is just above 2^24.
  rounding('N');
  EXPECT_EQ(calc::TaxOnIncome(25000000, calc::kTableMethod, '2'), 7061550);
}

TEST_F(TaxFunction, Method1992UsesThe1992Schedules) {
  const TaxCase cases[] = {
      // $25,000 single: $3,217.50 + ($25,000 - $21,450) x 28 % = $4,211.50
      {'1', 2500000, 'N', 421150, 280},
      {'1', 2500000, 'Y', 421200, 280},
      // $60,000 single: $11,743.50 + $8,100 x 31 % = $14,254.50
      {'1', 6000000, 'N', 1425450, 310},
      // $35,800 joint: at the threshold, $5,370
      {'2', 3580000, 'N', 537000, 280},
      {'5', 3580000, 'N', 537000, 280},
      // $35,799.99 joint: 3579999 x 15 % = 536999.85 cents -> $5,370.00
      {'2', 3579999, 'N', 537000, 150},
      // $90,000 joint: $19,566 + $3,500 x 31 % = $20,651
      {'2', 9000000, 'N', 2065100, 310},
      // $20,000 separate: $2,685 + $2,100 x 28 % = $3,273
      {'3', 2000000, 'N', 327300, 280},
      // $50,000 separate: $9,783 + $6,750 x 31 % = $11,875.50
      {'3', 5000000, 'N', 1187550, 310},
      // $30,000 head of household: $4,312.50 + $1,250 x 28 % = $4,662.50
      {'4', 3000000, 'N', 466250, 280},
      // $80,000 head of household: $17,024.50 + $5,850 x 31 % = $18,838
      {'4', 8000000, 'N', 1883800, 310},
      // $10,000 single: 15 % = $1,500 (no table midpoint)
      {'1', 1000000, 'N', 150000, 150},
  };
  for (const TaxCase& c : cases) {
    rounding(c.rounding);
    EXPECT_EQ(calc::TaxOnIncome(c.income, calc::k1992Method, c.status), c.tax) << c.status << " " << c.income;
    EXPECT_EQ(int(calc::bracketValue()), c.bracket) << c.status << " " << c.income;
  }
}

TEST_F(TaxFunction, SchedulesEndWithTheSentinelRow) {
  for (char method : {calc::kTableMethod, calc::k1992Method})
    for (char status : {'1', '2', '3', '4', '5', ' '}) {
      const calc::TaxScheduleRow* s = calc::TaxSchedule(method, status);
      EXPECT_EQ(s[0].threshold, 0);
      EXPECT_EQ(s[0].tax, 0);
      EXPECT_FLOAT_EQ(s[0].rate, 0.15f);
      EXPECT_EQ(s[3].threshold, -1);
      EXPECT_EQ(s[3].tax, 9999999);
      EXPECT_FLOAT_EQ(s[3].rate, 9999.0f);
      // Each row's tax is the tax at its threshold by the row before.
      for (int r = 1; r < 3; ++r)
        EXPECT_EQ(int64_t(s[r - 1].tax) * 100 + int64_t(s[r].threshold - s[r - 1].threshold) * int64_t(s[r - 1].rate * 100 + 0.5f),
                  int64_t(s[r].tax) * 100)
            << method << status << r;
    }
}

TEST_F(TaxFunction, BracketValueIsTheRateOfTheLastUse) {
  calc::TaxOnIncome(100000, calc::kTableMethod, '1');
  EXPECT_EQ(calc::bracketValue(), 150.0f);
  calc::TaxOnIncome(3000000, calc::kTableMethod, '1');
  EXPECT_EQ(calc::bracketValue(), 280.0f);
  calc::TaxOnIncome(6000000, calc::kTableMethod, '1');
  EXPECT_EQ(calc::bracketValue(), 310.0f);
}

}  // namespace
}  // namespace calctest
