// The Form 1040A routine: the Form 1040 computation reduced to the lines
// Form 1040A has. Lines are named by their Form 1040A numbers; the Form
// 1040 line of the same place is given where it helps.
#include <algorithm>

#include "calc/form_routines.h"
#include "calc/main_form_lines.h"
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

constexpr int kLine13NoteWidth = 1;
constexpr int kDcbNoteWidth = 3;
constexpr Amount kExemptionAmount = 215000;  // $2,150 per exemption
constexpr Rate kHalf = 5000;
constexpr Amount kEarnedIncomeCreditLimit = 2125000;  // $21,250 of adjusted gross income

Amount sumOf(int entry, int form, int arrayCount) {
  Amount total = 0;
  for (int k = 1, n = copiesOf(form, arrayCount); k <= n; ++k) total += copyAmount(entry, k);
  return total;
}

// The Form 1040 income lines that Form 1040A does not have are 0, so that
// nothing left from a Form 1040 of the same return counts.
void clearForm1040Income() {
  FormLines form1040(f1040::kFormNumber);
  for (int line : {f1040::line10, f1040::line11, f1040::line12, f1040::line13, f1040::line14, f1040::line15,
                   f1040::line18, f1040::line19, f1040::line22})
    form1040.setAmount(line, 0);
}

}  // namespace

