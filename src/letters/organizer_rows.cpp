/*
 * Writes one row of an organizer list into the print run's line: the column separators, the item's
 * text cut to its column, and its amount. printListRow picks the layout by the list's word, and
 * listRow gathers the list on first use and keeps it for the rows that follow. The lists share one
 * running sum, which starts again at row 1 and grows with each item printed, so the rows of a list
 * have to come in rising order, one list at a time, for the overflow row to come out right.
 * resetListRows drops the kept lists and the sum.
 */
#include "letters/organizer_rows.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "letters/amount_words.h"
#include "letters/organizer_lists.h"
#include "print/print_engine.h"
#include "print/print_environment.h"

namespace letters {
namespace {

constexpr int kAmountWidth = 10;
constexpr char kSeparator = '|';
constexpr int kNoOverflow = 0;

// How one list prints: its last row (the overflow row, 0 for a list that
// has none), the label of that row, and its columns in the line.
struct ListShape {
  const char* word;
  int lastRow;
  const char* overflowLabel;
  int nameColumn;
  int amountColumn;
  // The first separator also bounds the item text in itemRow, so it has to lie to the right of
  // nameColumn; otherwise the computed width would turn negative and become huge as a size_t.
  std::vector<int> separators;
  // The wage list overflows by its number of forms, the others when their
  // rows so far hold less than the list's total.
  bool overflowByCount;
  std::function<OrganizerList()> gather;
};

const std::vector<ListShape>& shapes() {
  static const std::vector<ListShape> kShapes = {
      {"W2", 12, "Other Wage/Pension Income", 8, 52, {50, 64}, true, wageList},
      {"INT", 12, "Other Interest Payers", 12, 47, {46, 59, 69}, false, interestList},
      {"DIV", 12, "Other Dividend Payers", 12, 47, {46, 59, 69}, false, dividendList},
      {"MED", 12, "Other Medical Expenses", 12, 54, {53, 66}, false, [] { return scheduleAList(ScheduleAList::Medical); }},
      {"TAX3", 3, "Other Taxes Paid", 12, 54, {53, 66}, false, [] { return scheduleAList(ScheduleAList::OtherTaxes); }},
      {"CONTR", 9, "Other Contributions", 12, 54, {53, 66}, false,
       [] { return scheduleAList(ScheduleAList::Contributions); }},
      {"CONTRA", 4, "Other Noncash Contrib", 12, 54, {53, 66}, false, [] { return scheduleAList(ScheduleAList::Noncash); }},
      {"MISC5", 6, "Other Employee Deductions", 12, 54, {53, 66}, false,
       [] { return scheduleAList(ScheduleAList::Employee); }},
      {"MISC6", 5, "Other Deductions", 12, 54, {53, 66}, false, [] { return scheduleAList(ScheduleAList::OtherExpenses); }},
      {"MISC7", 5, "Other Miscellaneous Deductions", 12, 54, {53, 66}, false,
       [] { return scheduleAList(ScheduleAList::Miscellaneous); }},
      {"CARE", kNoOverflow, "", 12, 54, {53, 66}, false, careProviders},
      {"CHILD", kNoOverflow, "", 12, 54, {53, 66}, false, creditChildren},
      {"NONCSH", kNoOverflow, "", 12, 54, {53, 66}, false, noncashGifts},
  };
  return kShapes;
}

// The entries without an overflow row: the credit forms' five.
constexpr int kPlainListRows = 5;

// Dependent rows: name, number and relationship, and an X in the column of
// the dependent's code.
constexpr const char* kDependentWord = "DEP";
constexpr int kDependentName = 3, kDependentNameWidth = 20;
constexpr int kDependentNumber = 31, kDependentRelation = 43, kDependentTextWidth = 11;
constexpr int kDependentSeparators[] = {23, 30, 42, 54, 59, 66, 74};
constexpr int kDependentCodeColumns[] = {63, 70, 77};

struct RowsState {
  int32_t runningSum = 0;
  std::map<std::string, OrganizerList> lists;
  // An empty dependent list is a valid result, so a flag and not the vector tells whether it was
  // gathered.
  bool haveDependents = false;
  std::vector<OrganizerDependent> dependents;
};

RowsState& rowsState() {
  static RowsState state;
  return state;
}

// Text at column `column` of the table, where the columns of the line's
// moves land too (the offset and the control bytes already in the line).
void putAt(int column, std::string_view text) {
  print::LineBuffer& line = print::printRun().line;
  line.setColumn(print::printSettings().horizontalOffset + line.inserted() + column);
  for (char c : text) line.put(c);
}

std::string cut(std::string_view text, size_t width) { return std::string(text.substr(0, width)); }

// Gathers a list at its first row and serves later rows from the map. The reference holds until
// resetListRows, because a std::map does not move its entries when others are added.
const OrganizerList& listOf(const ListShape& shape) {
  RowsState& s = rowsState();
  auto it = s.lists.find(shape.word);
  if (it == s.lists.end()) it = s.lists.emplace(shape.word, shape.gather()).first;
  return it->second;
}

void itemRow(const ListShape& shape, std::string_view description, int32_t amount) {
  // One column stays free before the first separator: for W2 the text gets 50 - 8 - 1 = 41
  // characters, columns 8 to 48.
  putAt(shape.nameColumn, cut(description, size_t(shape.separators.front() - shape.nameColumn - 1)));
  putAt(shape.amountColumn, amountWord(amount, kAmountWidth));
  rowsState().runningSum += amount;
}

void listRow(const ListShape& shape, int row) {
  RowsState& s = rowsState();
  if (row == 1) s.runningSum = 0;
  const OrganizerList& list = listOf(shape);
  // The separators go in before the range check, so a row past the end of the list still shows its
  // column lines.
  for (int column : shape.separators) putAt(column, std::string(1, kSeparator));
  const int count = int(list.items.size());
  const int lastRow = shape.lastRow == kNoOverflow ? kPlainListRows : shape.lastRow;
  if (row < 1 || row > lastRow) return;
  if (shape.lastRow != kNoOverflow && row == lastRow) {
    // At this point the sum covers the rows before the last one. If rows 1 to 11 of INT hold 450
    // of a total of 500, row 12 shows the label and 50. W2 goes by count: 12 forms fill 12 rows,
    // while 13 turn row 12 into the rest of forms 12 and 13.
    const bool overflows = shape.overflowByCount ? count > lastRow : s.runningSum < list.total();
    if (overflows) {
      const int32_t rest = list.total() - s.runningSum;
      putAt(shape.nameColumn, shape.overflowLabel);
      putAt(shape.amountColumn, amountWord(rest, kAmountWidth));
      // Brings the sum up to the list's total.
      s.runningSum += rest;
      return;
    }
  }
  if (row <= count) itemRow(shape, list.items[size_t(row - 1)].description, list.items[size_t(row - 1)].amount);
}

void dependentRow(int row) {
  RowsState& s = rowsState();
  if (!s.haveDependents) {
    s.dependents = dependentList();
    s.haveDependents = true;
  }
  for (int column : kDependentSeparators) putAt(column, std::string(1, kSeparator));
  if (row < 1 || row > int(s.dependents.size())) return;
  const OrganizerDependent& d = s.dependents[size_t(row - 1)];
  putAt(kDependentName, cut(d.name, kDependentNameWidth));
  putAt(kDependentNumber, cut(d.number, kDependentTextWidth));
  putAt(kDependentRelation, cut(d.relationship, kDependentTextWidth));
  // Code '2' gives index 1 and an X in column 70. The range test keeps other codes from indexing
  // outside the three columns; such a row simply has no X.
  if (d.code >= '1' && d.code <= '3') putAt(kDependentCodeColumns[d.code - '1'], "X");
}

}  // namespace

bool printListRow(std::string_view word, int row) {
  // Dependents have no amount and no overflow row, so they bypass the shapes table.
  if (word == kDependentWord) {
    dependentRow(row);
    return true;
  }
  for (const ListShape& shape : shapes())
    if (word == shape.word) {
      listRow(shape, row);
      return true;
    }
  return false;
}

void resetListRows() { rowsState() = {}; }

}  // namespace letters
