// The return directory on screen: rows, paging marks, the keys that move
// the bar and mark entries in each mode, and the results.
#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>

#include <string>

#include "directory_fixture.h"
#include "returns/directory_list.h"
#include "returns/return_choice.h"
#include "returns/return_directory.h"

namespace directory_test {
namespace {

using namespace platform::key;
using returns::markBuffer;
using returns::pickReturns;

// Joins the marks of the listed entries, one character per entry in list order, so " + " means the
// second of three is marked. It reads what the last pickReturns left behind.
std::string marks() {
  std::string m;
  for (int i = 0; i < returns::directoryList().count; ++i) m += markBuffer()[i];
  return m;
}

using ReturnDirectory = DirectoryTest;

TEST_F(ReturnDirectory, ShowsEachEntryWithDateTimeAndDescriptionUnderTheModesHeader) {
  returnFile("SMITH.R91", header("SMITH JOHN"), 10 * 60 + 5);   // 01-01-92 10:05
  returnFile("JONES.R91", "not a return file");
  type({Esc});
  EXPECT_EQ(pickReturns("R:\\", ".R91", 'C'), returns::kLeft);
  EXPECT_NE(row(3).find("LOAD A TAX RETURN"), std::string::npos);
  EXPECT_NE(row(4).find("Name"), std::string::npos);
  EXPECT_EQ(row(5).substr(5), "   JONES     01-01-92  00:00");
  EXPECT_EQ(row(6).substr(5), "   SMITH     01-01-92  10:05  SMITH JOHN");
  EXPECT_EQ(row(7), "");
  EXPECT_EQ(row(22).find("PG"), std::string::npos);

  // A file of this century shows the two digits of its year.
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 2 are March 2026, listed as 03-04-26.
  // The -1 lets mktime work out daylight saving itself; a wrong fixed value could move the hour
  // away from 12:34.
  t.tm_year = 126, t.tm_mon = 2, t.tm_mday = 4, t.tm_hour = 12, t.tm_min = 34, t.tm_isdst = -1;
  const time_t when = std::mktime(&t);
  const utimbuf times{when, when};
  ASSERT_EQ(utime(dataHost("JONES.R91").c_str(), &times), 0);
  stale = true;
  type({Esc});
  pickReturns("R:\\", ".R91", 'C');
  EXPECT_EQ(row(5).substr(5), "   JONES     03-04-26  12:34");

  // With descriptions off the row ends after the time, though SMITH.R91 still has one in its
  // header.
  descriptions = 'N';
  type({Esc});
  pickReturns("R:\\", ".R91", 'T');
  EXPECT_NE(row(3).find("CONVERT 1990 TAX RETURNS"), std::string::npos);
  EXPECT_EQ(row(6).substr(5), "   SMITH     01-01-92  10:05");
}

TEST_F(ReturnDirectory, AnEmptyDirectoryHasNothingToPick) {
  EXPECT_EQ(pickReturns("R:\\", ".R91", 'D'), returns::kNothingListed);
  EXPECT_EQ(shownMessage(), 13);
}

TEST_F(ReturnDirectory, PagesOfSixteenWithTheirPagingMarks) {
  // The zero padding makes name order equal number order. At sixteen rows a page, the 40 files
  // split into N00 to N15, N16 to N31 and N32 to N39, the last page filling rows 5 to 12.
  for (int i = 0; i < 40; ++i) returnFile("N" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".R91", "x");
  type({PgDn, Esc});
  pickReturns("R:\\", ".R91", 'D');
  EXPECT_EQ(row(5).substr(8, 3), "N16");
  EXPECT_EQ(row(22).substr(10), "PGUP  PGDN");
  type({End, Esc});
  pickReturns("R:\\", ".R91", 'D');
  EXPECT_EQ(row(5).substr(8, 3), "N32");
  EXPECT_EQ(row(12).substr(8, 3), "N39");
  EXPECT_EQ(row(13), "") << "rows past the last entry are blank";
  EXPECT_EQ(row(22).substr(10), "PGUP");
  type({Enter});
  EXPECT_EQ(pickReturns("R:\\", ".R91", 'D'), returns::kPicked);
  EXPECT_EQ(markBuffer()[0], '+') << "the bar starts at the first entry again";
}

TEST_F(ReturnDirectory, MarkingKeysOfEachMode) {
  for (const char* name : {"A.R91", "B.R91", "C.R91", "D.R91"}) returnFile(name);
  // The bar starts on the first of four entries. Marking moves it down one: in the second case two
  // Spaces mark A and B and leave the bar on C, Up returns to B, and the third Space clears it. In
  // mode T, Space writes 1 on a blank entry.
  struct KeyCase {
    char mode;
    std::initializer_list<platform::KeyCode> keys;
    std::string marks;
  } keyCases[] = {
      {'D', {' ', ' ', '+', ' '}, "++++"},
      {'D', {' ', ' ', Up, ' '}, "+   "},   // Space toggles: B marked, then unmarked
      {'D', {'+', Up, '-'}, "    "},
      {'O', {Down, '+', '1'}, " +  "},   // a digit jumps: no entry starts with 1
      {'T', {' ', '2', ' ', '1'}, "1211"},
      {'T', {'2', Up, ' '}, "    "},     // Space takes a marked entry back to blank
      {'T', {Down, Down, '1', '-'}, "  1 "},
      {'P', {End, ' ', Home, ' '}, "+  +"},
  };
  for (const KeyCase& c : keyCases) {
    type(c.keys);
    type({Esc});
    // Leaving with Esc keeps the marks in the buffer, so they can still be compared; the cases
    // after the first rely on a new pick starting blank.
    EXPECT_EQ(pickReturns("R:\\", ".R91", c.mode), returns::kLeft);
    EXPECT_EQ(marks(), c.marks) << "mode " << c.mode;
  }
}

TEST_F(ReturnDirectory, EnterTakesTheMarkedEntriesOrTheOneUnderTheBar) {
  for (const char* name : {"A.R91", "B.R91", "C.R91"}) returnFile(name);
  // With nothing marked, Enter marks the entry under the bar: + in modes C and R, but 2 in mode T.
  // Once a mark exists the bar's entry is left alone, as in the second case, where the bar is on A
  // and just C is taken.
  struct Case {
    char mode;
    std::initializer_list<platform::KeyCode> keys;
    std::string marks;
  } cases[] = {
      {'C', {Down, Enter}, " + "},
      {'C', {Down, Down, '+', Home, Enter}, "  +"},
      {'T', {Down, Enter}, " 2 "},
      {'T', {'1', Enter}, "1  "},
      {'R', {Tab, Tab, ShiftTab, Enter}, " + "},
  };
  for (const Case& c : cases) {
    type(c.keys);
    EXPECT_EQ(pickReturns("R:\\", ".R91", c.mode), returns::kPicked);
    EXPECT_EQ(marks(), c.marks) << "mode " << c.mode;
  }
  type({Down, Down, '+', Home, Enter});
  std::string name;
  EXPECT_EQ(returns::pickReturnToLoad(name), returns::kPicked);
  EXPECT_EQ(name, "C") << "the first marked entry is loaded";
  type({F10});
  EXPECT_EQ(pickReturns("R:\\", ".R91", 'D'), returns::kLeft);
}

TEST_F(ReturnDirectory, ALetterOrDigitJumpsToTheNextNameStartingWithIt) {
  for (const char* name : {"ADAMS.R91", "BAKER.R91", "BROWN.R91", "DAVIS.R91", "K2.R91"}) returnFile(name);
  // The search begins below the bar and ignores case. From ADAMS, b finds BAKER, B then finds
  // BROWN, and the next b has no match further down and starts over at BAKER.
  struct Case {
    std::initializer_list<platform::KeyCode> keys;
    std::string chosen;
  } cases[] = {
      {{'b'}, "BAKER"},
      {{'b', 'B'}, "BROWN"},
      {{'b', 'B', 'b'}, "BAKER"},     // wraps to the top
      {{'c'}, "DAVIS"},               // no C: the first name after it
      {{End, 'a'}, "ADAMS"},
      {{'Z'}, "ADAMS"},               // nothing starts with Z or after it: the bar stays
  };
  for (const Case& c : cases) {
    type(c.keys);
    type({Enter});
    std::string name;
    ASSERT_EQ(returns::pickReturnToLoad(name), returns::kPicked);
    EXPECT_EQ(name, c.chosen);
  }
}

TEST_F(ReturnDirectory, F3ReadsTheDirectoryAgain) {
  returnFile("B.R91");
  returns::readDirectory("R:\\", ".R91");
  // A was written after the list was read; only F3 reads the disk again.
  returnFile("A.R91");
  // F3 replaces the one-entry list by A and B, so Down lands on B and Enter marks the second
  // entry.
  type({F3, Down, Enter});
  EXPECT_EQ(returns::directoryList().count, 1);
  EXPECT_EQ(pickReturns("R:\\", ".R91", 'D'), returns::kPicked);
  EXPECT_EQ(returns::directoryList().count, 2);
  EXPECT_EQ(marks(), " +");
}

}  // namespace
}  // namespace directory_test
