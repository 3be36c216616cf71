/*
 * Runs the whole program on key strings and checks the form editor by the text of the screens
 * dumped on the way. A <DUMP> adds one screen to the result, so the first index of row() and
 * screens follows the order of the dumps in the keys. The number of screens is asserted before
 * they are indexed, because a run that goes astray may leave fewer. A return in memory lasts for
 * one run; only files in the ProgramDirectory carry over to the next, which the save and load test
 * relies on.
 */
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

using e2e::contains;

using e2e::ProgramDirectory;

// From the first line of Form 1040's page 3: W-2 wages of the taxpayer (line 7
// adds them up) and the taxable interest line 8a.
const std::string kToPage3 = "<PGDN><PGDN>";
// Has to stay below kToPage3: strings of one file are initialized in the order of their
// definitions. The keys count from the first line of page 1, so they must directly follow the
// opening of a form.
const std::string kToWages = kToPage3 + "<DOWN><DOWN><DOWN>";
const std::string kToInterest = kToPage3 + "<DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN>";
// The total's row, not the row of the wages typed: those stand four rows higher, on row 7.
constexpr int kLine7Row = 11;

TEST(FormEditor, NewReturnShowsTheFormTitleAndThePageCounter) {
  ProgramDirectory dir;
  for (const auto& [keys, title] : {std::pair{"11<DUMP>", "Form 1040"}, std::pair{"1A<DUMP>", "Form 1040A"}}) {
    const auto result = dir.run(keys);
    ASSERT_FALSE(result.screens.empty());
    const std::string row1 = result.row(0, 1);
    const size_t at = row1.find(title);
    ASSERT_NE(at, std::string::npos) << row1;
    // "Form 1040" is also the start of "Form 1040A". The two blanks after the title tell them
    // apart: with the wrong form the first run would find "A " there.
    EXPECT_EQ(row1.substr(at, std::string(title).size() + 2), std::string(title) + "  ") << "the title is the form's own";
    EXPECT_TRUE(contains(result.row(0, 24), "PG  1 of ")) << result.row(0, 24);
    EXPECT_TRUE(contains(result.row(0, 25), "F6 Supp"));
    EXPECT_TRUE(contains(result.row(0, 25), "F9Ovride"));
  }
}

TEST(FormEditor, WagesShowOnLine7AndChangeTheTaxStatusAtTheRepaint) {
  ProgramDirectory dir;
  // The first dump is taken before the wages are typed, so it serves as the empty state that the
  // second, after F4, is compared with.
  const auto result = dir.run("11" + kToWages + "<DUMP>35000<ENTER><F4><DUMP>");
  ASSERT_GE(result.screens.size(), 2u);
  EXPECT_TRUE(contains(result.row(1, kLine7Row), "35000.00")) << result.row(1, kLine7Row);
  EXPECT_FALSE(contains(result.row(0, kLine7Row), "35000.00"));
  // Both dumps are on page 3, so the page counter is the same and the difference must come from
  // the rest of the status row.
  EXPECT_NE(result.row(0, 24), result.row(1, 24)) << "the tax on the wages is shown";
  EXPECT_TRUE(contains(result.row(1, 24), "TAX =")) << result.row(1, 24);
  EXPECT_TRUE(contains(result.row(1, 24), "PG  3 of "));
}

TEST(FormEditor, PageKeysMoveBetweenPagesAndWrapAround) {
  ProgramDirectory dir;
  const auto result = dir.run("11<PGDN><DUMP><PGUP><DUMP><PGUP><DUMP><A-2><DUMP>");
  ASSERT_GE(result.screens.size(), 4u);
  // The page count is read from the screen, not fixed here, so the test holds when the form gains
  // or loses pages. Two characters are taken because the counter pads its numbers to that width,
  // as in "PG  2".
  const std::string last = result.row(2, 24).substr(result.row(2, 24).find(" of ") + 4, 2);
  EXPECT_TRUE(contains(result.row(0, 24), "PG  2 of "));
  EXPECT_TRUE(contains(result.row(1, 24), "PG  1 of "));
  EXPECT_TRUE(contains(result.row(2, 24), "PG " + last + " of " + last)) << "PgUp on page 1 goes to the last page";
  EXPECT_TRUE(contains(result.row(3, 24), "PG  2 of "));
  EXPECT_NE(result.row(0, 3), result.row(1, 3)) << "page 2 shows other lines";
}

