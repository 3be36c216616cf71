// The file utilities over real files: deleting with its question, copying
// to another directory (never onto the file itself), restoring backups,
// and the menu that leads to them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "directory_fixture.h"
#include "platform/file_faults.h"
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

// A copy that cannot be finished (a full diskette) leaves the destination's
// older copy as it was, never a cut-off file, and the next return is still
// copied.
TEST_F(FileUtilities, AFailedCopyKeepsTheDestinationsOlderFileAndGoesOn) {
  namespace faults = platform::dos::faults;
  const std::string a = header("A") + std::string(20000, '\x5a');
  const std::string b = header("B") + std::string(9000, '\x3c');
  const std::string olderB = header("older B");
  auto copyBoth = [&] {
    returnFile("A.R91", a);
    returnFile("B.R91", b);
    std::filesystem::remove(otherHost("A.R91"));
    std::ofstream(otherHost("B.R91"), std::ios::binary) << olderB;
    type({'+', '+', Enter});
    type("T:\\");
    type({Enter});
    returns::copyReturns();
  };

  faults::arm(faults::Kind::None, 0);
  copyBoth();
  const int changes = faults::changes();
  faults::disarm();
  ASSERT_EQ(read(otherHost("B.R91")), b);

  // The first write of A fails: message 5, no A, and B is copied after it.
  faults::arm(faults::Kind::FailOne, 2);
  copyBoth();
  faults::disarm();
  EXPECT_FALSE(exists(otherHost("A.R91")));
  EXPECT_EQ(read(otherHost("B.R91")), b);
  EXPECT_EQ(shownMessage(), 5);
  EXPECT_EQ(row(24).find("copied"), std::string::npos) << "message 5 stays on the line: " << row(24);

  for (faults::Kind kind : {faults::Kind::FailOne, faults::Kind::StopAll}) {
    for (int n = 1; n <= changes; ++n) {
      SCOPED_TRACE((kind == faults::Kind::StopAll ? "stopped at change " : "failed change ") + std::to_string(n));
      faults::arm(kind, n);
      copyBoth();
      faults::disarm();
      EXPECT_EQ(read(dataHost("A.R91")), a) << "the source is untouched";
      EXPECT_EQ(read(dataHost("B.R91")), b);
      if (exists(otherHost("A.R91"))) {
        EXPECT_EQ(read(otherHost("A.R91")), a);
      }
      const std::string nowB = read(otherHost("B.R91"));
      EXPECT_TRUE(nowB == b || nowB == olderB) << "B is whole, new or old";
    }
  }
  EXPECT_FALSE(ranOut);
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
