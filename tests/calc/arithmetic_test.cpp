#include <cstdint>
#include <cstring>
#include <string>

#include "calc/arithmetic.h"
#include "calc_fixture.h"

namespace calctest {
namespace {

using calc::Amount;

class Arithmetic : public CalcTest {};

// ---- RoundToDollars

TEST_F(Arithmetic, RoundToDollarsRoundsHalvesAwayFromZeroWhenTheOptionIsY) {
  rounding('Y');
  struct Case {
    Amount in, out;
  };
  const Case cases[] = {
      {0, 0},
      {1, 0},            // 1 cent: below 50, dropped
      {49, 0},
      {50, 100},         // half a dollar: up
      {99, 100},
      {100, 100},
      {1249, 1200},      // $12.49 -> $12
      {1250, 1300},      // $12.50 -> $13
      {1251, 1300},
      {-1, 0},           // magnitude 1 -> 0, sign kept (0)
      {-49, 0},
      {-50, -100},       // -$0.50 -> -$1: away from zero
      {-1249, -1200},
      {-1250, -1300},    // -$12.50 -> -$13
      {-1251, -1300},
      {-100, -100},
      {2147483647, 2147483600},    // 47 cents: down, no overflow
      {-2147483647, -2147483600},
      {INT32_MIN, -2147483600},    // magnitude 2147483648, 48 cents: down
  };
  for (const Case& c : cases) EXPECT_EQ(calc::RoundToDollars(c.in), c.out) << c.in;
}

TEST_F(Arithmetic, RoundToDollarsLeavesAmountsAloneUnlessTheOptionIsY) {
  for (char option : {'N', ' ', 'y', '\0'}) {
    rounding(option);
    for (Amount a : {0, 1, 50, 1250, -1250, -49, 2147483647, INT32_MIN})
      EXPECT_EQ(calc::RoundToDollars(a), a) << a << " option " << int(option);
  }
}

TEST_F(Arithmetic, RoundingOptionCanLiveInTheProgramOptions) {
  char options = 'Y';
  calc::bindRoundingOption(&options);
  EXPECT_EQ(calc::RoundToDollars(1250), 1300);
  options = 'N';  // the set-up screen changes the option: seen at once
  EXPECT_EQ(calc::RoundToDollars(1250), 1250);
  calc::roundingOption() = 'Y';  // and a change through calc reaches the options
  EXPECT_EQ(options, 'Y');
  calc::bindRoundingOption(nullptr);
  EXPECT_NE(&calc::roundingOption(), &options);
}

// ---- ApplyRate

struct RateCase {
  Amount amount;
  calc::Rate rate;
  Amount withoutRounding;  // option 'N'
  Amount withRounding;     // option 'Y'
};

TEST_F(Arithmetic, ApplyRateRoundsToCentsThenToDollars) {
  const RateCase cases[] = {
      {1000, 5000, 500, 500},             // 50 % of $10.00 = $5.00
      {1234567, 1500, 185185, 185200},    // 15 % of $12,345.67 = $1,851.8505 -> $1,851.85; $1,852
      {-1234, 1500, -185, -200},          // 15 % of -$12.34 = -$1.851 -> -$1.85; -$2 (away from zero)
      {0, 1500, 0, 0},
      {12345, 0, 0, 0},
      {100000, 10000, 100000, 100000},    // 100 % of $1,000
      {333, 3333, 111, 100},              // 33.33 % of $3.33 = $1.109889 -> $1.11; $1
      {10000, -1500, -1500, -1500},       // a negative rate: -15 % of $100
      {200000, 2800, 56000, 56000},       // 28 % of $2,000
      {123456, 250, 3086, 3100},          // 2.5 % of $1,234.56 = $30.864 -> $30.86; $31
      {-5550000, 1240, -688200, -688200}, // 12.4 % of -$55,500 = -$6,882
      {1000000, 9000, 900000, 900000},    // 90 % of $10,000
      // Factors of 2^24 and more are taken in double precision.
      {20000000, 2500, 5000000, 5000000},     // 25 % of $200,000 = $50,000
      {50000000, 3100, 15500000, 15500000},   // 31 % of $500,000 = $155,000
      {-30000000, 2000, -6000000, -6000000},  // 20 % of -$300,000
  };
  for (const RateCase& c : cases) {
    rounding('N');
    EXPECT_EQ(calc::ApplyRate(c.amount, c.rate), c.withoutRounding) << c.amount << " x " << c.rate;
    rounding('Y');
    EXPECT_EQ(calc::ApplyRate(c.amount, c.rate), c.withRounding) << c.amount << " x " << c.rate;
  }
}

TEST_F(Arithmetic, ApplyRateOutOfRangeGivesTheIntegerIndefinite) {
  // 100 % of the largest amount comes to 2^31 in single precision: no
  // 32-bit integer, and no undefined behaviour either.
  EXPECT_EQ(calc::ApplyRate(2147483647, 10000), INT32_MIN);
  EXPECT_EQ(calc::TruncateToInt32(2147483648.0), INT32_MIN);
  EXPECT_EQ(calc::TruncateToInt32(-2147483649.0), INT32_MIN);
  EXPECT_EQ(calc::TruncateToInt32(-2147483648.0), INT32_MIN);
  EXPECT_EQ(calc::TruncateToInt32(2147483647.9), 2147483647);
  EXPECT_EQ(calc::TruncateToInt32(-7.9), -7);
  EXPECT_EQ(calc::TruncateToInt32(7.9), 7);
}

// ---- RatioBasisPoints

TEST_F(Arithmetic, RatioBasisPointsRoundsHalfUpToFourPlaces) {
  struct Case {
    Amount a, b;
    calc::Rate ratio;
  };
  const Case cases[] = {
      {1, 3, 3333},              // .33333 + .00005 -> 3333
      {2, 3, 6667},              // .66667 + .00005 -> 6667
      {5, 0, 0},                 // zero denominator
      {0, 5, 0},
      {1, 1, 10000},
      {3, 4, 7500},
      {1, 8, 1250},              // .125 exactly
      {123456, 1000000, 1235},   // .123456 -> .1235 (half up from 1234.56)
      {123446, 1000000, 1234},   // .123446 -> .1234
      {5, 10000, 5},             // .0005
      {100000, 300000, 3333},
      {200000, 300000, 6667},
      {7, 2, 35000},             // ratios above 1 are not capped
      {-1, 3, -3332},            // -.33333 + .00005 = -.33328 -> -3332 (toward zero)
      {1, -3, -3332},
      {-2, -3, 6667},
      // Magnitudes of 2^24 and more: double precision.
      {30000000, 40000000, 7500},
      {20000000, 60000000, 3333},
      {100000000, 3, INT32_MIN},  // 333333333 x 10000 is no 32-bit integer
  };
  for (const Case& c : cases) EXPECT_EQ(calc::RatioBasisPoints(c.a, c.b), c.ratio) << c.a << "/" << c.b;
}

TEST_F(Arithmetic, RatioBasisPointsIsNotRoundedToDollars) {
  rounding('Y');
  EXPECT_EQ(calc::RatioBasisPoints(1, 3), 3333);
}

// ---- DayNumber

TEST_F(Arithmetic, DayNumberCountsFrom1960) {
  struct Case {
    const char* date;
    int day;
  };
  const Case cases[] = {
      {"01-01-60", 1},                         // (60 - 60) x 365 + 0 + 1
      {"12-31-60", 365},                       // 334 + 31
      {"01-01-91", 11316},                     // 31 x 365 + 0 + 1
      {"02-28-91", 11374},                     // 11315 + 31 + 28
      {"03-01-91", 11375},                     // 11315 + 59 + 1
      {"12-31-91", 11680},                     // 11315 + 334 + 31
      {"01-01-92", 11681},                     // 32 x 365 + 1
      {"02-28-92", 11739},                     // 11680 + 31 + 28
      {"02-29-92", 11740},
      {"03-01-92", 11741},                     // 11680 + 59 + 1, + 1 in 1992 after February
      {"12-31-92", 12046},                     // 11680 + 334 + 31 + 1
      {"04-15-92", 11786},                     // 11680 + 90 + 15 + 1
      {"06-31-91", 11497},                     // the day is not checked: 11315 + 151 + 31
      {"07-01-91", 11497},                     // 11315 + 181 + 1
      {"01-00-91", 11315},
      {"03-01-99", 14295},                     // 39 x 365 + 59 + 1 (only 1992 has a 29 February)
      {"13-01-91", 0},                         // month above 12
      {"00-15-91", 0},                         // month below 1
      {"01-01-59", 0},                         // year below 60
      {"01-01-00", 0},
      {"        ", 0},
      {"", 0},
      {" 3-01-91", 0},                         // a blank ends the month's number at once: month 0
      {"3 -01-91", 11315 + 59 + 1},            // "3 " is month 3
      {"03-1 -91", 11315 + 59 + 1},            // "1 " is day 1
      {"03-01-9", 0},                          // year 9
      {"03/01/91", 11375},                     // the separators are not looked at
  };
  for (const Case& c : cases) {
    EXPECT_EQ(calc::DayNumber(c.date), c.day) << c.date;
    EXPECT_EQ(calc::DayNumber(std::string_view(c.date)), c.day) << c.date;
  }
  EXPECT_EQ(calc::DayNumber(static_cast<const char*>(nullptr)), 0);
}

TEST_F(Arithmetic, DayNumberDifferencesAreExactIn1991And1992) {
  EXPECT_EQ(calc::DayNumber("03-01-92") - calc::DayNumber("02-28-92"), 2);  // 29 February 1992
  EXPECT_EQ(calc::DayNumber("03-01-91") - calc::DayNumber("02-28-91"), 1);
  EXPECT_EQ(calc::DayNumber("01-01-92") - calc::DayNumber("01-01-91"), 365);
  EXPECT_EQ(calc::DayNumber("01-01-93") - calc::DayNumber("01-01-92"), 365);  // the count's own rule
  EXPECT_EQ(calc::DayNumber("04-15-92") - calc::DayNumber("04-15-91"), 366);
}

TEST_F(Arithmetic, DayNumberReadsOnlyEightCharactersOfAField) {
  const char field[8] = {'0', '3', '-', '0', '1', '-', '9', '2'};  // no terminating zero
  EXPECT_EQ(calc::DayNumber(field), 11741);
}

// ---- FormatAmount

TEST_F(Arithmetic, FormatAmountRightAlignsWithAnImpliedPoint) {
  struct Case {
    Amount value;
    int width, decimals;
    const char* text;
  };
  const Case cases[] = {
      {0, 10, 2, "          "},          // zero: width blanks
      {0, 0, 2, ""},
      {-5, 6, 2, "  -.05"},              // no leading zero, minus in front
      {5, 3, 2, ".05"},                  // fewer digits than decimals: zeros then the point
      {5, 5, 3, " .005"},
      {50, 5, 2, "  .50"},               // as many digits as decimals
      {-50, 5, 2, " -.50"},
      {100, 6, 2, "  1.00"},
      {123456, 10, 2, "   1234.56"},     // no thousands separator
      {-123456, 8, 2, "-1234.56"},       // exactly the width
      {123456, 4, 2, "1234.56"},         // wider than the field: not cut
      {280, 4, 1, "28.0"},               // the bracket, 28 %
      {150, 4, 1, "15.0"},
      {310, 4, 1, "31.0"},
      {5, 4, 1, "  .5"},
      {6, 6, 2, "   .06"},               // 3 units of the exemption phase-out
      {7, 4, 0, "  7."},                 // whole units end in a point
      {-12, 4, 0, "-12."},
      {3042, 6, 3, " 3.042"},            // a depreciation percentage
      {2147483647, 12, 2, " 21474836.47"},
      {INT32_MIN, 13, 2, " -21474836.48"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(calc::FormatAmount(c.value, c.width, c.decimals), c.text) << c.value << " " << c.width << " " << c.decimals;
}

TEST_F(Arithmetic, FormatAmountIntoAFixedField) {
  char field[12];
  std::memset(field, 'x', sizeof field);
  calc::FormatAmount(123456, field, 10, 2);
  EXPECT_STREQ(field, "   1234.56");
  calc::FormatAmount(6, field, 6, 2);
  EXPECT_STREQ(field, "   .06");
  calc::FormatAmount(0, field, 6, 2);
  EXPECT_STREQ(field, "      ");
  // Too wide for the field: stars, and nothing written past it.
  std::memset(field, 'x', sizeof field);
  calc::FormatAmount(123456, field, 4, 2);
  EXPECT_STREQ(field, "****");
  EXPECT_EQ(field[5], 'x');
}

// ---- RightJustify

TEST_F(Arithmetic, RightJustifyMovesTrailingBlanksToTheFront) {
  struct Case {
    const char* in;
    int width;
    const char* out;
  };
  const Case cases[] = {
      {"AB  ", 4, "  AB"},
      {"3 ", 2, " 3"},
      {"12", 2, "12"},
      {"  ", 2, "  "},
      {" A B  ", 6, "   A B"},  // inner and leading blanks stay
      {"  AB", 4, "  AB"},
      {"A", 2, " A"},            // the text ends at its zero byte: the rest counts as blanks
      {"", 3, "   "},
  };
  for (const Case& c : cases) {
    char field[16] = {};
    std::memcpy(field, c.in, std::strlen(c.in));
    calc::RightJustify(field, c.width);
    EXPECT_EQ(std::string(field, c.width), c.out) << '"' << c.in << '"';
    EXPECT_EQ(field[c.width], 0) << "nothing written past the field";
  }
}

// ---- SumAttachedResults

TEST_F(Arithmetic, SumAttachedResultsAddsTheCopiesOfOneParent) {
  forms::Model& m = forms::model();
  // Three W-2G copies (form 45): copies 1 and 3 attached to the Form 1040,
  // copy 2 to another parent.
  constexpr int kForm = 45;
  m.catalog[kForm].copiesInUse = 3;
  m.catalog[kForm].firstCopy = 4;
  m.copies[4] = {};
  m.copies[4].form = kForm, m.copies[4].sequence = 1, m.copies[4].parentForm = 1, m.copies[4].parentSequence = 1;
  m.copies[4].nextCopy = 7;
  m.copies[7] = {};
  m.copies[7].form = kForm, m.copies[7].sequence = 2, m.copies[7].parentForm = 5, m.copies[7].parentSequence = 1;
  m.copies[7].nextCopy = 9;
  m.copies[9] = {};
  m.copies[9].form = kForm, m.copies[9].sequence = 3, m.copies[9].parentForm = 1, m.copies[9].parentSequence = 1;
  m.copies[9].nextCopy = 9;
  uint8_t results[4 * 5] = {};
  common::storeI32(results + 0, 150000);
  common::storeI32(results + 4, 70000);
  common::storeI32(results + 8, -2500);
  common::storeI32(results + 12, 999999);  // beyond the copy count: not read
  EXPECT_EQ(calc::SumAttachedResults(kForm, 1, 1, results), 150000 - 2500);
  EXPECT_EQ(calc::SumAttachedResults(kForm, 5, 1, results), 70000);
  EXPECT_EQ(calc::SumAttachedResults(kForm, 5, 2, results), 0);
  EXPECT_EQ(calc::SumAttachedResults(kForm, 2, 1, results), 0);
  m.catalog[kForm].copiesInUse = 0;
  EXPECT_EQ(calc::SumAttachedResults(kForm, 1, 1, results), 0);
}

}  // namespace
}  // namespace calctest