void Form1040A(int) {
  FormLines lines(f::kFormNumber);
  const MainFormFields& fields = k1040AFields;
  MainFormTotals& t = mainFormTotals();
  t = MainFormTotals{};

  // Filing status and dependents.
  const char status = settleFilingStatus(lines, fields);
  const StatusFigures figures = statusFigures(status);
  countDependents(lines, fields);

  // Wages are the W-2 wages; withholding of W-2, W-2P and W-2G.
  gatherW2(lines, fields);
  gatherW2P(lines, fields);
  if (const int copies = copiesOf(forms::w2g::kFormNumber, s::w2gFederalWithheldCount))
    t.withholding += sumOf(s::w2gFederalWithheld, forms::w2g::kFormNumber, copies);
  lines.setAmount(f::line7, lines.amount(f::w2WagesYou) + lines.amount(f::w2WagesSpouse));

  // Schedule 1 writes lines 8a and 9.
  RunSupportingForm(forms::sch1A::kFormNumber);
  clearForm1040Income();

  // Taxable IRA distributions (10b) and pensions (11b) within their totals.
  limitTaxableParts(lines, fields);

  // Earned income: the W-2 wages of each person.
  Amount earnedYou = lines.computeAmount(f::earnedYou, lines.amount(f::w2WagesYou));
  const Amount earnedSpouse = lines.computeAmount(f::earnedSpouse, lines.amount(f::w2WagesSpouse));

  // IRA deductions (15a, 15b); nondeductible contributions.
  t.nondeductibleIra[kTaxpayer] = t.nondeductibleIra[kSpouse] = 0;
  if (present(forms::iraWs::kFormNumber))
    RunSupportingForm(forms::iraWs::kFormNumber);
  else
    limitIraDeductions(lines, fields, status);
  RunEachCopy(forms::f8606::kFormNumber);

  // Line 15c = 15a + 15b.
  lines.setAmount(f::line15c, lines.amount(f::line15a) + lines.amount(f::line15b));

  // Social security benefits: without the worksheet the taxable part is at
  // most one-half of the benefits.
  if (lines.amount(f::line13a) > 0 && !present(forms::ssWs::kFormNumber)) {
    forms::addRequiredCopy(forms::ssWs::kFormNumber);
    if (present(forms::ssWs::kFormNumber))
      FormLines(forms::ssWs::kFormNumber).setAmount(forms::ssWs::line1, lines.amount(f::line13a));
  }
  if (present(forms::ssWs::kFormNumber)) {
    RunSupportingForm(forms::ssWs::kFormNumber);
  } else {
    lines.setText(f::line13Note, "", kLine13NoteWidth);
    lines.setAmount(f::line13b, std::min(lines.amount(f::line13b), ApplyRate(lines.amount(f::line13a), kHalf)));
  }

  // Line 14 = 7 + 8a + 9 + 10b + 11b + 12 + 13b; line 16 = line 14 - line 15c.
  lines.setAmount(f::line14, lines.amount(f::line7) + lines.amount(f::line8a) + lines.amount(f::line9) +
                                 lines.amount(f::line10b) + lines.amount(f::line11b) + lines.amount(f::line12) +
                                 lines.amount(f::line13b));
  lines.setAmount(f::unearned, lines.amount(f::line14) - earnedYou - earnedSpouse);
  lines.setAmount(f::line16, lines.amount(f::line14) - lines.amount(f::line15c));

  // Schedule 2 (the child care credit and taxable benefits); the benefits
  // count as wages.
  RunSupportingForm(forms::sch2A::kFormNumber);
  const Amount benefits = lines.amount(f::taxableDcb);
  lines.setText(f::dcbNote, benefits > 0 ? "DCB" : "", kDcbNoteWidth);
  lines.setAmount(f::line7, lines.amount(f::line7) + benefits);
  lines.setAmount(f::line14, lines.amount(f::line14) + benefits);
  earnedYou += benefits;
  lines.setAmount(f::earnedYou, earnedYou);
  lines.setAmount(f::line16, lines.amount(f::line16) + benefits);
  const Amount agi = lines.amount(f::line16);

  // Earned income credit worksheet.
  const bool creditMayApply = status != '3' && agi < kEarnedIncomeCreditLimit && earnedYou + earnedSpouse > 0 &&
                              lines.mark(f::eicAnswer) != 'N';
  if (creditMayApply && lines.count(f::line6cLived) > 0 && !present(forms::eicWs::kFormNumber)) {
    forms::addRequiredCopy(forms::eicWs::kFormNumber);
  } else if (!creditMayApply && present(forms::eicWs::kFormNumber) && shownForm() != forms::eicWs::kFormNumber) {
    forms::deleteCopy(forms::nthCopy(forms::eicWs::kFormNumber, 1));
    forms::packCopies();
    lines.setAmount(f::line27c, 0);
  }
  RunSupportingForm(forms::eicWs::kFormNumber);

  // Line 18: the standard deduction; line 19 = line 16 - line 18.
  const Amount deduction = lines.computeAmount(f::line18, standardDeduction(lines, fields, figures, earnedYou));
  const Amount line19 = lines.computeAmount(f::line19, agi - deduction);

  // Exemptions: 6e × $2,150 on line 20; line 21 = line 19 - line 20.
  const bool dependent = lines.mark(f::canBeClaimed) == 'Y';
  lines.setMark(f::line6a, dependent ? ' ' : 'X');
  lines.setMark(f::line17b, dependent ? 'X' : ' ');
  if (status == '2') lines.setMark(f::line6b, 'X');
  const int16_t boxes = int16_t((lines.mark(f::line6a) == 'X') + (lines.mark(f::line6b) == 'X'));
  lines.setCount(f::line6ab, boxes);
  const int16_t exemptions =
      int16_t(boxes + lines.count(f::line6cLived) + lines.count(f::line6cApart) + lines.count(f::line6cOther));
  lines.setCount(f::line6e, exemptions);
  lines.setAmount(f::line20, exemptions * kExemptionAmount);
  const Amount taxable = lines.computeAmount(f::line21, std::max(line19 - lines.amount(f::line20), 0));

  // Line 22: the tax table, or Form 8615's tax when that is positive.
  const Amount tableTax = lines.computeAmount(f::taxTable, TaxOnIncome(taxable, kTableMethod));
  lines.setMark(f::line22Table, ' ');
  lines.setMark(f::line22F8615, ' ');
  RunSupportingForm(forms::f8615::kFormNumber);
  if (lines.amount(f::tax8615) > 0) {
    lines.setAmount(f::line22, lines.amount(f::tax8615));
    lines.setMark(f::line22F8615, 'X');
  } else {
    lines.setAmount(f::line22, tableTax);
    lines.setMark(f::line22Table, 'X');
  }

  // Credits of Schedules 2 and 3: line 23c = 23a + 23b; line 24 = line 22
  // - line 23c, not below 0; line 26 = line 24 + line 25.
  RunSupportingForm(forms::sch3A::kFormNumber);
  lines.setAmount(f::line23c, lines.amount(f::line23a) + lines.amount(f::line23b));
  lines.setAmount(f::line24, std::max(lines.amount(f::line22) - lines.amount(f::line23c), 0));
  lines.setAmount(f::line26, lines.amount(f::line24) + lines.amount(f::line25));

  // Payments: 27a withholding, 27b estimated payments, 27c earned income
  // credit; 27d their total.
  if (present(forms::w2::kFormNumber) || present(forms::w2p::kFormNumber) || present(forms::w2g::kFormNumber))
    lines.computeAmount(f::line27a, t.withholding);
  lines.setAmount(f::line27b, lines.amount(f::est1990) + lines.amount(f::estPay1) + lines.amount(f::estPay2) +
                                  lines.amount(f::estPay3) + lines.amount(f::estPay4));
  lines.setAmount(f::line27d, lines.amount(f::line27a) + lines.amount(f::line27b) + lines.amount(f::line27c));

  // Overpayment, refund, amount owed and the penalty.
  const bool penaltyForm = present(forms::f2210::kFormNumber);
  RunSupportingForm(forms::f2210::kFormNumber);
  settleBalance(lines, fields, penaltyForm);

  // The 1992 estimated tax worksheet, then the information sheet.
  RunSupportingForm(forms::estTax::kFormNumber);
  RunSupportingForm(forms::f8453::kFormNumber);

  // The paid-preparer block from the program options.
  copyPreparerBlock(lines, k1040APreparer);
}

}  // namespace calc
