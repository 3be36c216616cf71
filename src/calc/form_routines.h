// The computation routines of the forms that have one.
#pragma once

#include "calc/arithmetic.h"

namespace calc {

// Form 1040 (form 1); also run for the 8582 worksheet views.
void Form1040(int);
// The main form's steps run at most this often in one computation of it:
// the first run, one for Form 8582's modified AGI, one for the IRA
// deduction worksheet's income that follows from it.
constexpr int kMostMainFormRuns = 3;
// Form 1040A (form 37).
void Form1040A(int);
// The dependents statement (form 42): the 6c rows and counts of the main form.
void DependentsStatement(int);
// The line worksheet (form 41), given its copy index: its 45 amounts become
// the parent line it is attached to.
void LineWorksheet(int copy);

// The deduction for exemptions worksheet (form 56): Form 1040 line 36.
void ExemptionsWorksheet(int);

// Schedule B (form 3): lines 8a, 8b and 9 of the main form.
void ScheduleB(int);
// Form 1040A Schedule 1 (form 38): the same for Form 1040A's lines.
void Schedule1(int);
// The social security benefits worksheet (form 55): line 21b and its note.
void SocialSecurityWorksheet(int);
// Schedule D's maximum-rate tax step (its Part IV): the Schedule D tax of
// Form 1040 line 38. Run by the Form 1040 routine when Schedule D is present.
void ScheduleDTax();
// Schedule D (form 6): Form 1040 line 13 and the loss carryovers.
void ScheduleD(int);
// The Schedule D continuation sheets, copy k: long-term (form 7) and
// short-term (form 8) column totals for Schedule D.
void ScheduleDLongSheet(int k);
void ScheduleDShortSheet(int k);
// Form 2119 (form 16): the taxable gain on the sale of a home for Schedule D.
void Form2119(int);
// Form 6252 (form 30), copy k: one installment sale's gain for Schedule D
// or Form 4797, its business and holding-period flags.
void Form6252(int k);
// Form 4797 (form 26): sales of business property, the amounts for Schedule D
// and Form 1040 line 15.
void Form4797(int);
// The Form 4797 property sheet (form 12), copy k: its properties' gains and
// recapture for Form 4797 and Form 4684.
void Form4797PropertySheet(int k);

// Form 4684 (form 25): casualties and thefts, its amounts for Schedule A,
// Form 4797 (or Form 1040 line 15 without it) and Form 8829.
void Form4684(int);

// Schedule SE (form 14), copy k: one person's self-employment tax.
void ScheduleSE(int k);
// Form 4137 (form 22), copy k: tax on one person's unreported tips.
void Form4137(int k);
// The earned income credit worksheet (form 58): Form 1040 line 56.
void EarnedIncomeCreditWorksheet(int);
// The 1991 credit table by its formulas, in cents of whole dollars: 0 for
// a separate return, no income, or income above $21,250.
Amount BasicCredit(Amount income, int children);
Amount HealthCredit(Amount income);
Amount YoungChildCredit(Amount income);

// Schedule A (form 2): the itemized deductions of Form 1040 line 34.
void ScheduleA(int);
// The itemized deductions worksheet (form 57): the limited itemized
// deductions above the threshold of the filing status.
void ItemizedDeductionsWorksheet(int);
Amount ItemizedLimitThreshold(char filingStatus);
// Form 6251 (form 29): the alternative minimum tax of Form 1040 line 48.
void Form6251(int);
// Form 8615 (form 34): the tax of a child under 14, Form 1040's Form 8615
// tax for line 38.
void Form8615(int);
// Form 8814 (form 35), copy k: a child's interest and dividends reported by
// the parent, its amount for line 22 and its tax for line 38.
void Form8814(int k);
// Form 3800 (form 19): the general business credit of Form 1040 line 44.
void Form3800(int);
// Form 4255 (form 23): the recapture of investment credit, line 49.
void Form4255(int);
// Form 4136 (form 21): the credit for federal tax on fuels, line 59.
void Form4136(int);
// Form 4868 (form 52): the extension; its payment is line 57.
void Form4868(int);
// Form 4952 (form 53): deductible investment interest for Schedule A.
void Form4952(int);
// Form 3903 (form 20): the moving expense deduction for Schedule A.
void Form3903(int);
// Form 8283 (form 31), copy k: noncash contributions for Schedule A.
void Form8283(int k);
// Form 2106 (form 15), copy k: one person's employee business expenses.
void Form2106(int k);

// The depreciation asset sheet (form 48), copy k: one asset's depreciation
// by the depreciation engine, its results for Form 6251 kept per copy.
void AssetSheet(int k);
// Form 4562 (form 24), copy k: its asset sheets placed in its parts, the
// section 179 limits and the total for the form it is attached to.
void Form4562(int k);
// The electronic filing information sheet (form 4): names, address and
// figures of the main form, the paid-preparer block of the options.
void InformationSheet(int);
// The 1992 estimated tax worksheet (form 36): next year's tax, the
// required annual payment and its installments.
void EstimatedTax1992(int);
// The depreciation detail view (form 59), copy k: the figures its Form
// 8829 stored for it.
void DepreciationDetail(int k);

// Form 2210 (form 17): the estimated tax penalty of Form 1040 line 65.
void Form2210(int);
// Form 8829 (form 61), copy k: the home-office expenses of its Schedule C.
void Form8829(int k);

// Schedule C (form 5), copy k: one business's tentative and net profit and
// its owner code.
void ScheduleC(int k);
// Schedule F (form 11): the farm profit or loss of Form 1040 line 19.
void ScheduleF(int);
// Form 4835 (form 27): the farm rental result for the Schedule E summary
// page.
void Form4835(int);

// The Schedule E rental and royalty page (form 9), copy k: three
// properties, passive ones registered with Form 8582; the page's net result
// for Form 1040 line 18.
void ScheduleERentalPage(int k);
// The Schedule E partnership and S corporation sheet (form 46), copy k: its
// passive and nonpassive totals and the self-employment earnings by person.
void ScheduleEPartnershipSheet(int k);
// The Schedule E summary page (form 10): the partnerships, estates and
// trusts, REMICs and Form 4835, the summary amount of Form 1040 line 18.
void ScheduleE(int);
// Form 8582 (form 32): the passive activity losses allowed, written into the
// activity table; the Schedule E pages are computed again with them.
void Form8582(int);
// Whether Form 8582's modified adjusted gross income (line 6, when its
// special allowance uses it) is no longer what the main form's lines give:
// the main form ran it before this year's income was complete.
bool Form8582IncomeChanged();

// Form W-2 (form 43), copy k: the wage statement's results for Form 1040,
// Schedule A, Schedule SE and Form 4137.
void FormW2(int k);
// Form W-2P (form 44), copy k: the pension statement's results for Form
// 1040, Schedule A and Schedule R.
void FormW2P(int k);
// Form W-2G (form 45), copy k: gambling winnings and their withholding.
void FormW2G(int k);

// Form 2441 (form 18): the child and dependent care credit of Form 1040
// line 41 and the taxable dependent care benefits.
void Form2441(int);
// Form 1040A Schedule 2 (form 39): the same for Form 1040A line 23a.
void Schedule2(int);
// The dependent care expense sheet (form 60): its providers' total for the
// expense line of Form 2441 or Schedule 2.
void DependentCareExpenseSheet(int);

// Schedule R (form 13) and Form 1040A Schedule 3 (form 40): the credit for
// the elderly or the disabled, Form 1040 line 42 (1040A line 23b).
void ScheduleR(int);
void Schedule3(int);

// The IRA deduction worksheet (form 47): Form 1040 lines 24a and 24b (1040A
// lines 15a and 15b) and the nondeductible contributions by person.
void IraDeductionWorksheet(int);
// Whether the worksheet's phase-out (lines 1 to 7, for a person covered by
// a plan) would now read other income or adjustments from the main form
// than it did.
bool IraWorksheetIncomeChanged();
// Form 8606 (form 33), copy k: one person's nondeductible contributions and
// the nontaxable part of IRA distributions.
void Form8606(int k);
// Form 5329 (form 28), copy k: one person's additional taxes on retirement
// plans for Form 1040 line 51.
void Form5329(int k);
// Form 4972 (form 54), copy k: the tax on a lump-sum distribution for Form
// 1040 line 39.
void Form4972(int k);

}  // namespace calc
