// The amounts the main-form routine gathers beside its lines: per person
// (taxpayer, spouse) and per business owner code. Not part of the return;
// every run of the routine fills them again, and the supporting routines it
// runs (Schedule SE, the IRA deduction worksheet) read them.
#pragma once

#include "calc/arithmetic.h"

namespace calc {

constexpr int kTaxpayer = 0;
constexpr int kSpouse = 1;

struct MainFormTotals {
  Amount selfEmployment[2] = {};       // self-employment earnings
  Amount businessProfit[4] = {};       // by Schedule C owner code '1'..'4'
  Amount farmProfit[2] = {};
  Amount partnershipEarnings[2] = {};  // self-employment earnings of partnerships
  Amount otherWages[2] = {};           // Form 2106 amounts and unreported tips
  Amount nondeductibleIra[2] = {};     // filled by the IRA deduction worksheet
  Amount socialSecurityTax[2] = {};    // withheld, each W-2 capped by itself
  Amount medicareTax[2] = {};
  Amount withholding = 0;              // federal tax withheld, all statements
  Amount dependentCare = 0;            // dependent care benefits of the W-2s
};

MainFormTotals& mainFormTotals();

// Index of a person by an owner code: '2' the spouse; '1', and an owner
// never typed, the taxpayer.
inline int personOf(char owner) { return owner == '2' ? kSpouse : kTaxpayer; }

// Whether a copy of a per-person form belongs to each person, by the
// owner marks of its per-copy results.
struct Owners {
  bool you = false, spouse = false;
};
Owners ownersOf(int form, int ownerEntry, int arrayCount);

// Form 1040 line 26 as the main form figures it, before the health
// insurance credit of the earned income credit comes out of it.
Amount SelfEmployedHealthDeduction();

// A Form 8606 for each person with nondeductible IRA contributions who has
// none yet.
void attachForm8606();

}  // namespace calc
