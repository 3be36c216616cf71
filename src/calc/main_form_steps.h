// The steps that Form 1040 and Form 1040A share. Both forms keep these lines
// in the resident main block; each names them by its own handles, whose link
// bytes decide what a step may write.
#pragma once

#include "calc/arithmetic.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "forms/form_values.h"

namespace calc {

// The figures of the filing status.
struct StatusFigures {
  Amount standardDeduction;
  Amount phaseOutThreshold;  // of the deduction for exemptions
  Amount additionalPerBox;   // per box of age 65 or blindness
};
StatusFigures statusFigures(char filingStatus);

// One of the six dependent rows of line 6c.
template <int Form>
struct DependentRow {
  forms::MarkField<Form> code;  // '1' lived with you, '2' did not, '3' other
  forms::TextField<Form> name;
  forms::MarkField<Form> under1;
  forms::TextField<Form> ssn, relation, months;
};

// The shared lines by their handles on one of the two main forms.
template <int Form>
struct MainFormFields {
  forms::MarkField<Form> filingStatus;
  DependentRow<Form> dependents[6];
  forms::CountField<Form> lived, apart, other;  // 6c counts
  forms::AmountField<Form> w2WagesYou, w2WagesSpouse;
  forms::TextField<Form> line7Note;
  forms::AmountField<Form> advanceEic;
  forms::AmountField<Form> pensionsTotal, pensionsTaxable;  // 1040 lines 17a, 17b
  forms::MarkField<Form> w2pMark;                           // the line 54 box
  forms::AmountField<Form> iraTotal, iraTaxable;            // 1040 lines 16a, 16b
  forms::AmountField<Form> iraYou, iraSpouse;               // 1040 lines 24a, 24b
  forms::YesNoField<Form> canBeClaimed;
  forms::MarkField<Form> box65You, boxBlindYou, box65Spouse, boxBlindSpouse;
  forms::CountField<Form> boxCount;
  forms::MarkField<Form> spouseItemizes;
  forms::AmountField<Form> totalTax, totalPayments, overpaid, refund, applied, owed, penalty;
  forms::TextField<Form> penaltyCode;
  forms::AmountField<Form> taxBeforeCredits, careCredit, elderlyCredit;  // 1040 lines 40, 41, 42
  forms::AmountField<Form> taxableBenefits;
  forms::TextField<Form> benefitsNote;
  forms::AmountField<Form> wages, totalIncome, earnedYou, agi;  // 1040 lines 7, 23, 31
  forms::YesNoField<Form> eicAnswer;
  forms::AmountField<Form> earnedIncomeCredit;  // 1040 line 56
};
extern const MainFormFields<forms::f1040::kFormNumber> k1040Fields;
extern const MainFormFields<forms::f1040A::kFormNumber> k1040AFields;

// The shared steps on the lines of one main form.
template <int Form>
class MainFormSteps {
 public:
  explicit MainFormSteps(const MainFormFields<Form>& fields) : f_(fields) {}

  // Step 1: a blank filing status is single, and stored so.
  char settleFilingStatus() const;

  // Step 2: the 6c counts, from the dependents statement when one is
  // attached.
  void countDependents() const;

  // Step 4: W-2 wages by person, the line 7 note, advance earned income
  // credit; the capped social security and Medicare tax, dependent care
  // benefits and withholding go to the totals.
  void gatherW2() const;

  // Step 6: W-2P pensions and their withholding.
  void gatherW2P() const;

  // Step 17: taxable IRA distributions and pensions are limited by the
  // totals.
  void limitTaxableParts() const;

  // Step 25 without the IRA deduction worksheet: $2,000 each, the spouse's
  // only on a joint return.
  void limitIraDeductions(char filingStatus) const;

  // Steps 39 and 40: the count of the 33a boxes and the standard deduction.
  Amount standardDeduction(const StatusFigures& figures, Amount earnedIncomeYou) const;

  // Taxable dependent care benefits count as wages, total income, the
  // taxpayer's earned income and adjusted gross income (the DCB note); gives
  // the taxpayer's earned income with them.
  Amount addTaxableBenefits(Amount earnedYou) const;

  // The earned income credit worksheet attached when the credit may apply
  // and a child lived with the filer, deleted (with the credit) when it
  // cannot and the user is not looking at it; then run.
  void settleEarnedIncomeCredit(char filingStatus, Amount earnedYou, Amount earnedSpouse) const;

  // The child care credit, then the credit for the elderly, at most the tax
  // before credits.
  void limitCreditsToTax() const;

  // Steps 56 and 57: overpayment, refund, amount applied, amount owed and
  // the estimated tax penalty.
  void settleBalance(bool penaltyFormPresent) const;

 private:
  const MainFormFields<Form>& f_;
};
extern template class MainFormSteps<forms::f1040::kFormNumber>;
extern template class MainFormSteps<forms::f1040A::kFormNumber>;

// The excess social security and Medicare tax withheld (step 53).
Amount excessSocialSecurity();

}  // namespace calc
