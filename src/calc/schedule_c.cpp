// Schedule C: the profit of one business, with the depreciation of the Form
// 4562 copies and the home-office expenses of the Form 8829 attached to it;
// its tentative profit, net profit and owner code are kept per copy.
#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "calc/recalculation.h"
#include "calc/statement_rows.h"
#include "fields/f4562.h"
#include "fields/f8829.h"
#include "fields/schC.h"
#include "forms/copies.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace c = forms::schC;
namespace s = summary;


const uint8_t* results(int entry) { return forms::model().summaryArea + entry; }

// Whether any copy of `form` is attached to Schedule C copy k.
bool attachedTo(int form, int k) {
  const forms::Model& m = forms::model();
  for (int j = 1, n = m.catalog[form].copiesInUse; j <= n; ++j) {
    const common::FormCopy& copy = m.copies[forms::nthCopy(form, j)];
    if (copy.parentForm == c::kFormNumber && copy.parentSequence == k) return true;
  }
  return false;
}

// Part III.
Amount CostOfGoodsSold(c::Values& sched) {
  const Amount line38 = sched.computeAmount(c::line38, sched.amount(c::line33) + sched.amount(c::line34) +
                                                           sched.amount(c::line35) + sched.amount(c::line36) +
                                                           sched.amount(c::line37));
  const Amount line40 = sched.computeAmount(c::line40, line38 - sched.amount(c::line39));
  return sched.computeAmount(c::line4, line40);
}

// Part I: line 7.
Amount GrossIncome(c::Values& sched) {
  const Amount line3 = sched.computeAmount(c::line3, sched.amount(c::line1) - sched.amount(c::line2));
  const Amount line4 = CostOfGoodsSold(sched);
  const Amount line5 = sched.computeAmount(c::line5, line3 - line4);
  return sched.computeAmount(c::line7, line5 + sched.amount(c::line6));
}

constexpr ExpenseRow<c::kFormNumber> kOtherExpenses[] = {
    {c::otherDesc1, c::other1}, {c::otherDesc2, c::other2}, {c::otherDesc3, c::other3},
    {c::otherDesc4, c::other4}, {c::otherDesc5, c::other5}, {c::otherDesc6, c::other6},
};
static_assert(c::otherDesc1.width >= int(kSeeStatement.size()), "the statement marker fits its slot");

// Part V: line 27.
Amount OtherExpenses(c::Values& sched) {
  return sched.computeAmount(c::line27, ExpenseRowsTotal(sched, kOtherExpenses));
}

// Line 13: the attached Form 4562 copies, whatever the line held.
Amount Depreciation(c::Values& sched, int k) {
  const Amount total = SumAttachedResults(forms::f4562::kFormNumber, c::kFormNumber, k, results(s::f4562Total));
  if (attachedTo(forms::f4562::kFormNumber, k)) {
    sched.setAmount(c::line13, total);
    return total;
  }
  return sched.computeAmount(c::line13, total);
}

// Part II: line 28.
Amount TotalExpenses(c::Values& sched, int k) {
  const Amount line13 = Depreciation(sched, k);
  const Amount line24c = sched.computeAmount(c::line24c, ApplyRate(sched.amount(c::line24b), figures::kMealsReduction));
  const Amount line24d = sched.computeAmount(c::line24d, sched.amount(c::line24b) - line24c);
  const Amount line27 = OtherExpenses(sched);
  Amount total = line13 + line24d + line27;
  for (const auto line : {c::line8, c::line9, c::line10, c::line11, c::line12, c::line14, c::line15, c::line16a,
                          c::line16b, c::line17, c::line18, c::line19, c::line20a, c::line20b, c::line21, c::line22,
                          c::line23, c::line24a, c::line25, c::line26})
    total += sched.amount(line);
  return sched.computeAmount(c::line28, total);
}

// Runs the routine of each Form 8829 attached to copy k, which reads the
// stored tentative profit; copy k is current again afterwards.
void RunHomeOfficeForms(int k) {
  const FormRoutine routine = routineOf(forms::f8829::kFormNumber);
  if (!routine) return;
  const forms::Model& m = forms::model();
  for (int j = 1, n = m.catalog[forms::f8829::kFormNumber].copiesInUse; j <= n; ++j) {
    const int copy = forms::nthCopy(forms::f8829::kFormNumber, j);
    if (m.copies[copy].parentForm != c::kFormNumber || m.copies[copy].parentSequence != k) continue;
    makeCopyCurrent(copy);
    routine(j);
  }
  makeCopyCurrent(forms::nthCopy(c::kFormNumber, k));
  forms::swapValueBlock(c::kFormNumber);
}

// Line 30: the allowable expenses of the Form 8829 attached to this copy.
Amount HomeOffice(c::Values& sched, int k) {
  if (attachedTo(forms::f8829::kFormNumber, k)) RunHomeOfficeForms(k);
  const Amount allowable = SumAttachedResults(forms::f8829::kFormNumber, c::kFormNumber, k, results(s::f8829Line35));
  if (attachedTo(forms::f8829::kFormNumber, k)) {
    sched.setAmount(c::line30, allowable);
    return allowable;
  }
  return sched.computeAmount(c::line30, 0);
}

// The SE code when one is entered, else the owner's: a spouse's business is
// '2', any other the taxpayer's.
char OwnerCode(const c::Values& sched) {
  const char code = sched.mark(c::seCode);
  if (code >= '1' && code <= '4') return code;
  return sched.mark(c::owner) == '2' ? '2' : '1';
}

}  // namespace

void ScheduleC(int k) {
  // A copy beyond the result arrays would write into the next array.
  if (k < 1 || k > s::schCNetProfitCount) return;
  forms::swapValueBlock(c::kFormNumber);
  c::Values sched;
  const Amount line7 = GrossIncome(sched);
  const Amount line28 = TotalExpenses(sched, k);
  const Amount line29 = sched.computeAmount(c::line29, line7 - line28);
  // Form 8829 reads the tentative profit before it yields line 30.
  setCopyAmount(s::schCTentativeProfit, k, line29);
  const Amount line30 = HomeOffice(sched, k);
  const Amount line31 = sched.computeAmount(c::line31, line29 - line30);
  setCopyAmount(s::schCNetProfit, k, line31);
  setCopyMark(s::schCOwner, k, OwnerCode(sched));
}

}  // namespace calc
