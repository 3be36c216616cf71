/*
 * Turns the names of print items that belong to particular forms into their text. formItem tries a
 * chain of functions: each returns false for a name it does not know, and true with empty text for
 * a known name that has nothing to show. The Schedule D tables are the exception, since they send
 * their rows directly and leave the text empty. The ratio and owner items read whichever form
 * storage is selected, so the right copy must be selected before the call. The Schedule D and
 * Schedule E items select other copies while they work and then return to the copy passed in.
 * Columns inside a text follow the shared tab stops, which must be set first.
 */
#include "print/form_items.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "calc/arithmetic.h"
#include "calc/passive_activities.h"
#include "fields/asset.h"
#include "fields/estTax.h"
#include "fields/f1040.h"
#include "fields/f4835.h"
#include "fields/f6252.h"
#include "fields/f8453.h"
#include "fields/f8582.h"
#include "fields/f8606.h"
#include "fields/f8615.h"
#include "fields/f8829.h"
#include "fields/sch1A.h"
#include "fields/schA.h"
#include "fields/schD.h"
#include "fields/schDLong.h"
#include "fields/schDShort.h"
#include "fields/schEPart.h"
#include "fields/schF.h"
#include "forms/copies.h"
#include "forms/form_storage.h"
#include "forms/kinds.h"
#include "forms/work_file.h"
#include "forms/value_blocks.h"
#include "common/little_endian.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/support_lines.h"
#include "print/field_text.h"
#include "print/heading_names.h"
#include "print/named_items.h"
#include "print/print_engine.h"
#include "print/print_environment.h"
#include "print/print_output.h"
#include "print/print_run.h"
#include "print/statement_page.h"
#include "print/statements.h"
#include "summary_area.h"

