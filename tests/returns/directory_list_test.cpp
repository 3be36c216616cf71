// Reading the return directory: which files are listed, in which order,
// when the list is read again, the limit of 500 and the messages.
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "directory_fixture.h"
#include "returns/directory_list.h"
#include "returns/directory_sort.h"
#include "returns/list_description.h"
#include "ui/messages.h"

namespace directory_test {
namespace {

using returns::directoryList;
using returns::readDirectory;

std::vector<std::string> listedNames() {
  std::vector<std::string> names;
  for (int i = 0; i < directoryList().count; ++i) names.push_back(directoryList().entries[i].name);
  return names;
}

using DirectoryList = DirectoryTest;

TEST_F(DirectoryList, ListsTheFilesOfTheExtensionInEachSortOrder) {
  returnFile("BETA.R91", "", 30);
  returnFile("ALPHA.R91", "", 50);
  returnFile("GAMMA.R91", "", 10);
  returnFile("DELTA.BAK", "", 5);
  returnFile("LONGHOSTNAME.R91", "", 5);   // not a name DOS could hold
  // A directory with the right extension is not a return file, so the count stays at 3.
  std::filesystem::create_directory(dataHost("DIR.R91"));
  // Order 2 sorts by name, 3 from oldest to newest (minutes 10, 30, 50) and 4 from newest to
  // oldest, which for these times is the name order again.
  struct Case {
    char order;
    std::vector<std::string> names;
  } cases[] = {
      {'2', {"ALPHA", "BETA", "GAMMA"}},
      {'3', {"GAMMA", "BETA", "ALPHA"}},
      {'4', {"ALPHA", "BETA", "GAMMA"}},
  };
  for (const Case& c : cases) {
    sort = c.order;
    // Without this the list kept from the case before would come back in its old order.
    stale = true;
    EXPECT_EQ(readDirectory("R:\\", ".R91"), 3) << c.order;
    EXPECT_EQ(listedNames(), c.names) << "sort order " << c.order;
    EXPECT_FALSE(stale) << "a sorted list is kept";
  }
  sort = '3';
  stale = true;
  readDirectory("R:\\", ".R91");
  EXPECT_EQ(listedNames()[2], "ALPHA");
  EXPECT_EQ(listedNames()[0], "GAMMA");
  EXPECT_EQ(readDirectory("R:\\", ".BAK"), 1);
  EXPECT_EQ(listedNames(), std::vector<std::string>{"DELTA"});
}

TEST_F(DirectoryList, SameMinuteFilesAreOrderedByTheirTimeAndDateTogether) {
  // 23:59 of one day is older than 00:01 of the next.
  returnFile("LATE.R91", "", 24 * 60 - 1);
  // Minute 1441 is 00:01 on 2 January, and minute 1439 above is 23:59 on 1 January. Newest first
  // puts EARLY ahead of LATE, while the time of day alone would put it last.
  returnFile("EARLY.R91", "", 24 * 60 + 1);
  returnFile("NOON.R91", "", 12 * 60);
  sort = '4';
  readDirectory("R:\\", ".R91");
  EXPECT_EQ(listedNames(), (std::vector<std::string>{"EARLY", "LATE", "NOON"}));
}

TEST_F(DirectoryList, AKeptListIsUsedUntilItIsStaleOrItsFirstFileIsGone) {
  returnFile("A.R91");
  returnFile("B.R91");
  ASSERT_EQ(readDirectory("R:\\", ".R91"), 2);
  returnFile("C.R91");
  EXPECT_EQ(readDirectory("R:\\", ".R91"), 2) << "kept";
  // A is the first entry of the kept list, and its absence forces a new reading although stale is
  // false. The count stays at 2 because C takes A's place, so the names have to be compared too.
  std::filesystem::remove(dataHost("A.R91"));
  EXPECT_EQ(readDirectory("R:\\", ".R91"), 2) << "read again: B and C";
  EXPECT_EQ(listedNames(), (std::vector<std::string>{"B", "C"}));
  returnFile("D.R91");
  stale = true;
  EXPECT_EQ(readDirectory("R:\\", ".R91"), 3);
  returnFile("E.BAK");
  EXPECT_EQ(readDirectory("R:\\", ".BAK"), 1) << "another extension is read";
  sort = '1';
  stale = true;
  EXPECT_EQ(readDirectory("R:\\", ".R91"), 3);
  EXPECT_TRUE(stale) << "an unsorted list stays stale";
  // stale is not set here: order 1 left it true, so the next call reads again and finds F.
  returnFile("F.R91");
  EXPECT_EQ(readDirectory("R:\\", ".R91"), 4);
}

TEST_F(DirectoryList, ListsAtMost500AndSaysSo) {
  for (int i = 0; i < 600; ++i) returnFile("R" + std::to_string(i) + ".R91", "x");
  EXPECT_EQ(readDirectory("R:\\", ".R91"), 500);
  EXPECT_EQ(shownMessage(), 26);
  // 599 files remain, still above the limit.
  std::filesystem::remove(dataHost("R0.R91"));
  stale = true;
  ui::clearMessageLine();
  // Index 499 is the mark of the last entry in a full list.
  returns::markBuffer()[499] = '+';
  EXPECT_EQ(readDirectory("R:\\", ".R91"), 500);
}

TEST_F(DirectoryList, EmptyAndUnreachableDirectoriesGiveTheirMessages) {
  EXPECT_EQ(readDirectory("R:\\", ".R91"), 0);
  EXPECT_EQ(shownMessage(), 13);
  ui::clearMessageLine();
  EXPECT_EQ(readDirectory("X:\\", ".R91"), 0);
  EXPECT_EQ(shownMessage(), 10);
}

TEST_F(DirectoryList, DescriptionsComeFromAWholeHeaderOnly) {
  // This description fills all 25 characters, so no zero byte ends it. SHORT below is filled up
  // with zero bytes in the file and comes back filled up with blanks.
  returnFile("FULL.R91", header("SMITH JOHN AND MARY 1991X"));
  returnFile("ZERO.R91", header("SHORT"));
  // One byte less than the 41 a header needs.
  returnFile("CUT.R91", header("SMITH").substr(0, 40));
  std::string notHeader = header("SMITH");
  notHeader[2] = 'F';
  returnFile("NOTH.R91", notHeader);
  EXPECT_EQ(returns::listDescription("R:\\", "FULL", ".R91"), "SMITH JOHN AND MARY 1991X");
  EXPECT_EQ(returns::listDescription("R:\\", "ZERO", ".R91"), "SHORT                    ");
  EXPECT_EQ(returns::listDescription("R:\\", "CUT", ".R91"), std::string(25, ' '));
  EXPECT_EQ(returns::listDescription("R:\\", "NOTH", ".R91"), std::string(25, ' '));
  EXPECT_EQ(returns::listDescription("R:\\", "NONE", ".R91"), std::string(25, ' '));
  // A missing file, a cut header and a record of another letter give blanks without a message. An
  // unreachable drive, tried next, does give one.
  EXPECT_EQ(shownMessage(), -1);
  EXPECT_EQ(returns::listDescription("X:\\", "FULL", ".R91"), std::string(25, ' '));
  EXPECT_EQ(shownMessage(), 10);
}

}  // namespace
}  // namespace directory_test
