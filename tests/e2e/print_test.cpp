// Printing saved returns from the main menu, through the real program: the
// returns marked in the directory list print one after the other to the
// printer port's sink, each as many times as the options ask.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

using e2e::contains;

using e2e::ProgramDirectory;

const std::string kToPage3 = "<PGDN><PGDN>";
const std::string kToWages = kToPage3 + "<DOWN><DOWN><DOWN>";
const std::string kToInterest = kToPage3 + "<DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN>";

// What each printed page is: the form and, for Form 1040, whose wages.
std::vector<std::string> pagesOf(const std::string& printed) {
  std::vector<std::string> pages;
  size_t at = 0;
  for (size_t ff; (ff = printed.find('\f', at)) != std::string::npos; at = ff + 1) {
    const std::string page = printed.substr(at, ff - at);
    const std::string who = contains(page, "35,000.00") || contains(page, "35,500.00") ? " 1"
                            : contains(page, "42,000.00")                               ? " 2"
                                                                                        : "";
    if (contains(page, "U.S. Individual Income Tax Return")) pages.push_back("1040 page 1" + who);
    else if (contains(page, "Form 1040 (1991)")) pages.push_back("1040 page 2" + who);
    else if (contains(page, "Schedule B--Interest and Dividend Income")) pages.push_back("Schedule B");
    else if (contains(page, "1992 TAX ORGANIZER")) pages.push_back("organizer");
    else pages.push_back("other");
  }
  return pages;
}

// Sets the copies and their grouping in the options the program wrote.
void setCopies(const ProgramDirectory& dir, char copies, char grouped) {
  std::istringstream in(dir.read("KEV91.OPT"));
  std::string text, line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == 'D' && line.size() >= 14) {
      line[12] = copies;
      line[13] = grouped;
    }
    text += line + "\n";
  }
  dir.write("KEV91.OPT", text);
}

TEST(PrintingReturns, TwoMarkedReturnsPrintInListOrderAsWholeSetsTwice) {
  ProgramDirectory dir;
  dir.run("11" + kToWages + "35000<ENTER>" + "<UP><UP><UP><UP>" + kToInterest.substr(kToPage3.size()) +
          "<F6>500<ENTER><ESC><F2><TAB>CLIENT1<TAB>ONE<F2><ESC>Q");
  dir.run("11" + kToWages + "42000<ENTER><F2><TAB>CLIENT2<TAB>TWO<F2><ESC>Q");
  ASSERT_TRUE(dir.exists("CLIENT1.R91"));
  ASSERT_TRUE(dir.exists("CLIENT2.R91"));
  setCopies(dir, '2', 'N');

  // Both returns marked, then print menu choice 5 (all forms); the
  // dump stops the poll for Esc from taking the quitting key.
  const auto run = dir.run("2++<ENTER>5<DUMP>Q", {}, {{"KEV91_LPT1", dir.file("PRINTER.OUT")}});
  ASSERT_FALSE(run.screens.empty());
  // The organizer (six pages, switched on by default) follows each
  // return's last set, as many times as the copies.
  std::vector<std::string> expected = {
      "1040 page 1 1", "1040 page 2 1", "Schedule B", "1040 page 1 1", "1040 page 2 1", "Schedule B",
  };
  expected.insert(expected.end(), 12, "organizer");
  for (const char* page : {"1040 page 1 2", "1040 page 2 2", "1040 page 1 2", "1040 page 2 2"}) expected.push_back(page);
  expected.insert(expected.end(), 12, "organizer");
  EXPECT_EQ(pagesOf(dir.read("PRINTER.OUT")), expected);
  EXPECT_TRUE(contains(run.screens.front(), "MAIN MENU")) << "the main menu after the run";
}

// Printing from the main menu leaves the last return printed in memory:
// the return menu's item 3 opens it with its own description, as saved.
TEST(PrintingReturns, TheReturnInMemoryAfterwardsIsTheLastOnePrinted) {
  ProgramDirectory dir;
  dir.run("11" + kToWages + "35000<ENTER><F2><TAB>CLIENT1<TAB>ONE<F2><ESC>Q");
  const auto run = dir.run("11" + kToWages + "42000<ENTER><F2><TAB>CLIENT2<TAB>TWO<F2><ESC>" +
                               "2+<ENTER>4N5<DUMP>13<F2><DUMP><ESC><ESC>Q",
                           {}, {{"KEV91_LPT1", dir.file("PRINTER.OUT")}});
  ASSERT_GE(run.screens.size(), 2u);
  const std::string& saveScreen = run.screens[1];
  EXPECT_TRUE(contains(saveScreen, "CLIENT1")) << saveScreen;
  EXPECT_TRUE(contains(saveScreen, "ONE")) << saveScreen;
  EXPECT_FALSE(contains(saveScreen, "TWO")) << saveScreen;
}

TEST(PrintingReturns, CopiesThatAreNoDigitInTheOptionsFilePrintOneSet) {
  ProgramDirectory dir;
  dir.run("11" + kToWages + "35000<ENTER><F2><TAB>CLIENT1<TAB>ONE<F2><ESC>Q");
  ASSERT_TRUE(dir.exists("CLIENT1.R91"));
  setCopies(dir, 'Y', 'N');
  // Organizers off (choice 4, no), then all forms.
  dir.run("2+<ENTER>4N5<DUMP>Q", {}, {{"KEV91_LPT1", dir.file("PRINTER.OUT")}});
  EXPECT_EQ(pagesOf(dir.read("PRINTER.OUT")), (std::vector<std::string>{"1040 page 1 1", "1040 page 2 1"}));
}

}  // namespace