namespace print {
namespace {

namespace m = forms::f1040;

constexpr std::string_view kSeeStatement = "See Statement";
// Every continuation table sends exactly this many rows, filled or not.
constexpr int kTableRows = 15;
// Must equal the number of entries sheetRow returns; column k is placed at tab stop k, so stops 0
// to 6 are used.
constexpr int kTableColumns = 7;
// Matches the row letters A to E that scheduleEItem accepts; with more entries than this the form
// shows only a reference to the statement.
constexpr int kScheduleERows = 5;
constexpr int kWorksheetRows = 5;
constexpr char kPrinted = 'Y';

// The width pads the number before the separators go in; the callers that build table columns pass
// 11 or 12 in place of the default 10.
std::string amountText(int32_t value, int width = 10) {
  return withThousandsSeparators(calc::FormatAmount(value, width, 2), calc::roundingOption() == 'Y');
}

// Text storage that was never filled holds zero bytes. They become spaces here, so that emptiness
// tests against ' ' work and no zero byte lands in a printed line.
std::string blanked(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c == 0) c = ' ';
  return out;
}

// Gives 0 for a copy index outside the model. The callers compare the result with a form number or
// test it for 0, so a bad index leads to empty text and not to a read past the copies.
// lastCopyIndex itself is a valid index.
int currentForm(int copy) {
  const forms::Model& model = forms::model();
  return copy >= 0 && copy <= model.lastCopyIndex ? model.copies[copy].form : 0;
}

char ownerCode() {
  const forms::StorageSelection& s = forms::selection();
  // Without selected tables or storage for field 0 the answer is a blank, which the depreciation
  // owner items treat as neither 'T' nor 'S'.
  if (!s.tables || !s.tables->fields[0].storage) return ' ';
  return char(s.tables->fields[0].storage[0]);
}

// The text with padding up to a tab stop of the line being built.
void padTo(std::string& text, int tab) {
  // The text will be added at the line's current column, so both lengths count: with the line at
  // column 10, 8 characters of text and a stop at 30, 12 spaces are added. Text already at or past
  // the stop gets none, and the next value then follows directly.
  const int column = printRun().line.column() + int(text.size());
  const int stop = tabStops().column[tab];
  if (stop > column) text.append(size_t(stop - column), ' ');
}

// --- Schedule A line 20 and the short form's subtotals -----------------

bool scheduleAItem(const std::string& name, std::string& text) {
  namespace a = forms::schA;
  if (name != "A1" && name != "A2" && name != "A3" && name != "A4") return false;
  const a::Values sa;
  // Only when all three amounts are positive does the form refer to the statement: A1 then carries
  // the reference and A2 to A4 stay empty. With two positive amounts the entries still print on
  // the form itself.
  const bool seeStatement = sa.amount(a::line20a) > 0 && sa.amount(a::line20b) > 0 && sa.amount(a::line20c) > 0;
  // Outside the statement case A1 and A2 print regardless of the amounts, while A3 and A4 each
  // need their own amount above zero.
  if (name == "A1") text = seeStatement ? std::string(kSeeStatement) : blanked(sa.text(a::line20Desc1));
  else if (seeStatement) text.clear();
  else if (name == "A2") text = amountText(sa.amount(a::line20a));
  else if (name == "A3") text = sa.amount(a::line20b) > 0 ? blanked(sa.text(a::line20Desc2)) : std::string();
  else text = sa.amount(a::line20c) > 0 ? blanked(sa.text(a::line20Note)) : std::string();
  return true;
}

bool shortScheduleItem(const std::string& name, std::string& text) {
  namespace s = forms::sch1A;
  if (name != "BA" && name != "BB" && name != "BC" && name != "BD") return false;
  const s::Values v;
  // The subtotal caption and its amount share this condition and so appear together; the two
  // captions below each test only their own amount.
  const bool any = v.amount(s::nominee) > 0 || v.amount(s::taxExempt) > 0;
  if (name == "BA") text = any ? "    Subtotal                  " : "";
  else if (name == "BB") text = any ? amountText(v.amount(s::interestTotal)) : "";
  else if (name == "BC") text = v.amount(s::nominee) > 0 ? "     NOMINEE DISTRIBUTION     " : "";
  else text = v.amount(s::taxExempt) > 0 ? "     TAX-EXEMPT INTEREST      " : "";
  return true;
}

// --- continuation tables of Schedule D ---------------------------------

void sendRow(const std::string& row) {
  PrintRunState& run = printRun();
  // These two styles build the line in the shared buffer, so the row is written from column 0 and
  // the column goes back to 0 once the line is sent. The other styles send the bytes straight out
  // and end the line themselves.
  if (run.sectionStyle == kDraft || run.sectionStyle == kDataOnly) {
    run.line.setColumn(0);
    for (char c : row) run.line.put(c);
    SendLine();
    run.line.home();
  } else {
    sendBytes(row);
    NewLine();
  }
}

template <int Form, class Sheet>
void continuationTable(int copy, int offset, Sheet sheetFields) {
  const forms::Model& model = forms::model();
  // The offset picks a later copy of the same form. For a copy with sequence 4, offsets 0, 1 and 2
  // ask for sheets 4, 5 and 6; with 5 copies in use the third finds none, and other becomes -1.
  const int sequence = model.copies[copy].sequence + offset;
  const int other = sequence <= forms::catalogEntry(Form).copiesInUse ? forms::nthCopy(Form, sequence) : -1;
  const bool substitute = printRun().sectionStyle == kDraft;
  // The switch has to come before the rows are read, because fieldTextOfCurrentForm looks at the
  // current form and takes no copy.
  if (other > 0) {
    forms::activateCopy(Form, other);
    forms::selectFormStorage(Form);
  }
  // All rows are sent even when there is no sheet to fill them, so whatever follows the table
  // keeps its place on the page.
  for (int row = 0; row < kTableRows; ++row) {
    std::string line(size_t(kPrintedColumns), ' ');
    auto place = [&](int tab, const std::string& s) {
      const int at = tabStops().column[tab];
      // Text that would run past the printed width is cut off, and a later column overwrites an
      // earlier one that reaches into it.
      for (size_t i = 0; i < s.size() && size_t(at) + i < line.size(); ++i) line[size_t(at) + i] = s[i];
    };
    if (other > 0) {
      const auto fields = sheetFields(row);
      for (int k = 0; k < kTableColumns; ++k) place(k, fieldTextOfCurrentForm(fields[size_t(k)]));
    } else if (substitute) {
      // An empty table in draft style still gets its column rules, at stops 1 to 6; stop 0 is the
      // left edge and has none.
      for (int k = 1; k < kTableColumns; ++k) place(k, "|");
    }
    // Trailing blanks are dropped. A row with nothing in it becomes an empty string but is still
    // sent as a line.
    const size_t end = line.find_last_not_of(' ');
    sendRow(end == std::string::npos ? std::string() : line.substr(0, end + 1));
  }
  // The sheet was printed as part of another copy's page, so it is marked as printed here. The
  // copy being printed is then selected again, since the items after this one read the current
  // form.
  if (other > 0) {
    CopyMarks& marks = copyMarks();
    if (size_t(other) < marks.printed.size()) marks.printed[size_t(other)] = kPrinted;
    forms::activateCopy(Form, copy);
    forms::selectFormStorage(Form);
  }
}

template <class Ns>
std::vector<int> sheetRow(int row) {
  // The order is that of the tab stops. The totals in scheduleDItem rely on it too: sales price is
  // column 3, loss column 5 and gain column 6.
  return {Ns::desc(row).index,       Ns::acquired(row).index, Ns::sold(row).index, Ns::salesPrice(row).index,
          Ns::cost(row).index,       Ns::loss(row).index,     Ns::gain(row).index};
}

// A namespace cannot be a template argument, so these two structs give the fields of each form a
// type that sheetRow can take. Both must offer the same seven names.
struct ShortSheet {
  static constexpr auto desc = forms::schDShort::desc;
  static constexpr auto acquired = forms::schDShort::acquired;
  static constexpr auto sold = forms::schDShort::sold;
  static constexpr auto salesPrice = forms::schDShort::salesPrice;
  static constexpr auto cost = forms::schDShort::cost;
  static constexpr auto loss = forms::schDShort::loss;
  static constexpr auto gain = forms::schDShort::gain;
};
struct LongSheet {
  static constexpr auto desc = forms::schDLong::desc;
  static constexpr auto acquired = forms::schDLong::acquired;
  static constexpr auto sold = forms::schDLong::sold;
  static constexpr auto salesPrice = forms::schDLong::salesPrice;
  static constexpr auto cost = forms::schDLong::cost;
  static constexpr auto loss = forms::schDLong::loss;
  static constexpr auto gain = forms::schDLong::gain;
};

bool scheduleDItem(const std::string& name, int copy, std::string& text) {
  if (name.size() != 3 || name[0] != 'D') return false;
  const int form = currentForm(copy);
  // D1A to D1C are the three tables of a short-term page and D2A to D2C those of a long-term page.
  // On a copy of any other form the name still counts as known but sends no rows.
  if ((name[1] == '1' || name[1] == '2') && name[2] >= 'A' && name[2] <= 'C') {
    text.clear();
    const int offset = name[2] - 'A';
    if (name[1] == '1' && form == forms::schDShort::kFormNumber)
      continuationTable<forms::schDShort::kFormNumber>(copy, offset, sheetRow<ShortSheet>);
    else if (name[1] == '2' && form == forms::schDLong::kFormNumber)
      continuationTable<forms::schDLong::kFormNumber>(copy, offset, sheetRow<LongSheet>);
    return true;
  }
  if (name != "D1S" && name != "D1L") return false;
  text.clear();
  if (copy < 0 || form == 0) return true;
  const int sequence = forms::model().copies[copy].sequence;
  // A page covers this copy and the next two, so the totals wait for the page that reaches the
  // last copy. With 5 copies in use, sequence 1 gives 3 < 5 and prints nothing, while sequence 4
  // gives 6 and prints the totals.
  if (sequence + 2 < forms::catalogEntry(form).copiesInUse) return true;
  namespace d = forms::schD;
  const d::Values sd;
  // The form of the copy decides between short-term and long-term totals; D1S and D1L are handled
  // alike.
  const bool shortTerm = form == forms::schDShort::kFormNumber;
  const int32_t sales = sd.amount(shortTerm ? d::contShortSales : d::contLongSales);
  const int32_t loss = sd.amount(shortTerm ? d::contShortLoss : d::contLongLoss);
  const int32_t gain = sd.amount(shortTerm ? d::contShortGain : d::contLongGain);
  padTo(text, 3);
  text += amountText(sales, 12);
  padTo(text, 5);
  text += amountText(loss, 12);
  padTo(text, 6);
  text += amountText(gain, 12);
  return true;
}

// --- Schedule E partnership rows -----------------------------------------

struct PartnershipEntry {
  int copy, row;
};

// Collects the used rows over all copies of the form, in chain order. A row counts when it has a
// name or a prior unallowed amount, so a row without a name is not lost. The last copy of the
// chain stays selected afterwards; the caller has to select its own again.
std::vector<PartnershipEntry> partnershipEntries() {
  namespace p = forms::schEPart;
  std::vector<PartnershipEntry> entries;
  for (int c : forms::copyChain(p::kFormNumber)) {
    useCopy(c);
    const p::Values v;
    for (int j = 0; j < p::nameRows; ++j)
      if (blanked(v.text(p::name(j))).find_first_not_of(' ') != std::string::npos || v.amount(p::priorUnallowed(j)) != 0)
        entries.push_back({c, j});
  }
  return entries;
}

bool scheduleEItem(const std::string& name, int copy, std::string& text) {
  if (name.size() != 3 || name[0] != 'E' || name[1] != '2') return false;
  const char k = name[2];
  // Letter case tells the two halves of a row apart: E2B is the name part of the second entry, E2b
  // its amounts.
  const bool names = k >= 'A' && k <= 'E';
  const bool amounts = k >= 'a' && k <= 'e';
  if (!names && !amounts) return false;
  namespace p = forms::schEPart;
  const int row = names ? k - 'A' : k - 'a';
  const int form = currentForm(copy);
  const std::vector<PartnershipEntry> entries = partnershipEntries();
  text.clear();
  // With six or more entries none is listed: E2A alone shows the reference and the other items are
  // empty.
  if (entries.size() > size_t(kScheduleERows)) {
    if (names && row == 0) text = kSeeStatement;
  } else if (size_t(row) < entries.size()) {
    const PartnershipEntry& e = entries[size_t(row)];
    // The entry may sit on another copy than the one being printed, so that copy must be in use
    // before its values are read.
    useCopy(e.copy);
    const p::Values v;
    if (names) {
      text = blanked(v.text(p::name(e.row)));
      padTo(text, 2);
      text += v.mark(p::type(e.row));
      padTo(text, 3);
      text += v.mark(p::foreign(e.row)) == 'Y' ? "X" : " ";
      padTo(text, 4);
      text += blanked(v.text(p::ein(e.row)));
      // One X is printed in either case; the mark only decides whether it stands at stop 5 or stop
      // 6.
      padTo(text, v.mark(p::atRisk(e.row)) == 'Y' ? 5 : 6);
      text += "X";
    } else {
      text = amountText(v.amount(p::passiveLoss(e.row)), 11);
      padTo(text, 2);
      text += amountText(v.amount(p::passiveIncome(e.row)), 11);
      padTo(text, 3);
      text += amountText(v.amount(p::nonpassiveLoss(e.row)), 11);
      padTo(text, 4);
      text += amountText(v.amount(p::sec179(e.row)), 11);
      padTo(text, 5);
      text += amountText(v.amount(p::nonpassiveIncome(e.row)), 11);
    }
  }
  // Undoes the copy changes made here and in partnershipEntries, so that later items read the copy
  // being printed. An index without a form has nothing to go back to.
  if (form > 0) useCopy(copy);
  return true;
}

// --- sums and ratios of the current form -------------------------------

bool estimatedTaxItem(const std::string& name, std::string& text) {
  namespace e = forms::estTax;
  if (name != "EST" && name != "ESTOT") return false;
  const e::Values v;
  const int32_t sum = name == "EST" ? v.amount(e::q1Pay) + v.amount(e::q2Pay) + v.amount(e::q3Pay) + v.amount(e::q4Pay)
                                    : v.amount(e::q1Credit) + v.amount(e::q2Credit) + v.amount(e::q3Credit) +
                                          v.amount(e::q4Credit);
  text = amountText(sum, 9);
  return true;
}

// The result a farm form carries to its parent is one of two lines: the
// deductible loss when there is one, else the net profit.
template <int Form>
struct TwoAmounts {
  forms::AmountField<Form> first, second;
};
constexpr TwoAmounts<forms::schF::kFormNumber> kFarmResult{forms::schF::lossLine, forms::schF::line37};
constexpr TwoAmounts<forms::f4835::kFormNumber> kFarmRentalResult{forms::f4835::line33, forms::f4835::line34};

// Both helpers take the same pair and differ only in which line wins when both are filled. With
// 300 in the first and 500 in the second, this one gives 300 and secondUnlessZero gives 500; with
// one line at zero both give the other.
template <int Form>
int32_t firstNonZero(TwoAmounts<Form> lines) {
  const forms::FormValues<Form> v;
  return v.amount(lines.first) != 0 ? v.amount(lines.first) : v.amount(lines.second);
}
template <int Form>
int32_t secondUnlessZero(TwoAmounts<Form> lines) {
  const forms::FormValues<Form> v;
  return v.amount(lines.second) != 0 ? v.amount(lines.second) : v.amount(lines.first);
}

// C3: Form 4835's amount for Schedule E (line 34 when not zero, otherwise
// line 33); F1: Schedule F's amount for Form 1040 line 19 (the deductible
// loss, else line 37). Other forms have no such pair and print nothing.
bool chosenAmountItem(const std::string& name, int copy, std::string& text) {
  if (name != "C3" && name != "F1") return false;
  const int form = currentForm(copy);
  text.clear();
  if (name == "C3" && form == forms::f4835::kFormNumber) text = amountText(secondUnlessZero(kFarmRentalResult));
  if (name == "F1" && form == forms::schF::kFormNumber) text = amountText(firstNonZero(kFarmResult));
  return true;
}

// A ratio in 1/10000: "0.7500" as a decimal fraction, ".7500" with a
// leading point.
std::string decimalFraction(int32_t ratio) {
  // The sign is taken off before the remainder, because % keeps the sign in C++ and a minus would
  // otherwise appear after the point.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d.%04d", ratio / 10000, (ratio < 0 ? -ratio : ratio) % 10000);
  return buffer;
}
std::string leadingPoint(int32_t ratio) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, ".%04d", (ratio < 0 ? -ratio : ratio) % 10000);
  // From 10000 upwards there is a whole part to show, so 10000 gives "1.0000" while 7500 gives
  // ".7500".
  return ratio >= 10000 ? decimalFraction(ratio) : buffer;
}
// Takes the same 1/10000 unit as the fractions, so 7512 gives "75.12%".
std::string percentage(int32_t ratio) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d.%02d%%", ratio / 100, (ratio < 0 ? -ratio : ratio) % 100);
  return buffer;
}

