// The Form 4797 property sheet (Part III), copy k: four properties lettered
// across the sheets, each property's adjusted basis, gain and recapture, and
// the sheet's totals for Form 4797 and Form 4684.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "calc/form_routines.h"
#include "calc/holding_period.h"
#include "calc/per_copy_results.h"
#include "calc/property_sheet_columns.h"
#include "fields/f4797Prop.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace q = forms::f4797Prop;
namespace s = summary;
using property_sheet::Column;
using property_sheet::kColumns;

constexpr int kProperties = 4;
static_assert(std::size(kColumns) == kProperties);
// A Rate counts hundredths of a percent, so a typed 75 becomes 7500 before ApplyRate uses it.
constexpr Rate kOnePercent = 100;

// The characters are the values of the section mark. '5' belongs to section 1245, so section 1255
// has '6'. A mark that matches none of them gives no recapture at all.
enum Section : char { k1245 = '5', k1250 = '0', k1252 = '2', k1254 = '4', k1255 = '6' };

// An applicable percentage, entered in whole percent.
Rate percent(const q::Values& sheet, forms::CountField<q::kFormNumber> line) {
  return Rate(sheet.count(line)) * kOnePercent;
}

struct Property {
  // The amounts start at zero because the same struct also serves as the running total over the
  // sheet's four columns.
  Amount sales = 0, mortgages = 0, cost = 0, depreciation = 0, basis = 0, gain = 0, recapture = 0;
  Amount line25b = 0, line26b = 0, line26e = 0, line26g = 0, line27c = 0, line28b = 0, line29b = 0;
  bool casualty = false, installment = false, longTerm = false;
};

// The recapture of the property's section; the other sections' lines are 0.
void recapture(q::Values& sheet, const Column& c, Property& p) {
  const char section = sheet.mark(c.section);
  // A loss recaptures nothing: with a gain of -500 each cap below becomes 0, while p.gain itself
  // keeps its sign for the totals.
  const Amount gain = std::max(p.gain, 0);
  // Section 1245: depreciation, up to the gain.
  const Amount line25a = sheet.computeAmount(c.line25a, section == k1245 ? p.depreciation : 0);
  // With depreciation of 8,000 and a gain of 5,000 the recapture is 5,000; the other 3,000 has no
  // gain to come out of.
  p.line25b = sheet.computeAmount(c.line25b, section == k1245 ? std::min(gain, line25a) : 0);
  // Section 1250: the applicable parts of the additional depreciation.
  const bool is1250 = section == k1250;
  const Amount line26a = sheet.amount(c.line26a);
  p.line26b =
      sheet.computeAmount(c.line26b, is1250 ? ApplyRate(std::min(gain, line26a), percent(sheet, c.percent26b)) : 0);
  const Amount line26c = sheet.computeAmount(c.line26c, is1250 ? std::max(gain - line26a, 0) : 0);
  p.line26e = sheet.computeAmount(
      c.line26e, is1250 ? ApplyRate(std::min(line26c, sheet.amount(c.line26d)), percent(sheet, c.percent26e)) : 0);
  p.line26g = sheet.computeAmount(c.line26g, is1250 ? p.line26b + p.line26e + sheet.amount(c.line26f) : 0);
  // Section 1252: the percentage of the soil and water expenses.
  const bool is1252 = section == k1252;
  const Amount line27b =
      sheet.computeAmount(c.line27b, is1252 ? ApplyRate(sheet.amount(c.line27a), percent(sheet, c.percent27b)) : 0);
  p.line27c = sheet.computeAmount(c.line27c, is1252 ? std::min(gain, line27b) : 0);
  // Sections 1254 and 1255: the costs or excluded payments, up to the gain.
  p.line28b = sheet.computeAmount(c.line28b, section == k1254 ? std::min(gain, sheet.amount(c.line28a)) : 0);
  p.line29b = sheet.computeAmount(c.line29b, section == k1255 ? std::min(gain, sheet.amount(c.line29a)) : 0);
  // The mark holds one section, so at most one of the five terms differs from what a zero
  // computation leaves.
  p.recapture = sheet.computeAmount(c.recapture, p.line25b + p.line26g + p.line27c + p.line28b + p.line29b);
}

