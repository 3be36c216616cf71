// Form 4835: farm rental income and expenses; its net result is kept for
// the Schedule E summary page.
#include "calc/form_routines.h"
#include "calc/statement_rows.h"
#include "fields/f4562.h"
#include "fields/f4835.h"
#include "forms/copies.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace r = forms::f4835;
namespace s = summary;

constexpr std::string_view kSeeForm4562 = "See Form 4562";

constexpr ExpenseRow<r::kFormNumber> kOtherExpenses[] = {
    {r::otherDesc1, r::otherAmt1}, {r::otherDesc2, r::otherAmt2}, {r::otherDesc3, r::otherAmt3},
    {r::otherDesc4, r::otherAmt4}, {r::otherDesc5, r::otherAmt5},
};
static_assert(r::otherDesc1.width >= int(kSeeStatement.size()), "the statement marker fits its slot");

// Attached forms name their parent by form number and sequence, so the sequence of this form's
// first copy is the key for finding its Form 4562 copies.
int sequenceOfFirstCopy() { return forms::model().copies[forms::nthCopy(r::kFormNumber, 1)].sequence; }

bool depreciationAttached(int sequence) {
  const forms::Model& m = forms::model();
  for (int j = 1, n = m.catalog[forms::f4562::kFormNumber].copiesInUse; j <= n; ++j) {
    const common::FormCopy& copy = m.copies[forms::nthCopy(forms::f4562::kFormNumber, j)];
    if (copy.parentForm == r::kFormNumber && copy.parentSequence == sequence) return true;
  }
  return false;
}

// Part I: line 7.
Amount GrossIncome(r::Values& form) {
  const Amount line2b = LimitTo(form, r::line2b, r::line2a);
  const Amount line3b = LimitTo(form, r::line3b, r::line3a);
  const Amount line4c = LimitTo(form, r::line4c, r::line4b);
  const Amount line5b = LimitTo(form, r::line5b, r::line5a);
  return form.computeAmount(r::line7, form.amount(r::line1) + line2b + line3b + form.amount(r::line4a) + line4c +
                                          line5b + form.amount(r::line5d) + form.amount(r::line6));
}

// Line 12: the attached Form 4562 copies, whatever the line held.
Amount Depreciation(r::Values& form) {
  const int sequence = sequenceOfFirstCopy();
  const Amount total = SumAttachedResults(forms::f4562::kFormNumber, r::kFormNumber, sequence,
                                          forms::model().summaryArea + s::f4562Total);
  if (depreciationAttached(sequence)) {
    form.setAmount(r::line12, total);
    form.setText(r::line12Note, kSeeForm4562);
    return total;
  }
  form.setText(r::line12Note, "");
  return form.computeAmount(r::line12, total);
}

// Part II: line 32, with the other expenses of line 31.
Amount TotalExpenses(r::Values& form) {
  Amount total = Depreciation(form) + ExpenseRowsTotal(form, kOtherExpenses);
  for (const auto line : {r::line8, r::line9, r::line10, r::line11, r::line13, r::line14, r::line15, r::line16,
                          r::line17, r::line18, r::line19a, r::line19b, r::line20, r::line21, r::line22a, r::line22b,
                          r::line23, r::line24, r::line25, r::line26, r::line27, r::line28, r::line29, r::line30})
    total += form.amount(line);
  return form.computeAmount(r::line32, total);
}

}  // namespace

void Form4835(int) {
  forms::swapValueBlock(r::kFormNumber);
  r::Values form;
  const Amount line7 = GrossIncome(form);
  const Amount line32 = TotalExpenses(form);
  const Amount line33 = form.computeAmount(r::line33, line7 - line32);
  const Amount line34 = form.computeAmount(r::line34, line33 < 0 ? line33 : 0);
  form.computeAmount(r::toScheduleE, line34 != 0 ? line34 : line33);
}

}  // namespace calc
