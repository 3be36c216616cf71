/*
 * Prints what is attached behind the forms: statements for lines with detail lists or too many
 * entries, then depreciation, the remaining lists and the W-2 type summaries. PrintStatements runs
 * them in a fixed order, and they share the line count of the page and the marks of which copies
 * are selected and printed. Forms must have printed first, since several statements appear only if
 * their form did. The remaining lists come after the statements because a list already marked
 * printed is skipped there.
 */
#include "print/statements.h"

#include <cstdio>
#include <string>
#include <vector>

#include "calc/passive_activities.h"
#include "fields/depends.h"
#include "fields/f1040.h"
#include "fields/f2106.h"
#include "fields/f4835.h"
#include "fields/f8582.h"
#include "fields/lineWs.h"
#include "fields/sch1A.h"
#include "fields/schA.h"
#include "fields/schB.h"
#include "fields/schC.h"
#include "fields/schE.h"
#include "fields/schEPart.h"
#include "fields/schF.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/support_lines.h"
#include "print/detail_lists.h"
#include "print/form_items.h"
#include "print/print_engine.h"
#include "print/print_environment.h"
#include "print/print_output.h"
#include "print/print_run.h"
#include "print/statement_page.h"
#include "print/summaries.h"
#include "summary_area.h"
#include "ui/attributes.h"
#include "ui/key_wait.h"
#include "ui/screen.h"

namespace print {
namespace {

namespace m = forms::f1040;

constexpr int kPageStartLimit = 50;
constexpr int kPageFullLimit = 55;
constexpr char kPrinted = 'Y';
constexpr uint8_t kFormFeed = 12;
constexpr int kWorksheets = 5;
constexpr int kScheduleERows = 5;

// These values index the heading table in statement_page.cpp. Worksheets 2 to 5 have no name here;
// their numbers are counted on from kWorksheet1.
enum Statement {
  kDependents = 0,
  kOtherIncome = 1,
  kOtherTaxes = 2,
  kEmployeeExpenses = 3,
  kOtherExpenses = 4,
  kMiscellaneous = 5,
  kInterest = 6,
  kDividends = 7,
  kScheduleCOther = 8,
  kPartnershipInfo = 9,
  kPartnershipData = 10,
  kScheduleFOther = 11,
  kForm4835Other = 12,
  kWorksheet1 = 13,
};

// Worksheets count from 1, so element 0 stays unused.
bool worksheetFlags[kWorksheets + 1] = {};

bool printed(int copy) {
  const CopyMarks& marks = copyMarks();
  // A copy number outside the marks counts as not printed.
  return copy >= 0 && size_t(copy) < marks.printed.size() && marks.printed[size_t(copy)] == kPrinted;
}
void markPrinted(int copy) {
  CopyMarks& marks = copyMarks();
  if (copy >= 0 && size_t(copy) < marks.printed.size()) marks.printed[size_t(copy)] = kPrinted;
}
bool anyPrinted(int form) {
  for (int copy : forms::copyChain(form))
    if (printed(copy)) return true;
  return false;
}
bool present(int form) { return forms::catalogEntry(form).copiesInUse > 0; }
bool onForm1040() { return forms::model().copies[0].form == m::kFormNumber; }

// A ratio in 1/10000 with a leading point: ".7500".
std::string ratioText(int32_t ratio) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, ".%04d", (ratio < 0 ? -ratio : ratio) % 10000);
  // 10000 and above need their own text, because the four digits kept by the remainder would show
  // 10000 as ".0000".
  return ratio >= 10000 ? "1.0000" : buffer;
}

// The name the passive activity table keeps for an entry.
std::string_view activityName(int row) {
  namespace s = summary;
  // Rows have a fixed size and the last byte of each is left out. The view points into the model's
  // summary area, so it must be used before that area changes.
  const char* p = reinterpret_cast<const char*>(forms::model().summaryArea) + s::actName + row * s::actNameSize;
  return {p, size_t(s::actNameSize - 1)};
}
int sequenceOf(int copy) { return forms::model().copies[copy].sequence; }

// A statement begins: a new page when this one is nearly full, then its
// headings.
void beginStatement(int number) {
  // The no-page value 99 is above the limit too, which is how the first statement gets its page
  // header.
  if (printRun().linesOnPage > kPageStartLimit) StatementPageHeader(number);
  NewLine();
  StatementHeading(number);
}

void itemWithRoom(int number, std::string_view description, const std::string& amount) {
  // A continued page repeats the statement's headings, so the rows on it can be read on their own.
  if (printRun().linesOnPage > kPageFullLimit) {
    StatementPageHeader(number);
    StatementHeading(number);
  }
  putItem(description, amount);
}

