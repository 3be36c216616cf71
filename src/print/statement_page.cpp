/*
 * Builds the plain text lines of the attached statements and the frame of their pages. Texts and
 * amounts are placed by column in the line buffer of the print run, and a line goes out only at
 * endLine, so several calls can fill one line. The run's linesOnPage ties the pages together: the
 * page header sets it, and kNoStatementPage in it means that there is no open sheet to eject.
 */
#include "print/statement_page.h"

#include "calc/arithmetic.h"
#include "calc/recalculation.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "fields/f1040.h"
#include "forms/form_values.h"
#include "print/field_text.h"
#include "print/heading_names.h"
#include "print/print_engine.h"
#include "print/print_environment.h"
#include "print/print_output.h"
#include "ui/attributes.h"
#include "ui/key_wait.h"
#include "ui/screen.h"

namespace print {
namespace {

namespace m = forms::f1040;

constexpr uint8_t kFormFeed = 12;
constexpr int kStatementAmountWidth = 10;
constexpr int kLineWidth = 80;
const std::string kAmountHeading = std::string(50, ' ') + "Amount";
const std::string kWorksheet12Columns =
    "     Activity      (a) Income    (b) Loss (c)PrYr Unall (d)Net Gain  (e)Net Loss";

// Indexed by statement number, so the order must match the Statement enumeration in
// statements.cpp. The five worksheets take 13 to 17.
const StatementHeadingLines kHeadings[] = {
    {"     Form 1040, Line 6c   (Dependent Information)",
     "     Dependent Name           Undr 1   Depend SSN   Relationship   No. of Months"},
    {"     Form 1040, Line 22   (Other Income)", kAmountHeading},
    {"     Schedule A, Line 7   (Other Taxes)", kAmountHeading},
    {"     Schedule A, Line 19  (Unreimbursed Emp Bus Exp)", kAmountHeading},
    {"     Schedule A, Line 20  (Other Expenses Subj to 2% AGI)", kAmountHeading},
    {"     Schedule A, Line 25  (Miscellaneous Expenses)", kAmountHeading},
    {"     Schedule B, Line 1   (Interest Income)", kAmountHeading},
    {"     Schedule B, Line 5   (Dividend Income)", kAmountHeading},
    {"     Schedule C, Line 27  (Other Expenses)", kAmountHeading},
    {"     Schedule E, Line 27  (Partnership/S-Corp Info)",
     "         (a)Name           (b)P/S   (c)Foreign?  (d)EIN       (e)All?  (f)Some?"},
    {"     Schedule E, Line 27  (Partnership/S-Corp Data)",
     "         (g)Pass Loss  (h)Pass Inc  (i)Nonpas Loss (j)Nonpas 179 (k)Nonpas Inc"},
    {"     Schedule F, Line 35  (Other Expenses)", kAmountHeading},
    {"     Form 4835, Line 31 (Other Expenses)", kAmountHeading},
    {"     Form 8582 (Worksheet 1)", kWorksheet12Columns},
    {"     Form 8582 (Worksheet 2)", kWorksheet12Columns},
    {"     Form 8582 (Worksheet 3)",
     "     Activity     Schedule     (a) Loss  (b)Ratio   (c)Allowance  (d)Subtract"},
    {"     Form 8582 (Worksheet 4)", "     Activity     Schedule     (a) Loss  (b)Ratio   (c)Unallowed"},
    {"     Form 8582 (Worksheet 5)", "     Activity     Schedule     (a) Loss  (b)Unallowed   (c)Allowed"},
};
constexpr int kHeadingCount = int(sizeof kHeadings / sizeof kHeadings[0]);

LineBuffer& line() { return printRun().line; }

void showAndWait(const char* text) {
  // Pending output is flushed before the wait, so the user is not asked to act while part of the
  // page is still held back.
  flushOutput();
  // The status of what was printing would show through the shorter text.
  ui::setCurrentAttribute(ui::attributes().attrClear);
  ui::clearArea(11, 1, 13, 80);
  ui::setCurrentAttribute(ui::attributes().attrText);
  ui::putText(11, 26, text);
  ui::putText(13, 26, "Strike any when when ready...");
  ui::readKey();
  ui::setCurrentAttribute(ui::attributes().attrClear);
  ui::clearArea(11, 1, 13, 80);
}

}  // namespace

// The calculation's current copy, the value block and the form storage have to move together. Code
// that walks several copies calls this before reading each one's fields.
void useCopy(int copy) {
  calc::makeCopyCurrent(copy);
  forms::swapValueBlock(forms::model().copies[copy].form);
  forms::selectFormStorage(forms::model().copies[copy].form);
}

void putText(int column, std::string_view text, int width) {
  LineBuffer& l = line();
  l.setColumn(column);
  // Without a width the text stops at the line's end: at column 75 five characters fit.
  const size_t room = size_t(width > 0 ? width : kLineWidth - column);
  // An entry never typed holds zero bytes: they print as blanks.
  for (size_t i = 0; i < text.size() && i < room; ++i) l.put(text[i] ? text[i] : ' ');
}

void putAmount(int column, int32_t amount) {
  const std::string text =
      withThousandsSeparators(calc::FormatAmount(amount, kStatementAmountWidth, 2), calc::roundingOption() == 'Y');
  // The start moves right by the number of leading blanks. A text of "    123.45" placed at column
  // 18 begins at column 22, so columns 18 to 21 keep what they held. An all-blank text places
  // nothing.
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return;
  putText(column + int(first), std::string_view(text).substr(first));
}

void endLine() { SendLine(); }

void ruleLine(char c, int count) {
  putText(0, std::string(size_t(count), c));
  endLine();
}

StatementHeadingLines statementHeadingLines(int number) {
  if (number < 0 || number >= kHeadingCount) return {};
  return kHeadings[number];
}

void ChangePaper() {
  // The form feed goes before the prompt, so the finished sheet is on its way out when the user is
  // asked for the next one.
  SendByte(kFormFeed);
  if (printSettings().pauseEachPage == 'Y') showAndWait("Change paper...");
}

void EndStatement() {
  NewLine();
  ruleLine('=', kLineWidth);
}

void StatementPageHeader(int number) {
  PrintRunState& run = printRun();
  // The first page of a run of statements needs no form feed, as nothing is on the sheet yet.
  if (run.linesOnPage != kNoStatementPage) ChangePaper();
  for (int i = 0; i < 3; ++i) NewLine();
  putText(0, number == kOtherSupportingDetail ? "(1991)  Other Supporting Detail"
                                               : "(1991)  Statements  (Attach to your return)");
  endLine();
  // Three blank lines and the title make four. Setting the count here also replaces the no-page
  // value or the old page's total.
  run.linesOnPage = 4;
  NewLine();
  putText(5, headingNames().jointName);
  putText(64, m::Values().text(m::ssn), m::ssn.width);
  endLine();
  EndStatement();
}

void StatementHeading(int number, const std::string& listTitle, const std::string& listColumns) {
  NewLine();
  // 99 lies outside the heading table, so the supporting detail brings its own two lines.
  const StatementHeadingLines lines =
      number == kOtherSupportingDetail ? StatementHeadingLines{listTitle, listColumns} : statementHeadingLines(number);
  putText(0, lines.heading);
  endLine();
  putText(0, lines.columns);
  endLine();
}

}  // namespace print