// The ratio lines (kind '%') of the current layout in field order.
std::vector<int32_t> ratiosOfCurrentForm() {
  std::vector<int32_t> out;
  const forms::StorageSelection& s = forms::selection();
  if (!s.tables || !s.entry) return out;
  // lastField is the index of the last field, not a count, hence <=. Fields without storage are
  // skipped and take no number, so "first" and "second" ratio mean the ones that have storage.
  for (int i = 0; i <= s.entry->lastField; ++i) {
    const forms::FieldDescriptor& f = s.tables->fields[i];
    if (f.storage && forms::kindLetter(f.typeCode) == '%') out.push_back(common::loadI32(f.storage));
  }
  return out;
}

bool ratioItem(const std::string& name, int copy, std::string& text) {
  const int form = currentForm(copy);
  const std::vector<int32_t> ratios = ratiosOfCurrentForm();
  // A form with fewer ratio lines yields 0 here, which prints as "0.0000", ".0000" or "0.00%" and
  // not as empty text.
  auto nth = [&](size_t n) { return n < ratios.size() ? ratios[n] : 0; };
  if (name == "DEC1") text = decimalFraction(nth(0));
  else if (name == "DEC2") text = decimalFraction(nth(1));
  else if (name == "DEC3") text = leadingPoint(nth(0));
  else if (name == "DEC4") text = leadingPoint(nth(1));
  else if (name == "8615") text = form == forms::f8615::kFormNumber ? decimalFraction(forms::f8615::Values().amount(forms::f8615::line12b)) : "";
  else if (name == "8606") text = form == forms::f8606::kFormNumber ? decimalFraction(forms::f8606::Values().amount(forms::f8606::line9)) : "";
  else if (name == "6252") {
    const int32_t gp = form == forms::f6252::kFormNumber ? forms::f6252::Values().amount(forms::f6252::line15) : 0;
    text = gp != 0 ? calc::FormatAmount(gp, 6, 2) : decimalFraction(nth(0));
  } else if (name == "PCT06A") text = percentage(nth(0));
  else if (name == "PCT06B") text = percentage(nth(1));
  else return false;
  return true;
}

