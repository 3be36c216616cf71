// The amount arithmetic every calculation routine shares:
// whole-dollar rounding, rates and ratios in 1/10000, day numbers of dates,
// amount texts and right-justified text fields.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// Signed cents. Sums wrap; no routine tests for overflow.
using Amount = int32_t;
// Hundredths of a percent: 10000 is 100 %, 1500 is 15 %.
using Rate = int32_t;

// The whole-dollar rounding option of the program options: 'Y'
// makes RoundToDollars round, anything else leaves amounts as they are.
// It is calc's own character ('N') until bindRoundingOption() points the
// calculation at the options record, so that a change of the option (the
// set-up screen, the calculator's temporary 'N') is seen here at once.
char& roundingOption();
// nullptr goes back to calc's own character.
void bindRoundingOption(char* option);

// Rounds to whole dollars when the rounding option is 'Y': cents below 50
// are dropped, 50 and more round the magnitude up, so halves round away from
// zero (-1250 gives -1300). Unchanged otherwise.
Amount RoundToDollars(Amount amount);

// amount × rate / 10000 to the nearest cent in single-precision floating
// point (double for factors of 2^24 and more), then RoundToDollars.
Amount ApplyRate(Amount amount, Rate rate);

// numerator ÷ denominator in 1/10000, rounded half up (2/3 gives 6667); 0
// when the denominator is 0. Not rounded to dollars.
Rate RatioBasisPoints(Amount numerator, Amount denominator);

// Day number of a date "MM-DD-YY": (YY - 60) × 365 + days before the month
// + DD, one more in 1992 after February; 0 for a month outside 1..12 or a
// year below 60. Only differences and comparisons mean something.
int16_t DayNumber(const char* date);
int16_t DayNumber(std::string_view date);

// The amount right-aligned in `width` characters with `decimals` implied
// places: a leading minus, no leading zero before the point, no separators
// ("1234.56", "-.05", whole units "7." with 0 decimals); 0 gives width
// blanks. A text wider than `width` is given whole.
std::string FormatAmount(Amount value, int width, int decimals);
// The same into a fixed field of `width` characters and a terminating zero
// (width + 1 bytes). A text that does not fit fills the field with '*'.
void FormatAmount(Amount value, char* text, int width, int decimals);

// Moves the trailing blanks of a fixed field of `width` characters to its
// front; the field keeps its length. The field's text ends at its first zero
// byte, and the room after it counts as blanks.
void RightJustify(char* text, int width);

// Total of element k - 1 of a per-copy result array (32-bit amounts, little
// endian, one per copy) over the copies k = 1 .. copy count of `form` whose
// parent is copy `parentSequence` of `parentForm`; 0 when none is.
Amount SumAttachedResults(int form, int parentForm, int parentSequence, const uint8_t* results);

// Floating point to a 32-bit integer by truncation toward zero; what lies
// outside the 32-bit range (or is not a number) gives the coprocessor's
// "integer indefinite", INT32_MIN, as the original arithmetic did.
int32_t TruncateToInt32(double value);

}  // namespace calc
