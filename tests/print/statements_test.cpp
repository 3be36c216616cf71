// The attached statements and summaries of a return built as the editor
// builds it, printed in draft to the return's output file.
#include <algorithm>
#include <string>
#include <vector>

#include "fields/asset.h"
#include "fields/f4562.h"
#include "fields/lineWs.h"
#include "fields/w2.h"
#include "fields/w2g.h"
#include "fields/w2p.h"
#include "platform/dos_files.h"

#include "return_print_fixture.h"

namespace print_test {
namespace {

namespace m = forms::f1040;
namespace ws = forms::lineWs;

// The print-out split into its pages (at form feeds), each into its lines
// without the printer's codes.
std::vector<std::vector<std::string>> pagesOf(const std::string& out) {
  // Text behind the last form feed counts as a page too, so output that ends with a form feed
  // gives one empty page at the end. A caller that looks at the page after another can rely on the
  // order of printing.
  std::vector<std::vector<std::string>> pages;
  size_t at = 0;
  while (at <= out.size()) {
    const size_t end = std::min(out.find('\f', at), out.size());
    std::vector<std::string> lines;
    for (size_t p = at; p < end;) {
      const size_t e = std::min(out.find("\r\n", p), end);
      lines.push_back(out.substr(p, e - p));
      p = e + 2;
    }
    pages.push_back(lines);
    // Stops at the page that runs to the end of the output; without this, at would move past the
    // end only on the next step.
    if (end == out.size()) break;
    at = end + 1;
  }
  return pages;
}

// The first page whose lines include `text`, or -1.
int pageWith(const std::vector<std::vector<std::string>>& pages, const std::string& text) {
  // Matches the text anywhere in a line. The -1 lets a test assert that a page exists before it is
  // used as an index.
  for (size_t p = 0; p < pages.size(); ++p)
    for (const std::string& l : pages[p])
      if (l.find(text) != std::string::npos) return int(p);
  return -1;
}

// The line of the page that starts with `text` at column `column`.
std::string lineAt(const std::vector<std::string>& page, int column, const std::string& text) {
  // Columns count from 0 here, like the substr offsets in the tests. The first matching line is
  // returned whole, or an empty string if there is none.
  for (const std::string& l : page)
    if (l.size() >= column + text.size() && l.compare(size_t(column), text.size(), text) == 0) return l;
  return {};
}

// Base of the statement tests. The return is a joint one, so the headings and summaries have two
// people to tell apart.
class StatementsTest : public ReturnPrintTest {
 protected:
  // The spouse's last name is left out on purpose of the typing; the pages then show JANE SAMPLE
  // with the taxpayer's last name.
  void nameTheReturn() {
    type(m::filingStatus, '2');
    type(m::firstName, "JOHN");
    type(m::lastName, "SAMPLE");
    type(m::ssn, "123-45-6789");
    type(m::spouseFirstName, "JANE");
    type(m::spouseSsn, "987-65-4321");
  }
  // A line worksheet on `line` of copy `parent` with the given items.
  int listOn(int parent, int line, const std::vector<std::pair<std::string, calc::Amount>>& items) {
    // The parent is 0 for Form 1040 or the number of an attached copy. Items go into the
    // worksheet's first block of rows, which the longer list below fills with 15.
    const int list = supportOf(parent, line);
    for (size_t i = 0; i < items.size(); ++i) {
      type(ws::desc1(int(i)), items[i].first);
      type(ws::amount1(int(i)), items[i].second);
    }
    leave(list);
    return list;
  }
};

TEST_F(StatementsTest, AReturnWithoutDetailPrintsNoStatementAndNoFurtherFormFeed) {
  nameTheReturn();
  showMain();
  const std::string out = printed();
  // Statements and summaries start their title with "(1991)" in the first column; Form 1040's own
  // title has it further right and does not match.
  for (const auto& page : pagesOf(out)) EXPECT_TRUE(lineAt(page, 0, "(1991)").empty());
  // Form 1040's two pages, each ended by its own form feed.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\f'), 2);
}

TEST_F(StatementsTest, OtherIncomeListPrintsItsItemsAndTotalBehindTheLine) {
  nameTheReturn();
  // The amounts are 125.00, 30.00, nothing and 12,345.67, which make the total of 12,500.67. The
  // second and third items have no description, but only the third has no amount either.
  listOn(0, m::line22Entered.index, {{"JURY DUTY", 12500}, {"", 3000}, {"", 0}, {"PRIZE", 1234567}});
  showMain();
  const auto pages = pagesOf(printed());
  const int p = pageWith(pages, "(1991)  Statements  (Attach to your return)");
  ASSERT_GE(p, 0);
  const auto& page = pages[size_t(p)];
  EXPECT_NE(lineAt(page, 5, "JOHN & JANE SAMPLE").find("123-45-6789"), std::string::npos);
  EXPECT_EQ(lineAt(page, 64, "123-45-6789").substr(0, 5), "     ");
  ASSERT_FALSE(lineAt(page, 0, "     Form 1040, Line 22   (Other Income)").empty());
  EXPECT_EQ(lineAt(page, 0, std::string(50, ' ') + "Amount"), std::string(50, ' ') + "Amount" + std::string(24, ' '));
  // The amount takes 13 columns from offset 46, right-aligned, so the blanks in front are part of
  // the expected text.
  EXPECT_EQ(lineAt(page, 5, "JURY DUTY").substr(46, 13), "       125.00");
  // The item with no description but an amount prints; the empty one not.
  int blankItems = 0;
  // A row without a description cannot be found by its text, so it is counted by its 46 blank
  // columns and its amount.
  for (const std::string& l : page)
    if (l.size() > 58 && l.substr(0, 46) == std::string(46, ' ') && l.substr(46, 13) == "        30.00") ++blankItems;
  EXPECT_EQ(blankItems, 1);
  EXPECT_EQ(lineAt(page, 5, "PRIZE").substr(46, 13), "    12,345.67");
  EXPECT_EQ(lineAt(page, 5, "TOTAL").substr(46, 13), "    12,500.67");
  EXPECT_FALSE(lineAt(page, 0, std::string(80, '=')).empty());
}

// A full list (45 items) with gambling winnings beside it runs past a page:
// every item prints once, the continuation page repeats the headings, and
// the total is line 22 as the form shows it.
TEST_F(StatementsTest, OtherIncomeStatementRunningPastAPageKeepsEveryItemAndLine22) {
  nameTheReturn();
  const int list = supportOf(0, m::line22Entered.index);
  calc::Amount listTotal = 0;
  for (int i = 0; i < 45; ++i) {
    const std::string d = "ITEM " + std::to_string(i + 1);
    const calc::Amount a = 100 * (i + 1);
    // The worksheet has three blocks of 15 rows: item 16 goes to row 0 of the second block and
    // item 31 to row 0 of the third.
    if (i < 15) type(ws::desc1(i), d), type(ws::amount1(i), a);
    else if (i < 30) type(ws::desc2(i - 15), d), type(ws::amount2(i - 15), a);
    else type(ws::desc3(i - 30), d), type(ws::amount3(i - 30), a);
    listTotal += a;
  }
  leave(list);
  namespace g = forms::w2g;
  const int winnings = supportOf(0, m::line22W2g.index);
  type(g::owner, '1');
  type(g::payer, "RIVER CASINO");
  type(g::box1Gross, 250000);
  leave(winnings);
  showMain();
  const calc::Amount line22 = m::Values().amount(m::line22);
  ASSERT_EQ(line22, listTotal + 250000);
  const auto pages = pagesOf(printed());
  const std::string heading = "     Form 1040, Line 22   (Other Income)";
  const int p = pageWith(pages, heading);
  ASSERT_GE(p, 0);
  ASSERT_LT(size_t(p + 1), pages.size());
  const auto& next = pages[size_t(p + 1)];
  EXPECT_FALSE(lineAt(next, 0, "(1991)  Statements  (Attach to your return)").empty());
  EXPECT_FALSE(lineAt(next, 0, heading).empty()) << "the continuation names the form and line";
  EXPECT_NE(lineAt(next, 5, "JOHN & JANE SAMPLE").find("123-45-6789"), std::string::npos);
  for (int i = 0; i < 45; ++i) {
    // The blank at the end keeps "ITEM 1" from also matching ITEM 10 to ITEM 19.
    const std::string d = "ITEM " + std::to_string(i + 1) + " ";
    int found = 0;
    // Both pages are counted together, so an item lost at the page break gives 0 and one repeated
    // there gives 2.
    for (int q : {p, p + 1})
      for (const std::string& l : pages[size_t(q)])
        if (l.size() > 5 && l.compare(5, d.size(), d) == 0) ++found;
    EXPECT_EQ(found, 1) << d;
  }
  std::string total;
  // The test does not fix which of the two pages carries the total; the first one found is used.
  for (int q : {p, p + 1})
    if (total.empty()) total = lineAt(pages[size_t(q)], 5, "TOTAL");
  ASSERT_FALSE(total.empty());
  // 1.00 + 2.00 + ... + 45.00 on the list and 2,500.00 of winnings.
  EXPECT_EQ(total.substr(46, 13), "     3,535.00");
  int winningsRows = 0;
  for (int q : {p, p + 1}) winningsRows += !lineAt(pages[size_t(q)], 5, "Form W2-G").empty();
  EXPECT_EQ(winningsRows, 1);
}

TEST_F(StatementsTest, AListOnALineWithoutAStatementOfItsOwnIsOtherSupportingDetail) {
  nameTheReturn();
  namespace a = forms::schA;
  const int schA = supportOf(0, m::itemized.index);
  // Schedule A is left before the worksheet is attached to it by its copy number.
  leave(schA);
  listOn(schA, a::line1.index, {{"DR. JONES", 45000}});
  showMain();
  const auto pages = pagesOf(printed());
  const int p = pageWith(pages, "(1991)  Other Supporting Detail");
  ASSERT_GE(p, 0);
  EXPECT_FALSE(lineAt(pages[size_t(p)], 5, "DR. JONES").empty());
  EXPECT_EQ(pageWith(pages, "(1991)  Statements"), -1);
}

TEST_F(StatementsTest, W2SummaryOfASpouseOnlyStartsWithTheSpouse) {
  nameTheReturn();
  W2 w2;
  w2.owner = '2';
  w2.wages = 3000000;
  w2.withheld = 400000;
  w2.ssTax = 186000;
  w2.medicareTax = 43500;
  w2.stateTax = 90000;
  enterW2(w2);
  // The struct is used again, so the owner stays '2' and both W-2s belong to the spouse.
  w2.wages = 100000;
  w2.withheld = 0;
  w2.ssTax = 6200;
  w2.medicareTax = 1450;
  w2.stateTax = 0;
  enterW2(w2);
  showMain();
  const std::string out = printed();
  const auto pages = pagesOf(out);
  const int p = pageWith(pages, "(1991)  W-2 Summary   (Do not file this statement)");
  ASSERT_GE(p, 0);
  const auto& page = pages[size_t(p)];
  // The taxpayer has no W-2, so no section may start with his name.
  EXPECT_TRUE(lineAt(page, 3, "JOHN SAMPLE").empty());
  ASSERT_FALSE(lineAt(page, 3, "JANE SAMPLE").empty());
  EXPECT_EQ(lineAt(page, 3, "JANE SAMPLE").substr(67, 11), "987-65-4321");
  const std::string totals = lineAt(page, 8, "Totals");
  // Amounts right-aligned in eleven columns from their column; a column's
  // leading blanks leave the cents of the one before it standing.
  EXPECT_EQ(totals.substr(18, 11), "  31,000.00");
  EXPECT_EQ(totals.substr(29, 10), "  4,000.00");
  // This column adds social security and Medicare tax of both forms: 1,860.00 + 435.00 + 62.00 +
  // 14.50 = 2,371.50.
  EXPECT_EQ(totals.substr(39, 9), " 2,371.50");
  EXPECT_EQ(totals.substr(50, 11), "     900.00");
  // The summary ends the statements with a form feed of its own.
  EXPECT_EQ(out.back(), '\f');
}

// Tax withheld for a second state or locality shows on a row of its own
// whenever the totals count it, whether or not its wages were typed.
TEST_F(StatementsTest, W2SummaryShowsEverySecondStateOrLocalTaxItsTotalsCount) {
  namespace w = forms::w2;
  // A second state's tax without wages, a second locality's tax without wages, and state tax with
  // its wages.
  struct Case {
    calc::Amount stateWages2, stateTax2, localWages2, localTax2;
  } cases[] = {{0, 30000, 0, 0}, {0, 0, 0, 12000}, {500000, 30000, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stateTax2) + " " + std::to_string(c.localTax2));
    // Each case needs a new return, or the W-2s of the cases before would add up in the summary.
    fresh();
    nameTheReturn();
    W2 w2;
    w2.owner = '1';
    w2.wages = 3000000;
    w2.stateTax = 90000;
    const int copy = enterW2(w2);
    // enterW2 fills in only what the struct holds; the second state and locality are typed after
    // opening the same copy again.
    ASSERT_TRUE(entry().open(copy));
    type(w::state1, "NJ");
    type(w::state2, "NY");
    type(w::box25StateWages2, c.stateWages2);
    type(w::box24StateTax2, c.stateTax2);
    type(w::locality2, "NYC");
    type(w::box28LocalWages2, c.localWages2);
    type(w::box27LocalTax2, c.localTax2);
    leave(copy);
    showMain();
    const auto pages = pagesOf(printed());
    const int p = pageWith(pages, "(1991)  W-2 Summary   (Do not file this statement)");
    ASSERT_GE(p, 0);
    const auto& page = pages[size_t(p)];
    std::string second;
    // The row is found by the second state's code at offset 49, also in the case where only the
    // local tax is set.
    for (const std::string& l : page)
      if (l.size() > 51 && l.compare(49, 2, "NY") == 0) second = l;
    ASSERT_FALSE(second.empty()) << "no row for the second state";
    // Nothing stands left of the amounts, which marks the row as a continuation of the W-2 above
    // it.
    EXPECT_EQ(second.substr(0, 18).find_first_not_of(' '), std::string::npos);
    if (c.stateTax2 != 0) {
      EXPECT_EQ(second.substr(51, 10), "    300.00");
    }
    if (c.localTax2 != 0) {
      EXPECT_EQ(second.substr(69, 11), "     120.00");
    }
  }
}

// One pension for the taxpayer and one gambling form for the spouse, so each summary's totals
// equal its single entry.
TEST_F(StatementsTest, PensionAndGamblingSummariesTotalTheirColumns) {
  nameTheReturn();
  namespace p = forms::w2p;
  namespace g = forms::w2g;
  const int pension = supportOf(0, m::line17a.index);
  type(p::owner, '1');
  type(p::payer, "STATE TEACHERS FUND");
  type(p::box1Gross, 1800000);
  type(p::box2Taxable, 1500000);
  type(p::box4FederalTax, 200000);
  type(p::box12State, "OH");
  type(p::box10StateTax, 45000);
  leave(pension);
  const int winnings = supportOf(0, m::line22W2g.index);
  type(g::owner, '2');
  type(g::payer, "RIVER CASINO");
  type(g::box1Gross, 250000);
  type(g::box2FederalTax, 50000);
  leave(winnings);
  showMain();
  const auto pages = pagesOf(printed());
  const int p1 = pageWith(pages, "(1991)  W-2P Summary   (Do not file this statement)");
  ASSERT_GE(p1, 0);
  // The payer's name starts in the first column here, unlike the indented names and totals.
  const std::string row = lineAt(pages[size_t(p1)], 0, "STATE TEACHERS FUND");
  EXPECT_EQ(row.substr(26, 11), "  18,000.00");
  EXPECT_EQ(row.substr(38, 11), "  15,000.00");
  EXPECT_EQ(row.substr(50, 11), "   2,000.00");
  EXPECT_EQ(row.substr(64, 2), "OH");
  EXPECT_EQ(row.substr(68, 11), "     450.00");
  EXPECT_EQ(lineAt(pages[size_t(p1)], 8, "Totals").substr(26, 11), "  18,000.00");

  // The W-2G summary follows on the same paper.
  const auto& page = pages[size_t(p1)];
  const auto title = std::find_if(page.begin(), page.end(), [](const std::string& l) {
    return l.rfind("(1991)  W-2G Summary   (Do not file this statement)", 0) == 0;
  });
  ASSERT_NE(title, page.end());
  // Cut from the title onward, so that the "Totals" line found next is that of this summary and
  // not the W-2P one above it on the page.
  const std::vector<std::string> w2g(title, page.end());
  EXPECT_FALSE(lineAt(w2g, 3, "JANE SAMPLE").empty()) << "the winnings are the spouse's";
  const std::string totals = lineAt(w2g, 8, "Totals");
  EXPECT_EQ(totals.substr(26, 11), "   2,500.00");
  EXPECT_EQ(totals.substr(37, 11), "     500.00");
}

// A page holds 20 assets; the twenty-first shows that the numbering goes on and that nothing from
// the first page is repeated.
TEST_F(StatementsTest, TwentyOneAssetsTakeTwoPagesTheSecondWithAsset21Only) {
  nameTheReturn();
  const int schC = enterBusiness('1', 5000000);
  const int form4562 = anotherCopy(forms::f4562::kFormNumber, schC, forms::schC::line13.index);
  for (int n = 1; n <= 21; ++n) {
    // The first asset sheet is opened with supportOf, the other twenty are further copies on the
    // same line of the same Form 4562.
    const int sheet = n == 1 ? supportOf(form4562, forms::f4562::assetSheets.index)
                             : anotherCopy(forms::asset::kFormNumber, form4562, forms::f4562::assetSheets.index);
    type(forms::asset::description, "TOOL " + std::to_string(n));
    type(forms::asset::placedInService, "06-15-91");
    type(forms::asset::classCode, kFiveYearClass);
    type(forms::asset::methodCode, kDecliningBalance);
    type(forms::asset::cost, 100000);
    leave(sheet);
  }
  // Left from the inside out, the form before the schedule it is attached to.
  leave(form4562);
  leave(schC);
  showMain();
  const auto pages = pagesOf(printed());
  const int first = pageWith(pages, "(1991)  Depreciation Statement  (Attach to your return)");
  ASSERT_GE(first, 0);
  ASSERT_LT(size_t(first + 1), pages.size());
  EXPECT_NE(lineAt(pages[size_t(first)], 0, "(1991)  Depreciation").find("Page  1"), std::string::npos);
  EXPECT_NE(lineAt(pages[size_t(first + 1)], 0, "(1991)  Depreciation").find("Page  2"), std::string::npos);
  // Numbers are right-aligned in two columns, so asset 1 starts with a blank, which also keeps it
  // apart from 21.
  const std::string row = lineAt(pages[size_t(first)], 0, " 1. TOOL 1");
  EXPECT_EQ(row.substr(25, 8), "4562(01)");
  EXPECT_EQ(row.substr(34, 8), "06-15-91");
  EXPECT_EQ(row.substr(69, 11), "   1,000.00");
  EXPECT_FALSE(lineAt(pages[size_t(first)], 0, "20. TOOL 20").empty());
  EXPECT_TRUE(lineAt(pages[size_t(first)], 0, "21.").empty());
  EXPECT_FALSE(lineAt(pages[size_t(first + 1)], 0, "21. TOOL 21").empty());
  EXPECT_TRUE(lineAt(pages[size_t(first + 1)], 0, " 1.").empty());
}

}  // namespace
}  // namespace print_test

namespace print_test {
namespace {

// A form without its print file would end every run that reaches it.
TEST_F(ReturnPrintTest, EveryFormOfThePrintOrderHasItsPrintFile) {
  // Walks the print order up to its end mark. Entries above 200 are skipped before the form
  // catalogue is asked about them.
  for (const uint8_t* entry = print::kPrintOrderList; *entry != print::kEndOfOrder; ++entry) {
    const int form = *entry;
    if (form > 200) continue;
    // Schedule SE has two print files, so its names are checked directly and not built from the
    // catalogue.
    if (form == forms::schSE::kFormNumber) {
      for (const char* name : {"SE1.P91", "SE2.P91"}) EXPECT_TRUE(platform::dos::exists(name)) << name;
      continue;
    }
    std::string name;
    // Blanks in the catalogue's name are left out of the file name. A null name leaves just
    // ".P91", so the check is made on that.
    for (const char* p = forms::catalogEntry(form).printName; p && *p; ++p)
      if (*p != ' ') name.push_back(*p);
    EXPECT_TRUE(platform::dos::exists(name + ".P91")) << "form " << form << " " << name;
  }
}

}  // namespace
}  // namespace print_test
