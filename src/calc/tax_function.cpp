#include "calc/tax_function.h"

#include "form_fields.h"
#include "forms/model.h"

namespace calc {
namespace {

namespace f1040 = forms::f1040;
namespace f1040A = forms::f1040A;

static_assert(f1040::filingStatus.place.region == forms::Region::Block &&
                  f1040A::filingStatus.place.region == forms::Region::Block &&
                  f1040::filingStatus.place.offset == f1040A::filingStatus.place.offset,
              "the two main forms share one filing-status line in the main block");

constexpr TaxScheduleRow kEnd{-1, 9999999, 9999.0f};

// 1991.
constexpr TaxScheduleRow kSingle1991[kTaxScheduleRows] = {
    {0, 0, 0.15f}, {2035000, 305250, 0.28f}, {4930000, 1115850, 0.31f}, kEnd};
constexpr TaxScheduleRow kJoint1991[kTaxScheduleRows] = {
    {0, 0, 0.15f}, {3400000, 510000, 0.28f}, {8215000, 1858200, 0.31f}, kEnd};
constexpr TaxScheduleRow kSeparate1991[kTaxScheduleRows] = {
    {0, 0, 0.15f}, {1700000, 255000, 0.28f}, {4107500, 929100, 0.31f}, kEnd};
constexpr TaxScheduleRow kHead1991[kTaxScheduleRows] = {
    {0, 0, 0.15f}, {2730000, 409500, 0.28f}, {7045000, 1617700, 0.31f}, kEnd};

// 1992.
constexpr TaxScheduleRow kSingle1992[kTaxScheduleRows] = {
    {0, 0, 0.15f}, {2145000, 321750, 0.28f}, {5190000, 1174350, 0.31f}, kEnd};
constexpr TaxScheduleRow kJoint1992[kTaxScheduleRows] = {
    {0, 0, 0.15f}, {3580000, 537000, 0.28f}, {8650000, 1956600, 0.31f}, kEnd};
constexpr TaxScheduleRow kSeparate1992[kTaxScheduleRows] = {
    {0, 0, 0.15f}, {1790000, 268500, 0.28f}, {4325000, 978300, 0.31f}, kEnd};
constexpr TaxScheduleRow kHead1992[kTaxScheduleRows] = {
    {0, 0, 0.15f}, {2875000, 431250, 0.28f}, {7415000, 1702450, 0.31f}, kEnd};

constexpr int64_t kSingleLimit = int64_t(1) << 24;

// RoundToDollars with the rounding option given instead of the user's.
Amount roundToDollarsAs(Amount amount, char option) {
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
      return y1992 ? kSingle1992 : kSingle1991;
    case '2':
    case '5':
      return y1992 ? kJoint1992 : kJoint1991;
    case '3':
      return y1992 ? kSeparate1992 : kSeparate1991;
    default:
      return y1992 ? kHead1992 : kHead1991;
  }
}

char MainFilingStatus() { return char(forms::model().mainBlock[f1040::filingStatus.place.offset]); }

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
  if (income > kTaxTableLimit || method == kExactMethod || method == k1992Method) {
    rounding = roundingOption();
  } else {
    // The midpoint of the income's table row.
    Amount width = 1;
    Amount half = 0;
    if (income >= 300000) {
      width = 5000;
      half = 2500;
    } else if (income >= 2500) {
      width = 2500;
      half = 1250;
    } else if (income >= 500) {
      width = 500;
      half = 250;
    } else {
      income = 0;
    }
    income = income - income % width + half;
  }

  int row = 0;
  while (row + 1 < kTaxScheduleRows && schedule[row + 1].threshold >= 0 && schedule[row + 1].threshold <= income)
    ++row;
  const TaxScheduleRow& r = schedule[row];

  // row tax + excess × rate + 0.5: the product in single precision while the
  // excess is exact there, the sum kept as a single-precision value.
  const int64_t excess = int64_t(income) - int64_t(r.threshold);
  float sum;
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
