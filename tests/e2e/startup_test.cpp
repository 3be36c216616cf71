/*
 * Starts the real program in throwaway directories and judges it by its exit code, the screens it
 * dumped and the options file it left. A test prepares its directory first, by removing, cutting
 * or writing files, and then calls run with the keys to type, the command-line arguments and the
 * variables that map drives or choose the display. Quitting with Q writes KEV91.OPT, so the option
 * tests read that file after the run. No test depends on another, since each builds its own
 * directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/default_options_text.h"

#include "program_run.h"

namespace {

using e2e::contains;

using e2e::ProgramDirectory;

// The options must match the default text byte for byte, and that text depends on the directory
// the program was started in. Quitting must also leave no work file behind.
TEST(StartUp, ArgumentQQuitsAtOnceAndWritesTheDefaultOptions) {
  ProgramDirectory dir;
  const auto result = dir.run("", {"Q"});
  EXPECT_EQ(result.exitCode, 0);
  ASSERT_TRUE(dir.exists("KEV91.OPT"));
  EXPECT_EQ(dir.read("KEV91.OPT"), test_support::defaultOptionsText(e2e::dosPath(dir.path())));
  EXPECT_TRUE(contains(result.lastScreen(), "THANK YOU for using Fennick"));
  EXPECT_FALSE(dir.exists("TEMP!.S91"));
}

// The run without an argument supplies the main menu for comparison: a different last screen shows
// that the argument was acted on.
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

// A cut library is no installed program: the start ends as for a missing
// one, before any form can show some of its pages only.
TEST(StartUp, CutLibrariesEndWithMessageZeroAndExitCode8) {
  // Each library is cut in a fresh directory, so one damaged file alone must stop the start. About
  // 4 percent is kept, for example 2,000 of 50,000 bytes: the file still exists and its beginning
  // is intact, so a check that only opens it would not notice.
  for (const char* file : {"KEV91.S91", "SCREEN1.S91", "SCREEN3.S91"}) {
    ProgramDirectory dir;
    const std::string whole = dir.read(file);
    dir.write(file, whole.substr(0, whole.size() * 4 / 100));
    const auto result = dir.run("1<ENTER>");
    EXPECT_EQ(result.exitCode, 8) << file;
    ASSERT_FALSE(result.screens.empty()) << file;
    EXPECT_TRUE(contains(result.row(24), "Program disk not in B: or not installed")) << file;
  }
}

// A screen file missing from the installation is told when its screen is
// asked for, and the forms still open afterwards: the form library is not
// then looked for on drive B:.
TEST(StartUp, AMissingScreenFileIsToldAndTheFormsStillOpen) {
  const struct {
    const char* file;
    const char* keys;   // from the main menu to the screen of the file
  } cases[] = {{"SCREEN3.S91", "4"}, {"SCREEN3.S91", "6"}, {"SCREEN3.S91", "11<A-T>"}, {"PROSCRN.S91", "11<F3>"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.keys);
    ProgramDirectory dir;
    dir.remove(c.file);
    // Keys that begin with 11 have opened a return, so Esc must leave the editor before the second
    // 11 can act as menu choices. Thus "4" is sent as 4, dump, 11, dump, but "11<A-T>" as 11,
    // Alt-T, dump, Esc, 11, dump. Either way screen 0 holds the message and screen 1 the form.
    const bool inEditor = std::string(c.keys).rfind("11", 0) == 0;
    const auto result = dir.run(std::string(c.keys) + "<DUMP>" + (inEditor ? "<ESC>" : "") + "11<DUMP>");
    ASSERT_GE(result.screens.size(), 2u);
    EXPECT_TRUE(contains(result.row(0, 24), "Program disk not in B: or not installed")) << result.row(0, 24);
    EXPECT_TRUE(contains(result.row(1, 1), "Form 1040")) << result.row(1, 1);
    EXPECT_TRUE(contains(result.row(1, 24), "PG  1 of ")) << result.row(1, 24);
  }
}

// KEV91_DRIVE_B makes the second directory stand for drive B:. The help line shows that the start
// got through, and row 24 must be free of the message a missing library gives.
TEST(StartUp, DataFilesOnDriveBAreUsed) {
  ProgramDirectory dir(false);
  ProgramDirectory data;
  const auto result = dir.run("", {}, {{"KEV91_DRIVE_B", data.path()}});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(contains(result.row(25), "F1 Help"));
  EXPECT_FALSE(contains(result.row(24), "Program disk"));
}

// Known lines keep their values in whatever order they came, the absent V line is filled in with
// its default, and the stray W line is dropped on writing. The line ends on both sides of each
// expected text make it match a whole line, not part of a longer one.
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

// The M line carries 110 digits like the default, so its length gives no reason to reject it. The
// restart must both turn M into D and clear the final 27.
TEST(StartUp, ManualPrinterCodesNeverSurviveARestart) {
  ProgramDirectory dir;
  dir.write("KEV91.OPT", "VM" + std::string(108, '0') + "27\r\n");
  dir.run("", {"Q"});
  EXPECT_TRUE(contains(dir.read("KEV91.OPT"), "\r\nVD" + std::string(110, '0') + "\r\n"));
}

TEST(StartUp, FromDriveAWithoutOptionsReturnsAndWorkFileGoToB) {
  ProgramDirectory dir;
  const auto result = dir.run("", {"Q"}, {{"KEV91_DRIVE_A", dir.path()}});
  EXPECT_EQ(result.exitCode, 0);
  const std::string written = dir.read("KEV91.OPT");
  // Cuts the file before its D line, leaving lines A, B and C. The first letter of each is its
  // tag, so "BB:\" is tag B with the directory B:\. Without a D line the whole file would be
  // compared and the test would fail.
  EXPECT_EQ(written.substr(0, written.find("\r\nD")), "AA:\\\r\nBB:\\\r\nCB:\\");
}

TEST(StartUp, MonochromeDisplayGetsTheMonochromeColours) {
  ProgramDirectory dir;
  // The line is the tag E and ten two-digit colours; only 00, 07 and 15 occur among them.
  dir.run("", {"Q"}, {{"KEV91_MONOCHROME", "1"}});
  EXPECT_TRUE(contains(dir.read("KEV91.OPT"), "\r\nE00071507071500071515\r\n"));
}

TEST(ScriptedMode, ARelativeScreenFileStaysInTheCallersDirectory) {
  ProgramDirectory dir;
  const std::string caller = e2e::makeTempDir("k91call");
  dir.write("KEYS", "Q");
  // Program and key file are given by full path, so only OUT depends on the current directory. It
  // must land where the caller stood, not beside the program.
  const std::string command = "cd " + caller + " && " + dir.file("KEV91") + " --keys " + dir.file("KEYS") + " --screen OUT";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(caller + "/OUT"));
  EXPECT_GT(std::filesystem::file_size(caller + "/OUT"), 0u);
  EXPECT_FALSE(dir.exists("OUT"));
  std::filesystem::remove_all(caller);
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

// Two dumps give three screens because the end of the run adds one more. The screen after Esc is
// therefore number 1, and it must equal the untouched main menu in full.
TEST(MainMenu, FiveOpensTheFileUtilitiesAndEscapeComesBack) {
  ProgramDirectory dir;
  const auto main = dir.run("<DUMP>");
  const auto result = dir.run("5<DUMP><ESC><DUMP>");
  ASSERT_EQ(result.screens.size(), 3u);
  EXPECT_TRUE(contains(result.screens[0], "FILE UTILITIES"));
  EXPECT_EQ(result.screens[1], main.screens.front());
}

TEST(MainMenu, ThreeWithoutPriorYearReturnsSaysSo) {
  ProgramDirectory dir;
  const auto result = dir.run("3<DUMP>");
  ASSERT_FALSE(result.screens.empty());
  EXPECT_TRUE(contains(result.screens.front(), "No tax returns on diskette"));
}

TEST(ReturnMenu, ReturningToAReturnWithoutOneShowsMessage12) {
  ProgramDirectory dir;
  const auto result = dir.run("13<DUMP>");
  ASSERT_GE(result.screens.size(), 1u);
  EXPECT_TRUE(contains(result.screens.front(), "First load a tax return into memory"));
}

// Whole screens are compared, so a leftover message or a changed menu line would also fail.
TEST(ReturnMenu, EscapeGoesBackToTheMainMenu) {
  ProgramDirectory dir;
  const auto main = dir.run("<DUMP>");
  const auto back = dir.run("1<ESC><DUMP>");
  ASSERT_FALSE(main.screens.empty());
  ASSERT_FALSE(back.screens.empty());
  EXPECT_EQ(back.screens.front(), main.screens.front());
}

}  // namespace
