/*
 * Resolves a print item's name to the text that goes on paper. NamedPrintItem gets the text from
 * itemText, which tries the general names first, then Schedule B, the preparer, the tab stops and
 * at last formItem for particular forms. Empty text is a valid result; a name nobody knows gives
 * kUnknownItem. The tab items print nothing but change the shared stops that later items align to,
 * so they have to come before the items that use them.
 */
#include "print/named_items.h"

#include <cstdio>

#include "calc/arithmetic.h"
#include "common/trimmed_text.h"
#include "fields/f1040.h"
#include "fields/schB.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "print/field_text.h"
#include "print/form_items.h"
#include "print/heading_names.h"
#include "print/print_engine.h"
#include "print/print_environment.h"

namespace print {
namespace {

namespace m = forms::f1040;
namespace b = forms::schB;

constexpr int kItemAmountWidth = 10;

using common::trimmedRight;

std::string amountText(int32_t value) {
  return withThousandsSeparators(calc::FormatAmount(value, kItemAmountWidth, 2), calc::roundingOption() == 'Y');
}

// Field 0 of the copies that may belong to either spouse.
char ownerCode(int copy) {
  const forms::StorageSelection& s = forms::selection();
  // The owner is read from the form that is currently selected; copy only rules out 0 and negative
  // indexes. The caller must therefore have that copy selected already.
  if (copy <= 0 || !s.tables || !s.tables->fields[0].storage) return ' ';
  return char(s.tables->fields[0].storage[0]);
}

std::string mainText(m::Values::F<forms::Storage::Text> f) { return std::string(m::Values().text(f)); }

// Form 1040 line 22: what the description shows.
std::string otherIncomeDescription() {
  const m::Values main;
  // Counts how many of the three sources of the line are filled. Two or more need the statement; a
  // single one names its form, and the typed description remains for an entered amount or none at
  // all.
  const int entered = (main.amount(m::line22Entered) != 0) + (main.amount(m::line22W2g) != 0) +
                      (main.amount(m::line22F8814) != 0);
  if (entered >= 2) return "See Statement";
  if (main.amount(m::line22W2g) != 0) return "See W-2G";
  if (main.amount(m::line22F8814) != 0) return "See Form 8814";
  return mainText(m::line22Desc);
}

bool anyInterestAdjustment(const b::Values& sb) {
  // Only positive amounts count; zero or a negative one does not bring up the subtotal.
  return sb.amount(b::nominee) > 0 || sb.amount(b::accrued) > 0 || sb.amount(b::taxExempt) > 0 ||
         sb.amount(b::oid) > 0;
}

// Schedule B's subtotal captions and subtotals.
bool scheduleBItem(const std::string& name, std::string& text) {
  const b::Values sb;
  // Returns true whatever the condition, so a known item that does not apply ends the search with
  // empty text and is not reported as unknown.
  auto when = [&](bool condition, std::string value) {
    text = condition ? std::move(value) : std::string();
    return true;
  };
  if (name == "B1") return when(anyInterestAdjustment(sb), "    INTEREST SUBTOTAL         ");
  if (name == "B2") return when(anyInterestAdjustment(sb), amountText(sb.amount(b::interestTotal)));
  if (name == "B3") return when(sb.amount(b::nominee) > 0, "     NOMINEE DISTRIBUTION     ");
  if (name == "B4") return when(sb.amount(b::accrued) > 0, "     ACCRUED INTEREST         ");
  if (name == "B5") return when(sb.amount(b::taxExempt) > 0, "     TAX-EXEMPT INTEREST      ");
  if (name == "B6") return when(sb.amount(b::oid) > 0, "     OID ADJUSTMENT           ");
  const bool dividendNominee = sb.amount(b::divNominee) > 0;
  if (name == "B7") return when(dividendNominee, "    DIVIDEND SUBTOTAL         ");
  if (name == "B8") return when(dividendNominee, amountText(sb.amount(b::dividendTotal)));
  if (name == "B9") return when(dividendNominee, "     NOMINEE DISTRIBUTION     ");
  return false;
}

bool preparerItem(const std::string& name, std::string& text) {
  // The letter is only a quick filter. Other names that begin with P, such as PCT06A, fall through
  // to false and are found later by formItem.
  if (name.size() < 2 || name[0] != 'P') return false;
  const m::Values main;
  if (name == "P1") text = std::string(1, main.mark(m::prepSelfEmployed));
  else if (name == "P2") text = mainText(m::prepSsn);
  else if (name == "P3") text = mainText(m::prepFirm);
  else if (name == "P4") text = mainText(m::prepAddress);
  else if (name == "P5") text = mainText(m::prepCity);
  else if (name == "P6") text = mainText(m::prepZip);
  else if (name == "P7") text = mainText(m::prepEin);
  else if (name == "P8") text = mainText(m::prepState);
  else if (name == "P9") text = mainText(m::prepName);
  else if (name == "P10") text = mainText(m::prepPhone);
  else return false;
  return true;
}

// TABA ... TABG and two digits: the stop moves to that column.
bool tabItem(const std::string& name, const std::function<int()>& nextByte, bool dataOnly) {
  if (name.size() != 4 || name.compare(0, 3, "TAB") != 0 || name[3] < 'A' || name[3] > 'G') return false;
  const int tens = nextByte() - '0';
  const int units = nextByte() - '0';
  // The digits count columns from 1 and the stops from 0: TABC followed by "25" sets stop 2 to
  // column 24.
  int column = tens * 10 + units - 1;
  // Data-only printing shifts the stops by the user's horizontal offset.
  if (dataOnly) column += printSettings().horizontalOffset;
  // Laser style moves the entries left under the form image's margin: the
  // stops move with them.
  if (printRun().effectiveStyle == kLaser) column -= kLaserImageMargin;
  tabStops().column[name[3] - 'A'] = column;
  return true;
}

}  // namespace

// One set of stops for the whole program: tabItem writes it, and the column padding in the form
// items reads it. A stop keeps its value until the next TAB item for the same letter.
TabStops& tabStops() {
  static TabStops stops;
  return stops;
}

namespace {

// Declared ahead because NamedPrintItem calls it before its definition; the unnamed namespace
// opened again below is the same one.
std::string itemText(const std::string& name, int copy, const std::function<int()>& nextByte, bool dataOnly);

}  // namespace

std::string NamedPrintItem(const std::string& name, int copy, const std::function<int()>& nextByte, bool dataOnly) {
  std::string text = itemText(name, copy, nextByte, dataOnly);
  // Entries never typed hold zero bytes: they print as blanks.
  for (char& c : text)
    if (c == 0) c = ' ';
  return text;
}

namespace {

// The names tested here win over those of the helper functions. nextByte is handed only to tabItem
// and formItem, so the plain names consume nothing beyond themselves.
std::string itemText(const std::string& name, int copy, const std::function<int()>& nextByte, bool dataOnly) {
  const m::Values main;
  const forms::Model& model = forms::model();
  std::string text;
  if (name == "NAME") return headingNames().jointName;
  if (name == "YNAME") return headingNames().taxpayerName;
  if (name == "SNAME") return headingNames().spouseName;
  if (name == "ADDR") return mainText(m::street);
  if (name == "CTY") return mainText(m::city);
  if (name == "STATE") return mainText(m::state);
  if (name == "ZIP") return mainText(m::zip);
  // Only the city is trimmed, so the comma follows it directly; state and zip keep their stored
  // width.
  if (name == "CITY") return trimmedRight(main.text(m::city)) + ", " + mainText(m::state) + "   " + mainText(m::zip);
  if (name == "SSN") return mainText(m::ssn);
  if (name == "SS2") return mainText(m::spouseSsn);
  if (name == "EIC") return main.mark(m::eicAnswer) == 'N' ? "NO" : "";
  if (name == "C0" || name == "S0") {
    if (copy < 0 || copy > model.lastCopyIndex) return "";
    const common::FormCopy& c = model.copies[copy];
    char buffer[8];
    // The remainders keep the text at a fixed width and inside the buffer: sequence 7 gives "(
    // 7)", and parent sequence 12 gives "(2)".
    if (name == "C0") std::snprintf(buffer, sizeof buffer, "(%2d)", c.sequence % 100);
    else std::snprintf(buffer, sizeof buffer, "(%1d)", c.parentSequence % 10);
    return buffer;
  }
  if (name == "C1" || name == "C2") {
    // The codes here are '1' and '2', unlike the 'T' and 'S' of the depreciation owner. Any other
    // code leaves both name and number empty.
    const char owner = ownerCode(copy);
    if (owner == '1') return name == "C1" ? headingNames().taxpayerName : mainText(m::ssn);
    if (owner == '2') return name == "C1" ? headingNames().spouseName : mainText(m::spouseSsn);
    return "";
  }
  if (name == "Z1") return otherIncomeDescription();
  if (name == "16A") return amountText(main.amount(m::line16a));
  if (name == "17A") return amountText(main.amount(m::line17a));
  // One copy is not enough for the mark; it takes two or more in use.
  if (name == "8814") return forms::catalogEntry(35).copiesInUse >= 2 ? "X" : " ";
  if (scheduleBItem(name, text) || preparerItem(name, text)) return text;
  // The stop has been moved by now; the empty text tells the caller that the item is known and
  // prints nothing.
  if (tabItem(name, nextByte, dataOnly)) return "";
  if (formItem(name, copy, nextByte, text)) return text;
  return kUnknownItem;
}

}  // namespace

}  // namespace print
