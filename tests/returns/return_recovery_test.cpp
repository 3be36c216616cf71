// Returns that an interrupted save left without their .R91: which are
// found, how they get their file back, and where the user is asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/little_endian.h"
#include "common/return_record.h"
#include "directory_fixture.h"
#include "returns_fixture.h"
#include "returns/directory_list.h"
#include "returns/return_directory.h"
#include "returns/return_recovery.h"

namespace directory_test {
namespace {

using namespace platform::key;
using returns::UnfinishedSave;

// Begins like the records head() makes: 0x29 and 0 are the length 41, low byte first, then the
// type H. The zero is added as a string of its own because inside a literal it would end the text.
// A short description is padded with blanks to the record's size and a long one is cut.
std::string header(const std::string& description) {
  std::string h = "\x29" + std::string(1, '\0') + "HRAZ-1.1 09:30" + description;
  h.resize(common::kHeaderRecordBytes, ' ');
  return h;
}

// The length is stored low byte first. For F and D it includes these three bytes, so a field with
// 8 bytes of data has 11, stored as 0B 00.
std::string head(uint8_t type, int length) {
  std::string h(3, '\0');
  h[0] = char(length & 0xFF);
  h[1] = char(length >> 8);
  h[2] = char(type);
  return h;
}

// A whole return file as a save writes it: header, a copy with two
// fields, the summary block and, when asked, both letters. `ends` gets
// the length after each record.
std::string wholeReturn(const std::string& description, bool letters, std::vector<size_t>* ends = nullptr) {
  std::string file = header(description);
  const auto mark = [&] {
    if (ends) ends->push_back(file.size());
  };
  mark();
  file += head('F', common::kCopyRecordBytes) + std::string(common::kCopyRecordBytes - 3, '\1');
  mark();
  for (int field = 0; field < 2; ++field) {
    file += head('D', 11) + std::string(8, char('0' + field));
    mark();
  }
  file += head('S', 3) + std::string(common::kSummaryBlockBytes, 'S');
  mark();
  if (letters) {
    file += head('I', 3) + std::string(common::kLetterBlockBytes, 'I');
    mark();
    file += head('B', 3) + std::string(common::kLetterBlockBytes, 'B');
    mark();
  }
  return file;
}

using ReturnRecovery = DirectoryTest;

TEST_F(ReturnRecovery, AWholeFileIsOneThatEndsAfterItsLastBlock) {
  std::vector<size_t> ends;
  const std::string file = wholeReturn("SMITH", true, &ends);
  // The summary and both letters end a whole file; a file cut after the
  // summary or the first letter cannot be told from one without letters.
  const std::vector<size_t> whole = {ends[ends.size() - 3], ends[ends.size() - 2], file.size()};
  // Lengths that end within or right after the first record head. The loop adds each record's end
  // and one byte either side of it, leaving out the length past the end of the file.
  std::vector<size_t> cuts = {0, 1, 2, 3};
  for (size_t end : ends)
    for (size_t length : {end - 1, end, end + 1})
      if (length <= file.size()) cuts.push_back(length);
  for (size_t length : cuts) {
    // CUT.$$$ is written anew for each length. With letters there are seven record ends: header,
    // copy, two fields, summary and two letters; the last three are the lengths expected to pass.
    returnFile("CUT.$$$", file.substr(0, length));
    const bool expected = std::find(whole.begin(), whole.end(), length) != whole.end();
    ASSERT_EQ(returns::isCompleteReturnFile("R:\\CUT.$$$"), expected) << length;
  }
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::string copyRecord = head('F', common::kCopyRecordBytes) + std::string(common::kCopyRecordBytes - 3, '\1');
  const std::string summary = head('S', 3) + std::string(common::kSummaryBlockBytes, 'S');
  // The files without a copy or a header lack just that one record, so its absence is what gets
  // them refused. In the last one both letters are there in full, but B comes before I.
  const Case broken[] = {
      {"a byte after the end", file + "x"},
      {"no copy", header("SMITH") + summary},
      {"no header", copyRecord + summary},
      {"a field after the summary", header("SMITH") + copyRecord + summary + head('D', 8) + "x"},
      {"the invoice before the letter",
       header("SMITH") + copyRecord + summary + head('B', 3) + std::string(common::kLetterBlockBytes, 'B') +
           head('I', 3) + std::string(common::kLetterBlockBytes, 'I')},
  };
  for (const Case& c : broken) {
    returnFile("BAD.$$$", c.bytes);
    EXPECT_FALSE(returns::isCompleteReturnFile("R:\\BAD.$$$")) << c.what;
  }
}

TEST_F(ReturnRecovery, OnlyAReturnWithoutItsFileAndWithATraceOfTheSaveIsFound) {
  const std::string whole = wholeReturn("NEW", false);
  returnFile("AWHOLE.$$$", whole);
  // This file is cut off, so the backup is the one to go back to, and the expected result names
  // .BAK as the source.
  returnFile("BTORN.$$$", whole.substr(0, 100));
  returnFile("BTORN.BAK", wholeReturn("BACKUP", false));
  returnFile("CTORN.$$$", whole.substr(0, 100));      // a first save stopped early: nothing
  returnFile("DDELETED.BAK", whole);                  // a deleted return keeps its backup
  returnFile("ESAVED.R91", whole);                    // the save went through
  returnFile("ESAVED.$$$", whole);
  returnFile("FBOTH.$$$", whole);                     // the newer of the two
  returnFile("FBOTH.BAK", whole);
  const std::vector<UnfinishedSave> found = returns::findUnfinishedSaves("R:\\");
  const std::vector<UnfinishedSave> expected = {{"AWHOLE", ".$$$"}, {"BTORN", ".BAK"}, {"FBOTH", ".$$$"}};
  // Equal sizes and the presence of each expected entry make the two lists the same set; the order
  // is left open here.
  ASSERT_EQ(found.size(), expected.size());
  for (const UnfinishedSave& e : expected)
    EXPECT_NE(std::find(found.begin(), found.end(), e), found.end()) << e.name;
}

TEST_F(ReturnRecovery, TheReturnGetsItsFileAndTheBackupStays) {
  // One has letters and the other has none, so the two cannot be mistaken for each other in the
  // comparisons.
  const std::string newer = wholeReturn("NEWER", false), older = wholeReturn("OLDER", true);
  returnFile("ANN.$$$", newer);
  EXPECT_EQ(returns::recoverReturn("R:\\", {"ANN", ".$$$"}), 1);
  EXPECT_EQ(read(dataHost("ANN.R91")), newer);
  EXPECT_FALSE(exists(dataHost("ANN.$$$")));

  returnFile("BOB.$$$", newer.substr(0, 90));
  returnFile("BOB.BAK", older);
  // Recovery from a backup leaves .R91 and .BAK both holding the older bytes, whereas ANN.$$$
  // above is gone once it has been used.
  EXPECT_EQ(returns::recoverReturn("R:\\", {"BOB", ".BAK"}), 1);
  EXPECT_EQ(read(dataHost("BOB.R91")), older);
  EXPECT_EQ(read(dataHost("BOB.BAK")), older);
  EXPECT_FALSE(exists(dataHost("BOB.$$$"))) << "the torn file goes";
  EXPECT_TRUE(returns::findUnfinishedSaves("R:\\").empty());

  EXPECT_EQ(returns::recoverReturn("R:\\", {"GONE", ".BAK"}), 0);
  EXPECT_EQ(shownMessage(), 11);
}

TEST_F(ReturnRecovery, TheReturnDirectoryOffersItBeforeTheList) {
  returnFile("JONES.R91");
  returnFile("SMITH.$$$", wholeReturn("SMITH", false));
  // Y answers the recovery question, which comes before the list. SMITH then has its .R91 and
  // sorts after JONES, so End reaches it.
  type({'Y', End, Enter});
  EXPECT_EQ(returns::pickReturns("R:\\", ".R91", 'C'), returns::kPicked);
  ASSERT_EQ(returns::directoryList().count, 2);
  const int picked = returns::firstMarkedEntry();
  // The result is used as an index next, so a negative one has to end the test here.
  ASSERT_GE(picked, 0);
  EXPECT_STREQ(returns::directoryList().entries[picked].name, "SMITH");
}

using RecoveryOffer = returns_test::ReturnsTest;

// Runs on ReturnsTest because its key source notes which message is showing whenever a key is
// awaited.
TEST_F(RecoveryOffer, EachIsOfferedWithMessage47AndADeclinedOneIsNotAskedAgain) {
  writeFile("YES.$$$", wholeReturn("Y", false));
  writeFile("NO.$$$", wholeReturn("N", false));
  // By name: NO first.
  keys = {'N', 'Y'};
  EXPECT_TRUE(returns::offerRecovery("R:\\"));
  EXPECT_EQ(messagesAtKeys, (std::vector<int>{47, 47})) << "the message stands over each question";
  EXPECT_TRUE(fileExists("YES.R91"));
  EXPECT_FALSE(fileExists("NO.R91"));
  EXPECT_TRUE(fileExists("NO.$$$")) << "a declined file is left as it is";
  // NO.$$$ is still whole and without an .R91, so it is the earlier N that keeps this call quiet.
  // The key queue is empty by now: a question would read Esc and add an entry to messagesAtKeys.
  EXPECT_FALSE(returns::offerRecovery("R:\\"));
  EXPECT_EQ(messagesAtKeys.size(), 2u) << "nothing is asked again";
}


}  // namespace
}  // namespace directory_test