TEST(FormEditor, LeavingAnUnsavedMainFormAsksAndNoStays) {
  ProgramDirectory dir;
  // N has to return to the editor for the second Esc to raise the question again, which Y then
  // answers. An N taken as Y would send the later keys to a menu.
  const auto result = dir.run("11" + kToWages + "100<ENTER><ESC><DUMP>N<DUMP><ESC>Y<DUMP>");
  ASSERT_GE(result.screens.size(), 3u);
  EXPECT_TRUE(contains(result.screens[0], "OK to quit without saving tax return?"));
  EXPECT_FALSE(contains(result.screens[1], "OK to quit without saving tax return?"));
  EXPECT_TRUE(contains(result.row(1, 24), "PG  3 of ")) << "N stays in the editor";
  EXPECT_TRUE(contains(result.screens[2], "MAIN MENU")) << "Y leaves the editor and the return menu";
  EXPECT_FALSE(contains(result.row(2, 24), "PG "));
}

TEST(FormEditor, ASavedReturnLoadsAgainWithItsWagesAndLeavesWithoutTheQuestion) {
  ProgramDirectory dir;
  // The first F2 opens the save screen and the second one saves. CLIENT1 becomes the file name,
  // with the extension R91.
  const auto saved = dir.run("11" + kToWages + "35000<ENTER><F2><TAB>CLIENT1<TAB>SMITH<F2><DUMP><ESC><DUMP>");
  ASSERT_GE(saved.screens.size(), 2u);
  EXPECT_TRUE(contains(saved.row(0, 24), "PG  3 of ")) << "the editor again after the save";
  EXPECT_TRUE(contains(saved.screens[1], "MAIN MENU")) << "a saved return leaves without the question";
  ASSERT_TRUE(dir.exists("CLIENT1.R91"));

  // A second run starts with no return in memory, so the wages can only come from the file. Enter
  // takes the first return listed, the only one in this directory.
  const auto loaded = dir.run("12<ENTER>" + kToPage3 + "<DUMP>");
  ASSERT_FALSE(loaded.screens.empty());
  EXPECT_TRUE(contains(loaded.row(0, 1), "Form 1040"));
  EXPECT_TRUE(contains(loaded.row(0, kLine7Row), "35000.00")) << loaded.row(0, kLine7Row);
  // The row holds the page counter as well, so the two can only match because both dumps are taken
  // on page 3.
  EXPECT_EQ(loaded.row(0, 24), saved.row(0, 24)) << "the same tax status as before the save";
}

TEST(FormEditor, ReturnMenuThreeReopensTheReturnInMemoryOrSaysThereIsNone) {
  ProgramDirectory dir;
  const auto none = dir.run("13<DUMP>");
  ASSERT_FALSE(none.screens.empty());
  EXPECT_TRUE(contains(none.row(0, 24), "First load a tax return into memory")) << none.row(0, 24);
  EXPECT_FALSE(contains(none.row(0, 1), "Form 1040"));

  // Y leaves the editor without saving, but the return stays in memory, and item 3 of the return
  // menu opens it again with its wages. Page 3 must be reached anew, since the editor opens on
  // page 1.
  const auto again = dir.run("11" + kToWages + "35000<ENTER><ESC>Y13" + kToPage3 + "<DUMP>");
  ASSERT_FALSE(again.screens.empty());
  EXPECT_TRUE(contains(again.row(0, kLine7Row), "35000.00")) << again.row(0, kLine7Row);
}

TEST(FormEditor, LoadingWithoutReturnsKeepsItsMessageOnTheReturnMenu) {
  ProgramDirectory dir;
  const auto result = dir.run("12<DUMP>");
  ASSERT_FALSE(result.screens.empty());
  EXPECT_TRUE(contains(result.row(0, 24), "No tax returns on diskette")) << result.row(0, 24);
  EXPECT_TRUE(contains(result.screens[0], "1040A")) << "the return menu stays";
}

