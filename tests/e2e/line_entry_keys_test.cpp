// Line entry as the preparer types it, in the running program.
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

using e2e::contains;
using e2e::ProgramDirectory;

// Schedule C of the business line 12, opened from Form 1040 page 3.
const std::string kScheduleC = "11<PGDN><PGDN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><F6>";
constexpr int kBusinessCodeRow = 6;
constexpr int kDependent1Row = 6;
constexpr int kFirstNameRow = 4;

// A line its check completes (the business code filled with zeros in front,
// a check box in upper case) shows what it now holds as soon as it is left,
// not what was typed until the next repaint.
TEST(LineEntryKeys, ALineShowsTheValueItsCheckStored) {
  ProgramDirectory dir;
  const auto code = dir.run(kScheduleC + "ALPHA<TAB>812<TAB><DUMP><PGDN><PGUP><DUMP>");
  ASSERT_GE(code.screens.size(), 2u);
  EXPECT_TRUE(contains(code.row(1, kBusinessCodeRow), "0812")) << code.row(1, kBusinessCodeRow);
  EXPECT_EQ(code.row(0, kBusinessCodeRow), code.row(1, kBusinessCodeRow));

  // Dependent 1: code 1, the name, then the under-age-1 box typed as x.
  const auto box = dir.run("11<PGDN>1<TAB>x<DUMP><PGDN><PGUP><DUMP>");
  ASSERT_GE(box.screens.size(), 2u);
  EXPECT_TRUE(contains(box.row(1, kDependent1Row), " X ")) << box.row(1, kDependent1Row);
  EXPECT_EQ(box.row(0, kDependent1Row), box.row(1, kDependent1Row));
}

// The underscores after a name are how its blanks show: typing past them
// (a middle initial after the first name) keeps them blanks in the name.
TEST(LineEntryKeys, TypingPastTheEndOfATextKeepsTheBlanksBetween) {
  ProgramDirectory dir;
  const auto result = dir.run("11JOHN<ENTER><PGDN><PGUP><RIGHT><RIGHT><RIGHT><RIGHT><RIGHT>Q<ENTER><PGDN><PGUP><DUMP>");
  ASSERT_GE(result.screens.size(), 1u);
  EXPECT_TRUE(contains(result.row(0, kFirstNameRow), "JOHN Q_____")) << result.row(0, kFirstNameRow);
}

}  // namespace

namespace {

const std::string kToInterest = "11<PGDN><PGDN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN>";
constexpr int kInterestRow = 13;

// Line 8a takes Schedule B's total: the calculator's Save R is refused there
// as typing is, instead of putting in a value the repaint takes away.
TEST(LineEntryKeys, SaveRIntoALineWithItsSupportingFormIsRefusedWithTheMessage) {
  ProgramDirectory dir;
  const auto result = dir.run(kToInterest + "<F6><ESC>+100<F9><DUMP>");
  ASSERT_GE(result.screens.size(), 1u);
  EXPECT_TRUE(contains(result.row(0, 24), "Entry not permitted. Supporting form present.")) << result.row(0, 24);
  EXPECT_FALSE(contains(result.row(0, kInterestRow), "100.00")) << result.row(0, kInterestRow);
}

}  // namespace

namespace {

constexpr int kCampaignRow = 10;

// A Y/N answer taken away again (Del) is empty, as a line never answered:
// it shows the underscore to fill in.
TEST(LineEntryKeys, AYesNoAnswerDeletedShowsEmptyAgain) {
  ProgramDirectory dir;
  const auto result = dir.run("11<DOWN><DOWN><DOWN><DOWN><DOWN><DOWN>Y<S-TAB><DEL><ENTER><PGDN><PGUP><DUMP>");
  ASSERT_GE(result.screens.size(), 1u);
  EXPECT_TRUE(contains(result.row(0, kCampaignRow), "You (Y/N)   _   Spouse   _")) << result.row(0, kCampaignRow);
}

}  // namespace
