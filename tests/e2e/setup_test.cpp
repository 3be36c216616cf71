// The set-up menu and its screens, driven through the real program.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

using e2e::contains;

using e2e::ProgramDirectory;

// The line of KEV91.OPT with this tag, without its line end.
std::string optionsLine(const ProgramDirectory& dir, char tag) {
  std::istringstream in(dir.read("KEV91.OPT"));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == tag) return line;
  }
  return {};
}

// Row r (from 1) of a dumped screen.
std::string screenRow(const std::string& screen, int r) {
  std::istringstream in(screen);
  std::string line;
  for (int i = 1; std::getline(in, line); ++i)
    if (i == r) return line;
  return {};
}

std::string tabs(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += "<TAB>";
  return keys;
}

constexpr const char* kLeaveAndQuit = "<ESC>QQ";   // the screen, the set-up menu, the main menu

TEST(SetupMenu, AfterAScreenTheMenuStandsOnTheNextItem) {
  ProgramDirectory dir;
  EXPECT_TRUE(contains(dir.run("4<ENTER><DUMP>").lastScreen(), "DIRECTORIES AND OPTIONS"));
  EXPECT_TRUE(contains(dir.run("42<ESC><ENTER><DUMP>").lastScreen(), "PAID PREPARER"))
      << "after the colours (item 2) Enter chooses item 3";
  EXPECT_TRUE(contains(dir.run("42<ESC>Q4<ENTER><DUMP>").lastScreen(), "DIRECTORIES AND OPTIONS"))
      << "leaving the menu forgets the item";
}

TEST(SetupMenu, KeyFourDoesNothing) {
  ProgramDirectory dir;
  const auto menu = dir.run("4<DUMP>");
  const auto four = dir.run("44<DUMP>");
  ASSERT_TRUE(contains(menu.lastScreen(), "SET-UP MENU"));
  EXPECT_EQ(four.lastScreen(), menu.lastScreen());
}

TEST(SetupColours, ColourSevenOfNineIsKeptAndWritten) {
  ProgramDirectory dir;
  // Page order: colours 1-6, 10, then 7, 8, 9.
  const auto result = dir.run("42" + tabs(7) + "09" + kLeaveAndQuit);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(optionsLine(dir, 'E'), "E01071507111109001515");
}

TEST(SetupColours, SixteenIsRefusedAndTheCursorStays) {
  ProgramDirectory dir;
  const auto result = dir.run("4216<ENTER><DUMP>05" + std::string(kLeaveAndQuit));
  ASSERT_FALSE(result.screens.empty());
  EXPECT_TRUE(contains(result.screens.front(), "Invalid value"));
  EXPECT_EQ(optionsLine(dir, 'E').substr(0, 3), "E05") << "the correction went into colour 1";
}

TEST(SetupDirectories, ADriveLetterBecomesTheUpperCaseRoot) {
  ProgramDirectory dir;
  const auto result = dir.run("41c<TAB><DUMP>" + std::string(kLeaveAndQuit));
  ASSERT_FALSE(result.screens.empty());
  EXPECT_TRUE(contains(result.screens.front(), "c:\\___")) << "the field shows what its check stored";
  EXPECT_EQ(optionsLine(dir, 'B'), "BC:\\");
}

TEST(SetupDirectories, AMissingPathIsRefusedAndTheCursorStays) {
  ProgramDirectory dir;
  const auto result = dir.run("41C:\\NO\\SUCH\\DIR<TAB><DUMP>D<TAB>" + std::string(kLeaveAndQuit));
  ASSERT_FALSE(result.screens.empty());
  EXPECT_TRUE(contains(result.screens.front(), "Drive and/or path invalid."));
  EXPECT_EQ(optionsLine(dir, 'B'), "BD:\\");
  EXPECT_EQ(optionsLine(dir, 'A'), "A" + e2e::dosPath(dir.path())) << "the prior-year directory is untouched";
}

TEST(SetupDirectories, TheOpenReturnsWorkFileMovesWithItsContents) {
  ProgramDirectory dir;
  std::filesystem::create_directory(dir.file("WORK"));
  // A new return, then the set-up menu from the form editor. The script
  // ends there: the program stops without its shutdown, which would delete
  // the work file.
  const auto result = dir.run("11<A-S>1" + tabs(2) + e2e::dosPath(dir.file("WORK")) + "<ESC>");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_FALSE(dir.exists("TEMP!.S91"));
  ASSERT_TRUE(dir.exists("WORK/TEMP!.S91"));
  EXPECT_EQ(dir.read("WORK/TEMP!.S91").substr(0, 4), "WF91");
}

TEST(SetupDirectories, AWorkFileOfNoOpenReturnStaysWhereItIs) {
  ProgramDirectory dir;
  std::filesystem::create_directory(dir.file("WORK"));
  // Perhaps another run's: this run has no return open and no claim on it.
  const std::string contents("values of the inactive copies\0\x01\xff", 32);
  dir.write("TEMP!.S91", contents);
  const auto result = dir.run("41" + tabs(2) + e2e::dosPath(dir.file("WORK")) + "<ESC>");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(dir.read("TEMP!.S91"), contents);
  EXPECT_FALSE(dir.exists("WORK/TEMP!.S91"));
}

TEST(SetupPreparer, DelInsAndBackspaceEditTheName) {
  ProgramDirectory dir;
  // The name is the second field: "SMITH", Del of the T, then in insert
  // mode an X before the I, and Backspace blanking it again.
  const auto result = dir.run("43<TAB>SMITH<LEFT><LEFT><DEL><INS><LEFT>X<DUMP><BS><INS>" + std::string(kLeaveAndQuit));
  ASSERT_FALSE(result.screens.empty());
  EXPECT_TRUE(contains(result.screens.front(), "SMXIH"));
  EXPECT_EQ(screenRow(result.screens.front(), 24).substr(64, 3), "INS");
  EXPECT_EQ(optionsLine(dir, 'L'), "L" + std::string("SM IH") + std::string(25, ' '));
}

}  // namespace