// Works one column in a fixed order: basis, then gain, then recapture, since each step needs the
// one before. k counts sheets from 1, column counts from 0.
Property property(q::Values& sheet, int k, int column) {
  const Column& c = kColumns[column];
  Property p;
  // The letters run on from sheet to sheet: column 1 of sheet 2 is 'A' + 4 + 1, property F.
  sheet.setMark(c.letter, char('A' + (k - 1) * kProperties + column));
  // The flag follows the mark that computeMark returns, not the date test itself, so the totals
  // agree with what the line holds.
  p.longTerm =
      sheet.computeMark(c.longTerm, HeldMoreThanAYear(sheet.text(c.acquired), sheet.text(c.sold)) ? 'Y' : 'N') == 'Y';
  p.casualty = sheet.mark(c.casualty) == 'Y';
  p.installment = sheet.mark(c.installment) == 'Y';
  p.sales = sheet.amount(c.line20);
  p.mortgages = sheet.amount(c.mortgages);
  p.cost = sheet.amount(c.line21);
  p.depreciation = sheet.amount(c.line22);
  p.basis = sheet.computeAmount(c.line23, p.cost - p.depreciation);
  // Not floored at zero: sales of 45,000 against a basis of 30,000 give 15,000, and sales of
  // 25,000 give a loss of -5,000 that lowers the sheet's totals.
  p.gain = sheet.computeAmount(c.line24, p.sales - p.basis);
  recapture(sheet, c, p);
  sheet.computeAmount(c.gain1231, p.gain - p.recapture);
  return p;
}

// A property is filled when its description is not blank.
bool filled(const q::Values& sheet, const Column& c) {
  // The length 2 is needed: built from the bare literal, the view would end at the zero byte and
  // an untyped description would count as filled.
  return sheet.text(c.description).find_first_not_of(std::string_view(" \0", 2)) != std::string_view::npos;
}

// A text result of copy k: blank-padded, with its end byte.
void setCopyText(int entry, int size, int k, std::string_view text) {
  // Entry is a byte offset and the copies lie size bytes apart, copy 1 first. Nothing here checks
  // k, so the caller must have its range tested.
  char* at = reinterpret_cast<char*>(forms::model().summaryArea) + entry + (k - 1) * size;
  const size_t width = size_t(size - 1);
  // Blanks go in first so that a shorter text leaves no tail of a longer one stored earlier; a
  // text beyond the width is cut.
  std::memset(at, ' ', width);
  // With no filled property the dates arrive as default views whose data pointer is null, which
  // memcpy must not be given even for zero bytes.
  if (!text.empty()) std::memcpy(at, text.data(), std::min(text.size(), width));
  at[width] = '\0';
}

// The sheet's heading on Form 4797: property A's description, the earliest
// date acquired and the latest date sold of its filled properties.
void storeHeading(const q::Values& sheet, int k) {
  std::string_view acquired, sold;
  for (const Column& c : kColumns) {
    if (!filled(sheet, c)) continue;
    const std::string_view a = sheet.text(c.acquired);
    const std::string_view d = sheet.text(c.sold);
    // Dates are compared as day numbers, not as text. An empty view means none found yet, and on
    // equal dates the earlier column stays.
    if (acquired.empty() || DayNumber(a) < DayNumber(acquired)) acquired = a;
    if (sold.empty() || DayNumber(d) > DayNumber(sold)) sold = d;
  }
  setCopyText(s::f4797PDescription, s::f4797PDescriptionSize, k, sheet.text(q::descA));
  setCopyText(s::f4797PAcquired, s::f4797PAcquiredSize, k, acquired);
  setCopyText(s::f4797PSold, s::f4797PSoldSize, k, sold);
}

}  // namespace

