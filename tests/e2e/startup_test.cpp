#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

using e2e::ProgramDirectory;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The options file of a program started without one, in directory dir.
std::string defaultOptionsFile(const std::string& dir) {
  std::string fees;
  for (int i = 0; i < 63; ++i) fees += "  0.00";
  std::string t;
  auto line = [&t](const std::string& s) { t += s + "\r\n"; };
  line("A" + dir);
  line("B" + dir);
  line("C" + dir);
  line("D11NN1YNYYNN1Y");
  line("E01071507111103001515");
  line("FN2YY");
  line("G" + std::string(40, ' '));
  line("H   ");
  line("I   ");
  line("J ");
  line("K" + std::string(11, ' '));
  line("L" + std::string(30, ' '));
  line("M" + std::string(30, ' '));
  line("N" + std::string(20, ' '));
  line("O" + std::string(10, ' '));
  line("P" + std::string(11, ' '));
  line("Q" + std::string(6, ' '));
  line("R" + std::string(12, ' '));
  line("S11");
  line("T  ");
  line("U" + std::string(30, ' '));
  line("VD" + std::string(110, '0'));
  line("X  ");
  line("Y  ");
  line("Z  ");
  line("1  ");
  line("2  ");
  line("3" + std::string(25, ' '));
  line("4" + std::string(25, ' '));
  line("5" + fees);
  line("6  0.00  0.00");
  return t;
}

TEST(StartUp, ArgumentQQuitsAtOnceAndWritesTheDefaultOptions) {
  ProgramDirectory dir;
  const auto result = dir.run("", {"Q"});
  EXPECT_EQ(result.exitCode, 0);
  ASSERT_TRUE(dir.exists("KEV91.OPT"));
  EXPECT_EQ(dir.read("KEV91.OPT"), defaultOptionsFile(e2e::dosPath(dir.path())));
  EXPECT_TRUE(contains(result.lastScreen(), "THANK YOU for using Fennick"));
  EXPECT_FALSE(dir.exists("TEMP!.S91"));
}

TEST(StartUp, ArgumentOneOpensTheReturnMenu) {
  ProgramDirectory dir;
  const auto main = dir.run("");
  const auto result = dir.run("", {"1"});
  EXPECT_EQ(result.exitCode, 0);
  ASSERT_FALSE(result.screens.empty());
  EXPECT_NE(result.lastScreen(), main.lastScreen());
  EXPECT_TRUE(contains(result.lastScreen(), "1040A"));
  EXPECT_TRUE(contains(result.row(25), "F1 Help"));
}

TEST(StartUp, MissingFormListEndsWithMessageZeroAndExitCode8) {
  ProgramDirectory dir;
  dir.remove("FORMS.S91");
  const auto result = dir.run("<ENTER>");
  EXPECT_EQ(result.exitCode, 8);
  ASSERT_FALSE(result.screens.empty()) << "the screen is dumped on a fatal start-up failure";
  EXPECT_TRUE(contains(result.row(24), "Program disk not in B: or not installed"));
}

TEST(StartUp, DataFilesOnDriveBAreUsed) {
  ProgramDirectory dir(false);
  ProgramDirectory data;
  const auto result = dir.run("", {}, {{"KEV91_DRIVE_B", data.path()}});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(contains(result.row(25), "F1 Help"));
  EXPECT_FALSE(contains(result.row(24), "Program disk"));
}

TEST(StartUp, OptionsWithLinesReorderedOrMissingAreReadWithoutComplaint) {
  ProgramDirectory dir;
  dir.write("KEV91.OPT", "FY4NN\r\nS52\r\nB" + e2e::dosPath(dir.path()) + "\r\nWstray\r\n");
  const auto result = dir.run("", {"Q"});
  EXPECT_EQ(result.exitCode, 0);
  const std::string written = dir.read("KEV91.OPT");
  EXPECT_TRUE(contains(written, "\r\nFY4NN\r\n"));
  EXPECT_TRUE(contains(written, "\r\nS52\r\n"));
  EXPECT_TRUE(contains(written, "\r\nVD" + std::string(110, '0') + "\r\n"));
  EXPECT_FALSE(contains(written, "Wstray"));
}

TEST(StartUp, ManualPrinterCodesNeverSurviveARestart) {
  ProgramDirectory dir;
  dir.write("KEV91.OPT", "VM" + std::string(108, '0') + "27\r\n");
  dir.run("", {"Q"});
  EXPECT_TRUE(contains(dir.read("KEV91.OPT"), "\r\nVD" + std::string(110, '0') + "\r\n"));
}

TEST(MainMenu, AnInvalidFirstKeyShowsMessage2AndTheMenuStays) {
  ProgramDirectory dir;
  const auto result = dir.run("<DUMP>", {"Z"});
  ASSERT_GE(result.screens.size(), 1u);
  EXPECT_TRUE(contains(result.screens.front(), "Invalid value"));
}

TEST(MainMenu, F1ShowsTheFunctionKeyHelp) {
  ProgramDirectory dir;
  const auto result = dir.run("<F1><DUMP>");
  ASSERT_GE(result.screens.size(), 1u);
  EXPECT_TRUE(contains(result.screens.front(), "Display function key HELP screen"));
  EXPECT_TRUE(contains(result.screens.front(), "Return to the previous screen"));
}

TEST(ReturnMenu, ReturningToAReturnWithoutOneShowsMessage12) {
  ProgramDirectory dir;
  const auto result = dir.run("13<DUMP>");
  ASSERT_GE(result.screens.size(), 1u);
  EXPECT_TRUE(contains(result.screens.front(), "First load a tax return into memory"));
}

TEST(ReturnMenu, EscapeGoesBackToTheMainMenu) {
  ProgramDirectory dir;
  const auto main = dir.run("<DUMP>");
  const auto back = dir.run("1<ESC><DUMP>");
  ASSERT_FALSE(main.screens.empty());
  ASSERT_FALSE(back.screens.empty());
  EXPECT_EQ(back.screens.front(), main.screens.front());
}

}  // namespace
