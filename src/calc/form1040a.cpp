// The Form 1040A routine: the Form 1040 computation reduced to the lines
// Form 1040A has. Lines are named by their Form 1040A numbers; the Form
// 1040 line of the same place is given where it helps.
#include <algorithm>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/main_form_steps.h"
#include "calc/main_form_totals.h"
#include "calc/per_copy_results.h"
#include "calc/preparer_block.h"
#include "calc/recalculation.h"
#include "calc/tax_function.h"
#include "form_fields.h"
#include "forms/add_copies.h"
#include "forms/copies.h"
#include "forms/delete_forms.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace f = forms::f1040A;
namespace f1040 = forms::f1040;
namespace s = summary;
namespace fig = figures;

// The Form 1040 income lines that Form 1040A does not have are 0, so that
// nothing left from a Form 1040 of the same return counts.
void clearForm1040Income() {
  f1040::Values form1040;
  for (const auto line : {f1040::line10, f1040::line11, f1040::line12, f1040::line13, f1040::line14, f1040::line15,
                          f1040::line18, f1040::line19, f1040::line22})
    form1040.setAmount(line, 0);
}

// The steps of the routine, once.
void Form1040ASteps() {
  f::Values form;
  const MainFormSteps steps(k1040AFields);
  MainFormTotals& t = mainFormTotals();
  t = MainFormTotals{};

  // Filing status and dependents.
  const char status = steps.settleFilingStatus();
  const StatusFigures figures = statusFigures(status);
  steps.countDependents();

  // Wages are the W-2 wages; withholding of W-2, W-2P and W-2G.
  steps.gatherW2();
  steps.gatherW2P();
  if (const int copies = copiesOf(forms::w2g::kFormNumber, s::w2gFederalWithheldCount))
    t.withholding += copiesTotal(s::w2gFederalWithheld, forms::w2g::kFormNumber, copies);
  form.computeAmount(f::line7, form.amount(f::w2WagesYou) + form.amount(f::w2WagesSpouse));

  // Schedule 1 writes lines 8a and 9.
  RunSupportingForm(forms::sch1A::kFormNumber);
  clearForm1040Income();

  // Taxable IRA distributions (10b) and pensions (11b) within their totals.
  steps.limitTaxableParts();

  // Earned income: the W-2 wages of each person.
  Amount earnedYou = form.computeAmount(f::earnedYou, form.amount(f::w2WagesYou));
  const Amount earnedSpouse = form.computeAmount(f::earnedSpouse, form.amount(f::w2WagesSpouse));

  // IRA deductions (15a, 15b); nondeductible contributions.
  t.nondeductibleIra[kTaxpayer] = t.nondeductibleIra[kSpouse] = 0;
  if (present(forms::iraWs::kFormNumber))
    RunSupportingForm(forms::iraWs::kFormNumber);
  else
    steps.limitIraDeductions(status);
  attachForm8606();
  RunEachCopy(forms::f8606::kFormNumber);

  // Line 15c = 15a + 15b.
  form.computeAmount(f::line15c, form.amount(f::line15a) + form.amount(f::line15b));

  // Social security benefits: without the worksheet the taxable part is at
  // most one-half of the benefits.
  if (form.amount(f::line13a) > 0 && !present(forms::ssWs::kFormNumber)) {
    forms::addRequiredCopy(forms::ssWs::kFormNumber);
    if (present(forms::ssWs::kFormNumber)) forms::ssWs::Values().setAmount(forms::ssWs::line1, form.amount(f::line13a));
  }
  if (present(forms::ssWs::kFormNumber)) {
    RunSupportingForm(forms::ssWs::kFormNumber);
  } else {
    form.setMark(f::line13Note, ' ');
    form.computeAmount(f::line13b, std::min(form.amount(f::line13b), ApplyRate(form.amount(f::line13a), fig::kHalf)));
  }

  // Line 14 = 7 + 8a + 9 + 10b + 11b + 12 + 13b; line 16 = line 14 - line 15c.
  form.computeAmount(f::line14, form.amount(f::line7) + form.amount(f::line8a) + form.amount(f::line9) +
                                    form.amount(f::line10b) + form.amount(f::line11b) + form.amount(f::line12) +
                                    form.amount(f::line13b));
  form.computeAmount(f::unearned, form.amount(f::line14) - earnedYou - earnedSpouse);
  form.computeAmount(f::line16, form.amount(f::line14) - form.amount(f::line15c));

  // Schedule 2 (the child care credit and taxable benefits); the benefits
  // count as wages.
  RunSupportingForm(forms::sch2A::kFormNumber);
  earnedYou = steps.addTaxableBenefits(earnedYou);
  const Amount agi = form.amount(f::line16);

  // Earned income credit worksheet.
  steps.settleEarnedIncomeCredit(status, earnedYou, earnedSpouse);

  // Line 18: the standard deduction; line 19 = line 16 - line 18.
  const Amount deduction = form.computeAmount(f::line18, steps.standardDeduction(figures, earnedYou));
  const Amount line19 = form.computeAmount(f::line19, agi - deduction);

  // Exemptions: 6e × $2,150 on line 20; line 21 = line 19 - line 20.
  const bool dependent = form.mark(f::canBeClaimed) == 'Y';
  form.setMark(f::line6a, dependent ? ' ' : 'X');
  form.setMark(f::line17b, dependent ? 'X' : ' ');
  if (status == '2') form.setMark(f::line6b, 'X');
  const int16_t boxes =
      form.computeCount(f::line6ab, int16_t((form.mark(f::line6a) == 'X') + (form.mark(f::line6b) == 'X')));
  const int16_t exemptions = form.computeCount(
      f::line6e, int16_t(boxes + form.count(f::line6cLived) + form.count(f::line6cApart) + form.count(f::line6cOther)));
  form.computeAmount(f::line20, exemptions * fig::kExemptionAmount);
  const Amount taxable = form.computeAmount(f::line21, std::max(line19 - form.amount(f::line20), 0));

  // Line 22: the tax table, or Form 8615's tax when that is positive.
  const Amount tableTax = form.computeAmount(f::taxTable, TaxOnIncome(taxable, kTableMethod));
  form.setMark(f::line22Table, ' ');
  form.setMark(f::line22F8615, ' ');
  RunSupportingForm(forms::f8615::kFormNumber);
  if (form.amount(f::tax8615) > 0) {
    form.computeAmount(f::line22, form.amount(f::tax8615));
    form.setMark(f::line22F8615, 'X');
  } else {
    form.computeAmount(f::line22, tableTax);
    form.setMark(f::line22Table, 'X');
  }

  // Credits of Schedules 2 and 3: line 23c = 23a + 23b; line 24 = line 22
  // - line 23c, not below 0; line 26 = line 24 + line 25.
  RunSupportingForm(forms::sch3A::kFormNumber);
  steps.limitCreditsToTax();
  form.computeAmount(f::line23c, form.amount(f::line23a) + form.amount(f::line23b));
  form.computeAmount(f::line24, std::max(form.amount(f::line22) - form.amount(f::line23c), 0));
  form.computeAmount(f::line26, form.amount(f::line24) + form.amount(f::line25));

  // Payments: 27a withholding, 27b estimated payments, 27c earned income
  // credit; 27d their total.
  if (present(forms::w2::kFormNumber) || present(forms::w2p::kFormNumber) || present(forms::w2g::kFormNumber))
    form.computeAmount(f::line27a, t.withholding);
  form.computeAmount(f::line27b, form.amount(f::est1990) + form.amount(f::estPay1) + form.amount(f::estPay2) +
                                     form.amount(f::estPay3) + form.amount(f::estPay4));
  form.computeAmount(f::line27d, form.amount(f::line27a) + form.amount(f::line27b) + form.amount(f::line27c));

  // Overpayment, refund, amount owed and the penalty.
  const bool penaltyForm = present(forms::f2210::kFormNumber);
  RunSupportingForm(forms::f2210::kFormNumber);
  steps.settleBalance(penaltyForm);

  // The 1992 estimated tax worksheet, then the information sheet.
  RunSupportingForm(forms::estTax::kFormNumber);
  RunSupportingForm(forms::f8453::kFormNumber);

  // The paid-preparer block from the program options.
  copyPreparerBlock(k1040APreparer);
}

}  // namespace

// The IRA deduction worksheet reads line 14, written after it: while what
// it read is not what the run ended with, the steps run again.
void Form1040A(int) {
  for (int run = 1; run <= kMostMainFormRuns; ++run) {
    Form1040ASteps();
    if (!IraWorksheetIncomeChanged()) break;
  }
}

}  // namespace calc
