// Form 4835: farm rental income and expenses; its net result is kept for
// the Schedule E summary page.
#include <algorithm>

#include "calc/form_routines.h"
#include "calc/main_form_lines.h"
#include "form_fields.h"
#include "forms/copies.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace r = forms::f4835;
namespace s = summary;

constexpr int kDescriptionWidth = 12;
constexpr int kDepreciationNoteWidth = 14;

// A taxable amount is at most the amount it is part of.
Amount limitTo(FormLines& form, int taxable, int whole) {
  const Amount limited = std::min(form.amount(taxable), form.amount(whole));
  form.setAmount(taxable, limited);
  return limited;
}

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
Amount GrossIncome(FormLines& form) {
  const Amount line2b = limitTo(form, r::line2b, r::line2a);
  const Amount line3b = limitTo(form, r::line3b, r::line3a);
  const Amount line4c = limitTo(form, r::line4c, r::line4b);
  const Amount line5b = limitTo(form, r::line5b, r::line5a);
  return form.computeAmount(r::line7, form.amount(r::line1) + line2b + line3b + form.amount(r::line4a) + line4c +
                                          line5b + form.amount(r::line5d) + form.amount(r::line6));
}

constexpr int kOtherDescriptions[] = {r::otherDesc1, r::otherDesc2, r::otherDesc3, r::otherDesc4, r::otherDesc5};
constexpr int kOtherAmounts[] = {r::otherAmt1, r::otherAmt2, r::otherAmt3, r::otherAmt4, r::otherAmt5};

// Line 31. A statement behind the first amount replaces the rows.
Amount OtherExpenses(FormLines& form) {
  if (form.link(r::otherAmt1) != 0) {
    for (int row = 0; row < 5; ++row) {
      form.setText(kOtherDescriptions[row], row == 0 ? "See Statement" : "", kDescriptionWidth);
      if (row > 0) form.setAmount(kOtherAmounts[row], 0);
    }
  }
  Amount total = 0;
  for (int line : kOtherAmounts) total += form.amount(line);
  return total;
}

// Line 12: the attached Form 4562 copies, whatever the line held.
Amount Depreciation(FormLines& form) {
  const int sequence = sequenceOfFirstCopy();
  const Amount total = SumAttachedResults(forms::f4562::kFormNumber, r::kFormNumber, sequence,
                                          forms::model().summaryArea + s::f4562Total);
  if (depreciationAttached(sequence)) {
    form.setAmount(r::line12, total);
    form.setText(r::line12Note, "See Form 4562", kDepreciationNoteWidth);
    return total;
  }
  form.setText(r::line12Note, "", kDepreciationNoteWidth);
  return form.computeAmount(r::line12, total);
}

// Part II: line 32.
Amount TotalExpenses(FormLines& form) {
  Amount total = Depreciation(form) + OtherExpenses(form);
  for (int line : {r::line8, r::line9, r::line10, r::line11, r::line13, r::line14, r::line15, r::line16,
                   r::line17, r::line18, r::line19a, r::line19b, r::line20, r::line21, r::line22a, r::line22b,
                   r::line23, r::line24, r::line25, r::line26, r::line27, r::line28, r::line29, r::line30})
    total += form.amount(line);
  return form.computeAmount(r::line32, total);
}

}  // namespace

void Form4835(int) {
  forms::swapValueBlock(r::kFormNumber);
  FormLines form(r::kFormNumber);
  const Amount line7 = GrossIncome(form);
  const Amount line32 = TotalExpenses(form);
  const Amount line33 = form.computeAmount(r::line33, line7 - line32);
  const Amount line34 = form.computeAmount(r::line34, line33 < 0 ? line33 : 0);
  form.computeAmount(r::toScheduleE, line34 != 0 ? line34 : line33);
}

}  // namespace calc
