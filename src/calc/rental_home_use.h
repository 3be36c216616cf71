// A dwelling unit rented out and also used by the owner: the days decide
// whether it counts as a home, what share of its expenses belongs to the
// rental, and how far the deductions of a home may go.
#pragma once

#include "calc/arithmetic.h"

namespace calc::homeuse {

// Days rented at fair rental value and days of personal use; the property's
// answer whether personal use went beyond 14 days or 10 % of the days
// rented ('Y'), which stands only while no days rented are entered.
struct Use {
  int daysRented = 0, personalDays = 0;
  char usedAsHome = 'N';
};

// The property's expenses as entered: mortgage interest and taxes (lines 11
// and 15), the other expenses of lines 5 to 18, depreciation, depletion.
struct Expenses {
  Amount interestAndTaxes = 0, operating = 0, depreciation = 0, depletion = 0;
};

// What the rental deducts of them.
struct Deductions {
  bool reported = true;  // false: a home rented fewer than 15 days
  bool home = false;     // limited to the rental income, and no passive activity
  Amount expenses = 0;   // line 19
  Amount depreciation = 0, depletion = 0;
};

// Whether the days make the property a home: personal use of more than 14
// days and of more than 10 % of the days rented.
bool UsedAsHome(const Use& use);

// The rental share of each expense (days rented over all days used) when
// both kinds of days are entered. A home rented fewer than 15 days reports
// nothing; a home otherwise deducts interest and taxes in full, then the
// operating expenses, then depreciation and depletion, each up to what the
// rental income (`income`) leaves.
Deductions RentalDeductions(const Use& use, Amount income, const Expenses& expenses);

}  // namespace calc::homeuse
