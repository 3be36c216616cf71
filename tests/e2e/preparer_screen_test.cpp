// What a preparer meets on screen: boxes drawn whole, names and amounts that
// cannot be kept refused with their message, messages that stay until the
// next key, and the quit question only after a real change.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program_run.h"

namespace {

using e2e::contains;

using e2e::ProgramDirectory;

int returnFiles(const ProgramDirectory& dir) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().extension() == ".R91") ++count;
  return count;
}

// Taxpayer's W-2 wages on Form 1040's page 3; line 7 (row 11) adds them up.
const std::string kToWages = "<PGDN><PGDN><DOWN><DOWN><DOWN>";
constexpr int kLine7Row = 11;
constexpr int kMessageRow = 24;
const std::string kSaveClient = "11" + kToWages + "35000<ENTER><F2><TAB>CLIENT1<TAB>SMITH<F2>";

TEST(PreparerScreens, TheFileExistsBoxShowsItsThreeChoicesAndGoesAwayWhole) {
  ProgramDirectory dir;
  dir.run(kSaveClient);
  ASSERT_TRUE(dir.exists("CLIENT1.R91"));
  const auto result = dir.run("12<ENTER><F2><F2><DUMP>3<DUMP>");
  ASSERT_GE(result.screens.size(), 2u);
  const std::string& box = result.screens[0];
  for (const char* text : {"THIS TAX RETURN FILE EXISTS", "1 Keep the old file as a backup", "2 Replace the old file",
                           "3 Do not save"})
    EXPECT_TRUE(contains(box, text)) << text << "\n" << box;
  // Choice 3 leaves the Save screen as it was under the box.
  const std::string& after = result.screens[1];
  EXPECT_FALSE(contains(after, "FILE EXISTS")) << after;
  EXPECT_TRUE(contains(after, "(8 letters or digits)")) << after;
  EXPECT_TRUE(contains(after, "Description           SMITH")) << after;
}

TEST(PreparerScreens, ANameDosCannotListIsInvalidAndNothingIsWritten) {
  for (const std::string name : {"A*B?", "A B", "CON", "LPT1", "A.B", "<<X>"}) {
    ProgramDirectory dir;
    const auto result = dir.run("11<F2><TAB>" + name + "<F2><DUMP>");
    EXPECT_TRUE(contains(result.row(0, kMessageRow), "Invalid filename")) << name << "\n" << result.lastScreen();
    EXPECT_TRUE(contains(result.lastScreen(), "SAVE THE TAX RETURN")) << name << ": the Save screen stays";
    EXPECT_EQ(returnFiles(dir), 0) << name;
  }
  // A name DOS allows is saved.
  ProgramDirectory dir;
  dir.run("11<F2><TAB>A_1-$<F2>");
  EXPECT_TRUE(dir.exists("A_1-$.R91"));
}

TEST(PreparerScreens, AMessageStaysUntilTheNextKeyAndTheTaxStatusComesBack) {
  ProgramDirectory dir;
  struct Case {
    const char* what;
    std::string keys;
    const char* message;
  };
  const Case cases[] = {
      {"deleting the main form", "11" + kToWages + "35000<ENTER><A-D>+<ENTER><DUMP><HOME><DUMP>", "Can't delete main form"},
      {"a letter in the SSN", "11" + kToWages + "35000<ENTER><PGUP><PGUP><TAB><TAB>12X<ENTER><DUMP><LEFT><DUMP>",
       "Invalid value"},
  };
  for (const Case& c : cases) {
    const auto result = dir.run(c.keys);
    ASSERT_GE(result.screens.size(), 2u) << c.what;
    EXPECT_TRUE(contains(result.row(0, kMessageRow), c.message)) << c.what << "\n" << result.screens[0];
    const std::string status = result.row(1, kMessageRow);
    EXPECT_FALSE(contains(status, c.message)) << c.what;
    EXPECT_TRUE(contains(status, "TAX =") && contains(status, "5608.00")) << c.what << ": " << status;
  }
}

TEST(PreparerScreens, OnlyARealChangeAsksBeforeQuittingWithoutSaving) {
  ProgramDirectory dir;
  dir.run(kSaveClient);
  ASSERT_TRUE(dir.exists("CLIENT1.R91"));
  struct Case {
    const char* what;
    const char* keys;
    bool asks;
  };
  const Case cases[] = {
      {"loaded and left at once", "12<ENTER><ESC><DUMP>", false},
      {"the Save screen left without saving", "12<ENTER><F2><ESC><ESC><DUMP>", false},
      {"the wages retyped with their own value", "12<ENTER><PGDN><PGDN><DOWN><DOWN><DOWN>35000<ENTER><ESC><DUMP>", false},
      {"the set-up screen retyped", "12<ENTER><A-S>1<TAB><TAB><TAB>N<ESC><ESC><ESC><DUMP>", false},
      {"the wages changed", "12<ENTER><PGDN><PGDN><DOWN><DOWN><DOWN>36000<ENTER><ESC><DUMP>", true},
  };
  for (const Case& c : cases) {
    const auto result = dir.run(c.keys);
    ASSERT_FALSE(result.screens.empty()) << c.what;
    EXPECT_EQ(contains(result.lastScreen(), "OK to quit without saving tax return?"), c.asks)
        << c.what << "\n" << result.lastScreen();
  }
}

TEST(PreparerScreens, AnAmountTheLineCannotHoldIsRefusedAndTheOldValueKept) {
  ProgramDirectory dir;
  // 21474836.48 is one cent past what a line holds; twelve digits do not fit
  // the field with its decimals. A text that fills the field ends the entry
  // by itself.
  for (const std::string typed : {"21474836.48<ENTER>", "123456789012", "-21474836.49"}) {
    const auto result = dir.run("11" + kToWages + "35000<ENTER><UP>" + typed + "<DUMP><F4><DUMP>");
    ASSERT_GE(result.screens.size(), 2u) << typed;
    EXPECT_TRUE(contains(result.row(0, kMessageRow), "Invalid value")) << typed << "\n" << result.screens[0];
    const std::string line7 = result.row(1, kLine7Row);
    EXPECT_TRUE(contains(line7, "35000.00")) << typed << ": " << line7;
    EXPECT_FALSE(contains(result.screens[0], "***")) << typed;
  }
  const auto largest = dir.run("11" + kToWages + "21474836.47<ENTER><F4><DUMP>");
  EXPECT_TRUE(contains(largest.row(kLine7Row), "21474836.47")) << largest.lastScreen();
}

TEST(PreparerScreens, EmptyMarksShowAsLinesToFillIn) {
  ProgramDirectory dir;
  const auto result = dir.run("11<PGDN><DUMP>");
  ASSERT_GE(result.screens.size(), 1u);
  // Dependent 1: code in column 5, under age 1 in column 34; the 6d box.
  const std::string dependent = result.row(0, 6);
  EXPECT_EQ(dependent.substr(4, 1), "_") << dependent;
  EXPECT_EQ(dependent.substr(33, 1), "_") << dependent;
  EXPECT_TRUE(contains(result.row(0, 19), "(X) .........................    _")) << result.row(0, 19);
}

}  // namespace
