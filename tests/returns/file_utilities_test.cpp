// The file utilities over real files: deleting with its question, copying
// to another directory (never onto the file itself), restoring backups,
// and the menu that leads to them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "directory_fixture.h"
#include "returns/file_utilities.h"
#include "ui/messages.h"

namespace directory_test {
namespace {

using namespace platform::key;

using FileUtilities = DirectoryTest;

TEST_F(FileUtilities, DeletesTheMarkedReturnsOnlyAfterYesAndKeepsTheirBackups) {
  returnFile("A.R91", header("A"));
  returnFile("B.R91", header("B"));
  returnFile("A.BAK", header("old A"));
  type({' ', Enter, 'N'});
  returns::deleteReturns();
  EXPECT_TRUE(exists(dataHost("A.R91"))) << "no deletes nothing";
  type({' ', Enter, 'Y'});
  returns::deleteReturns();
  EXPECT_FALSE(exists(dataHost("A.R91")));
  EXPECT_TRUE(exists(dataHost("B.R91")));
  EXPECT_TRUE(exists(dataHost("A.BAK")));
  EXPECT_EQ(row(24).substr(0, 20), "  1 tax return delet") << "the message line says what was done";
}

TEST_F(FileUtilities, RestoringPutsTheBackupInPlaceOfTheReturn) {
  returnFile("A.R91", header("new A"));
  returnFile("A.BAK", header("old A"));
  returnFile("B.BAK", header("old B"));
  returnFile("C.BAK", header("old C"));
  type({' ', Down, ' ', Enter});   // A and C
  returns::restoreReturns();
  EXPECT_EQ(read(dataHost("A.R91")), header("old A"));
  EXPECT_EQ(read(dataHost("C.R91")), header("old C"));
  EXPECT_FALSE(exists(dataHost("A.BAK")));
  EXPECT_FALSE(exists(dataHost("C.BAK")));
  EXPECT_TRUE(exists(dataHost("B.BAK")));
  EXPECT_FALSE(exists(dataHost("B.R91")));
  EXPECT_NE(row(24).find("2 tax returns restored from backup"), std::string::npos) << row(24);
}

TEST_F(FileUtilities, CopiesTheMarkedReturnsToTheDestinationReplacingWhatIsThere) {
  const std::string big = header("A") + std::string(20000, '\x5a');
  returnFile("A.R91", big);
  returnFile("B.R91", header("B"));
  returnFile("C.R91", header("C"));
  std::ofstream(otherHost("B.R91")) << "older copy";
  type({' ', ' ', Enter});
  type("T:\\");
  type({Enter});
  returns::copyReturns();
  EXPECT_EQ(read(otherHost("A.R91")), big);
  EXPECT_EQ(read(otherHost("B.R91")), header("B"));
  EXPECT_FALSE(exists(otherHost("C.R91")));
  EXPECT_EQ(shownMessage(), -1);
  EXPECT_NE(row(24).find("2 tax returns copied to T:\\"), std::string::npos) << row(24);
}

TEST_F(FileUtilities, ACopyOntoItsOwnDirectoryIsRefusedAndTheDestinationAskedAgain) {
  const std::string a = header("A") + "values";
  returnFile("A.R91", a);
  type({Enter});
  type("r:\\");
  type({Enter, 'Y'});   // the refusal, then the destination again
  type("T:\\");
  type({Enter});
  returns::copyReturns();
  EXPECT_EQ(read(dataHost("A.R91")), a) << "the source is untouched";
  EXPECT_EQ(read(otherHost("A.R91")), a);
  // The destination was asked again on a clear work area: nothing of the
  // question box is left below the destination and progress boxes.
  for (int r = 15; r <= 22; ++r) EXPECT_EQ(row(r), "") << "row " << r;

  type({Enter, Esc});
  returns::copyReturns();
  EXPECT_EQ(read(dataHost("A.R91")), a) << "Esc on the destination copies nothing";
}

TEST_F(FileUtilities, ADestinationThatCannotBeCreatedStopsTheCopying) {
  returnFile("A.R91");
  returnFile("B.R91");
  type({'+', '+', Enter});
  type("X:\\");
  type({Enter});
  returns::copyReturns();
  EXPECT_EQ(shownMessage(), 39);
}

TEST_F(FileUtilities, TheMenuLeadsToEachUtilityAndMarksTheListStale) {
  returnFile("A.R91");
  returnFile("A.BAK", header("old A"));
  type({'3', Enter});   // restore A
  type({'2', ' ', Enter, 'Y'});   // delete the restored A
  type({'q'});
  returns::fileUtilities();
  EXPECT_FALSE(exists(dataHost("A.R91")));
  EXPECT_FALSE(exists(dataHost("A.BAK")));
  EXPECT_TRUE(stale);
  type({'2', F10});
  returns::fileUtilities();   // nothing to list: the menu stays until F10
}

}  // namespace
}  // namespace directory_test