TEST(FormEditor, AFailedLoadShowsTheReturnMenuWithTheLoadersMessage) {
  ProgramDirectory dir;
  // The literal is split because F is a hex digit: written together, \x00F would be read as one
  // escape. The length 6 is given since a string built from the bare literal would end at the zero
  // byte.
  dir.write("BAD.R91", std::string("\x05\x00" "Fxxx", 6));
  // The 3 after the failed load asks for the return in memory, which shows whether the loader left
  // part of one behind.
  const auto result = dir.run("12<ENTER><DUMP>3<DUMP>");
  ASSERT_GE(result.screens.size(), 2u);
  EXPECT_TRUE(contains(result.row(0, 24), "Error loading tax return")) << result.row(0, 24);
  EXPECT_TRUE(contains(result.screens[0], "1040A"));
  EXPECT_FALSE(contains(result.row(0, 25), "NewDir")) << "the menu's own keys";
  EXPECT_TRUE(contains(result.row(1, 24), "First load a tax return into memory")) << "nothing half-loaded to edit";
}

TEST(FormEditor, F9SwitchesACalculatedLineToOverriddenAndBack) {
  ProgramDirectory dir;
  // Two lines below the taxpayer's wages: the taxable dependent care
  // benefits, a calculated line.
  const auto result = dir.run("11" + kToWages + "<DOWN><DOWN><F9><DUMP><F9><DUMP><UP><F9><DUMP>");
  // The dumps show the line overridden, then calculated again, and last the screen after F9 on the
  // line above it.
  ASSERT_GE(result.screens.size(), 3u);
  constexpr int kRow = 9;
  const std::string calculated = result.row(1, kRow);
  const std::string overridden = result.row(0, kRow);
  // The column of the mark is found in the calculated row and used for the overridden one, so the
  // O must stand exactly where the C was.
  const size_t mark = calculated.find(" C ");
  ASSERT_NE(mark, std::string::npos) << calculated;
  EXPECT_EQ(overridden.substr(mark, 3), " O ");
  EXPECT_EQ(result.screens[2], result.screens[1]) << "a line without C or O keeps its screen";
}

TEST(FormEditor, F6OnTheInterestLineOpensScheduleBAndComesBack) {
  ProgramDirectory dir;
  // The return is new and unsaved here, so a question on Esc would show in the second dump. Only
  // leaving the main form asks it.
  const auto result = dir.run("11" + kToInterest + "<F6><DUMP><ESC><DUMP>");
  ASSERT_GE(result.screens.size(), 2u);
  EXPECT_TRUE(contains(result.row(0, 1), "Schedule B")) << result.row(0, 1);
  EXPECT_TRUE(contains(result.row(1, 1), "Form 1040")) << "leaving a supporting form asks nothing";
  EXPECT_TRUE(contains(result.row(1, 24), "PG  3 of "));
  EXPECT_FALSE(contains(result.screens[1], "OK to quit without saving"));
}

// Insert mode lasts from line to line and page to page; row 24 says so
// after every repaint, not only when Ins is pressed.
TEST(FormEditor, TheInsIndicatorStaysWhileInsertModeIsOn) {
  ProgramDirectory dir;
  // Alt-5 jumps to a page directly, a second way to repaint besides PgDn. The second Ins switches
  // the mode off before PgUp, so the last dump must show blanks in columns 65 to 67.
  const auto result = dir.run("11<INS><PGDN><DUMP><A-5><DUMP><INS><PGUP><DUMP>");
  ASSERT_GE(result.screens.size(), 3u);
  EXPECT_EQ(result.row(0, 24).substr(64, 3), "INS") << result.row(0, 24);
  EXPECT_EQ(result.row(1, 24).substr(64, 3), "INS") << result.row(1, 24);
  EXPECT_EQ(result.row(2, 24).substr(64, 3), "   ") << result.row(2, 24);
}

std::string repeated(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += key;
  return keys;
}

// Three businesses on line 12, the second one open, and from the worksheet
// of its line 1 the copy list of Alt-D (rows: Form 1040, the three
// Schedules C, the worksheet).
const std::string kSecondBusinessWorksheet =
    "11" + kToPage3 + repeated("<DOWN>", 12) + "<F6>ALPHA<ESC><F6><DOWN><ENTER>BETA<ESC>" +
    "<F6><DOWN><DOWN><ENTER>GAMMA<ESC><F6><DOWN><ENTER>" + repeated("<DOWN>", 14) + "<F6><A-D>";
