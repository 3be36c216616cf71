// The Form 4797 property sheet (Part III), copy k: four properties lettered
// across the sheets, each property's adjusted basis, gain and recapture, and
// the sheet's totals for Form 4797 and Form 4684.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "calc/form_routines.h"
#include "calc/main_form_lines.h"
#include "calc/per_copy_results.h"
#include "form_fields.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace q = forms::f4797Prop;
namespace s = summary;

constexpr int kProperties = 4;
constexpr int kDescriptionWidth = 11;  // the narrowest property column
constexpr int kFirstDescriptionWidth = 19;
constexpr int kDateWidth = 8;
constexpr int kDaysInAYear = 365;
constexpr Rate kOnePercent = 100;

enum Section : char { k1245 = '5', k1250 = '0', k1252 = '2', k1254 = '4', k1255 = '6' };

// The four properties' lines follow each other, A to D.
constexpr int of(int lineA, int column) { return lineA + column; }

Rate percent(const FormLines& sheet, int field) { return Rate(sheet.count(field)) * kOnePercent; }

struct Property {
  Amount sales = 0, mortgages = 0, cost = 0, depreciation = 0, basis = 0, gain = 0, recapture = 0;
  Amount line25b = 0, line26b = 0, line26e = 0, line26g = 0, line27c = 0, line28b = 0, line29b = 0;
  bool casualty = false, installment = false, longTerm = false;
};

// The recapture of the property's section; the other sections' lines are 0.
void recapture(FormLines& sheet, int c, Property& p) {
  const char section = sheet.mark(of(q::kindA, c));
  const Amount gain = std::max(p.gain, 0);
  // Section 1245: depreciation, up to the gain.
  const Amount line25a = sheet.computeAmount(of(q::line25aA, c), section == k1245 ? p.depreciation : 0);
  p.line25b = sheet.computeAmount(of(q::line25bA, c), section == k1245 ? std::min(gain, line25a) : 0);
  // Section 1250: the applicable parts of the additional depreciation.
  const bool is1250 = section == k1250;
  const Amount line26a = sheet.amount(of(q::line26aA, c));
  p.line26b = sheet.computeAmount(
      of(q::line26bA, c), is1250 ? ApplyRate(std::min(gain, line26a), percent(sheet, of(q::pct26bA, c))) : 0);
  const Amount line26c = sheet.computeAmount(of(q::line26cA, c), is1250 ? std::max(gain - line26a, 0) : 0);
  p.line26e = sheet.computeAmount(
      of(q::line26eA, c),
      is1250 ? ApplyRate(std::min(line26c, sheet.amount(of(q::line26dA, c))), percent(sheet, of(q::pct26eA, c)))
             : 0);
  p.line26g = sheet.computeAmount(of(q::line26gA, c),
                                  is1250 ? p.line26b + p.line26e + sheet.amount(of(q::line26fA, c)) : 0);
  // Section 1252: the percentage of the soil and water expenses.
  const bool is1252 = section == k1252;
  const Amount line27b = sheet.computeAmount(
      of(q::line27bA, c), is1252 ? ApplyRate(sheet.amount(of(q::line27aA, c)), percent(sheet, of(q::pct27bA, c))) : 0);
  p.line27c = sheet.computeAmount(of(q::line27cA, c), is1252 ? std::min(gain, line27b) : 0);
  // Sections 1254 and 1255: the costs or excluded payments, up to the gain.
  p.line28b = sheet.computeAmount(of(q::line28bA, c),
                                  section == k1254 ? std::min(gain, sheet.amount(of(q::line28aA, c))) : 0);
  p.line29b = sheet.computeAmount(of(q::line29bA, c),
                                  section == k1255 ? std::min(gain, sheet.amount(of(q::line29aA, c))) : 0);
  p.recapture = sheet.computeAmount(of(q::recaptureA, c),
                                    p.line25b + p.line26g + p.line27c + p.line28b + p.line29b);
}

