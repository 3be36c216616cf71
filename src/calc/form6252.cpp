// Form 6252: installment sale income of one sale, the gain for Schedule D or
// Form 4797, and whether it is business property held short or long term.
#include <algorithm>
#include <iterator>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/holding_period.h"
#include "calc/per_copy_results.h"
#include "calc/property_sheet_columns.h"
#include "fields/f4797Prop.h"
#include "fields/f6252.h"
#include "forms/copies.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "forms/work_file.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace g = forms::f6252;
namespace q = forms::f4797Prop;
namespace s = summary;

constexpr int kPropertiesPerSheet = int(std::size(property_sheet::kColumns));

// The Form 4797 property with the copy's letter gives the sale's
// description, dates and amounts. Its basis includes the expense of sale,
// so the expense line is 0. The sheet's own active copy is given back.
void copyLinkedProperty(g::Values& form) {
  const std::string_view letterText = form.text(g::propertyLetter);
  const size_t at = letterText.find_first_not_of(std::string_view(" \0", 2));
  if (at == std::string_view::npos) return;
  const char letter = letterText[at];
  if (letter < 'A' || letter > 'Z') return;
  const int number = letter - 'A';
  const int column = number % kPropertiesPerSheet;
  const int copy = forms::nthCopy(q::kFormNumber, number / kPropertiesPerSheet + 1);
  if (copy <= 0 || copy >= forms::kMaxCopies) return;

  forms::FormCatalogEntry& sheets = forms::catalogEntry(q::kFormNumber);
  const int previous = sheets.activeCopy;
  if (previous != copy && forms::activateCopy(q::kFormNumber, copy) != 1) return;
  const q::Values sheet;
  const property_sheet::Column& property = property_sheet::kColumns[column];
  form.setText(g::description, sheet.text(property.description));
  form.setText(g::dateAcquired, sheet.text(property.acquired));
  form.setText(g::dateSold, sheet.text(property.sold));
  form.computeAmount(g::line1, sheet.amount(property.line20));
  form.computeAmount(g::line2, sheet.amount(property.mortgages));
  form.computeAmount(g::line4, sheet.amount(property.line21));
  form.computeAmount(g::line5, sheet.amount(property.line22));
  form.computeAmount(g::line7, 0);
  if (previous != copy && previous != 0) forms::activateCopy(q::kFormNumber, previous);
}

// Part I, figured in the year of sale only: the gross profit and the
// contract price.
struct GrossProfit {
  Amount line12 = 0, line13 = 0, line14 = 0;
};

GrossProfit PartI(g::Values& form, bool soldBefore1991) {
  if (soldBefore1991) {
    for (const auto line : {g::line3, g::line6, g::line9, g::line10, g::line12, g::line13, g::line14})
      form.computeAmount(line, 0);
    return {form.amount(g::line12), form.amount(g::line13), form.amount(g::line14)};
  }
  const Amount line1 = form.amount(g::line1);
  const Amount line2 = form.amount(g::line2);
  const Amount line3 = form.computeAmount(g::line3, line1 - line2);
  const Amount line6 = form.computeAmount(g::line6, form.amount(g::line4) - form.amount(g::line5));
  const Amount line9 = form.computeAmount(g::line9, line6 + form.amount(g::line7) + form.amount(g::line8));
  const Amount line10 = form.computeAmount(g::line10, line1 - line9);
  GrossProfit p;
  p.line12 = form.computeAmount(g::line12, line10 - form.amount(g::line11));
  // Mortgages above the basis count as payment in the year of sale.
  p.line13 = form.computeAmount(g::line13, std::max(line2 - line9, 0));
  p.line14 = form.computeAmount(g::line14, line3 + p.line13);
  return p;
}

}  // namespace

void Form6252(int k) {
  forms::swapValueBlock(g::kFormNumber);
  g::Values form;
  copyLinkedProperty(form);

  const int16_t sold = DayNumber(form.text(g::dateSold));
  const bool soldBefore1991 = sold > 0 && sold < DayNumber(figures::kFirstDayOfYear);
  const GrossProfit p = PartI(form, soldBefore1991);

  // Part II: the part of this year's payments that is profit.
  // After the year of sale the percentage figured in that year applies.
  const Rate line15 =
      soldBefore1991
          ? Rate(form.amount(g::line15))
          : Rate(form.computeAmount(g::line15, std::min(RatioBasisPoints(p.line12, p.line14), figures::kWhole)));
  const Amount line16 = form.computeAmount(g::line16, form.mark(g::yearOfSale) == 'Y' ? p.line13 : 0);
  const Amount line18 = form.computeAmount(g::line18, line16 + form.amount(g::line17));
  const Amount line20 = form.computeAmount(g::line20, ApplyRate(line18, line15));
  const Amount gain = form.computeAmount(g::line22, line20 - form.amount(g::line21));

  const char holding = HeldMoreThanAYear(form.text(g::dateAcquired), form.text(g::dateSold)) ? 'L' : 'S';
  form.setMark(g::holding, holding);
  if (k < 1 || k > s::f6252GainCount) return;
  setCopyAmount(s::f6252Gain, k, gain);
  setCopyMark(s::f6252Business, k, form.mark(g::business) == 'Y' ? 'Y' : 'N');
  setCopyMark(s::f6252Holding, k, holding);
}

}  // namespace calc
