// The tax function: the tax on a taxable income by the 1991 tax
// table or rate schedules, or by the 1992 rate schedules, and the bracket
// of its last use.
#pragma once

#include "calc/arithmetic.h"

namespace calc {

// Methods of TaxOnIncome.
constexpr char kTableMethod = 'T';   // 1991 tax table below $50,000, schedules from there
constexpr char kExactMethod = 'X';   // 1991 rate schedules (Form 4972)
constexpr char k1992Method = 'E';    // 1992 rate schedules (1992 estimated tax worksheet)

// One row of a rate schedule: from `threshold`, `tax` plus `rate` of the
// excess. A row with a negative threshold ends the schedule.
struct TaxScheduleRow {
  Amount threshold;
  Amount tax;
  float rate;
};
constexpr int kTaxScheduleRows = 4;  // three brackets and the end row

// The schedule that TaxOnIncome uses for a method and a filing status:
// '1' single, '2' and '5' joint, '3' separate, anything else head of
// household; 'E' the 1992 schedules, any other method 1991's.
const TaxScheduleRow* TaxSchedule(char method, char filingStatus);

// The tax in cents on `income` for the filing status of the main form.
// The table method reduces an income below $50,000.00 to the midpoint of its
// table row and always gives whole dollars; from there on, and with the other
// methods, the income is used as it is and the result is whole dollars only
// when the rounding option is 'Y'. Sets bracketValue().
Amount TaxOnIncome(Amount income, char method);
// The same for the filing status given (the main form is not read).
Amount TaxOnIncome(Amount income, char method, char filingStatus);

// The filing-status character of the main form (Form 1040 and Form 1040A
// share it), as stored.
char MainFilingStatus();

// The marginal rate × 1000 (150, 280 or 310) of the last TaxOnIncome; 0
// before the first. Program state, not part of the return.
float& bracketValue();

}  // namespace calc