template <int Form>
void totalLine(forms::AmountField<Form> total) {
  // The total is read from the form's current values, so the caller must leave the right copy
  // current.
  putItem("TOTAL", amountFieldText(forms::FormValues<Form>().amount(total), total.width));
  EndStatement();
}

// The list of a line printed as statement `number`.
void listStatement(int list, int number) {
  // Callers pass the result of the list lookup unchecked; only a number above zero prints.
  if (list > 0) PrintDetailList(list, number);
}

void dependentsStatement() {
  namespace d = forms::depends;
  const std::vector<int> lists = forms::copyChain(d::kFormNumber);
  // Only the first dependents list in the chain is printed, and only if it was selected.
  if (lists.empty() || !copySelected(lists.front())) return;
  const int list = lists.front();
  useCopy(list);
  markPrinted(list);
  beginStatement(kDependents);
  for (int e = 0; e < d::codeRows; ++e) {
    // The list is made current again for each row and after a page header, so the reads below do
    // not depend on what the headings left current.
    useCopy(list);
    const d::Values v;
    const char marker = v.mark(d::code(e));
    // A blank, an underscore or a zero byte marks an unused entry. The loop goes on past it, so
    // entries after a gap still print.
    if (marker == ' ' || marker == '_' || marker == 0) continue;
    if (printRun().linesOnPage > kPageFullLimit) {
      StatementPageHeader(kDependents);
      StatementHeading(kDependents);
      useCopy(list);
    }
    putText(5, v.text(d::name(e)));
    putText(32, std::string(1, v.mark(d::under1(e))));
    putText(39, v.text(d::ssn(e)));
    putText(53, v.text(d::relationship(e)));
    putText(73, v.text(d::months(e)));
    endLine();
  }
  EndStatement();
}

void otherIncomeStatement() {
  const int list = selectedDetailList(m::kFormNumber, sequenceOf(0), "22");
  const m::Values main;
  const int entered = (main.amount(m::line22Entered) != 0) + (main.amount(m::line22W2g) != 0) +
                      (main.amount(m::line22F8814) != 0);
  // Without a list the statement needs a printed Form 1040 and at least two of the three amounts:
  // a typed amount plus a W2-G amount is enough, either alone is not.
  if (list < 0 && !(printed(0) && entered >= 2)) return;
  beginStatement(kOtherIncome);
  if (list > 0) printListItems(list, kOtherIncome);
  auto pair = [](std::string_view description, m::Values::F<forms::Storage::Amount> amount) {
    const m::Values v;
    if (v.amount(amount) != 0) itemWithRoom(kOtherIncome, description, amountFieldText(v.amount(amount), amount.width));
  };
  // A detail list stands in for the typed entry, so that entry prints only when there is no list.
  if (list < 0) pair(main.text(m::line22Desc), m::line22Entered);
  pair("Form W2-G", m::line22W2g);
  pair("Form 8814", m::line22F8814);
  totalLine(m::line22);
}

void scheduleAStatements() {
  namespace a = forms::schA;
  namespace e = forms::f2106;
  for (int copy : forms::copyChain(a::kFormNumber)) {
    if (!copySelected(copy)) continue;
    const int seq = sequenceOf(copy);
    listStatement(selectedDetailList(a::kFormNumber, seq, "7"), kOtherTaxes);
    const int employee = selectedDetailList(a::kFormNumber, seq, "19");
    const int forms2106 = forms::catalogEntry(e::kFormNumber).copiesInUse;
    // With no Form 2106 the list itself prints. With two or more, one line per form takes its
    // place, and the list is marked printed so that it does not come out again as other supporting
    // detail.
    if (forms2106 == 0) {
      listStatement(employee, kEmployeeExpenses);
    } else if (forms2106 >= 2 && employee > 0) {
      beginStatement(kEmployeeExpenses);
      for (int f : forms::copyChain(e::kFormNumber)) {
        useCopy(f);
        itemWithRoom(kEmployeeExpenses, "FORM 2106", amountFieldText(e::Values().amount(e::line11), e::line11.width));
        markPrinted(f);
      }
      markPrinted(employee);
    }
    const int other = selectedDetailList(a::kFormNumber, seq, "20");
    // The loop over the Forms 2106 may have left another copy current, so Schedule A is selected
    // again before its amounts are read.
    useCopy(copy);
    const a::Values sa;
    // Even without a list, all three amounts above zero call for a statement, provided this copy
    // was printed.
    const bool allThree = sa.amount(a::line20a) > 0 && sa.amount(a::line20b) > 0 && sa.amount(a::line20c) > 0;
    if (other > 0 || (allThree && printed(copy))) {
      beginStatement(kOtherExpenses);
      if (other > 0) printListItems(other, kOtherExpenses);
      // Printing the list can change the current copy, and both the pairs and the total read from
      // Schedule A.
      useCopy(copy);
      auto pair = [](a::Values::F<forms::Storage::Text> d, a::Values::F<forms::Storage::Amount> amount) {
        const a::Values v;
        if (v.amount(amount) > 0) itemWithRoom(kOtherExpenses, v.text(d), amountFieldText(v.amount(amount), amount.width));
      };
      if (other < 0) {
        pair(a::line20Desc1, a::line20a);
        pair(a::line20Desc2, a::line20b);
      }
      pair(a::line20Note, a::line20c);
      totalLine(a::line20Total);
    }
    listStatement(selectedDetailList(a::kFormNumber, seq, "25"), kMiscellaneous);
  }
}