// Home office texts: the depreciation percentage as typed ("3.175 " and
// the like) and the date placed in service; A and C show the percentage
// with its point in the fourth place.
bool homeOfficeItem(const std::string& name, int copy, std::string& text) {
  if (name != "8829" && name != "8829A" && name != "8829B" && name != "8829C") return false;
  namespace h = forms::f8829;
  text.clear();
  if (currentForm(copy) != h::kFormNumber) return true;
  const h::Values v;
  if (name == "8829" || name == "8829B") {
    text = blanked(name == "8829" ? v.text(h::placedInService) : v.text(h::line40));
    return true;
  }
  std::string s = blanked(v.text(h::line40));
  // The two characters behind the point move left and the point goes after them: "3.175 " becomes
  // "317.5 ". The second character is taken to be the point without a check, and texts under four
  // characters stay as they are.
  if (s.size() >= 4) {
    s[1] = s[2];
    s[2] = s[3];
    s[3] = '.';
  }
  text = s;
  return true;
}

// --- the Form 8582 worksheet rows ------------------------------------

std::string_view activityName(int row) {
  namespace s = summary;
  const char* p = reinterpret_cast<const char*>(forms::model().summaryArea) + s::actName + row * s::actNameSize;
  // The view leaves out the last byte of the slot and points straight into the summary area, so it
  // must be copied before that memory changes; worksheetLine does so through blanked.
  return {p, size_t(s::actNameSize - 1)};
}

}  // namespace

