// The pages of the attached statements and summaries: plain 80-column
// lines through the line buffer, the page header and headings of a
// statement, the end rule and the change of paper between pages.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace print {

// Copy `copy` of the return current, its values readable by its lines.
void useCopy(int copy);

// The lines-on-page count when no statement page is open yet.
constexpr int kNoStatementPage = 99;
constexpr int kOtherSupportingDetail = 99;

// One line being built: a text placed at a column, cut where `width` ends
// (0: to the end of the line); an amount right-aligned in the amount width
// of the statements, its leading blanks leaving what is already there.
void putText(int column, std::string_view text, int width = 0);
void putAmount(int column, int32_t amount);
// The line sent (SendLine).
void endLine();
// A line holding `count` copies of `c`.
void ruleLine(char c, int count);

// The heading line and the column-heading line of statement `number`
// (empty texts for a number with no entry; 99 takes the list's own).
struct StatementHeadingLines {
  std::string heading;
  std::string columns;
};
StatementHeadingLines statementHeadingLines(int number);

// A form feed; with pause before each page the user is asked to change the
// paper first.
void ChangePaper();
// A blank line and a rule of 80 '='.
void EndStatement();
// A new statement page (the paper changed first when a page is open).
void StatementPageHeader(int number);
// The heading and column-heading lines; for the other supporting detail
// the list's own title and second heading.
void StatementHeading(int number, const std::string& listTitle = {}, const std::string& listColumns = {});

}  // namespace print