void listsOfEachCopy(int form, std::string_view label, int number) {
  // The lookup goes by the copy's sequence number and the line label, which ties each list to its
  // own copy of the form.
  for (int copy : forms::copyChain(form)) listStatement(selectedDetailList(form, sequenceOf(copy), label), number);
}

// Schedule E's partnership and S corporation entries beyond its five rows:
// all of them, lettered across the entry sheets.
void partnershipStatements() {
  namespace p = forms::schEPart;
  struct Entry {
    int copy, row;
  };
  // Entries are gathered from all sheets first, because their total decides whether anything
  // prints.
  std::vector<Entry> entries;
  for (int copy : forms::copyChain(p::kFormNumber)) {
    useCopy(copy);
    const p::Values v;
    for (int j = 0; j < p::nameRows; ++j) {
      const std::string_view name = v.text(p::name(j));
      if (name.find_first_not_of(' ') != std::string_view::npos || v.amount(p::priorUnallowed(j)) != 0)
        entries.push_back({copy, j});
    }
  }
  // Five entries give no statement; six give both statements, with rows A to F in each.
  if (entries.size() <= size_t(kScheduleERows) || !anyPrinted(forms::schE::kFormNumber)) return;
  for (int number : {kPartnershipInfo, kPartnershipData}) {
    beginStatement(number);
    // Both passes restart at A and walk the same entries in the same order, so a letter names the
    // same partnership in both statements.
    char letter = 'A';
    for (const Entry& e : entries) {
      if (printRun().linesOnPage > kPageFullLimit) {
        StatementPageHeader(number);
        StatementHeading(number);
      }
      useCopy(e.copy);
      const p::Values v;
      putText(5, std::string(1, letter++) + ".");
      const int j = e.row;
      if (number == kPartnershipInfo) {
        putText(10, v.text(p::name(j)));
        putText(30, std::string(1, v.mark(p::type(j))));
        putText(42, v.mark(p::foreign(j)) == 'Y' ? "YES" : v.mark(p::foreign(j)) == 'N' ? "NO" : "");
        putText(49, v.text(p::ein(j)));
        // The X stands under (e) for a mark of 'Y' and under (f) for any other mark, a blank one
        // included.
        putText(v.mark(p::atRisk(j)) == 'Y' ? 66 : 76, "X");
      } else {
        putAmount(10, v.amount(p::passiveLoss(j)));
        putAmount(23, v.amount(p::passiveIncome(j)));
        putAmount(38, v.amount(p::nonpassiveLoss(j)));
        putAmount(53, v.amount(p::sec179(j)));
        putAmount(67, v.amount(p::nonpassiveIncome(j)));
      }
      endLine();
    }
    EndStatement();
  }
}

// The passive activities of a worksheet whose rows overflowed on Form 8582.
void worksheetRow(int worksheet, int row) {
  namespace pa = calc::passive;
  // Cut at ten characters, the name ends before the next column at 18.
  putText(5, activityName(row), 10);
  if (worksheet <= 2) {
    putAmount(18, pa::value(pa::Column::Income, row));
    putAmount(30, pa::value(pa::Column::Loss, row));
    putAmount(44, pa::value(pa::Column::PriorUnallowed, row));
    putAmount(56, pa::value(pa::Column::NetGain, row));
    putAmount(69, pa::value(pa::Column::NetLoss, row));
    return;
  }
  putText(18, "SCH E");
  putAmount(28, pa::value(pa::Column::NetLoss, row));
  if (worksheet == 3) {
    putText(43, ratioText(pa::value(pa::Column::AllowanceRatio, row)));
    putAmount(53, -pa::value(pa::Column::Allowance, row));
    putAmount(66, -pa::value(pa::Column::Remaining, row));
  } else if (worksheet == 4) {
    putText(43, ratioText(pa::value(pa::Column::UnallowedRatio, row)));
    putAmount(53, pa::value(pa::Column::Unallowed, row));
  } else {
    putAmount(42, pa::value(pa::Column::Unallowed, row));
    // The allowed part is worked out here: a net loss of 900 with 300 unallowed gives 600.
    putAmount(55, pa::value(pa::Column::NetLoss, row) - pa::value(pa::Column::Unallowed, row));
  }
}