// Worksheets 1 and 2 go by category alone and 3 narrows worksheet 1 to rows with a net loss.
// Worksheets 4 and 5 share the default case and list the same rows: any passive category with an
// unallowed amount.
bool inPassiveWorksheet(int worksheet, int row) {
  namespace pa = calc::passive;
  switch (worksheet) {
    case 1: return pa::category(row) == pa::kRentalActive;
    case 2: return pa::category(row) == pa::kOtherPassive;
    case 3: return pa::category(row) == pa::kRentalActive && pa::value(pa::Column::NetLoss, row) > 0;
    default: return pa::category(row) != pa::kNotPassive && pa::value(pa::Column::Unallowed, row) > 0;
  }
}

namespace {

// Builds one row: the activity name, then each value at its own tab stop. The stops mean different
// things by worksheet; stop 2, for example, is the loss in worksheets 1 and 2 but a ratio in the
// others.
std::string worksheetLine(int worksheet, int row) {
  namespace pa = calc::passive;
  std::string text = blanked(activityName(row));
  auto add = [&](int tab, int32_t v) {
    padTo(text, tab);
    text += amountText(v, 11);
  };
  if (worksheet <= 2) {
    add(1, pa::value(pa::Column::Income, row));
    add(2, pa::value(pa::Column::Loss, row));
    add(3, pa::value(pa::Column::PriorUnallowed, row));
    add(4, pa::value(pa::Column::NetGain, row));
    add(5, pa::value(pa::Column::NetLoss, row));
  } else if (worksheet == 3) {
    add(1, pa::value(pa::Column::NetLoss, row));
    padTo(text, 2);
    text += leadingPoint(pa::value(pa::Column::AllowanceRatio, row));
    // Allowance and remaining amount are printed with their sign reversed.
    add(3, -pa::value(pa::Column::Allowance, row));
    add(4, -pa::value(pa::Column::Remaining, row));
  } else {
    add(1, pa::value(pa::Column::NetLoss, row));
    padTo(text, 2);
    text += leadingPoint(pa::value(pa::Column::UnallowedRatio, row));
    add(3, pa::value(pa::Column::Unallowed, row));
  }
  return text;
}

bool worksheetItem(const std::string& name, std::string& text) {
  if (name.size() != 4 || name.compare(0, 2, "WS") != 0 || name[2] < '1' || name[2] > '5') return false;
  const int worksheet = name[2] - '0';
  const char k = name[3];
  // Rows A to E exist on each worksheet, the total T only from worksheet 3 on.
  if (!((k >= 'A' && k <= 'E') || (k == 'T' && worksheet >= 3))) return false;
  namespace pa = calc::passive;
  std::vector<int> rows;
  for (int row = 0; row < pa::kEntries; ++row)
    if (inPassiveWorksheet(worksheet, row)) rows.push_back(row);
  text.clear();
  if (k == 'T') {
    int32_t total = 0;
    // The total runs over all listed activities, not just the five that fit. With seven rows in
    // worksheet 3, WS3A shows the reference, WS3B to WS3E are empty and WS3T still sums all seven.
    for (int row : rows) total += pa::value(worksheet == 3 ? pa::Column::NetLoss : pa::Column::Unallowed, row);
    text = amountText(total, 11);
    return true;
  }
  const int n = k - 'A';
  if (rows.size() > size_t(kWorksheetRows)) {
    // Records for code outside this function that the rows did not fit. It is set by each row item
    // A to E, but not by T, which has returned by now.
    worksheetOverflow(worksheet) = true;
    if (n == 0) text = "       See Statement";
  } else if (size_t(n) < rows.size()) {
    text = worksheetLine(worksheet, rows[size_t(n)]);
  }
  return true;
}

// --- electronic filing numbers and the depreciation owner ------------

std::string spaced(std::string_view s) {
  // A blank follows each character, the last one included: "12" becomes "1 2 ".
  std::string out;
  for (char c : blanked(s)) {
    out.push_back(c);
    out.push_back(' ');
  }
  return out;
}

bool filingItem(const std::string& name, std::string& text) {
  namespace e = forms::f8453;
  if (name != "DCN" && name != "RTN" && name != "DAN") return false;
  const e::Values v;
  if (name == "DCN") text = spaced(v.text(e::dcn)) + "  " + spaced(v.text(e::dcnYear));
  else if (name == "RTN") text = spaced(v.text(e::rtn));
  else text = spaced(v.text(e::dan));
  return true;
}

bool depreciationOwnerItem(const std::string& name, std::string& text) {
  if (name != "DEPRNAME" && name != "DEPRSSN") return false;
  // 'T' and 'S' pick one spouse; any other code, a blank included, gives the joint name together
  // with the taxpayer's number.
  const char owner = ownerCode();
  const m::Values main;
  if (name == "DEPRNAME")
    text = owner == 'T' ? headingNames().taxpayerName : owner == 'S' ? headingNames().spouseName : headingNames().jointName;
  else
    text = blanked(owner == 'S' ? main.text(m::spouseSsn) : main.text(m::ssn));
  return true;
}

// A list's place on its parent: "SCHEDULE A, LINE 20".
bool supportItem(const std::string& name, int copy, std::string& text) {
  if (name != "SUPP") return false;
  text.clear();
  if (copy <= 0 || copy > forms::model().lastCopyIndex) return true;
  const common::FormCopy& c = forms::model().copies[copy];
  const char* title = forms::catalogEntry(c.parentForm).title;
  // The code is a fixed field of three bytes that need not end in a zero byte, so the length is
  // given. It is then cut at the first zero byte and stripped of trailing blanks: "20 " gives
  // "20".
  std::string label(c.lineCode, 3);
  label = label.substr(0, label.find('\0'));
  while (!label.empty() && label.back() == ' ') label.pop_back();
  text = std::string(title ? title : "") + ", LINE " + label;
  return true;
}

// DPR nn: line nn of the depreciation summary of the parent form, the
// Form 4562 totals by parent.
bool depreciationLineItem(const std::string& name, const std::function<int()>& nextByte, std::string& text) {
  if (name != "DPR") return false;
  const int tens = nextByte() - '0';
  const int units = nextByte() - '0';
  const int line = tens * 10 + units;
  namespace s = summary;
  text.clear();
  if (line < 0 || line >= s::f4562TotalCount) return true;
  text = amountText(common::loadI32(forms::model().summaryArea + s::f4562Total + line * s::f4562TotalSize));
  return true;
}

}  // namespace

// The first function that knows the name ends the chain. nextByte goes only to the last one, so no
// other item here consumes input behind its name.
bool formItem(const std::string& name, int copy, const std::function<int()>& nextByte, std::string& text) {
  return scheduleAItem(name, text) || shortScheduleItem(name, text) || scheduleDItem(name, copy, text) ||
         scheduleEItem(name, copy, text) || estimatedTaxItem(name, text) || chosenAmountItem(name, copy, text) ||
         ratioItem(name, copy, text) || homeOfficeItem(name, copy, text) || worksheetItem(name, text) ||
         filingItem(name, text) ||
         depreciationOwnerItem(name, text) || supportItem(name, copy, text) ||
         depreciationLineItem(name, nextByte, text);
}

}  // namespace print
