/*
 * Carries out the calculation steps common to the two main forms, written once as templates over
 * the form number. A table of field handles for each form tells the steps which lines to touch.
 * Results pass between steps through the lines on the form, through arguments and return values,
 * and through the shared totals, to which the wage and pension steps add. Order therefore matters:
 * the gathering steps must come before those that limit the gathered lines or work out the excess
 * withholding.
 */
#include "calc/main_form_steps.h"

#include <algorithm>
#include <string>

#include "calc/figures_1991.h"
#include "calc/main_form_totals.h"
#include "calc/per_copy_results.h"
#include "calc/recalculation.h"
#include "fields/depends.h"
#include "fields/eicWs.h"
#include "fields/w2.h"
#include "fields/w2p.h"
#include "forms/add_copies.h"
#include "forms/copies.h"
#include "forms/delete_forms.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace f1040 = forms::f1040;
namespace f1040A = forms::f1040A;
namespace fig = figures;

// The lines both forms name alike.
#define DEPENDENT_ROW(F, n) \
  { F::dep##n##Code, F::dep##n##Name, F::dep##n##Under1, F::dep##n##Ssn, F::dep##n##Relation, F::dep##n##Months }
// Entries are matched by position to the members of MainFormFields, from filingStatus through
// line7Note; each table goes on from advanceEic. Handles of the same kind in the wrong order would
// still compile.
#define MAIN_FORM_FIELDS(F)                                                                                      \
  F::filingStatus,                                                                                               \
      {DEPENDENT_ROW(F, 1), DEPENDENT_ROW(F, 2), DEPENDENT_ROW(F, 3),                                            \
       DEPENDENT_ROW(F, 4), DEPENDENT_ROW(F, 5), DEPENDENT_ROW(F, 6)},                                           \
      F::line6cLived, F::line6cApart, F::line6cOther, F::w2WagesYou, F::w2WagesSpouse, F::line7Note

}  // namespace

const MainFormFields<f1040::kFormNumber> k1040Fields{
    MAIN_FORM_FIELDS(f1040),
    f1040::line52,
    f1040::line17a, f1040::line17b, f1040::line54Box,
    f1040::line16a, f1040::line16b,
    f1040::line24a, f1040::line24b,
    f1040::canBeClaimed, f1040::line33aYou65, f1040::line33aYouBlind, f1040::line33aSpouse65,
    f1040::line33aSpouseBlind, f1040::line33a, f1040::line33c,
    f1040::line53, f1040::line60, f1040::line61, f1040::line62, f1040::line63, f1040::line64, f1040::line65,
    f1040::line65Code,
    f1040::line40, f1040::line41, f1040::line42,
    f1040::taxableDcb, f1040::dcbNote, f1040::line7, f1040::line23, f1040::earnedYou, f1040::line31,
    f1040::eicAnswer, f1040::line56};

const MainFormFields<f1040A::kFormNumber> k1040AFields{
    MAIN_FORM_FIELDS(f1040A),
    f1040A::line25,
    f1040A::line11a, f1040A::line11b, f1040A::line27aBox,
    f1040A::line10a, f1040A::line10b,
    f1040A::line15a, f1040A::line15b,
    f1040A::canBeClaimed, f1040A::line17aYou65, f1040A::line17aYouBlind, f1040A::line17aSpouse65,
    f1040A::line17aSpouseBlind, f1040A::line17a, f1040A::line17c,
    f1040A::line26, f1040A::line27d, f1040A::line28, f1040A::line29, f1040A::line30, f1040A::line31,
    f1040A::penalty, f1040A::penaltyCode,
    f1040A::line22, f1040A::line23a, f1040A::line23b,
    f1040A::taxableDcb, f1040A::dcbNote, f1040A::line7, f1040A::line14, f1040A::earnedYou, f1040A::line16,
    f1040A::eicAnswer, f1040A::line27c};

#undef MAIN_FORM_FIELDS
#undef DEPENDENT_ROW

