// The steps that Form 1040 and Form 1040A share. Both forms keep these lines
// in the resident main block; each names them by its own field indices,
// whose link bytes decide what a step may write.
#pragma once

#include "calc/arithmetic.h"
#include "calc/main_form_lines.h"

namespace calc {

// The figures of the filing status.
struct StatusFigures {
  Amount standardDeduction;
  Amount phaseOutThreshold;      // of the deduction for exemptions
  Amount additionalPerBox;       // per box of age 65 or blindness
};
StatusFigures statusFigures(char filingStatus);

// The shared lines by their field indices on one of the two main forms.
struct MainFormFields {
  int filingStatus;
  int dependentCode[6], dependentName[6], dependentUnder1[6], dependentSsn[6], dependentRelation[6],
      dependentMonths[6];
  int lived, apart, other;                     // 6c counts
  int w2WagesYou, w2WagesSpouse, line7Note, advanceEic;
  int pensionsTotal, pensionsTaxable, w2pMark;  // 1040 lines 17a, 17b and the line 54 box
  int iraTotal, iraTaxable;                     // 1040 lines 16a, 16b
  int iraYou, iraSpouse;                        // 1040 lines 24a, 24b
  int canBeClaimed, box65You, boxBlindYou, box65Spouse, boxBlindSpouse, boxCount, spouseItemizes;
  int totalTax, totalPayments, overpaid, refund, applied, owed, penalty, penaltyCode;
};
extern const MainFormFields k1040Fields;
extern const MainFormFields k1040AFields;

// Step 1: a blank filing status is single, and stored so.
char settleFilingStatus(FormLines& lines, const MainFormFields& f);

// Step 2: the 6c counts, from the dependents statement when one is attached.
void countDependents(FormLines& lines, const MainFormFields& f);

// Step 4: W-2 wages by person, the line 7 note, advance earned income
// credit; the capped social security and Medicare tax, dependent care
// benefits and withholding go to the totals.
void gatherW2(FormLines& lines, const MainFormFields& f);

// Step 6: W-2P pensions and their withholding.
void gatherW2P(FormLines& lines, const MainFormFields& f);

// Step 17: taxable IRA distributions and pensions are limited by the totals.
void limitTaxableParts(FormLines& lines, const MainFormFields& f);

// Step 25 without the IRA deduction worksheet: $2,000 each, the spouse's
// only on a joint return.
void limitIraDeductions(FormLines& lines, const MainFormFields& f, char filingStatus);

// Steps 39 and 40: the count of the 33a boxes and the standard deduction.
Amount standardDeduction(FormLines& lines, const MainFormFields& f, const StatusFigures& figures,
                         Amount earnedIncomeYou);

// The excess social security and Medicare tax withheld (step 53).
Amount excessSocialSecurity();

// Steps 56 and 57: overpayment, refund, amount applied, amount owed and the
// estimated tax penalty.
void settleBalance(FormLines& lines, const MainFormFields& f, bool penaltyFormPresent);

}  // namespace calc
