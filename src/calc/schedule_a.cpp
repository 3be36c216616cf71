// Schedule A: the itemized deductions of Form 1040, with the routines of
// Forms 4952 and 3903 run inline, the per-copy results of Forms 8283, 2106
// and of the depreciation attached to it, and the overall limitation of the
// itemized deductions worksheet.
#include <algorithm>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "calc/recalculation.h"
#include "fields/f1040.h"
#include "fields/f2106.h"
#include "fields/f3903.h"
#include "fields/f4562.h"
#include "fields/f4684.h"
#include "fields/f4952.h"
#include "fields/f8283.h"
#include "fields/itemWs.h"
#include "fields/schA.h"
#include "fields/w2.h"
#include "fields/w2g.h"
#include "fields/w2p.h"
#include "forms/add_copies.h"
#include "forms/copies.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace a = forms::schA;
namespace f = forms::f1040;
namespace s = summary;
namespace fig = figures;

Amount notBelowZero(Amount value) { return std::max<Amount>(value, 0); }

// After a supporting routine ran inline, Schedule A is current again.
void reselect() {
  // Copy 1 is made current before its value block is swapped in. Callers go on using the sched
  // object they already hold, so this has to run before the next line is read or stored.
  makeCopyCurrent(forms::nthCopy(a::kFormNumber, 1));
  forms::swapValueBlock(a::kFormNumber);
}

const uint8_t* results(int entry) { return forms::model().summaryArea + entry; }
// Entry 0 of the copy table is taken as the main form: its sequence is paired with Form 1040's
// number to pick the copies attached to it.
int mainSequence() { return forms::model().copies[0].sequence; }

// Adds up the copies from 1 on without looking at what they are attached to, unlike
// SumAttachedResults, which is given a parent form and sequence.
Amount sumOf(int form, int entry, int arrayCount) {
  Amount total = 0;
  for (int k = 1, n = copiesOf(form, arrayCount); k <= n; ++k) total += copyAmount(entry, k);
  return total;
}

Amount Medical(a::Values& sched, Amount agi) {
  if (sched.amount(a::line1) <= 0) {
    for (auto line : {a::line2, a::line3, a::line4}) sched.computeAmount(line, 0);
    return 0;
  }
  // A negative income counts as 0; otherwise the floor would be negative and subtracting it would
  // raise the deduction above the expenses. If the floor comes to 3,000, expenses of 4,000 leave
  // 1,000 and expenses of 2,500 leave 0.
  const Amount agiCopy = sched.computeAmount(a::line2, notBelowZero(agi));
  const Amount floor = sched.computeAmount(a::line3, ApplyRate(agiCopy, fig::kMedicalFloor));
  return sched.computeAmount(a::line4, notBelowZero(sched.amount(a::line1) - floor));
}

Amount Taxes(a::Values& sched) {
  if (present(forms::w2::kFormNumber) || present(forms::w2p::kFormNumber) || present(forms::w2g::kFormNumber)) {
    sched.computeAmount(a::line5, sumOf(forms::w2::kFormNumber, s::w2StateLocal, s::w2StateLocalCount) +
                                      sumOf(forms::w2p::kFormNumber, s::w2pStateWithheld, s::w2pStateWithheldCount) +
                                      SumAttachedResults(forms::w2g::kFormNumber, f::kFormNumber, mainSequence(),
                                                         results(s::w2gStateWithheld)));
  }
  if (sched.link(a::line7) != 0) sched.setText(a::line7Desc, "See Statement");
  const Amount subtotal =
      sched.computeAmount(a::taxSubtotal, sched.amount(a::line5) + sched.amount(a::line6) + sched.amount(a::line7));
  return sched.computeAmount(a::line8, subtotal + sched.amount(a::line5b) + sched.amount(a::line5c));
}

Amount Interest(a::Values& sched) {
  if (present(forms::f4952::kFormNumber)) {
    RunSupportingForm(forms::f4952::kFormNumber);
    reselect();
    sched.setAmount(a::line11, copyAmount(s::f4952Deductible, 1));
  }
  return sched.computeAmount(a::line12, sched.amount(a::line9a) + sched.amount(a::line9b) +
                                            sched.amount(a::line10) + sched.amount(a::line11));
}

Amount Gifts(a::Values& sched) {
  if (present(forms::f8283::kFormNumber))
    sched.setAmount(a::line14, sumOf(forms::f8283::kFormNumber, s::f8283Result, s::f8283ResultCount));
  const Amount otherThanCash = sched.computeAmount(a::line14Total, sched.amount(a::line14) + sched.amount(a::line14b));
  return sched.computeAmount(a::line16, otherThanCash + sched.amount(a::line15) + sched.amount(a::line13));
}

