// Reference returns that do not compute right yet: each row names the result
// lines that are off and why. The test checks that exactly these lines are
// off, so a row must shrink or go when the routine it waits for lands; the
// failure message of a changed return gives its new row.
#pragma once
#include <vector>

namespace reference_test {

struct KnownFailure {
  int id;
  const char* lines;  // the reference keys that are off, separated by blanks
  std::vector<const char*> reasons;
};

constexpr const char* kNoW2Routine = "Form W-2 has no routine: wages and withholding never reach Form 1040";
constexpr const char* kNo2441Routine = "Form 2441 has no routine: no credit on line 41";
// The 1991 Form 6251 adds to a separate return's alternative minimum taxable
// income above $155,000 the smaller of 25 % of the excess and $20,000; the
// routine does not, so return 16's $372,677.02 stays below the regular tax.
constexpr const char* kSeparateReturnAmt =
    "Form 6251 lacks the separate-return addition above $155,000 (up to $20,000): line 48 stays 0";
// By hand, Schedule D Part IV: tax on $114,694.76 (line 23) is $31,430.88,
// plus 28 % of the net capital gain $22,795.00 (line 24) $6,382.60, line 27
// $37,813.48. The calculator's $38,210.65 taxes only $9,556 at 28 %.
constexpr const char* kReturn38Tax =
    "the calculator's tax disagrees with Schedule D Part IV worked by hand ($37,813.48, what the program shows)";

inline const std::vector<KnownFailure> kKnownFailures = {
    {1, "adjusted_gross_income amount_owed_or_refund_negative earned_income_credit income_tax_after_credits_and_amt",
     {kNoW2Routine}},
    {2, "adjusted_gross_income child_care_credit income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine, kNo2441Routine}},
    {4, "adjusted_gross_income earned_income_credit income_tax_after_credits_and_amt",
     {kNoW2Routine}},
    {5, "adjusted_gross_income amount_owed_or_refund_negative earned_income_credit income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {6, "adjusted_gross_income amount_owed_or_refund_negative income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {7, "adjusted_gross_income income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {8, "adjusted_gross_income amount_owed_or_refund_negative deduction exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {9, "adjusted_gross_income amount_owed_or_refund_negative income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {10, "adjusted_gross_income amount_owed_or_refund_negative deduction exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {11, "adjusted_gross_income alternative_minimum_tax amount_owed_or_refund_negative deduction exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {12, "adjusted_gross_income alternative_minimum_tax deduction exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {13, "adjusted_gross_income alternative_minimum_tax amount_owed_or_refund_negative deduction exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {14, "adjusted_gross_income earned_income_credit income_tax_after_credits_and_amt",
     {kNoW2Routine}},
    {15, "adjusted_gross_income income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {16, "adjusted_gross_income alternative_minimum_tax amount_owed_or_refund_negative deduction exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine, kSeparateReturnAmt}},
    {17, "adjusted_gross_income amount_owed_or_refund_negative deduction exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {18, "adjusted_gross_income amount_owed_or_refund_negative income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {19, "adjusted_gross_income amount_owed_or_refund_negative income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {21, "adjusted_gross_income amount_owed_or_refund_negative income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {22, "adjusted_gross_income amount_owed_or_refund_negative exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {23, "adjusted_gross_income amount_owed_or_refund_negative deduction exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {24, "adjusted_gross_income deduction exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {25, "adjusted_gross_income amount_owed_or_refund_negative income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {26, "adjusted_gross_income amount_owed_or_refund_negative income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {28, "adjusted_gross_income deduction exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {29, "adjusted_gross_income amount_owed_or_refund_negative income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {30, "adjusted_gross_income amount_owed_or_refund_negative deduction exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {31, "adjusted_gross_income amount_owed_or_refund_negative deduction exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {32, "adjusted_gross_income exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {33, "adjusted_gross_income amount_owed_or_refund_negative income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {34, "adjusted_gross_income income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {36, "adjusted_gross_income income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {37, "adjusted_gross_income alternative_minimum_tax deduction exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {38, "adjusted_gross_income amount_owed_or_refund_negative exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine, kReturn38Tax}},
    {39, "adjusted_gross_income deduction exemptions income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
    {40, "adjusted_gross_income amount_owed_or_refund_negative income_tax_after_credits_and_amt tax taxable_income",
     {kNoW2Routine}},
};

}  // namespace reference_test
