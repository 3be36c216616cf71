/*
 * Collects the rows of the organizer from the forms of the return in memory. Each builder makes
 * the form copy it needs current, reads it through a values object and keeps the rows that have
 * content. Where a line can have a supporting detail list, that list is tried first and the form's
 * own lines serve only when there is none. Making a copy current is shared state that the builders
 * leave changed, so a values object must be built after the right copy is selected.
 */
#include "letters/organizer_lists.h"

#include <string_view>

#include "calc/recalculation.h"
#include "fields/depends.h"
#include "fields/eicWs.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "fields/f2441.h"
#include "fields/f2441Exp.h"
#include "fields/f8283.h"
#include "fields/lineWs.h"
#include "fields/sch1A.h"
#include "fields/schA.h"
#include "fields/schB.h"
#include "fields/w2.h"
#include "fields/w2p.h"
#include "forms/attach.h"
#include "forms/copies.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "print/detail_lists.h"

namespace letters {
namespace {

namespace ws = forms::lineWs;
namespace a = forms::schA;

// Gives the text up to the first zero byte without the blanks around it; blanks inside stay.
std::string trimmed(std::string_view s) {
  s = s.substr(0, s.find('\0'));
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  // For "  AB  " the first non-blank is at 2 and the last at 3, so 3 - 2 + 1 = 2 characters are
  // kept.
  return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

// An entry counts when it has a description or an amount.
void add(OrganizerList& list, std::string_view description, int32_t amount) {
  // The test is made on the trimmed text, so a field of blanks counts as empty. A named payer with
  // amount 0 stays in the list, and so does an amount without a name.
  std::string d = trimmed(description);
  if (d.empty() && amount == 0) return;
  list.items.push_back({std::move(d), amount});
}

// A line of the schedule standing for its own list: only when it has an
// amount.
void addLine(OrganizerList& list, std::string_view description, int32_t amount) {
  // Stricter than add: the description is often a fixed text, which alone would make an item of an
  // empty line.
  if (amount != 0) list.items.push_back({trimmed(description), amount});
}

int copiesOf(int form) { return forms::catalogEntry(form).copiesInUse; }

// The copy of form `form` (its first), made current; 0 when there is none.
int currentFirstCopy(int form) {
  // Leaves the current copy as it was when the form is not in use.
  if (copiesOf(form) == 0) return 0;
  const int copy = forms::nthCopy(form, 1);
  calc::makeCopyCurrent(copy);
  return copy;
}

// `desc` and `amount` turn a row number, counted from 0, into the handles of that row's fields.
template <class Desc, class Amt>
void addRows(OrganizerList& list, const ws::Values& sheet, int rows, Desc desc, Amt amount) {
  for (int row = 0; row < rows; ++row) add(list, sheet.text(desc(row)), sheet.amount(amount(row)));
}

// The items of the detail list on line `label` of the first copy of
// `form`; false when the line has no list.
bool detailListItems(int form, std::string_view label, OrganizerList& list) {
  // Returning false leaves the current copy unchanged, so a caller that had selected the schedule
  // can read its line directly. Returning true leaves the detail sheet current instead. True means
  // that the sheet exists, even if it added no items, so an empty sheet still keeps the schedule's
  // own line out.
  if (copiesOf(form) == 0) return false;
  const int parent = forms::nthCopy(form, 1);
  const int sheetCopy = print::findDetailList(form, forms::model().copies[parent].sequence, label);
  // The list is looked up by the parent's sequence as well as by form and line, which ties it to
  // that very copy.
  if (sheetCopy <= 0) return false;
  calc::makeCopyCurrent(sheetCopy);
  const ws::Values sheet;
  // The sheet has three blocks of rows; they are joined in order into one list.
  addRows(list, sheet, ws::desc1Rows, ws::desc1, ws::amount1);
  addRows(list, sheet, ws::desc2Rows, ws::desc2, ws::amount2);
  addRows(list, sheet, ws::desc3Rows, ws::desc3, ws::amount3);
  return true;
}

// Payer lines of a schedule: name and amount handles side by side.
template <int Form>
struct PayerLine {
  forms::TextField<Form> payer;
  forms::AmountField<Form> amount;
};

// The number of lines N is taken from the table, so one function serves the six interest and the
// ten dividend lines of both schedules.
template <int Form, size_t N>
void addPayers(OrganizerList& list, const PayerLine<Form> (&lines)[N]) {
  // Needed before the values object below; without the schedule the list stays as it is.
  if (!currentFirstCopy(Form)) return;
  const forms::FormValues<Form> schedule;
  for (const PayerLine<Form>& line : lines) add(list, schedule.text(line.payer), schedule.amount(line.amount));
}

namespace b = forms::schB;
namespace s1 = forms::sch1A;
// The form number is part of the handle types, so a table can only be used with values of its own
// form.
constexpr PayerLine<b::kFormNumber> kInterestB[] = {{b::payer1, b::interest1}, {b::payer2, b::interest2},
                                                    {b::payer3, b::interest3}, {b::payer4, b::interest4},
                                                    {b::payer5, b::interest5}, {b::payer6, b::interest6}};
constexpr PayerLine<b::kFormNumber> kDividendB[] = {
    {b::divPayer1, b::dividend1}, {b::divPayer2, b::dividend2}, {b::divPayer3, b::dividend3},
    {b::divPayer4, b::dividend4}, {b::divPayer5, b::dividend5}, {b::divPayer6, b::dividend6},
    {b::divPayer7, b::dividend7}, {b::divPayer8, b::dividend8}, {b::divPayer9, b::dividend9},
    {b::divPayer10, b::dividend10}};
constexpr PayerLine<s1::kFormNumber> kInterest1A[] = {{s1::payer1, s1::interest1}, {s1::payer2, s1::interest2},
                                                      {s1::payer3, s1::interest3}, {s1::payer4, s1::interest4},
                                                      {s1::payer5, s1::interest5}, {s1::payer6, s1::interest6}};
constexpr PayerLine<s1::kFormNumber> kDividend1A[] = {
    {s1::divPayer1, s1::dividend1}, {s1::divPayer2, s1::dividend2}, {s1::divPayer3, s1::dividend3},
    {s1::divPayer4, s1::dividend4}, {s1::divPayer5, s1::dividend5}, {s1::divPayer6, s1::dividend6},
    {s1::divPayer7, s1::dividend7}, {s1::divPayer8, s1::dividend8}, {s1::divPayer9, s1::dividend9},
    {s1::divPayer10, s1::dividend10}};

// The lines of the payer schedules that carry the detail lists.
constexpr const char* kInterestLine = "1";
constexpr const char* kDividendLine = "5";

// Main form dependent rows, on Form 1040 or Form 1040A.
template <int Form>
struct DependentLine {
  forms::MarkField<Form> code;
  forms::TextField<Form> name, ssn, relation;
};
// Builds the handles by name: number 1 in forms::f1040 gives dep1Code, dep1Name, dep1Ssn and
// dep1Relation. Both forms must therefore name their fields alike.
#define DEPENDENT_LINE(ns, n) {ns::dep##n##Code, ns::dep##n##Name, ns::dep##n##Ssn, ns::dep##n##Relation}
#define DEPENDENT_LINES(ns)                                                                              \
  {DEPENDENT_LINE(ns, 1), DEPENDENT_LINE(ns, 2), DEPENDENT_LINE(ns, 3), DEPENDENT_LINE(ns, 4),            \
   DEPENDENT_LINE(ns, 5), DEPENDENT_LINE(ns, 6)}
constexpr DependentLine<forms::f1040::kFormNumber> k1040Dependents[] = DEPENDENT_LINES(forms::f1040);
constexpr DependentLine<forms::f1040A::kFormNumber> k1040ADependents[] = DEPENDENT_LINES(forms::f1040A);
#undef DEPENDENT_LINES
#undef DEPENDENT_LINE

template <int Form, size_t N>
void mainFormDependents(std::vector<OrganizerDependent>& out, const DependentLine<Form> (&lines)[N]) {
  const forms::FormValues<Form> main;
  for (const DependentLine<Form>& line : lines) {
    OrganizerDependent d{main.mark(line.code), trimmed(main.text(line.name)), trimmed(main.text(line.ssn)),
                         trimmed(main.text(line.relation))};
    // The name decides: a row with only a code, number or relation is left out.
    if (!d.name.empty()) out.push_back(std::move(d));
  }
}

}  // namespace

int32_t OrganizerList::total() const {
  // An empty list gives 0.
  int32_t sum = 0;
  for (const OrganizerItem& item : items) sum += item.amount;
  return sum;
}

// Each form gives at most one item, so an employer with two W-2 forms appears twice. A return
// without such forms gives an empty list.
OrganizerList wageList() {
  OrganizerList list;
  namespace w2 = forms::w2;
  namespace w2p = forms::w2p;
  // Copies count from 1 here, as nthCopy expects.
  for (int k = 1; k <= copiesOf(w2::kFormNumber); ++k) {
    calc::makeCopyCurrent(forms::nthCopy(w2::kFormNumber, k));
    const w2::Values form;
    add(list, form.text(w2::employer), form.amount(w2::box10Wages));
  }
  for (int k = 1; k <= copiesOf(w2p::kFormNumber); ++k) {
    calc::makeCopyCurrent(forms::nthCopy(w2p::kFormNumber, k));
    const w2p::Values form;
    add(list, form.text(w2p::payer), form.amount(w2p::box1Gross));
  }
  return list;
}

// The main form decides the schedule: Form 1040A takes its own, any other main form Schedule B.
// The two are not mixed, even if both are in the return.
OrganizerList interestList() {
  OrganizerList list;
  if (forms::returnMainForm() == forms::kForm1040A) {
    if (!detailListItems(s1::kFormNumber, kInterestLine, list)) addPayers(list, kInterest1A);
  } else if (!detailListItems(b::kFormNumber, kInterestLine, list)) {
    addPayers(list, kInterestB);
  }
  return list;
}

OrganizerList dividendList() {
  OrganizerList list;
  if (forms::returnMainForm() == forms::kForm1040A) {
    if (!detailListItems(s1::kFormNumber, kDividendLine, list)) addPayers(list, kDividend1A);
  } else if (!detailListItems(b::kFormNumber, kDividendLine, list)) {
    addPayers(list, kDividendB);
  }
  return list;
}

// Selects Schedule A first; without it every list is empty. Each case then relies on
// detailListItems leaving that copy current when it finds no list.
OrganizerList scheduleAList(ScheduleAList which) {
  OrganizerList list;
  if (!currentFirstCopy(a::kFormNumber)) return list;
  switch (which) {
    case ScheduleAList::Medical:
      if (!detailListItems(a::kFormNumber, "1", list)) addLine(list, "Medical and dental expenses", a::Values().amount(a::line1));
      break;
    case ScheduleAList::OtherTaxes:
      if (!detailListItems(a::kFormNumber, "7", list)) {
        // Read only in this branch, where the schedule is still current; the description comes
        // from the form, as the line has no fixed text.
        const a::Values sa;
        addLine(list, sa.text(a::line7Desc), sa.amount(a::line7));
      }
      break;
    case ScheduleAList::Contributions:
      if (!detailListItems(a::kFormNumber, "13", list)) addLine(list, "Gifts by cash or check", a::Values().amount(a::line13));
      break;
    case ScheduleAList::Noncash:
      if (!detailListItems(a::kFormNumber, "14b", list))
        addLine(list, "Gifts other than by cash or check", a::Values().amount(a::line14b));
      break;
    case ScheduleAList::Employee:
      if (!detailListItems(a::kFormNumber, "19", list))
        addLine(list, "Unreimbursed employee expenses", a::Values().amount(a::line19b));
      break;
    case ScheduleAList::OtherExpenses: {
      // The list stands for the first line; the second is an item of its own.
      const bool hasList = detailListItems(a::kFormNumber, "20", list);
      // Finding a list has made its sheet current, so the schedule must be selected again before
      // its second line is read.
      calc::makeCopyCurrent(forms::nthCopy(a::kFormNumber, 1));
      const a::Values sa;
      if (!hasList) addLine(list, sa.text(a::line20Desc1), sa.amount(a::line20a));
      // Added with or without a list: a list of three items and an amount on the second line give
      // four items.
      addLine(list, sa.text(a::line20Desc2), sa.amount(a::line20b));
      break;
    }
    case ScheduleAList::Miscellaneous:
      if (!detailListItems(a::kFormNumber, "25", list)) {
        const a::Values sa;
        addLine(list, sa.text(a::line25Desc), sa.amount(a::line25));
      }
      break;
  }
  return list;
}

// The expense sheet wins as soon as it exists. Its rows are returned even if all are empty, and
// the three provider lines of the form are then not looked at.
OrganizerList careProviders() {
  OrganizerList list;
  namespace c = forms::f2441;
  namespace e = forms::f2441Exp;
  if (currentFirstCopy(e::kFormNumber)) {
    const e::Values sheet;
    for (int row = 0; row < e::providerRows; ++row) add(list, sheet.text(e::provider(row)), sheet.amount(e::amount(row)));
    return list;
  }
  if (!currentFirstCopy(c::kFormNumber)) return list;
  const c::Values form;
  add(list, form.text(c::provider1Name), form.amount(c::provider1Amount));
  add(list, form.text(c::provider2Name), form.amount(c::provider2Amount));
  add(list, form.text(c::provider3Name), form.amount(c::provider3Amount));
  return list;
}

// The worksheet gives names only. With the amount fixed at 0, add keeps a child only if the name
// is not blank.
OrganizerList creditChildren() {
  OrganizerList list;
  namespace e = forms::eicWs;
  if (!currentFirstCopy(e::kFormNumber)) return list;
  const e::Values ws;
  add(list, ws.text(e::child1Name), 0);
  add(list, ws.text(e::child2Name), 0);
  return list;
}

// Goes through the donee rows of every Form 8283 in use, in copy order.
OrganizerList noncashGifts() {
  OrganizerList list;
  namespace n = forms::f8283;
  for (int k = 1; k <= copiesOf(n::kFormNumber); ++k) {
    calc::makeCopyCurrent(forms::nthCopy(n::kFormNumber, k));
    const n::Values form;
    for (int row = 0; row < n::doneeRows; ++row) {
      const std::string donee = trimmed(form.text(n::donee(row)));
      // Without a donee the property text describes the gift. A row that has neither is still kept
      // when it has a value, so the total stays complete.
      add(list, donee.empty() ? form.text(n::property(row)) : donee, form.amount(n::value(row)));
    }
  }
  return list;
}

// Like the care providers, a statement that is present replaces the main form's lines completely,
// even if it holds no names.
std::vector<OrganizerDependent> dependentList() {
  std::vector<OrganizerDependent> out;
  namespace dep = forms::depends;
  if (currentFirstCopy(dep::kFormNumber)) {
    const dep::Values statement;
    for (int row = 0; row < dep::nameRows; ++row) {
      OrganizerDependent d{statement.mark(dep::code(row)), trimmed(statement.text(dep::name(row))),
                           trimmed(statement.text(dep::ssn(row))), trimmed(statement.text(dep::relationship(row)))};
      // Unnamed rows are skipped, so positions in the result do not match row numbers of the
      // statement.
      if (!d.name.empty()) out.push_back(std::move(d));
    }
    return out;
  }
  if (forms::returnMainForm() == forms::kForm1040A) mainFormDependents(out, k1040ADependents);
  else mainFormDependents(out, k1040Dependents);
  return out;
}

}  // namespace letters
