// The print menu and its set-up screens from the editor (F7), through the
// real program: keys that choose nothing are refused with "Invalid value"
// and the menu stays (as on the main and return menus); the print options take only the values they list.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "program_run.h"

namespace {

using e2e::contains;
using e2e::ProgramDirectory;

TEST(PrintMenuKeys, AKeyThatChoosesNothingIsRefusedAndTheMenuStays) {
  struct Case {
    const char* where;
    std::string keys;
    const char* stillShown;
  };
  const Case cases[] = {
      {"main menu", "x", "MAIN MENU"},
      {"return menu", "1x", "TAX RETURNS"},
      {"print menu", "11<F7>x", "PRINT MENU"},
      {"printer set-up", "11<F7>1x", "PRINTER SET-UP"},
      {"printer kind list", "11<F7>117", "PRINTER TYPE"},
      {"printer port list", "11<F7>135", "PRINTER PORT"},
  };
  ProgramDirectory dir;
  for (const Case& c : cases) {
    const auto run = dir.run(c.keys + "<DUMP>");
    ASSERT_FALSE(run.screens.empty()) << c.where;
    EXPECT_TRUE(contains(run.row(24), "Invalid value")) << c.where << ": " << run.row(24);
    EXPECT_TRUE(contains(run.lastScreen(), c.stillShown)) << c.where;
  }
}

TEST(PrintMenuKeys, AControlCodeCellTakesOneByte) {
  ProgramDirectory dir;
  const auto run = dir.run("11<F7>12<DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN>300<ENTER><DUMP>255<ENTER><DUMP>");
  ASSERT_GE(run.screens.size(), 2u);
  EXPECT_TRUE(contains(run.row(0, 24), "Invalid value")) << run.row(0, 24);
  EXPECT_TRUE(contains(run.row(1, 12), "255")) << run.row(1, 12);
  EXPECT_FALSE(contains(run.row(1, 24), "Invalid value"));
}

TEST(PrintMenuKeys, CopiesTakeOnlyADigitFromOneToNine) {
  ProgramDirectory dir;
  // The fourth field of the print options; a letter stays on the field
  // until a digit replaces it, then Esc leaves the screen.
  const auto run = dir.run("11<F7>2<DOWN><DOWN><DOWN>Y<DUMP><ESC><DUMP>3<ESC><DUMP>");
  ASSERT_GE(run.screens.size(), 3u);
  EXPECT_TRUE(contains(run.row(0, 24), "Invalid value")) << run.row(0, 24);
  EXPECT_TRUE(contains(run.screens[1], "PRINT OPTIONS")) << "the refused value keeps the screen open";
  EXPECT_TRUE(contains(run.screens[2], "PRINT MENU"));
}

// How often the printed bytes hold `code`.
size_t occurrences(const std::string& bytes, const std::string& code) {
  size_t n = 0;
  for (size_t at = bytes.find(code); at != std::string::npos; at = bytes.find(code, at + 1)) ++n;
  return n;
}

TEST(PrintMenuKeys, ChangingOneControlCodeKeepsTheDriversOtherCodes) {
  ProgramDirectory dir;
  const std::map<std::string, std::string> port = {{"KEV91_LPT1", dir.file("PRINTER.OUT")}};
  dir.run("11<F7>4N5<DUMP>", {}, port);
  const std::string reset = "\x1b@";  // slot 0 of the Epson 9-pin driver
  const size_t resets = occurrences(dir.read("PRINTER.OUT"), reset);
  ASSERT_GT(resets, 0u);
  dir.remove("PRINTER.OUT");

  // A fresh start: the editor shows the driver's codes; slot 7 is set and
  // the change confirmed.
  const auto run =
      dir.run("11<F7>12<DUMP><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN>27<ENTER><ESC>Y<DUMP>q4N5<DUMP>", {}, port);
  ASSERT_GE(run.screens.size(), 2u);
  EXPECT_TRUE(contains(run.row(0, 5), "27   64")) << run.row(0, 5);
  EXPECT_TRUE(contains(run.screens[1], "Manually Set"));
  EXPECT_EQ(occurrences(dir.read("PRINTER.OUT"), reset), resets);
}

TEST(PrintMenuKeys, RowTwentyFourCarriesNoPageCounterOfTheFormWhileTheMenuIsOpen) {
  ProgramDirectory dir;
  const auto run = dir.run("11<F7><DUMP><ESC><DUMP>");
  ASSERT_GE(run.screens.size(), 2u);
  EXPECT_EQ(run.row(0, 24), std::string(80, ' ')) << run.screens[0];
  const std::string form = run.row(1, 24);
  EXPECT_TRUE(contains(form, "TAX =") && contains(form, "PG  1 of  9")) << "the form's row 24 again:\n" << form;
}

}  // namespace