Property property(FormLines& sheet, int k, int c) {
  Property p;
  sheet.setMark(of(q::letterA, c), char('A' + (k - 1) * kProperties + c));
  const int16_t acquired = DayNumber(sheet.text(of(q::acquiredA, c), kDateWidth));
  const int16_t sold = DayNumber(sheet.text(of(q::soldA, c), kDateWidth));
  p.longTerm = sheet.computeMark(of(q::longTermA, c), sold >= acquired + kDaysInAYear ? 'Y' : 'N') == 'Y';
  p.casualty = sheet.mark(of(q::casualtyA, c)) == 'Y';
  p.installment = sheet.mark(of(q::installmentA, c)) == 'Y';
  p.sales = sheet.amount(of(q::line20A, c));
  p.mortgages = sheet.amount(of(q::mortgagesA, c));
  p.cost = sheet.amount(of(q::line21A, c));
  p.depreciation = sheet.amount(of(q::line22A, c));
  p.basis = sheet.computeAmount(of(q::line23A, c), p.cost - p.depreciation);
  p.gain = sheet.computeAmount(of(q::line24A, c), p.sales - p.basis);
  recapture(sheet, c, p);
  sheet.computeAmount(of(q::gain1231A, c), p.gain - p.recapture);
  return p;
}

bool filled(const FormLines& sheet, int c) {
  return sheet.text(of(q::descA, c), kDescriptionWidth).find_first_not_of(std::string_view(" \0", 2)) !=
         std::string_view::npos;
}

// A text result of copy k: blank-padded, with its end byte.
void setCopyText(int entry, int size, int k, std::string_view text) {
  char* at = reinterpret_cast<char*>(forms::model().summaryArea) + entry + (k - 1) * size;
  const size_t width = size_t(size - 1);
  std::memset(at, ' ', width);
  if (!text.empty()) std::memcpy(at, text.data(), std::min(text.size(), width));
  at[width] = '\0';
}

// The sheet's heading on Form 4797: property A's description, the earliest
// date acquired and the latest date sold of its filled properties.
void storeHeading(const FormLines& sheet, int k) {
  std::string_view acquired, sold;
  for (int c = 0; c < kProperties; ++c) {
    if (!filled(sheet, c)) continue;
    const std::string_view a = sheet.text(of(q::acquiredA, c), kDateWidth);
    const std::string_view d = sheet.text(of(q::soldA, c), kDateWidth);
    if (acquired.empty() || DayNumber(a) < DayNumber(acquired)) acquired = a;
    if (sold.empty() || DayNumber(d) > DayNumber(sold)) sold = d;
  }
  setCopyText(s::f4797PDescription, s::f4797PDescriptionSize, k, sheet.text(q::descA, kFirstDescriptionWidth));
  setCopyText(s::f4797PAcquired, s::f4797PAcquiredSize, k, acquired);
  setCopyText(s::f4797PSold, s::f4797PSoldSize, k, sold);
}

}  // namespace

void Form4797PropertySheet(int k) {
  forms::swapValueBlock(q::kFormNumber);
  FormLines sheet(q::kFormNumber);
  sheet.setCount(q::sheetNo, int16_t(k));

  Property total;
  Amount casualtyGain = 0, casualtyRecapture = 0, installmentGain = 0, installmentRecapture = 0;
  Amount longTermGain = 0, shortTermGain = 0;
  int16_t filledCount = 0;
  for (int c = 0; c < kProperties; ++c) {
    if (filled(sheet, c)) ++filledCount;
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
    if (p.installment) {
      installmentGain += p.gain;
      installmentRecapture += p.recapture;
    }
    if (p.longTerm)
      longTermGain += p.gain - p.recapture;
    else
      shortTermGain += p.gain;
  }
  sheet.setCount(q::propertyCount, filledCount);

  const Amount line30 = sheet.computeAmount(q::line30, total.gain);
  const Amount line31 = sheet.computeAmount(q::line31, total.recapture);
  const Amount line32 = sheet.computeAmount(q::line32, line30 - line31);
  const Amount line32Casualty = sheet.computeAmount(q::line32Casualty, casualtyGain);
  const Amount line32Other = sheet.computeAmount(q::line32Other, line32 - line32Casualty);
  const Amount line31Casualty = sheet.computeAmount(q::line31Casualty, casualtyRecapture);
  sheet.computeAmount(q::line31Other, line31 - line31Casualty);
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