// A blank or unknown mark gets the single figures; '2' and '5' share the joint ones.
StatusFigures statusFigures(char filingStatus) {
  switch (filingStatus) {
    case '2':
    case '5': return {fig::kStandardJoint, fig::kPhaseOutThresholdJoint, fig::kAdditionalMarried};
    case '3': return {fig::kStandardSeparate, fig::kPhaseOutThresholdSeparate, fig::kAdditionalMarried};
    case '4': return {fig::kStandardHead, fig::kPhaseOutThresholdHead, fig::kAdditionalUnmarried};
    default: return {fig::kStandardSingle, fig::kPhaseOutThresholdSingle, fig::kAdditionalUnmarried};
  }
}

template <int Form>
char MainFormSteps<Form>::settleFilingStatus() const {
  forms::FormValues<Form> form;
  if (form.mark(f_.filingStatus) == ' ') form.setMark(f_.filingStatus, '1');
  return form.mark(f_.filingStatus);
}

template <int Form>
void MainFormSteps<Form>::countDependents() const {
  forms::FormValues<Form> form;
  // Cleared first, so that an attached statement does not start from counts an earlier run left
  // here. With a statement, the six rows are neither reformatted nor counted.
  form.computeCount(f_.lived, 0);
  form.computeCount(f_.apart, 0);
  form.computeCount(f_.other, 0);
  if (present(forms::depends::kFormNumber)) {
    RunSupportingForm(forms::depends::kFormNumber);
    return;
  }
  int counts[3] = {};
  for (const DependentRow<Form>& row : f_.dependents) {
    // The months right-aligned, a single digit with a leading zero.
    std::string months(form.text(row.months));
    RightJustify(months.data(), int(months.size()));
    // In a field two wide, a 7 is first moved right and then becomes "07"; "12" has no leading
    // blank and stays, and an empty entry stays blank.
    if (const size_t digits = months.find_first_not_of(' '); digits != std::string::npos)
      months.replace(0, digits, digits, '0');
    form.setText(row.months, months);
    const char code = form.mark(row.code);
    if (code >= '1' && code <= '3') ++counts[code - '1'];
  }
  form.computeCount(f_.lived, int16_t(counts[0]));
  form.computeCount(f_.apart, int16_t(counts[1]));
  form.computeCount(f_.other, int16_t(counts[2]));
}

template <int Form>
void MainFormSteps<Form>::gatherW2() const {
  forms::FormValues<Form> form;
  MainFormTotals& t = mainFormTotals();
  // Cleared before the early return, so an old "FB" goes away even when no W-2 is left.
  form.setText(f_.line7Note, "");
  const int copies = copiesOf(forms::w2::kFormNumber, summary::w2WagesCount);
  if (copies == 0) return;
  Amount wages[2] = {};
  Amount advanceEic = 0;
  for (int k = 1; k <= copies; ++k) {
    if (copyMark(summary::w2Fringe, k) == 'Y') form.setText(f_.line7Note, "FB");
    const int person = personOf(copyMark(summary::w2Owner, k));
    wages[person] += copyAmount(summary::w2Wages, k);
    // The cap applies to each copy before adding, so too much withheld on a single W-2 does not
    // count as excess. With a cap of 5,000, copies of 5,300 and 400 add 5,000 and 400, and
    // excessSocialSecurity later finds 400 over.
    t.socialSecurityTax[person] += std::min(copyAmount(summary::w2SsTax, k), fig::kSocialSecurityTaxCap);
    t.medicareTax[person] += std::min(copyAmount(summary::w2MedicareTax, k), fig::kMedicareTaxCap);
    t.dependentCare += copyAmount(summary::w2DepCare, k);
    t.withholding += copyAmount(summary::w2FederalWithheld, k);
    advanceEic += copyAmount(summary::w2AdvanceEic, k);
  }
  form.setAmount(f_.w2WagesYou, wages[kTaxpayer]);
  form.setAmount(f_.w2WagesSpouse, wages[kSpouse]);
  form.setAmount(f_.advanceEic, advanceEic);
}

