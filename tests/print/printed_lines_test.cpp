// What the printed forms show on their lines, for returns typed through the
// editor and printed in draft to the return's output file: each figure and
// box the form holds prints on its own line.
#include <algorithm>
#include <string>
#include <vector>

#include "fields/f2210.h"
#include "fields/f8814.h"
#include "fields/schE.h"
#include "fields/schEPart.h"
#include "fields/ssWs.h"

#include "return_print_fixture.h"

namespace print_test {
namespace {

namespace m = forms::f1040;

// The printed lines of the page that holds `title`, the printer's codes
// left in (they sit at the start of a page only).
std::vector<std::string> pageWith(const std::string& out, const std::string& title) {
  // The page lies between the form feeds on either side of the first occurrence of the title. A
  // title that also stands on an earlier page would therefore give that earlier page, so callers
  // pass text that is first met on the page they want.
  size_t at = out.find(title);
  if (at == std::string::npos) return {};
  // With no form feed before the title the page is the first one and starts at offset 0; otherwise
  // it starts one byte past the feed.
  const size_t start = out.rfind('\f', at) == std::string::npos ? 0 : out.rfind('\f', at) + 1;
  // npos is the largest size_t, so the minimum turns "no further form feed" into the end of the
  // output.
  const size_t end = std::min(out.find('\f', at), out.size());
  std::vector<std::string> lines;
  for (size_t p = start; p < end;) {
    // A last line without its CR LF is cut at the page's end and still kept; p then steps past
    // end, which stops the loop.
    const size_t e = std::min(out.find("\r\n", p), end);
    lines.push_back(out.substr(p, e - p));
    p = e + 2;
  }
  return lines;
}

// The line that holds `caption`, and the `count` lines after it.
std::string linesFrom(const std::vector<std::string>& page, const std::string& caption, int count = 0) {
  // The first line with the caption wins. A caption found nowhere gives an empty string, so an
  // EXPECT_TRUE on a part of it fails rather than reading some other line.
  for (size_t i = 0; i < page.size(); ++i)
    if (page[i].find(caption) != std::string::npos) {
      std::string text;
      // A count of 0 gives the caption's line alone, and the end of the page cuts a larger count
      // short. The line feed after each line keeps a search from matching across two of them.
      for (size_t j = i; j < page.size() && j <= i + size_t(count); ++j) text += page[j] + "\n";
      return text;
    }
  return {};
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Base of the tests here: each names the return, types its own figures, calls showMain() and reads
// the output of printed() by page title and line caption.
class PrintedLinesTest : public ReturnPrintTest {
 protected:
  void nameTheReturn() {
    type(m::filingStatus, '1');
    type(m::firstName, "JOHN");
    type(m::lastName, "SAMPLE");
    type(m::ssn, "123-45-6789");
  }
};

TEST_F(PrintedLinesTest, Form1040AdjustmentsPrintEveryPartOfTheirTotal) {
  nameTheReturn();
  // Amounts are typed and held in cents: 4000000 is 40,000.00.
  type(m::line20, 4000000);
  type(m::line29, 600000);
  type(m::alimonySsn, "555-66-7777");
  type(m::otherAdjDesc, "JURY PAY");
  type(m::otherAdj, 25000);
  showMain();
  // Checked on the form before anything prints, so a wrong sum shows up as a calculation failure
  // and not as a printing one.
  ASSERT_EQ(form1040().amount(m::line30), 625000);
  const std::vector<std::string> page1 = pageWith(printed(), "U.S. Individual Income Tax Return");
  ASSERT_FALSE(page1.empty());
  EXPECT_TRUE(holds(linesFrom(page1, "29 Alimony paid"), "555-66-7777")) << "the recipient's number";
  const std::string toLine30 = linesFrom(page1, "29 Alimony paid", 3);
  EXPECT_TRUE(holds(toLine30, "JURY PAY")) << toLine30;
  EXPECT_TRUE(holds(toLine30, "250.00")) << "the write-in amount is part of line 30's 6,250.00";
  EXPECT_TRUE(holds(linesFrom(page1, "30 Add lines 24a"), "6,250.00"));
}

TEST_F(PrintedLinesTest, Form1040CheckBoxesOfLines44And54PrintAsAnswered) {
  nameTheReturn();
  type(m::line20, 4000000);
  type(m::line44, 10000);
  type(m::line44c, 'X');
  type(m::line54Box, 'X');
  showMain();
  const std::vector<std::string> page2 = pageWith(printed(), "Form 1040 (1991)");
  ASSERT_FALSE(page2.empty());
  const std::string line44 = linesFrom(page2, "44 Other credits", 1);
  EXPECT_TRUE(holds(line44, "c [X] 8801")) << line44;
  EXPECT_TRUE(holds(line44, "a [ ] 3800")) << line44;
  EXPECT_TRUE(holds(linesFrom(page2, "54 Federal tax withheld"), "[X] 1099"));
}

TEST_F(PrintedLinesTest, Form1040Line38ShowsTheForm8814TaxItHolds) {
  nameTheReturn();
  type(m::line20, 4000000);
  // A child's $1,200 of interest: the parent's return carries tax on it.
  const int child = supportOf(0, m::line22F8814.index);
  // Goes into the form that supportOf has just opened; leave(child) closes it before the main form
  // is shown again.
  type(forms::f8814::line1a, 120000);
  leave(child);
  showMain();
  const calc::Amount tax8814 = form1040().amount(m::tax8814);
  // The expected text is built from this amount, so it has to be a real figure before the printed
  // line is searched for it.
  ASSERT_GT(tax8814, 0);
  const std::vector<std::string> page2 = pageWith(printed(), "Form 1040 (1991)");
  const std::string line38 = linesFrom(page2, "38 Tax.", 2);
  // FormatAmount pads to 12 columns with two decimals; the leading blanks are cut off because the
  // test does not fix the column.
  std::string amount = calc::FormatAmount(tax8814, 12, 2);
  amount.erase(0, amount.find_first_not_of(' '));
  // The blanks on both sides stop a match inside a longer figure, as 30.00 would match within
  // 130.00.
  EXPECT_TRUE(holds(line38, " " + amount + " ")) << line38;
}

TEST_F(PrintedLinesTest, Form1040NotesOfItsLinesPrintBesideThem) {
  nameTheReturn();
  type(m::f4361You, 'Y');
  W2 w2;
  w2.wages = 3000000;
  w2.fringe = 50000;
  w2.dependentCare = 600000;
  enterW2(w2);
  showMain();
  ASSERT_EQ(form1040().text(m::line7Note), std::string_view("FB"));
  ASSERT_EQ(form1040().text(m::dcbNote), std::string_view("DCB"));
  ASSERT_EQ(form1040().text(m::line47Note), std::string_view("Exempt F4361"));
  const std::string out = printed();
  const std::string line7 = linesFrom(pageWith(out, "U.S. Individual Income Tax Return"), "7 Wages, salaries");
  EXPECT_TRUE(holds(line7, "FB DCB")) << line7;
  const std::string line47 = linesFrom(pageWith(out, "Form 1040 (1991)"), "47 Self-employment tax");
  EXPECT_TRUE(holds(line47, "Exempt F4361")) << line47;
}

TEST_F(PrintedLinesTest, Form1040SocialSecurityNoteOfASeparateReturnPrintsOnLine21a) {
  nameTheReturn();
  // Replaces the '1' that nameTheReturn typed.
  type(m::filingStatus, '3');
  type(m::line20, 2000000);
  type(m::line21a, 600000);
  // Married filing separately, apart all year: the worksheet's note D.
  const int worksheet = supportOf(0, m::line21a.index);
  type(forms::ssWs::livedWithSpouse, 'N');
  leave(worksheet);
  showMain();
  // The note is a single character, read with mark(); the longer notes of other lines are read
  // with text().
  ASSERT_EQ(form1040().mark(m::line21Note), 'D');
  const std::string line21 = linesFrom(pageWith(printed(), "U.S. Individual Income Tax Return"), "21a Social");
  EXPECT_TRUE(holds(line21, "benefits D")) << line21;
}

TEST_F(PrintedLinesTest, Form1040Line65PrintsTheForm2210BoxItShows) {
  nameTheReturn();
  type(m::line20, 4000000);
  const int penalty = supportOf(0, m::line64.index);
  type(forms::f2210::boxB, 'X');
  leave(penalty);
  showMain();
  ASSERT_EQ(form1040().text(m::line65Code), std::string_view(" B "));
  const std::string line65 = linesFrom(pageWith(printed(), "Form 1040 (1991)"), "65 Estimated tax penalty");
  // Two blanks stand before the B: one after the caption's last word and one that belongs to the
  // code " B " itself.
  EXPECT_TRUE(holds(line65, "penalty  B ")) << line65;
}

// Two described expenses of 120.00 and 300.00 must end in a total of 420.00 on page 2.
TEST_F(PrintedLinesTest, ScheduleCOtherExpensesEndWithTheTotalOfLine27) {
  nameTheReturn();
  namespace c = forms::schC;
  const int schC = supportOf(0, m::line12.index);
  type(c::owner, '1');
  type(c::line1, 2000000);
  type(c::otherDesc1, "BANK CHARGES");
  type(c::other1, 12000);
  type(c::otherDesc2, "DUES");
  type(c::other2, 30000);
  leave(schC);
  showMain();
  const std::vector<std::string> page2 = pageWith(printed(), "Schedule C (Form 1040) 1991");
  ASSERT_FALSE(page2.empty());
  EXPECT_TRUE(holds(linesFrom(page2, "BANK CHARGES"), "120.00"));
  EXPECT_TRUE(holds(linesFrom(page2, "46 Total other expenses"), "420.00")) << "the total that page 1 shows on line 27";
}

TEST_F(PrintedLinesTest, ScheduleATaxesPrintNoFigureOnAnotherLine) {
  nameTheReturn();
  type(m::line20, 4000000);
  namespace a = forms::schA;
  const int schA = supportOf(0, m::itemized.index);
  type(a::line6, 245000);
  type(a::line5b, 30000);
  leave(schA);
  showMain();
  const std::vector<std::string> page = pageWith(printed(), "Schedule A--Itemized Deductions");
  ASSERT_FALSE(page.empty());
  EXPECT_FALSE(holds(linesFrom(page, "Paid for 1990"), "2,450.00")) << "nothing was paid for 1990";
  EXPECT_TRUE(holds(linesFrom(page, "Estimated payments"), "300.00"));
  EXPECT_TRUE(holds(linesFrom(page, "6 Real estate taxes"), "2,450.00"));
  EXPECT_TRUE(holds(linesFrom(page, "8 Add lines 5"), "2,750.00"));
}

// Partnerships and S corporations typed on their entry sheets: Part II
// rows A to E show them under the columns of line 27, five at most; more go
// to the statements behind the return.
class ScheduleEPartnershipRowsTest : public PrintedLinesTest {
 protected:
  // One row of an entry sheet. The amounts are in cents; a 'Y' in foreign prints as X in column
  // (c), and atRisk decides between the X of column (e) for 'Y' and of column (f) for 'N'.
  struct Entity {
    const char* name;
    char kind, foreign, atRisk;
    const char* ein;
    Amount nonpassiveLoss, sec179, nonpassiveIncome;
  };
  // The entities on their sheets, four to a sheet, attached to line 31.
  void enterEntities(const std::vector<Entity>& entities) {
    namespace e = forms::schE;
    namespace p = forms::schEPart;
    nameTheReturn();
    const int schE = supportOf(0, m::line18SchE.index);
    // Schedule E is opened and left first, so that its copy exists and the entry sheets can be
    // attached to it by number.
    leave(schE);
    int sheet = -1;
    for (size_t n = 0; n < entities.size(); ++n) {
      // Row within the sheet. With four rows, entity 4 (the fifth) gives j = 0 and starts the
      // second sheet.
      const int j = int(n) % p::nameRows;
      if (j == 0) {
        // The sheet just filled is left before the next is opened; the starting value -1 means
        // there is none yet.
        if (sheet > 0) leave(sheet);
        sheet = n == 0 ? supportOf(schE, e::line31.index) : anotherCopy(p::kFormNumber, schE, e::line31.index);
      }
      const Entity& c = entities[n];
      type(p::passive(j), 'N');
      type(p::name(j), c.name);
      type(p::type(j), c.kind);
      type(p::foreign(j), c.foreign);
      type(p::ein(j), c.ein);
      type(p::atRisk(j), c.atRisk);
      type(p::nonpassiveLoss(j), c.nonpassiveLoss);
      type(p::sec179(j), c.sec179);
      type(p::nonpassiveIncome(j), c.nonpassiveIncome);
    }
    // Closes the last sheet, which the loop leaves open, so the list must hold at least one
    // entity. Schedule E is left after it, inner copy before outer.
    leave(sheet);
    leave(schE);
    showMain();
  }
  // Line `row` (0 for A) of the table whose heading ends with `caption`.
  static std::string tableRow(const std::vector<std::string>& page, const std::string& caption, int row) {
    // The row letters come back in more than one table, so the search for the letter starts below
    // the wanted heading. The caption may be any part of the heading's last line.
    for (size_t i = 0; i < page.size(); ++i) {
      if (page[i].find(caption) == std::string::npos) continue;
      // rfind with position 0 tests only the start of the line: three blanks, then the letter, so
      // row 2 looks for "   C".
      for (size_t j = i + 1; j < page.size(); ++j)
        if (page[j].rfind(std::string("   ") + char('A' + row), 0) == 0) return page[j];
    }
    return {};
  }
  // Columns count from 1, as on paper: column 6 is offset 5. A line that ends before the column
  // gives an empty string, which matches no expected text.
  static std::string at(const std::string& line, int column, int width) {
    return line.size() >= size_t(column - 1) ? line.substr(size_t(column - 1), size_t(width)) : std::string();
  }
};

// The two entities differ in every answer and fill different amount columns, so a value printed in
// the wrong row or column fails.
TEST_F(ScheduleEPartnershipRowsTest, RowsAAndBShowTheEntriesUnderTheirColumns) {
  enterEntities({{"OAK PARTNERS", 'P', 'N', 'Y', "12-3456789", 0, 50000, 300000},
                 {"ELM S CORP", 'S', 'Y', 'N', "98-7654321", 120000, 0, 0}});
  const std::vector<std::string> page = pageWith(printed(), "Schedule E (Form 1040) 1991");
  ASSERT_FALSE(page.empty());
  struct Case {
    int row;
    const char *name, *kind, *foreign, *ein;
    int riskColumn;
  } names[] = {{0, "OAK PARTNERS", "P", " ", "12-3456789", 62}, {1, "ELM S CORP", "S", "X", "98-7654321", 73}};
  for (const Case& c : names) {
    const std::string line = tableRow(page, "not at risk", c.row);
    SCOPED_TRACE(line);
    // The name is padded to the full 20 columns: OAK PARTNERS and eight blanks, so stray text
    // behind it fails too.
    EXPECT_EQ(at(line, 6, 20), (c.name + std::string(20, ' ')).substr(0, 20)) << "(a)";
    EXPECT_EQ(at(line, 29, 1), c.kind) << "(b)";
    EXPECT_EQ(at(line, 38, 1), c.foreign) << "(c)";
    EXPECT_EQ(at(line, 44, 10), c.ein) << "(d)";
    EXPECT_EQ(at(line, c.riskColumn, 1), "X") << "(e) or (f)";
    EXPECT_EQ(at(line, c.riskColumn == 62 ? 73 : 62, 1), " ") << "only one of (e) and (f)";
  }
  const std::string rowA = tableRow(page, "sive income", 0);
  const std::string rowB = tableRow(page, "sive income", 1);
  // 50000 cents, right-aligned in 12 columns: six blanks and 500.00.
  EXPECT_EQ(at(rowA, 54, 12), "      500.00") << "(j) of A: " << rowA;
  EXPECT_EQ(at(rowA, 67, 12), "    3,000.00") << "(k) of A: " << rowA;
  EXPECT_EQ(at(rowB, 41, 12), "    1,200.00") << "(i) of B: " << rowB;
  EXPECT_TRUE(tableRow(page, "sive income", 2).find_first_not_of(" C") == std::string::npos) << "row C is empty";
  EXPECT_TRUE(holds(linesFrom(page, "28a Totals"), "3,000.00")) << "(k) total";
  EXPECT_TRUE(holds(linesFrom(page, "b Totals"), "1,200.00")) << "(i) total";
}

// One entity more than the five rows hold: the form then lists none of them, and all six move to
// the statements.
TEST_F(ScheduleEPartnershipRowsTest, SixEntriesGoToTheStatementsAndRowASaysSo) {
  std::vector<Entity> six;
  const char* names[] = {"FIRST LP", "SECOND LP", "THIRD LP", "FOURTH LP", "FIFTH LP", "SIXTH LP"};
  for (const char* n : names) six.push_back({n, 'P', 'N', 'Y', "11-1111111", 0, 0, 100000});
  enterEntities(six);
  const std::string out = printed();
  const std::vector<std::string> page = pageWith(out, "Schedule E (Form 1040) 1991");
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(at(tableRow(page, "not at risk", 0), 6, 13), "See Statement");
  EXPECT_TRUE(tableRow(page, "not at risk", 1).find_first_not_of(" B") == std::string::npos);
  // The reference stands in the first table only; row A of the amounts table keeps nothing but its
  // letter.
  EXPECT_TRUE(tableRow(page, "sive income", 0).find_first_not_of(" A") == std::string::npos);
  const std::vector<std::string> info = pageWith(out, "Schedule E, Line 27  (Partnership/S-Corp Info)");
  ASSERT_FALSE(info.empty());
  for (const char* n : names) EXPECT_TRUE(holds(linesFrom(info, n), n)) << n;
  // The statement goes on lettering past the form's row E, so the sixth entity is F.
  EXPECT_TRUE(holds(linesFrom(info, "F.  "), "SIXTH LP"));
  EXPECT_TRUE(holds(out, "Schedule E, Line 27  (Partnership/S-Corp Data)"));
}

}  // namespace
}  // namespace print_test
