/*
 * Does the arithmetic on amounts held as whole cents. ApplyRate() works in floating point, comes
 * back to an integer through TruncateToInt32() and ends in RoundToDollars(), so the rounding
 * option reaches every rate result; RatioBasisPoints() shares the truncation but not the rounding.
 * That option is the only changeable state kept here, while SumAttachedResults() also reads the
 * model.
 */
#include "calc/arithmetic.h"

#include <algorithm>
#include <cstring>

#include "common/amount_text.h"
#include "common/little_endian.h"
#include "forms/copies.h"
#include "forms/model.h"

namespace calc {
namespace {

// Values of this magnitude and more are no longer exact in single precision
// and are taken as double precision instead.
constexpr int64_t kSingleLimit = int64_t(1) << 24;

// Widened before the sign is changed, since -INT32_MIN does not fit in 32 bits. The limit is
// 16777216, or 167,772.16 as an amount.
bool fitsSingle(int32_t v) { return (v < 0 ? -int64_t(v) : int64_t(v)) < kSingleLimit; }

char& ownRoundingOption() {
  static char option = 'N';
  return option;
}

char*& roundingPlace() {
  static char* place = &ownRoundingOption();
  return place;
}

}  // namespace

char& roundingOption() { return *roundingPlace(); }

// Keeps the pointer, not the character, so the bound option must stay alive until another is
// bound.
void bindRoundingOption(char* option) { roundingPlace() = option ? option : &ownRoundingOption(); }

int32_t TruncateToInt32(double value) {
  // NaN fails both comparisons.
  if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
  return int32_t(value);
}

Amount RoundToDollars(Amount amount) {
  if (roundingOption() != 'Y') return amount;
  int64_t magnitude = amount < 0 ? -int64_t(amount) : int64_t(amount);
  // Working on the magnitude treats both signs alike: -1249 has 49 cents and gives -1200, -1251
  // has 51 and gives -1300.
  const int64_t cents = magnitude % 100;
  magnitude = cents < 50 ? magnitude - cents : magnitude + (100 - cents);
  // Past the 32-bit range the result wraps like every other sum.
  return Amount(uint32_t(amount < 0 ? -magnitude : magnitude));
}

Amount ApplyRate(Amount amount, Rate rate) {
  constexpr float kOneTenThousandth = 0.0001f;
  float t;
  if (fitsSingle(amount) && fitsSingle(rate)) {
    const float product = float(amount) * float(rate);
    t = product * kOneTenThousandth;
  } else {
    const double product = double(amount) * double(rate);
    t = float(product * double(kOneTenThousandth));
  }
  // Half a cent away from zero turns the truncation into rounding: 123457 at rate 1500 is about
  // 18518.55, then 18519.05, giving 18519. Zero takes the minus branch, and -0.5 truncates back to
  // 0.
  t = t > 0 ? t + 0.5f : t - 0.5f;
  return RoundToDollars(TruncateToInt32(t));
}

Rate RatioBasisPoints(Amount numerator, Amount denominator) {
  if (denominator == 0) return 0;
  constexpr float kHalfBasisPoint = 0.00005f;
  double scaled;
  if (fitsSingle(numerator) && fitsSingle(denominator)) {
    const float ratio = float(numerator) / float(denominator) + kHalfBasisPoint;
    scaled = double(ratio) * 10000.0;
  } else {
    scaled = (double(numerator) / double(denominator) + double(kHalfBasisPoint)) * 10000.0;
  }
  return TruncateToInt32(scaled);
}

int16_t DayNumber(std::string_view date) {
  // Two-character fields at positions 1-2, 4-5 and 7-8; a non-digit (or the
  // end of a short text) ends a field's number.
  auto field = [&](size_t at) {
    int value = 0;
    for (size_t i = at; i < at + 2 && i < date.size(); ++i) {
      const char c = date[i];
      if (c < '0' || c > '9') break;
      value = value * 10 + (c - '0');
    }
    return value;
  };
  static constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const int month = field(0);
  const int day = field(3);
  const int year = field(6);
  if (month < 1 || month > 12 || year < 60) return 0;
  int number = (year - 60) * 365 + kDaysBefore[month - 1] + day;
  // Keeps 02-29-92 (11740) and 03-01-92 (11741) one day apart.
  if (year == 92 && month > 2) ++number;
  return int16_t(number);
}

int16_t DayNumber(const char* date) {
  if (!date) return 0;
  // Looks at no more than 8 characters, so a full date field needs no terminating zero.
  return DayNumber(std::string_view(date, strnlen(date, 8)));
}

std::string FormatAmount(Amount value, int width, int decimals) { return common::formatAmount(value, width, decimals); }

void FormatAmount(Amount value, char* text, int width, int decimals) {
  width = std::max(width, 0);
  const std::string s = FormatAmount(value, width, decimals);
  if (int(s.size()) > width)
    std::memset(text, '*', width);
  else
    std::memcpy(text, s.data(), width);
  text[width] = 0;
}

void RightJustify(char* text, int width) {
  if (!text || width <= 0) return;
  int length = int(strnlen(text, width));
  while (length > 0 && text[length - 1] == ' ') --length;
  const int blanks = width - length;
  if (blanks == 0) return;
  // The old and new places of the text can overlap, as when "ABC " becomes " ABC", so memcpy would
  // not do.
  std::memmove(text + blanks, text, length);
  std::memset(text, ' ', blanks);
}

Amount SumAttachedResults(int form, int parentForm, int parentSequence, const uint8_t* results) {
  if (form < 0 || form >= forms::kCatalogSize || !results) return 0;
  const forms::Model& m = forms::model();
  const int count = m.catalog[form].copiesInUse;
  uint32_t total = 0;  // wraps like every sum of amounts
  for (int k = 1; k <= count; ++k) {
    // k counts all copies of the form, attached or not, to stay in step with `results`: if only
    // copies 1 and 3 match, bytes 0-3 and 8-11 are added.
    const common::FormCopy& copy = m.copies[forms::nthCopy(form, k)];
    if (copy.parentForm == parentForm && copy.parentSequence == parentSequence)
      total += common::loadU32(results + 4 * (k - 1));
  }
  return Amount(total);
}

}  // namespace calc
