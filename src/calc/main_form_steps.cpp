#include "calc/main_form_steps.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "calc/main_form_totals.h"
#include "calc/per_copy_results.h"
#include "calc/recalculation.h"
#include "form_fields.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace f1040 = forms::f1040;
namespace f1040A = forms::f1040A;

constexpr int kMonthsWidth = 2;
constexpr int kLine7NoteWidth = 2;
constexpr int kPenaltyCodeWidth = 3;
constexpr int kDependentRows = 6;

constexpr Amount kSocialSecurityTaxCap = 331080;  // $3,310.80 withheld at most per W-2
constexpr Amount kMedicareTaxCap = 181250;        // $1,812.50
constexpr Amount kIraLimit = 200000;              // $2,000 per person
constexpr Amount kDependentMinimum = 55000;       // $550, standard deduction of a dependent

#define MAIN_FORM_FIELDS(F)                                                                                    \
  {F::filingStatus,                                                                                            \
   {F::dep1Code, F::dep2Code, F::dep3Code, F::dep4Code, F::dep5Code, F::dep6Code},                             \
   {F::dep1Name, F::dep2Name, F::dep3Name, F::dep4Name, F::dep5Name, F::dep6Name},                             \
   {F::dep1Under1, F::dep2Under1, F::dep3Under1, F::dep4Under1, F::dep5Under1, F::dep6Under1},                 \
   {F::dep1Ssn, F::dep2Ssn, F::dep3Ssn, F::dep4Ssn, F::dep5Ssn, F::dep6Ssn},                                   \
   {F::dep1Relation, F::dep2Relation, F::dep3Relation, F::dep4Relation, F::dep5Relation, F::dep6Relation},     \
   {F::dep1Months, F::dep2Months, F::dep3Months, F::dep4Months, F::dep5Months, F::dep6Months},                 \
   F::line6cLived,                                                                                             \
   F::line6cApart,                                                                                             \
   F::line6cOther,                                                                                             \
   F::w2WagesYou,                                                                                              \
   F::w2WagesSpouse,                                                                                           \
   F::line7Note,

}  // namespace

const MainFormFields k1040Fields = MAIN_FORM_FIELDS(f1040) f1040::line52,
    f1040::line17a, f1040::line17b, f1040::line54Box,
    f1040::line16a, f1040::line16b,
    f1040::line24a, f1040::line24b,
    f1040::canBeClaimed, f1040::line33aYou65, f1040::line33aYouBlind, f1040::line33aSpouse65,
    f1040::line33aSpouseBlind, f1040::line33a, f1040::line33c,
    f1040::line53, f1040::line60, f1040::line61, f1040::line62, f1040::line63, f1040::line64, f1040::line65,
    f1040::line65Code};

const MainFormFields k1040AFields = MAIN_FORM_FIELDS(f1040A) f1040A::line25,
    f1040A::line11a, f1040A::line11b, f1040A::line27aBox,
    f1040A::line10a, f1040A::line10b,
    f1040A::line15a, f1040A::line15b,
    f1040A::canBeClaimed, f1040A::line17aYou65, f1040A::line17aYouBlind, f1040A::line17aSpouse65,
    f1040A::line17aSpouseBlind, f1040A::line17a, f1040A::line17c,
    f1040A::line26, f1040A::line27d, f1040A::line28, f1040A::line29, f1040A::line30, f1040A::line31,
    f1040A::penalty, f1040A::penaltyCode};

#undef MAIN_FORM_FIELDS

StatusFigures statusFigures(char filingStatus) {
  switch (filingStatus) {
    case '2':
    case '5': return {570000, 15000000, 65000};
    case '3': return {285000, 7500000, 65000};
    case '4': return {500000, 12500000, 85000};
    default: return {340000, 10000000, 85000};
  }
}

char settleFilingStatus(FormLines& lines, const MainFormFields& f) {
  if (lines.mark(f.filingStatus) == ' ') lines.setMark(f.filingStatus, '1');
  return lines.mark(f.filingStatus);
}

void countDependents(FormLines& lines, const MainFormFields& f) {
  lines.setCount(f.lived, 0);
  lines.setCount(f.apart, 0);
  lines.setCount(f.other, 0);
  if (present(forms::depends::kFormNumber)) {
    RunSupportingForm(forms::depends::kFormNumber);
    return;
  }
  int counts[3] = {};
  for (int row = 0; row < kDependentRows; ++row) {
    char months[kMonthsWidth + 1] = {};
    std::memcpy(months, lines.text(f.dependentMonths[row], kMonthsWidth).data(), kMonthsWidth);
    RightJustify(months, kMonthsWidth);
    if (months[0] == ' ' && months[1] != ' ') months[0] = '0';
    lines.setText(f.dependentMonths[row], std::string_view(months, kMonthsWidth), kMonthsWidth);
    const char code = lines.mark(f.dependentCode[row]);
    if (code >= '1' && code <= '3') ++counts[code - '1'];
  }
  lines.setCount(f.lived, int16_t(counts[0]));
  lines.setCount(f.apart, int16_t(counts[1]));
  lines.setCount(f.other, int16_t(counts[2]));
}

