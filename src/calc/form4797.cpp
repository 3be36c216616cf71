// Form 4797: sales of business property. Section 1231 gains and losses
// (Part I) go to Schedule D when a gain, ordinary gains and losses (Part II)
// to Form 1040 line 15; the property sheets and Form 6252 feed both parts.
#include <algorithm>
#include <string_view>

#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "calc/recalculation.h"
#include "fields/f1040.h"
#include "fields/f4684.h"
#include "fields/f4797.h"
#include "fields/f4797Prop.h"
#include "fields/f6252.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace p = forms::f4797;
namespace f = forms::f1040;
namespace s = summary;

// A row is free by the first characters of its description.
constexpr size_t kFreeTestLength = 8;
constexpr std::string_view kFromForm6252 = "From Form 6252 ";

// A Part II row is free while its description is blank (never typed, or
// typed over with blanks), or holds a Form 6252 gain of an earlier run,
// which is placed again so a recalculation does not repeat it.
bool freeRow(const p::Values& form, int row) {
  const std::string_view start = form.text(p::descII(row)).substr(0, kFreeTestLength);
  const bool blank = start.find_first_not_of(' ') == std::string_view::npos;
  const bool empty = start.find_first_not_of('\0') == std::string_view::npos;
  return blank || empty || start == kFromForm6252.substr(0, kFreeTestLength);
}

void clearRow(p::Values& form, int row) {
  form.setText(p::descII(row), "");
  for (const auto line : {p::priceII(row), p::depreciationII(row), p::basisII(row), p::lossII(row), p::gainII(row)})
    form.setAmount(line, 0);
}

// Short-term installment gains of business property are ordinary: each on
// the first free Part II row.
void placeShortTermInstallments(p::Values& form) {
  for (int row = 0; row < p::descIIRows; ++row)
    if (form.text(p::descII(row)).substr(0, kFreeTestLength) == kFromForm6252.substr(0, kFreeTestLength))
      clearRow(form, row);
  int row = 0;
  for (int k = 1, n = copiesOf(forms::f6252::kFormNumber, s::f6252GainCount); k <= n; ++k) {
    if (copyMark(s::f6252Business, k) != 'Y' || copyMark(s::f6252Holding, k) != 'S') continue;
    while (row < p::descIIRows && !freeRow(form, row)) ++row;
    if (row == p::descIIRows) return;
    clearRow(form, row);
    form.setText(p::descII(row), kFromForm6252);
    form.setAmount(p::gainII(row), copyAmount(s::f6252Gain, k));
    ++row;
  }
}

Amount longTermInstallments() {
  Amount total = 0;
  for (int k = 1, n = copiesOf(forms::f6252::kFormNumber, s::f6252GainCount); k <= n; ++k)
    if (copyMark(s::f6252Business, k) == 'Y' && copyMark(s::f6252Holding, k) == 'L')
      total += copyAmount(s::f6252Gain, k);
  return total;
}

// A property-sheet result over the sheets attached to the form.
Amount sheetsTotal(int entry) {
  return SumAttachedResults(forms::f4797Prop::kFormNumber, p::kFormNumber, 1, forms::model().summaryArea + entry);
}

}  // namespace

void Form4797(int) {
  RunEachCopy(forms::f4797Prop::kFormNumber);
  forms::swapValueBlock(p::kFormNumber);
  p::Values form;
  f::Values main;

  // Part III, from the property sheets.
  form.computeAmount(p::sheetsGain, sheetsTotal(s::f4797PGain));

  // Part I: section 1231 property held more than a year.
  Amount lossesI = 0, gainsI = 0;
  for (int row = 0; row < p::descIRows; ++row) {
    lossesI += form.amount(p::lossI(row));
    gainsI += form.amount(p::gainI(row));
  }
  if (present(forms::f4684::kFormNumber)) form.computeAmount(p::line2, copyAmount(s::f4684F4797, 1));
  const Amount line3 = form.computeAmount(p::line3, longTermInstallments());
  const Amount line5 = form.computeAmount(p::line5, sheetsTotal(s::f4797PSec1231));
  const Amount line6g = form.computeAmount(p::line6g, lossesI);
  const Amount line6h =
      form.computeAmount(p::line6h, gainsI + form.amount(p::line2) + line3 + form.amount(p::line4) + line5);
  const Amount line7 = form.computeAmount(p::line7, line6h - line6g);
  // Earlier years' section 1231 losses recapture this year's gain as ordinary.
  const Amount line8 = form.amount(p::line8);
  const Amount line9 = form.computeAmount(p::line9, std::max(line7 - line8, 0));

  // Part II: ordinary gains and losses.
  placeShortTermInstallments(form);
  Amount lossesII = 0, gainsII = 0;
  for (int row = 0; row < p::descIIRows; ++row) {
    lossesII += form.amount(p::lossII(row));
    gainsII += form.amount(p::gainII(row));
  }
  const Amount line11 = form.computeAmount(p::line11, line7 < 0 ? -line7 : 0);
  const Amount line12 = form.computeAmount(p::line12, line7 > 0 ? std::min(line7, std::max(line8, 0)) : 0);
  const Amount line13 = form.computeAmount(p::line13, sheetsTotal(s::f4797POrdinary));
  // Form 4684's ordinary amounts: short-term, and a long-term net loss.
  if (present(forms::f4684::kFormNumber))
    form.computeAmount(p::line14, copyAmount(s::f4684Line15a, 1) + copyAmount(s::f4684Line15b, 1));
  const Amount line17g = form.computeAmount(p::line17g, lossesII + line11);
  const Amount line17h = form.computeAmount(p::line17h, gainsII + line12 + line13 + form.amount(p::line14) +
                                                            form.amount(p::line15) + form.amount(p::line16));
  const Amount line18 = form.computeAmount(p::line18, line17h - line17g);

  form.computeAmount(p::toScheduleD, line9);
  main.computeAmount(f::line15, form.computeAmount(p::toLine15, line18));
}

}  // namespace calc
