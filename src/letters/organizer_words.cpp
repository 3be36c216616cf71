// The organizer's own code words: this year's amounts of the return and
// the row items of its lists.
#include <cctype>
#include <string>

#include "calc/recalculation.h"
#include "common/trimmed_text.h"
#include "fields/f1040.h"
#include "fields/f2106.h"
#include "fields/iraWs.h"
#include "fields/schA.h"
#include "fields/schB.h"
#include "forms/attach.h"
#include "forms/copies.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "letters/amount_words.h"
#include "letters/organizer.h"
#include "letters/organizer_rows.h"

namespace letters {
namespace {

namespace f = forms::f1040;
namespace a = forms::schA;
namespace b = forms::schB;
namespace e = forms::f2106;

constexpr int kAmountWidth = 10;
using Amount = int32_t;

std::string amountText(Amount cents) { return amountWord(cents, kAmountWidth); }

bool onForm1040() { return forms::returnMainForm() == forms::kForm1040; }

// The first copy of a form made current; false when the return has none.
bool madeCurrent(int form) {
  // Without this test a return lacking the form would be asked for a first copy that does not
  // exist.
  if (forms::catalogEntry(form).copiesInUse == 0) return false;
  // The Values objects the callers build next take no copy number, so the wanted copy has to be
  // current before they are built. The copy current before is not put back.
  calc::makeCopyCurrent(forms::nthCopy(form, 1));
  return true;
}

using common::trimmedRight;

// Lines of the main form. The words marked for Form 1040 only read lines
// the short form does not have; the others read lines both forms keep in
// the same place.
struct MainFormWord {
  const char* word;
  // When set, the word prints as empty text on the short form instead of reading a line that is
  // not there.
  bool form1040Only;
  // A plain function pointer is enough because the table's lambdas capture nothing; several of
  // them add up more than one line.
  Amount (*amount)(const f::Values&);
};
const MainFormWord kMainFormWords[] = {
    {"INC1", true, [](const f::Values& m) { return m.amount(f::line10); }},
    {"INC2", true, [](const f::Values& m) { return m.amount(f::line11); }},
    {"INC3", true, [](const f::Values& m) { return m.amount(f::line12) + m.amount(f::line19); }},
    {"INC4", true, [](const f::Values& m) { return m.amount(f::line13) + m.amount(f::line14) + m.amount(f::line15); }},
    {"INC5", false, [](const f::Values& m) { return m.amount(f::line16a); }},
    {"INC6", true, [](const f::Values& m) { return m.amount(f::line18Rental); }},
    {"INC7", true, [](const f::Values& m) { return m.amount(f::line18SchE); }},
    {"INC8", false, [](const f::Values& m) { return m.amount(f::line20); }},
    {"INC9", false, [](const f::Values& m) { return m.amount(f::line21a); }},
    {"INCA", true, [](const f::Values& m) { return m.amount(f::line22); }},
    {"HLTH", true, [](const f::Values& m) { return m.amount(f::healthPremiums); }},
    {"SEP1", true, [](const f::Values& m) { return m.amount(f::keoghYou); }},
    {"SEP2", true, [](const f::Values& m) { return m.amount(f::keoghSpouse); }},
    {"WITHDRW", true, [](const f::Values& m) { return m.amount(f::line28); }},
    {"ALIM", true, [](const f::Values& m) { return m.amount(f::line29); }},
    {"OTHADJ", true, [](const f::Values& m) { return m.amount(f::otherAdj); }},
    {"FGN", true, [](const f::Values& m) { return m.amount(f::line43); }},
    {"FUEL", true, [](const f::Values& m) { return m.amount(f::line59); }},
    {"EIC", false, [](const f::Values& m) { return m.amount(f::line56); }},
    {"IRA1", false, [](const f::Values& m) { return m.amount(f::line24a); }},
    {"IRA2", false, [](const f::Values& m) { return m.amount(f::line24b); }},
};

struct ScheduleAWord {
  const char* word;
  forms::AmountField<a::kFormNumber> line;
};
constexpr ScheduleAWord kScheduleAWords[] = {
    {"TAX1", a::line5},    {"TAX2", a::line6},    {"INTPD1", a::line9a}, {"INTPD2", a::line9b},
    {"INTPD4", a::line10}, {"INTPD5", a::line11}, {"LOSS", a::line17},   {"MOVE", a::line18},
};

// The employee business expenses of every Form 2106 of the return, summed
// when MISC1 is printed: vehicles, parking and travel, other expenses,
// meals and entertainment.
struct EmployeeExpenses {
  Amount vehicles = 0, travel = 0, other = 0, meals = 0;
};
// Kept between calls because MISC1 to MISC4 are printed as separate words but come from one pass
// over the forms.
EmployeeExpenses& employeeExpenses() {
  static EmployeeExpenses totals;
  return totals;
}

// Walks the copies from 1 to copiesInUse and leaves the last one current. The sums are built in a
// local and stored whole at the end, so printing MISC1 twice replaces the totals and does not
// double them.
void sumEmployeeExpenses() {
  EmployeeExpenses totals;
  for (int k = 1; k <= forms::catalogEntry(e::kFormNumber).copiesInUse; ++k) {
    // Has to come before the Values object below, which is built anew for each copy.
    calc::makeCopyCurrent(forms::nthCopy(e::kFormNumber, k));
    const e::Values form;
    totals.vehicles += form.amount(e::line1);
    totals.travel += form.amount(e::line2) + form.amount(e::line3);
    totals.other += form.amount(e::line4);
    totals.meals += form.amount(e::line5);
  }
  employeeExpenses() = totals;
}

// Empty text is a valid answer for a return without a Schedule A, so `known` and not the text
// tells the caller whether the word belongs here.
std::string scheduleAWord(std::string_view word, bool& known) {
  known = true;
  for (const ScheduleAWord& w : kScheduleAWords)
    if (word == w.word) return madeCurrent(a::kFormNumber) ? amountText(a::Values().amount(w.line)) : "";
  if (word == "INTPD3A" || word == "INTPD3B") {
    if (!madeCurrent(a::kFormNumber)) return "";
    const a::Values sa;
    return trimmedRight(sa.text(word == "INTPD3A" ? a::line9bName : a::line9bAddress));
  }
  // The size test comes first so that word[4] exists. Only digits 1 to 4 count; MISC5 to MISC7 are
  // row items and OrganizerCodeWord handles them earlier.
  if (word.size() == 5 && word.substr(0, 4) == "MISC" && word[4] >= '1' && word[4] <= '4') {
    if (!madeCurrent(a::kFormNumber)) return "";
    // Only MISC1 takes the sums; MISC2 to MISC4 show what it left. They therefore have to follow
    // MISC1 within a copy, and before it they show the zeros set by startOrganizerCopy.
    if (word[4] == '1') sumEmployeeExpenses();
    const EmployeeExpenses& t = employeeExpenses();
    // The order follows the digit: MISC3 gives index 2, the other expenses.
    const Amount amounts[] = {t.vehicles, t.travel, t.other, t.meals};
    return amountText(amounts[word[4] - '1']);
  }
  known = false;
  return "";
}

// The two digits after the word's '*'.
int rowNumber(OrganizerFile& file) {
  // Two separate statements fix the order of reading, so the tens digit is taken first. Both
  // characters are consumed even when they are not digits, and the text after them is read from
  // the right place.
  const int tens = file.next();
  const int ones = file.next();
  // Row 0 lies outside every list, so printListRow then writes the separators alone.
  if (!std::isdigit(tens) || !std::isdigit(ones)) return 0;
  return (tens - '0') * 10 + (ones - '0');
}

// Has to name the same words as the shapes table and the dependent word in the row code. A word
// only listed here would use up its two digits and print nothing.
bool isRowItem(std::string_view word) {
  static constexpr const char* kRowItems[] = {"W2",    "INT",   "DIV",   "MED", "TAX3", "CONTR", "CONTRA",
                                              "MISC5", "MISC6", "MISC7", "DEP", "CARE", "CHILD", "NONCSH"};
  for (const char* w : kRowItems)
    if (word == w) return true;
  return false;
}

}  // namespace

// Accepts the words OrganizerCodeWord can answer, whatever forms the return has. A new word has to
// be added to both, or it is either not recognised or recognised and left empty.
bool isOrganizerWord(std::string_view word) {
  if (isRowItem(word) || word == "ALIMSSN" || word == "MORT" || word == "MORTNAME" || word == "IRAY" || word == "IRAN")
    return true;
  for (const MainFormWord& w : kMainFormWords)
    if (word == w.word) return true;
  for (const ScheduleAWord& w : kScheduleAWords)
    if (word == w.word) return true;
  return word == "INTPD3A" || word == "INTPD3B" ||
         (word.size() == 5 && word.substr(0, 4) == "MISC" && word[4] >= '1' && word[4] <= '4');
}

// Has to run before the first word of a copy; otherwise the lists and expense sums of the copy
// before would be printed again.
void startOrganizerCopy() {
  resetListRows();
  employeeExpenses() = {};
}

std::string OrganizerCodeWord(std::string_view word, OrganizerFile& file) {
  if (isRowItem(word)) {
    // The row goes straight into the print line, so the text returned is empty and the row's
    // result is not needed.
    printListRow(word, rowNumber(file));
    return "";
  }
  // The form test comes before the amount is read, so a line the short form lacks is not touched.
  for (const MainFormWord& w : kMainFormWords)
    if (word == w.word) return w.form1040Only && !onForm1040() ? "" : amountText(w.amount(f::Values()));
  if (word == "ALIMSSN") return onForm1040() ? trimmedRight(f::Values().text(f::alimonySsn)) : "";
  bool known = false;
  std::string text = scheduleAWord(word, known);
  // Leaves here even with empty text, since the word was recognised and the tests below do not
  // concern it.
  if (known) return text;
  if (word == "MORT" || word == "MORTNAME") {
    if (!madeCurrent(b::kFormNumber)) return "";
    const b::Values sb;
    return word == "MORT" ? amountText(sb.amount(b::mortgageInterest)) : trimmedRight(sb.text(b::mortgageName));
  }
  if (word == "IRAY" || word == "IRAN") {
    // The IRA worksheet's first entry: covered by a retirement plan.
    namespace ira = forms::iraWs;
    // A return without the worksheet counts as not covered, because the && stops before the mark
    // is read.
    const bool covered = madeCurrent(ira::kFormNumber) && ira::Values().mark(ira::coveredYou) == 'Y';
    // Exactly one of the two words gets the X: when covered, IRAY compares true with true and
    // prints it, while IRAN compares false with true and stays empty; when not covered it is the
    // other way round.
    return (word == "IRAY") == covered ? "X" : "";
  }
  return "";
}

}  // namespace letters
