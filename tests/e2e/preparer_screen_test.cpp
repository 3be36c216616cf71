// What a preparer meets on screen: boxes drawn whole, names and amounts that
// cannot be kept refused with their message, messages that stay until the
// next key, the quit question only after a real change, screens that leave
// nothing of the one before, and work that says what it did.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "support/prior_year_return.h"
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

// A dumped row as screen cells (the dump is UTF-8; frames are not ASCII).
std::u32string cells(const std::string& row) {
  std::u32string out;
  for (size_t i = 0; i < row.size();) {
    const auto byte = static_cast<unsigned char>(row[i]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? byte : byte & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + size_t(k) < row.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(row[i + size_t(k)]) & 0x3F);
    out.push_back(c);
    i += size_t(length);
  }
  out.resize(80, U' ');
  return out;
}

bool isFrame(char32_t c) { return c >= 0x2500 && c <= 0x257F; }

struct Box {
  int top = 0, left = 0, bottom = 0, right = 0;   // rows from 1, columns from 0
};

// The box of a menu screen, from its top-left and bottom-right corners.
Box boxOf(const e2e::RunResult& run, size_t screen) {
  Box box;
  for (int r = 3; r <= 22; ++r) {
    const std::u32string row = cells(run.row(screen, r));
    if (const size_t at = row.find(U'╔'); at != std::u32string::npos && !box.top) box = {r, int(at), 0, 0};
    if (const size_t at = row.find(U'╝'); at != std::u32string::npos) box.bottom = r, box.right = int(at);
  }
  return box;
}

TEST(PreparerScreens, MenusChosenFromTheMainMenuStandOnAClearWorkArea) {
  ProgramDirectory dir;
  for (const char* keys : {"4<DUMP>", "6<DUMP>"}) {
    const auto run = dir.run(keys);
    ASSERT_GE(run.screens.size(), 1u) << keys;
    const Box box = boxOf(run, 0);
    ASSERT_TRUE(box.top && box.bottom) << keys << "\n" << run.screens[0];
    EXPECT_FALSE(contains(run.screens[0], "MAIN MENU")) << keys;
    // Around the menu's box the work area is blank: no frame or item of the
    // main menu shows beside or below it.
    for (int r = 3; r <= 22; ++r) {
      const std::u32string row = cells(run.row(0, r));
      for (int c = 0; c < 80; ++c) {
        const bool inside = r >= box.top && r <= box.bottom && c >= box.left && c <= box.right;
        if (!inside) {
          EXPECT_EQ(row[size_t(c)], U' ') << keys << " row " << r << " column " << c + 1 << "\n" << run.screens[0];
        }
      }
    }
  }
}

TEST(PreparerScreens, TextsStandClearOfBoxFramesAndOfTheirValues) {
  ProgramDirectory dir;
  // Main menu, set-up menu, state programs, file utilities, return menu:
  // no text runs into the frame of its box.
  for (const char* keys : {"<DUMP>", "4<DUMP>", "6<DUMP>", "5<DUMP>", "1<DUMP>"}) {
    const auto run = dir.run(keys);
    ASSERT_GE(run.screens.size(), 1u) << keys;
    for (int r = 3; r <= 22; ++r) {
      const std::u32string row = cells(run.row(0, r));
      for (size_t c = 0; c < row.size(); ++c) {
        if (row[c] != U'║') continue;
        for (const size_t n : {c - 1, c + 1}) {
          if (n < row.size()) {
            EXPECT_TRUE(row[n] == U' ' || isFrame(row[n])) << keys << " row " << r << ": " << run.row(0, r);
          }
        }
      }
    }
  }
  // The colour screen: every label stands apart from its value.
  const auto colours = dir.run("42<DUMP>");
  ASSERT_TRUE(contains(colours.screens[0], "SCREEN COLOURS"));
  for (int r = 3; r <= 22; ++r) {
    const std::string row = colours.row(0, r);
    for (size_t c = 1; c < row.size(); ++c) {
      const bool letter = std::isalpha(static_cast<unsigned char>(row[c - 1]));
      EXPECT_FALSE(letter && std::isdigit(static_cast<unsigned char>(row[c]))) << "row " << r << ": " << row;
    }
  }
}

TEST(PreparerScreens, TheHelpScreenLeavesTheRowsAboveItAlone) {
  ProgramDirectory dir;
  // The help of each screen library: main menu, set-up menu, print menu,
  // client letters.
  for (const char* keys :
       {"<DUMP><F1><DUMP>", "4<DUMP><F1><DUMP>", "11<F7><DUMP><F1><DUMP>", "11<F3><DUMP><F1><DUMP>"}) {
    const auto run = dir.run(keys);
    ASSERT_GE(run.screens.size(), 2u) << keys;
    EXPECT_TRUE(contains(run.screens[1], "Display function key HELP screen")) << keys << "\n" << run.screens[1];
    for (int r : {1, 2}) EXPECT_EQ(run.row(1, r), run.row(0, r)) << keys << " row " << r;
  }
}

using test_support::priorYearReturn;

TEST(PreparerScreens, AConversionSaysOnTheMessageLineWhatItConverted) {
  ProgramDirectory dir;
  dir.write("SMITH.R90", priorYearReturn("SMITH JOHN"));
  dir.write("JONES.R90", priorYearReturn("JONES MARY"));
  // Both marked for level 1; the main menu comes back with the notice.
  const auto run = dir.run("311<ENTER><DUMP>");
  ASSERT_GE(run.screens.size(), 1u);
  ASSERT_TRUE(dir.exists("SMITH.R91") && dir.exists("JONES.R91")) << run.lastScreen();
  EXPECT_TRUE(contains(run.screens[0], "MAIN MENU"));
  const std::string notice = "2 tax returns converted to " + e2e::dosPath(dir.path());
  EXPECT_TRUE(contains(run.row(0, kMessageRow), notice)) << run.row(0, kMessageRow);
}

}  // namespace