template <int Form>
void MainFormSteps<Form>::gatherW2P() const {
  forms::FormValues<Form> form;
  const int copies = copiesOf(forms::w2p::kFormNumber, summary::w2pGrossCount);
  if (copies == 0) return;
  Amount gross = 0, taxable = 0;
  for (int k = 1; k <= copies; ++k) {
    gross += copyAmount(summary::w2pGross, k);
    taxable += copyAmount(summary::w2pTaxable, k);
    const Amount withheld = copyAmount(summary::w2pFederalWithheld, k);
    if (withheld > 0) form.setMark(f_.w2pMark, 'X');
    // Added to what the W-2 copies withheld. The totals are not cleared here, so they must start
    // each run at zero.
    mainFormTotals().withholding += withheld;
  }
  form.setAmount(f_.pensionsTotal, gross);
  form.computeAmount(f_.pensionsTaxable, taxable);
}

namespace {
// A taxable part never goes beyond its total, on the side of its sign.
Amount limitedBy(Amount part, Amount total) { return total >= 0 ? std::min(part, total) : std::max(part, total); }
}  // namespace

template <int Form>
void MainFormSteps<Form>::limitTaxableParts() const {
  forms::FormValues<Form> form;
  // With a total of 1,000 a taxable part of 1,200 becomes 1,000; with a total of -500 a part of
  // -800 becomes -500.
  form.setAmount(f_.iraTaxable, limitedBy(form.amount(f_.iraTaxable), form.amount(f_.iraTotal)));
  form.computeAmount(f_.pensionsTaxable, limitedBy(form.amount(f_.pensionsTaxable), form.amount(f_.pensionsTotal)));
}

template <int Form>
Amount MainFormSteps<Form>::addTaxableBenefits(Amount earnedYou) const {
  forms::FormValues<Form> form;
  const Amount benefits = form.amount(f_.taxableBenefits);
  form.setText(f_.benefitsNote, benefits > 0 ? "DCB" : "");
  // The benefits are added to what the line already holds, so these lines must be freshly computed
  // without them beforehand; a second call on the same figures would count the benefits twice.
  form.computeAmount(f_.wages, form.amount(f_.wages) + benefits);
  form.computeAmount(f_.totalIncome, form.amount(f_.totalIncome) + benefits);
  form.computeAmount(f_.agi, form.amount(f_.agi) + benefits);
  return form.computeAmount(f_.earnedYou, earnedYou + benefits);
}

template <int Form>
void MainFormSteps<Form>::settleEarnedIncomeCredit(char filingStatus, Amount earnedYou, Amount earnedSpouse) const {
  forms::FormValues<Form> form;
  const bool creditMayApply = filingStatus != '3' && form.amount(f_.agi) < fig::kEarnedIncomeCreditLimit &&
                              earnedYou + earnedSpouse > 0 && form.mark(f_.eicAnswer) != 'N';
  const bool present = calc::present(forms::eicWs::kFormNumber);
  // A child count of zero only keeps the worksheet from being attached; it does not delete one
  // already there. Deletion needs the credit itself to be ruled out, and waits while the worksheet
  // is on screen.
  if (creditMayApply && form.count(f_.lived) > 0 && !present) {
    forms::addRequiredCopy(forms::eicWs::kFormNumber);
  } else if (!creditMayApply && present && shownForm() != forms::eicWs::kFormNumber) {
    forms::deleteCopy(forms::nthCopy(forms::eicWs::kFormNumber, 1));
    forms::packCopies();
    form.setAmount(f_.earnedIncomeCredit, 0);
  }
  RunSupportingForm(forms::eicWs::kFormNumber);
}

template <int Form>
void MainFormSteps<Form>::limitCreditsToTax() const {
  forms::FormValues<Form> form;
  // The lines come from their credit forms; only the user's own figure
  // typed over a line is left as it is.
  auto limit = [&](forms::AmountField<Form> line, Amount most) {
    const Amount value = std::min(form.amount(line), std::max(most, 0));
    if (!form.typedOver(line)) form.setAmount(line, value);
    return form.amount(line);
  };
  const Amount tax = form.amount(f_.taxBeforeCredits);
  // With a tax of 1,000, credits of 700 and 500 become 700 and 300. If the user typed 1,200 for
  // the first, it stays, the remainder is -200, and the floor in limit brings the second to 0.
  const Amount care = limit(f_.careCredit, tax);
  limit(f_.elderlyCredit, tax - care);
}