void worksheetStatements() {
  namespace pa = calc::passive;
  if (!present(forms::f8582::kFormNumber) || !anyPrinted(forms::f8582::kFormNumber)) return;
  for (int w = 1; w <= kWorksheets; ++w) {
    if (!worksheetFlags[w]) continue;
    // Worksheet 3 becomes 13 + 3 - 1 = 15, its entry in the heading table.
    const int number = kWorksheet1 + w - 1;
    beginStatement(number);
    for (int row = 0; row < pa::kEntries; ++row) {
      if (!inPassiveWorksheet(w, row)) continue;
      if (printRun().linesOnPage > kPageFullLimit) {
        StatementPageHeader(number);
        StatementHeading(number);
      }
      worksheetRow(w, row);
      endLine();
    }
    EndStatement();
  }
}

// Every selected list that no statement above printed.
bool otherSupportingDetail() {
  bool any = false;
  for (int list : forms::copyChain(forms::lineWs::kFormNumber)) {
    if (!copySelected(list) || printed(list)) continue;
    PrintDetailList(list, kOtherSupportingDetail);
    // Tells the caller that a page is open and has to be ejected.
    any = true;
  }
  return any;
}

}  // namespace

bool& worksheetOverflow(int worksheet) {
  static bool none = false;
  // A number out of range gets a spare flag that is reset on each such call, so it reads false and
  // writing to it does not touch a real worksheet.
  if (worksheet < 1 || worksheet > kWorksheets) return none = false;
  return worksheetFlags[worksheet];
}

void clearWorksheetOverflow() {
  for (bool& f : worksheetFlags) f = false;
}

void PrintStatements() {
  const PrintSettings& s = printSettings();
  // Output meant for a file is dropped when no file is open.
  if (s.printToFile == 'Y' && !outputFileOpen()) return;
  PrintRunState& run = printRun();
  // Only the marks of the detail lists are cleared. Those of the forms must survive, as the
  // statements below ask which forms were printed.
  for (int list : forms::copyChain(forms::lineWs::kFormNumber))
    if (size_t(list) < copyMarks().printed.size()) copyMarks().printed[size_t(list)] = ' ';
  ui::setCurrentAttribute(ui::attributes().attrClear);
  ui::clearArea(3, 1, 22, 80);
  ui::setCurrentAttribute(ui::attributes().attrText);
  ui::putText(11, 26, "Printing Attaching Statements");
  if (s.pauseEachPage == 'Y') {
    flushOutput();
    ui::putText(13, 26, "Strike any when when ready...");
    ui::readKey();
  }
  // Statements are plain text whatever the style of the forms.
  EndFormImage();
  setStyles(kDraft);
  run.line.clear();
  // With no page open, the first header is printed without a form feed before it.
  run.linesOnPage = kNoStatementPage;
  if (run.laserDataFile) {
    putText(0, "\\\\");
    endLine();
    // The marker line is no statement: nothing is printed on paper yet.
    run.linesOnPage = kNoStatementPage;
  }

  dependentsStatement();
  if (onForm1040()) otherIncomeStatement();
  if (present(forms::schA::kFormNumber)) scheduleAStatements();
  listsOfEachCopy(forms::schB::kFormNumber, "1", kInterest);
  listsOfEachCopy(forms::sch1A::kFormNumber, "1", kInterest);
  listsOfEachCopy(forms::schB::kFormNumber, "5", kDividends);
  listsOfEachCopy(forms::sch1A::kFormNumber, "5", kDividends);
  listsOfEachCopy(forms::schC::kFormNumber, "27a", kScheduleCOther);
  partnershipStatements();
  listsOfEachCopy(forms::schF::kFormNumber, "35", kScheduleFOther);
  listsOfEachCopy(forms::f4835::kFormNumber, "31", kForm4835Other);
  worksheetStatements();
  // If no statement opened a page the count is still 99, and no empty sheet is ejected.
  if (run.linesOnPage != kNoStatementPage) ChangePaper();
  run.linesOnPage = kNoStatementPage;

  printDepreciationStatement();
  // Resetting the count makes the next section start with a page header of its own.
  run.linesOnPage = kNoStatementPage;
  if (otherSupportingDetail()) ChangePaper();
  run.linesOnPage = kNoStatementPage;

  bool summarised = false;
  for (bool (*summary)() : {printW2Summary, printW2pSummary, printW2gSummary}) {
    // The call stands before the ||, so each summary runs even after an earlier one has printed.
    summarised = summary() || summarised;
    run.linesOnPage = kNoStatementPage;
  }
  // A bare form feed rather than ChangePaper, so there is no prompt for new paper after the last
  // page.
  if (summarised && !run.laserDataFile) SendByte(kFormFeed);
}

}  // namespace print
