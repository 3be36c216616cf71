/*
 * Computes the tax on an income in cents by finding the bracket it falls in and adding the rate
 * times the excess to the tax accumulated below that bracket. The shorter TaxOnIncome fetches the
 * status from the main form and hands over to the longer one, which picks a schedule, may move the
 * income to its table row's midpoint, and rounds the result. Each computation also overwrites the
 * shared bracketValue(), so a reader sees the rate of the latest call, whichever worksheet made
 * it.
 */
#include "calc/tax_function.h"

#include <array>

#include "calc/figures_1991.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "forms/form_values.h"

namespace calc {
namespace {

namespace f1040 = forms::f1040;
namespace f1040A = forms::f1040A;
namespace fig = figures;

static_assert(f1040::filingStatus.place.region == forms::Region::Block &&
                  f1040A::filingStatus.place.region == forms::Region::Block &&
                  f1040::filingStatus.place.offset == f1040A::filingStatus.place.offset,
              "the two main forms share one filing-status line in the main block");

// The negative threshold stops the row search in TaxOnIncome, so the tax and rate beside it are
// never applied.
constexpr TaxScheduleRow kEnd{-1, 9999999, 9999.0f};

constexpr float rateOf(Rate r) { return float(r) / float(fig::kWhole); }
// The product is formed in 64 bits because cents times a rate in units of fig::kWhole can exceed
// 32 bits; the division then drops any fraction of a cent.
constexpr Amount taxAt(Amount amount, Rate r) { return Amount(int64_t(amount) * r / fig::kWhole); }

using Schedule = std::array<TaxScheduleRow, kTaxScheduleRows>;

// 1991: each row's tax is the tax of the brackets below it.
constexpr Schedule schedule1991(Amount bracket28, Amount bracket31) {
  const Amount tax28 = taxAt(bracket28, fig::kRate15);
  const Amount tax31 = tax28 + taxAt(bracket31 - bracket28, fig::kRate28);
  return {{{0, 0, rateOf(fig::kRate15)},
           {bracket28, tax28, rateOf(fig::kRate28)},
           {bracket31, tax31, rateOf(fig::kRate31)},
           kEnd}};
}
constexpr Schedule kSingle1991 = schedule1991(fig::kBracket28Single, fig::kBracket31Single);
constexpr Schedule kJoint1991 = schedule1991(fig::kBracket28Joint, fig::kBracket31Joint);
constexpr Schedule kSeparate1991 = schedule1991(fig::kBracket28Separate, fig::kBracket31Separate);
constexpr Schedule kHead1991 = schedule1991(fig::kBracket28Head, fig::kBracket31Head);

// 1992.
constexpr Schedule kSingle1992 = {{{0, 0, 0.15f}, {2145000, 321750, 0.28f}, {5190000, 1174350, 0.31f}, kEnd}};
// Each row's tax must agree with the brackets below it: 15 % of 3580000 is 537000, and 28 % of the
// 5070000 from there to 8650000 adds 1419600, which gives 1956600.
constexpr Schedule kJoint1992 = {{{0, 0, 0.15f}, {3580000, 537000, 0.28f}, {8650000, 1956600, 0.31f}, kEnd}};
constexpr Schedule kSeparate1992 = {{{0, 0, 0.15f}, {1790000, 268500, 0.28f}, {4325000, 978300, 0.31f}, kEnd}};
constexpr Schedule kHead1992 = {{{0, 0, 0.15f}, {2875000, 431250, 0.28f}, {7415000, 1702450, 0.31f}, kEnd}};

// Single precision holds every whole number up to 2^24 exactly, here 16777216 cents or
// $167,772.16.
constexpr int64_t kSingleLimit = int64_t(1) << 24;

// RoundToDollars with the rounding option given instead of the user's.
Amount roundToDollarsAs(Amount amount, char option) {
  // The option is shared state held by reference, so it must be put back before returning or the
  // user's own choice would be lost.
  char& user = roundingOption();
  const char saved = user;
  user = option;
  const Amount rounded = RoundToDollars(amount);
  user = saved;
  return rounded;
}

}  // namespace

const TaxScheduleRow* TaxSchedule(char method, char filingStatus) {
  const bool y1992 = method == k1992Method;
  switch (filingStatus) {
    case '1':
      return (y1992 ? kSingle1992 : kSingle1991).data();
    case '2':
    case '5':
      return (y1992 ? kJoint1992 : kJoint1991).data();
    case '3':
      return (y1992 ? kSeparate1992 : kSeparate1991).data();
    default:
      return (y1992 ? kHead1992 : kHead1991).data();
  }
}

char MainFilingStatus() { return f1040::Values().mark(f1040::filingStatus); }

float& bracketValue() {
  static float bracket = 0.0f;
  return bracket;
}

Amount TaxOnIncome(Amount income, char method) { return TaxOnIncome(income, method, MainFilingStatus()); }

Amount TaxOnIncome(Amount income, char method, char filingStatus) {
  const TaxScheduleRow* schedule = TaxSchedule(method, filingStatus);

  // The table method rounds to whole dollars whatever the user's option;
  // the schedules follow the option.
  char rounding = 'Y';
  if (income >= fig::kTaxTableLimit || method == kExactMethod || method == k1992Method) {
    rounding = roundingOption();
  } else {
    // The midpoint of the income's table row; the rows of each width start
    // where that width begins.
    Amount from = 0, width = 1;
    if (income >= fig::kTableRowsFrom3000) {
      from = fig::kTableRowsFrom3000;
      width = fig::kTableRowWidthFrom3000;
    } else if (income >= fig::kTableRowsFrom25) {
      from = fig::kTableRowsFrom25;
      width = fig::kTableRowWidthFrom25;
    } else if (income >= fig::kTableRowsFrom5) {
      from = fig::kTableRowsFrom5;
      width = fig::kTableRowWidthFrom5;
    } else {
      income = 0;
    }
    // With a start of 300000 and a width of 5000, for example, 1234567 drops to 1230000 and
    // becomes 1232500. Below the first row, income 0 with width 1 stays 0.
    income = income - (income - from) % width + width / 2;
  }

  int row = 0;
  while (row + 1 < kTaxScheduleRows && schedule[row + 1].threshold >= 0 && schedule[row + 1].threshold <= income)
    ++row;
  const TaxScheduleRow& r = schedule[row];

  // row tax + excess × rate + 0.5: the product in single precision while the
  // excess is exact there, the sum kept as a single-precision value.
  const int64_t excess = int64_t(income) - int64_t(r.threshold);
  float sum;
  // With the schedule methods a negative income stays in the first row and gives a negative
  // excess, hence the test on the magnitude.
  if ((excess < 0 ? -excess : excess) < kSingleLimit) {
    const float product = float(excess) * r.rate;
    const float withTax = product + float(r.tax);
    sum = float(double(withTax) + 0.5);
  } else {
    sum = float(double(excess) * double(r.rate) + double(r.tax) + 0.5);
  }
  const Amount tax = roundToDollarsAs(TruncateToInt32(sum), rounding);
  bracketValue() = r.rate * 1000.0f;
  return tax;
}

}  // namespace calc