void Form4797PropertySheet(int k) {
  forms::swapValueBlock(q::kFormNumber);
  q::Values sheet;
  sheet.computeAmount(q::sheetNo, k);

  Property total;
  Amount casualtyGain = 0, casualtyRecapture = 0, installmentGain = 0, installmentRecapture = 0;
  Amount longTermGain = 0, shortTermGain = 0;
  int filledCount = 0;
  for (int c = 0; c < kProperties; ++c) {
    // A blank column is only left out of the count; it is still computed, so that its lines follow
    // when a description or amount is removed.
    if (filled(sheet, kColumns[c])) ++filledCount;
    const Property p = property(sheet, k, c);
    total.sales += p.sales;
    total.mortgages += p.mortgages;
    total.cost += p.cost;
    total.depreciation += p.depreciation;
    total.basis += p.basis;
    total.gain += p.gain;
    total.recapture += p.recapture;
    total.line25b += p.line25b;
    total.line26b += p.line26b;
    total.line26e += p.line26e;
    total.line26g += p.line26g;
    total.line27c += p.line27c;
    total.line28b += p.line28b;
    total.line29b += p.line29b;
    if (p.casualty) {
      casualtyGain += p.gain - p.recapture;
      casualtyRecapture += p.recapture;
    }
    // Installment sales keep the gain before recapture, with the recapture beside it, unlike the
    // casualty gain above, which is already net.
    if (p.installment) {
      installmentGain += p.gain;
      installmentRecapture += p.recapture;
    }
    // A gain of 10,000 with 4,000 of recapture adds 6,000 to the long-term total, but the full
    // 10,000 to the short-term one.
    if (p.longTerm)
      longTermGain += p.gain - p.recapture;
    else
      shortTermGain += p.gain;
  }
  sheet.computeAmount(q::propertyCount, filledCount);

  const Amount line30 = sheet.computeAmount(q::line30, total.gain);
  const Amount line31 = sheet.computeAmount(q::line31, total.recapture);
  const Amount line32 = sheet.computeAmount(q::line32, line30 - line31);
  const Amount line32Casualty = sheet.computeAmount(q::line32Casualty, casualtyGain);
  const Amount line32Other = sheet.computeAmount(q::line32Other, line32 - line32Casualty);
  const Amount line31Casualty = sheet.computeAmount(q::line31Casualty, casualtyRecapture);
  sheet.computeAmount(q::line31Other, line31 - line31Casualty);
  // Adds the recapture back to show the casualty gain before it was split.
  sheet.computeAmount(q::casualtyGain, casualtyGain + casualtyRecapture);
  const Amount sales = sheet.computeAmount(q::salesTotal, total.sales);
  sheet.computeAmount(q::costTotal, total.cost);
  sheet.computeAmount(q::deprTotal, total.depreciation);
  const Amount basis = sheet.computeAmount(q::basisTotal, total.basis);
  sheet.computeAmount(q::line25bTotal, total.line25b);
  sheet.computeAmount(q::line26bTotal, total.line26b);
  sheet.computeAmount(q::line26eTotal, total.line26e);
  sheet.computeAmount(q::line26gTotal, total.line26g);
  sheet.computeAmount(q::line27cTotal, total.line27c);
  sheet.computeAmount(q::line28bTotal, total.line28b);
  sheet.computeAmount(q::line29bTotal, total.line29b);
  sheet.computeAmount(q::mortgagesTotal, total.mortgages);
  sheet.computeAmount(q::installmentGain, installmentGain);
  sheet.computeAmount(q::installmentRecapture, installmentRecapture);
  sheet.computeAmount(q::longTermGain, longTermGain);
  sheet.computeAmount(q::shortTermGain, shortTermGain);

  // The summary area has room for a fixed number of copies. A sheet outside it still gets its own
  // lines, but storing its results would write over other entries.
  if (k < 1 || k > s::f4797PGainCount) return;
  setCopyAmount(s::f4797PGain, k, line30);
  setCopyAmount(s::f4797POrdinary, k, line31);
  setCopyAmount(s::f4797PSec1231, k, line32Other);
  setCopyAmount(s::f4797PCasualtyGain, k, line32Casualty);
  setCopyAmount(s::f4797PCasualtyOrdinary, k, line31Casualty);
  setCopyAmount(s::f4797PSalesPrice, k, sales);
  setCopyAmount(s::f4797PBasis, k, basis);
  storeHeading(sheet, k);
}

}  // namespace calc