void gatherW2(FormLines& lines, const MainFormFields& f) {
  MainFormTotals& t = mainFormTotals();
  lines.setText(f.line7Note, "", kLine7NoteWidth);
  const int copies = copiesOf(forms::w2::kFormNumber, summary::w2WagesCount);
  if (copies == 0) return;
  Amount wages[2] = {};
  Amount advanceEic = 0;
  for (int k = 1; k <= copies; ++k) {
    if (copyMark(summary::w2Fringe, k) == 'Y') lines.setText(f.line7Note, "FB", kLine7NoteWidth);
    const int person = personOf(copyMark(summary::w2Owner, k));
    wages[person] += copyAmount(summary::w2Wages, k);
    t.socialSecurityTax[person] += std::min(copyAmount(summary::w2SsTax, k), kSocialSecurityTaxCap);
    t.medicareTax[person] += std::min(copyAmount(summary::w2MedicareTax, k), kMedicareTaxCap);
    t.dependentCare += copyAmount(summary::w2DepCare, k);
    t.withholding += copyAmount(summary::w2FederalWithheld, k);
    advanceEic += copyAmount(summary::w2AdvanceEic, k);
  }
  lines.setAmount(f.w2WagesYou, wages[kTaxpayer]);
  lines.setAmount(f.w2WagesSpouse, wages[kSpouse]);
  lines.setAmount(f.advanceEic, advanceEic);
}

void gatherW2P(FormLines& lines, const MainFormFields& f) {
  const int copies = copiesOf(forms::w2p::kFormNumber, summary::w2pGrossCount);
  if (copies == 0) return;
  Amount gross = 0, taxable = 0;
  for (int k = 1; k <= copies; ++k) {
    gross += copyAmount(summary::w2pGross, k);
    taxable += copyAmount(summary::w2pTaxable, k);
    const Amount withheld = copyAmount(summary::w2pFederalWithheld, k);
    if (withheld > 0) lines.setMark(f.w2pMark, 'X');
    mainFormTotals().withholding += withheld;
  }
  lines.setAmount(f.pensionsTotal, gross);
  lines.computeAmount(f.pensionsTaxable, taxable);
}

namespace {
// A taxable part never goes beyond its total, on the side of its sign.
Amount limitedBy(Amount part, Amount total) { return total >= 0 ? std::min(part, total) : std::max(part, total); }
}  // namespace

void limitTaxableParts(FormLines& lines, const MainFormFields& f) {
  lines.setAmount(f.iraTaxable, limitedBy(lines.amount(f.iraTaxable), lines.amount(f.iraTotal)));
  lines.setAmount(f.pensionsTaxable, limitedBy(lines.amount(f.pensionsTaxable), lines.amount(f.pensionsTotal)));
}

void limitIraDeductions(FormLines& lines, const MainFormFields& f, char filingStatus) {
  lines.computeAmount(f.iraYou, std::min(lines.amount(f.iraYou), kIraLimit));
  lines.computeAmount(f.iraSpouse, filingStatus == '2' ? std::min(lines.amount(f.iraSpouse), kIraLimit) : 0);
}

Amount standardDeduction(FormLines& lines, const MainFormFields& f, const StatusFigures& figures,
                         Amount earnedIncomeYou) {
  int boxes = 0;
  for (int box : {f.box65You, f.boxBlindYou, f.box65Spouse, f.boxBlindSpouse})
    if (lines.mark(box) == 'X') ++boxes;
  lines.setCount(f.boxCount, int16_t(boxes));

  Amount deduction = figures.standardDeduction;
  if (lines.mark(f.canBeClaimed) == 'Y')
    deduction = std::max(std::min(deduction, earnedIncomeYou), kDependentMinimum);
  deduction += boxes * figures.additionalPerBox;
  if (lines.mark(f.spouseItemizes) == 'X') deduction = 0;
  return deduction;
}

Amount excessSocialSecurity() {
  const MainFormTotals& t = mainFormTotals();
  Amount excess = 0;
  for (int person : {kTaxpayer, kSpouse}) {
    excess += std::max(t.socialSecurityTax[person] - kSocialSecurityTaxCap, 0);
    excess += std::max(t.medicareTax[person] - kMedicareTaxCap, 0);
  }
  return RoundToDollars(excess);
}

void settleBalance(FormLines& lines, const MainFormFields& f, bool penaltyFormPresent) {
  const Amount tax = lines.amount(f.totalTax);
  const Amount payments = lines.amount(f.totalPayments);
  const Amount overpaid = std::max(payments - tax, 0);
  lines.setAmount(f.overpaid, overpaid);
  const Amount applied = std::min(lines.amount(f.applied), overpaid);
  lines.setAmount(f.applied, applied);
  Amount refund = overpaid - applied;
  Amount owed = std::max(tax - payments, 0);

  if (!penaltyFormPresent) lines.setText(f.penaltyCode, "", kPenaltyCodeWidth);
  const Amount penalty = lines.amount(f.penalty);
  if (penalty != 0) {
    if (refund > 0 && penalty > refund) {
      owed = penalty - refund;
      refund = 0;
    } else if (refund > 0) {
      refund -= penalty;
    } else {
      owed += penalty;
    }
  }
  lines.setAmount(f.refund, refund);
  lines.setAmount(f.owed, owed);
}

}  // namespace calc