// Row of Schedule C that shows the business name, by which the tests tell the three copies apart.
constexpr int kBusinessRow = 5;

// Deleting forms from a nested editor renumbers the copies below: the
// editors it returns to show their own copy again, never the one that took
// its place, and one whose copy went is left.
TEST(FormEditor, AfterDeletingFormsTheOuterEditorsShowTheirOwnCopies) {
  ProgramDirectory dir;
  // One Down marks ALPHA. With it gone BETA moves from second to first and GAMMA from third to
  // second, so an editor that kept the number 2 would show GAMMA after Esc.
  const auto first = dir.run(kSecondBusinessWorksheet + "<DOWN> <ENTER>Y<ESC><DUMP>");
  ASSERT_GE(first.screens.size(), 1u);
  EXPECT_TRUE(contains(first.row(0, 1), "Schedule C")) << first.row(0, 1);
  EXPECT_TRUE(contains(first.row(0, kBusinessRow), "BETA")) << "the first business deleted: "
                                                             << first.row(0, kBusinessRow);

  // Two Downs mark BETA, the copy whose worksheet is open. There is no Esc after Y: the worksheet
  // and its Schedule C must both close by themselves, down to Form 1040.
  const auto own = dir.run(kSecondBusinessWorksheet + "<DOWN><DOWN> <ENTER>Y<DUMP>");
  ASSERT_GE(own.screens.size(), 1u);
  EXPECT_TRUE(contains(own.row(0, 1), "Form 1040")) << "the open business deleted: " << own.row(0, 1);
  EXPECT_FALSE(contains(own.screens[0], "GAMMA"));
}

TEST(FormEditor, TheCopyListOpensAMarkedCopyAndDeletingFormsRemovesIt) {
  ProgramDirectory dir;
  // F6 creates the Schedule B and Esc returns to Form 1040, so the list has exactly two rows, 6
  // and 7.
  const std::string withScheduleB = "11" + kToInterest + "<F6><ESC>";
  const auto listed = dir.run(withScheduleB + "<A-R><DUMP><DOWN><ENTER><DUMP>");
  ASSERT_GE(listed.screens.size(), 2u);
  EXPECT_TRUE(contains(listed.screens[0], "COPIES OF THIS RETURN"));
  EXPECT_TRUE(contains(listed.row(0, 6), "Form 1040"));
  EXPECT_TRUE(contains(listed.row(0, 7), "Schedule B"));
  EXPECT_FALSE(contains(listed.row(0, 8), "_")) << "rows below the last copy are blank";
  EXPECT_TRUE(contains(listed.row(1, 1), "Schedule B")) << "Enter edits the row under the bar";

  // Here + marks the row, where the test above used the space bar. The form goes only after Y, and
  // the list is opened once more to show that it is gone.
  const auto deleted = dir.run(withScheduleB + "<A-D><DOWN>+<ENTER><DUMP>Y<DUMP><A-R><DUMP>");
  ASSERT_GE(deleted.screens.size(), 3u);
  EXPECT_TRUE(contains(deleted.screens[0], "Are you sure you want to delete tax form(s)?"));
  EXPECT_TRUE(contains(deleted.row(1, 1), "Form 1040"));
  EXPECT_TRUE(contains(deleted.row(1, 24), "PG  3 of ")) << "the main form stays open";
  EXPECT_FALSE(contains(deleted.screens[2], "Schedule B"));
}

TEST(FormEditor, TheEditorMenuChoosesTheFormsList) {
  ProgramDirectory dir;
  // Esc from the forms list leads straight back to the form, not to the editor menu it was chosen
  // from.
  const auto result = dir.run("11<F5><DUMP>1<DUMP><ESC><DUMP>");
  ASSERT_GE(result.screens.size(), 3u);
  EXPECT_TRUE(contains(result.screens[0], "EDITOR MENU"));
  EXPECT_TRUE(contains(result.screens[1], "TAX FORMS"));
  EXPECT_TRUE(contains(result.row(2, 24), "PG  1 of "));
  EXPECT_FALSE(contains(result.screens[2], "TAX FORMS"));
}

}  // namespace