Amount EmployeeExpenses(a::Values& sched) {
  // Cleared first, so that the amount of a Form 2106 that has since been removed does not stay in
  // the total.
  sched.computeAmount(a::line19, 0);
  if (present(forms::f2106::kFormNumber)) {
    sched.computeAmount(a::line19, SumAttachedResults(forms::f2106::kFormNumber, f::kFormNumber, mainSequence(),
                                                      results(s::f2106Allowable)));
    // Expenses that need no Form 2106 (union dues, say) stay on line 19b beside it.
    sched.setText(a::line19Note, "See Form 2106");
  } else {
    // No note is left behind by a form or list that is gone.
    sched.setText(a::line19Note, sched.link(a::line19b) != 0 ? "See Statement" : "");
  }
  return sched.computeAmount(a::line19Total, sched.amount(a::line19) + sched.amount(a::line19b));
}

Amount OtherExpenses(a::Values& sched) {
  if (sched.link(a::line20a) != 0) {
    // The first amount holds the statement's total.
    sched.setText(a::line20Desc1, "See Statement");
    sched.setText(a::line20Desc2, "");
    sched.setAmount(a::line20b, 0);
  }
  // The parent of a Form 4562 is known by form number and sequence together. The sequence alone is
  // not enough, as a copy attached to another form could carry the same number.
  const int sequence = forms::model().copies[forms::nthCopy(a::kFormNumber, 1)].sequence;
  const Amount depreciation =
      SumAttachedResults(forms::f4562::kFormNumber, a::kFormNumber, sequence, results(s::f4562Total));
  // An attached Form 4562 decides the line even when its total is 0.
  bool attached = false;
  for (int j = 1, n = copiesOf(forms::f4562::kFormNumber); j <= n; ++j) {
    const common::FormCopy& c = forms::model().copies[forms::nthCopy(forms::f4562::kFormNumber, j)];
    attached |= c.parentForm == a::kFormNumber && c.parentSequence == sequence;
  }
  if (attached) sched.setAmount(a::line20c, depreciation);
  sched.setText(a::line20Note, attached ? "See Form 4562" : "");
  return sched.computeAmount(a::line20Total,
                             sched.amount(a::line20a) + sched.amount(a::line20b) + sched.amount(a::line20c));
}

Amount AfterTwoPercentFloor(a::Values& sched, Amount employee, Amount other, Amount agi) {
  const Amount total = sched.computeAmount(a::line21, employee + other);
  if (total <= 0) {
    sched.computeAmount(a::line22, 0);
    sched.computeAmount(a::line23, 0);
  } else {
    const Amount agiCopy = sched.computeAmount(a::line22, notBelowZero(agi));
    sched.computeAmount(a::line23, ApplyRate(agiCopy, fig::kMiscellaneousFloor));
  }
  return sched.computeAmount(a::line24, notBelowZero(total - sched.amount(a::line23)));
}

}  // namespace

void ScheduleA(int) {
  forms::swapValueBlock(a::kFormNumber);
  a::Values sched;
  f::Values main;
  const Amount agi = main.amount(f::line31);

  const Amount medical = Medical(sched, agi);
  const Amount taxes = Taxes(sched);
  const Amount interest = Interest(sched);
  const Amount gifts = Gifts(sched);
  if (present(forms::f4684::kFormNumber)) sched.computeAmount(a::line17, copyAmount(s::f4684SchA, 1));
  if (present(forms::f3903::kFormNumber)) {
    RunSupportingForm(forms::f3903::kFormNumber);
    reselect();
    sched.setAmount(a::line18, copyAmount(s::f3903Deduction, 1));
  }
  const Amount employee = EmployeeExpenses(sched);
  const Amount other = OtherExpenses(sched);
  const Amount afterFloor = AfterTwoPercentFloor(sched, employee, other, agi);
  if (sched.link(a::line25) != 0) sched.setText(a::line25Desc, "See Statement");

  // Line 26 is Form 1040's itemized deductions; the worksheet attached
  // there limits it, a figure the user typed over it stays.
  const Amount total = medical + gifts + taxes + interest + afterFloor + sched.amount(a::line25) +
                       sched.amount(a::line18) + sched.amount(a::line17);
  if (!sched.typedOver(a::line26)) sched.setAmount(a::line26, total);
  setCopyAmount(s::schATotalBeforeLimit, 1, total);
  setCopyAmount(s::schANotLimited, 1,
                medical + sched.amount(a::line11) + sched.amount(a::line17) + sched.amount(a::line25b));

  // The overall limitation above the threshold.
  if (agi > ItemizedLimitThreshold(main.mark(f::filingStatus))) {
    // Income exactly at the threshold does not get here. A missing worksheet is added before its
    // routine runs; nothing in this routine removes it when income later drops.
    if (!present(forms::itemWs::kFormNumber)) forms::addRequiredCopy(forms::itemWs::kFormNumber);
    RunSupportingForm(forms::itemWs::kFormNumber);
    reselect();
  }
}

}  // namespace calc