template <int Form>
void MainFormSteps<Form>::limitIraDeductions(char filingStatus) const {
  forms::FormValues<Form> form;
  form.computeAmount(f_.iraYou, std::min(form.amount(f_.iraYou), fig::kIraLimit));
  // Status '5' shares the joint figures in statusFigures but, like every status except '2', gets
  // no spouse's deduction here.
  form.computeAmount(f_.iraSpouse, filingStatus == '2' ? std::min(form.amount(f_.iraSpouse), fig::kIraLimit) : 0);
}

template <int Form>
Amount MainFormSteps<Form>::standardDeduction(const StatusFigures& figures, Amount earnedIncomeYou) const {
  forms::FormValues<Form> form;
  int boxes = 0;
  for (const forms::MarkField<Form> box : {f_.box65You, f_.boxBlindYou, f_.box65Spouse, f_.boxBlindSpouse})
    if (form.mark(box) == 'X') ++boxes;
  boxes = form.computeCount(f_.boxCount, int16_t(boxes));

  Amount deduction = figures.standardDeduction;
  // If the basic deduction were 3,000 and the minimum 500, own earnings of 1,200 would give 1,200
  // and earnings of 200 would give 500.
  if (form.mark(f_.canBeClaimed) == 'Y')
    deduction = std::max(std::min(deduction, earnedIncomeYou), fig::kDependentMinimum);
  // Added after the earnings limit, so the amounts for the boxes are not cut by it. The check for
  // an itemizing spouse comes last because it takes away these amounts too.
  deduction += boxes * figures.additionalPerBox;
  if (form.mark(f_.spouseItemizes) == 'X') deduction = 0;
  return deduction;
}

template <int Form>
void MainFormSteps<Form>::settleBalance(bool penaltyFormPresent) const {
  forms::FormValues<Form> form;
  const Amount tax = form.amount(f_.totalTax);
  const Amount payments = form.amount(f_.totalPayments);
  const Amount overpaid = form.computeAmount(f_.overpaid, std::max(payments - tax, 0));
  // The amount applied cannot exceed the overpayment, which keeps the refund from going negative.
  const Amount applied = std::min(form.amount(f_.applied), overpaid);
  form.setAmount(f_.applied, applied);
  Amount refund = overpaid - applied;
  Amount owed = std::max(tax - payments, 0);

  if (!penaltyFormPresent) form.setText(f_.penaltyCode, "");
  const Amount penalty = form.amount(f_.penalty);
  if (penalty != 0) {
    // The penalty uses up the refund first. With a refund of 300, a penalty of 100 leaves 200, and
    // one of 450 leaves no refund and 150 owed. With no refund, even because the whole overpayment
    // was applied, the full penalty is added to the amount owed.
    if (refund > 0 && penalty > refund) {
      owed = penalty - refund;
      refund = 0;
    } else if (refund > 0) {
      refund -= penalty;
    } else {
      owed += penalty;
    }
  }
  form.computeAmount(f_.refund, refund);
  form.setAmount(f_.owed, owed);
}

template class MainFormSteps<f1040::kFormNumber>;
template class MainFormSteps<f1040A::kFormNumber>;

// Relies on gatherW2 having filled the totals. Each person and each tax is held against its own
// cap, so one spouse's unused room does not offset the other's excess: with a cap of 5,000, sums
// of 5,600 and 3,000 give 600. Rounding comes once, after adding.
Amount excessSocialSecurity() {
  const MainFormTotals& t = mainFormTotals();
  Amount excess = 0;
  for (int person : {kTaxpayer, kSpouse}) {
    excess += std::max(t.socialSecurityTax[person] - fig::kSocialSecurityTaxCap, 0);
    excess += std::max(t.medicareTax[person] - fig::kMedicareTaxCap, 0);
  }
  return RoundToDollars(excess);
}

}  // namespace calc
