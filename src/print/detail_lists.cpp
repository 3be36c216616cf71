/*
 * Finds the line worksheet attached to a form line and prints it as a statement. The search goes
 * through the form copies and yields an index, which the printing functions make the current copy
 * before they read its values. Items then go out group by group, with a new page and a repeated
 * heading when the page is full, and the total closes the statement.
 */
#include "print/detail_lists.h"

#include "calc/arithmetic.h"
#include "fields/lineWs.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "print/field_text.h"
#include "print/print_engine.h"
#include "print/print_run.h"
#include "print/statement_page.h"

namespace print {
namespace {

namespace ws = forms::lineWs;

constexpr int kPageStartLimit = 50;
constexpr int kPageFullLimit = 55;
constexpr char kPrinted = 'Y';

// Cuts at the first zero byte, then strips blanks at both ends; a text of blanks alone gives an
// empty view.
std::string_view trimmed(std::string_view s) {
  s = s.substr(0, s.find('\0'));
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The list's title and second heading line (its heading of statement 99).
struct ListHeading {
  // Copies of the texts, so the heading can be repeated on later pages without reading the
  // worksheet again.
  std::string title, columns;
};
ListHeading listHeading() {
  const ws::Values list;
  return {std::string(list.text(ws::heading)), std::string(list.text(ws::description))};
}

void headingOf(int number, const ListHeading& h) { StatementHeading(number, h.title, h.columns); }

template <class Desc, class Amt>
void printRows(int rows, Desc desc, Amt amount, int number, const ListHeading& h) {
  const ws::Values list;
  for (int row = 0; row < rows; ++row) {
    const std::string_view d = list.text(desc(row));
    const int32_t a = list.amount(amount(row));
    // A row is skipped when both parts are empty; a description without an amount, or the reverse,
    // is still printed.
    if (trimmed(d).empty() && a == 0) continue;
    if (printRun().linesOnPage > kPageFullLimit) {
      StatementPageHeader(number);
      headingOf(number, h);
    }
    putItem(d, amountFieldText(a, amount(row).width));
  }
}

}  // namespace

int findDetailList(int parentForm, int parentSequence, std::string_view label) {
  const forms::Model& m = forms::model();
  for (int c = 1; c <= m.lastCopyIndex; ++c) {
    const common::FormCopy& copy = m.copies[c];
    if (copy.form != ws::kFormNumber || copy.parentForm != parentForm || copy.parentSequence != parentSequence)
      continue;
    // The stored code has three characters and is compared without its blanks, so the label must
    // come without blanks too: " 7 " matches "7". The first matching copy wins.
    if (trimmed(std::string_view(copy.lineCode, 3)) == label) return c;
  }
  return -1;
}

int selectedDetailList(int parentForm, int parentSequence, std::string_view label) {
  const int list = findDetailList(parentForm, parentSequence, label);
  return list > 0 && copySelected(list) ? list : -1;
}

std::string amountFieldText(int32_t amount, int width) {
  return withThousandsSeparators(calc::FormatAmount(amount, width, 2), calc::roundingOption() == 'Y');
}

void putItem(std::string_view description, std::string amountText) {
  // The description is given the 41 columns between the two positions.
  putText(kDescriptionAt, description, kAmountAt - kDescriptionAt);
  putText(kAmountAt, amountText);
  endLine();
}

void printListItems(int list, int number) {
  // The worksheet values are read through the current copy, so this comes before the heading and
  // the rows.
  useCopy(list);
  const ListHeading h = listHeading();
  printRows(ws::desc1Rows, ws::desc1, ws::amount1, number, h);
  printRows(ws::desc2Rows, ws::desc2, ws::amount2, number, h);
  printRows(ws::desc3Rows, ws::desc3, ws::amount3, number, h);
  CopyMarks& marks = copyMarks();
  if (size_t(list) < marks.printed.size()) marks.printed[size_t(list)] = kPrinted;
}

void PrintDetailList(int list, int number) {
  useCopy(list);
  const ListHeading h = listHeading();
  if (printRun().linesOnPage > kPageStartLimit) StatementPageHeader(number);
  NewLine();
  headingOf(number, h);
  printListItems(list, number);
  // Selects the list again before its total is read, so the total does not depend on which copy
  // was current after the items.
  useCopy(list);
  const ws::Values values;
  putItem("TOTAL", amountFieldText(values.amount(ws::total), ws::total.width));
  EndStatement();
}

}  // namespace print
