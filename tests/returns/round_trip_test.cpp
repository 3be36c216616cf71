// A return written and read back is the same return: copies, values, line
// links, summary area, letters and description.
#include <gtest/gtest.h>

#include <cstring>

#include "forms/form_storage.h"
#include "forms/work_file.h"
#include "returns/return_letters.h"
#include "returns/return_loader.h"
#include "returns/return_writer.h"
#include "returns_fixture.h"
#include "summary_area.h"

namespace {

using returns_test::CopyImage;
using returns_test::ReturnsTest;

// Builds a return in the model, writes it to the test drive, starts over, loads the file and
// compares the result with snapshots taken before writing. Two smaller tests pin down the file
// itself: the size and place of each record in an empty return, and the order of the optional
// letter records behind the summary. The model and the letters are global and are filled again by
// the load, so what is compared afterwards has to be copied out before newReturn.
constexpr int kScheduleC = 5, kScheduleD = 6, kScheduleDLong = 7, kForm8582 = 32, kWorksheet1 = 49;

class RoundTrip : public ReturnsTest {
 protected:
  // Main form, three Schedule C copies interleaved with a Schedule D and
  // its long-term sheet, Form 8582 and its worksheet view.
  void buildReturn() {
    fillCopy(0);
    fillCopy(addCopy(kScheduleC, 0, 88, "FIRST BUSINESS"));
    fillCopy(addCopy(kScheduleD, 0, 89, ""));
    fillCopy(addCopy(kScheduleC, 0, 88, "SECOND BUSINESS"));
    // Parent 2 is the index of the Schedule D copy added above, so the long-term sheet hangs on
    // that copy and not on the main form.
    fillCopy(addCopy(kScheduleDLong, 2, 146, "BROKER"));
    fillCopy(addCopy(kScheduleC, 0, 88, "THIRD BUSINESS"));
    const int f8582 = addCopy(kForm8582, 0, 73, "");
    fillCopy(f8582);
    addCopy(kWorksheet1, f8582, 0, "");
    // An overridden line and an empty text line that only carries a link.
    openCopy(0);
    forms::catalogEntry(1).lineLinks[1] = 0x80;
    forms::catalogEntry(1).lineLinks[2] = 0x83;
    // The values run 1, 14, 27 and so on and wrap at 256, so byte 20 holds 261 - 256 = 5.
    // Neighbours always differ, and a block shifted by one byte would not compare equal.
    for (int i = 0; i < forms::kSummaryAreaSize; ++i) forms::model().summaryArea[i] = uint8_t(i * 13 + 1);
    returns::ReturnLetters& letters = returns::returnLetters();
    letters.instructionFlag = letters.invoiceFlag = 'Y';
    std::memset(letters.instruction, 'I', sizeof letters.instruction);
    std::memset(letters.invoice, 'V', sizeof letters.invoice);
  }
};

TEST_F(RoundTrip, EveryCopyComesBackByteForByte) {
  buildReturn();
  const std::vector<CopyImage> before = imagesOfAllCopies();
  const int copies = forms::model().lastCopyIndex + 1;
  std::vector<common::FormCopy> table(forms::model().copies, forms::model().copies + copies);
  const std::vector<uint8_t> summary(forms::model().summaryArea, forms::model().summaryArea + forms::kSummaryAreaSize);
  struct Counters {
    int inUse, first, last;
  };
  std::vector<Counters> counters;
  for (int f = 0; f < 64; ++f) {
    const forms::FormCatalogEntry& e = forms::catalogEntry(f);
    counters.push_back({e.copiesInUse, e.firstCopy, e.lastCopy});
  }

  ASSERT_EQ(returns::writeReturnFile(onR("SMITH.R91"), "SMITH AND JONES"), 1);
  newReturn();
  ASSERT_EQ(forms::resetWorkFile('2'), 1);
  returns::LoadedReturn loaded;
  ASSERT_EQ(returns::loadReturnFile(onR("SMITH.R91"), loaded), 1);

  EXPECT_EQ(loaded.description, "SMITH AND JONES          ");
  EXPECT_FALSE(loaded.needsRecalculation);
  ASSERT_EQ(forms::model().lastCopyIndex + 1, copies);
  // The last copy of each form type is the active one after loading.
  EXPECT_EQ(forms::catalogEntry(kScheduleC).activeCopy, 5);
  // The worksheet was added last and is loaded last, which leaves its layout current.
  EXPECT_EQ(forms::model().currentLayout, kWorksheet1);
  for (int i = 0; i < copies; ++i) {
    common::FormCopy c = forms::model().copies[i];
    EXPECT_EQ(forms::model().copies[i].form, table[size_t(i)].form);
    // Where a copy lies in the work file belongs to the session and may differ after loading, so
    // it is zeroed on both sides. Comparing the encoded records also keeps struct padding out of
    // the comparison.
    c.workOffset = table[size_t(i)].workOffset = 0;
    uint8_t loadedBytes[common::kFormCopyBytes], savedBytes[common::kFormCopyBytes];
    common::encodeFormCopy(c, loadedBytes);
    common::encodeFormCopy(table[size_t(i)], savedBytes);
    EXPECT_EQ(std::memcmp(loadedBytes, savedBytes, sizeof savedBytes), 0) << "copy " << i;
  }
  for (int f = 1; f < 63; ++f) {
    const forms::FormCatalogEntry& e = forms::catalogEntry(f);
    EXPECT_EQ(e.copiesInUse, counters[size_t(f)].inUse) << "form " << f;
    EXPECT_EQ(e.firstCopy, counters[size_t(f)].first) << "form " << f;
    EXPECT_EQ(e.lastCopy, counters[size_t(f)].last) << "form " << f;
  }
  EXPECT_EQ(std::memcmp(forms::model().summaryArea, summary.data(), summary.size()), 0);
  const returns::ReturnLetters& letters = returns::returnLetters();
  EXPECT_EQ(letters.instructionFlag, 'Y');
  EXPECT_EQ(letters.invoiceFlag, 'Y');
  // Index 3959 is the last of the 3960 bytes a letter takes in the file, so a letter cut short
  // would show.
  EXPECT_EQ(letters.instruction[3959], 'I');
  EXPECT_EQ(letters.invoice[0], 'V');
  // The earlier Schedule C copies wait in the work file.
  EXPECT_GE(forms::model().copies[1].workOffset, 0);
  EXPECT_GE(forms::model().copies[3].workOffset, 0);

  const std::vector<CopyImage> after = imagesOfAllCopies();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(after[i].links, before[i].links) << "links of copy " << i;
    for (size_t k = 0; k < before[i].values.size(); ++k)
      EXPECT_EQ(after[i].values[k], before[i].values[k]) << "copy " << i << " field " << k;
  }
}

TEST_F(RoundTrip, AnEmptyReturnIsHeaderCopyAndSummary) {
  ASSERT_EQ(returns::writeReturnFile(onR("EMPTY.R91"), ""), 1);
  const std::string file = readFile("EMPTY.R91");
  // Header 41, copy record of the main form 41, head of the summary record 3 and summary area
  // 4980: together 5065.
  ASSERT_EQ(file.size(), 5065u);
  // The explicit length 11 is needed because of the zero byte, where a plain literal would end.
  // 0x29 0x00 is the record length 41, low byte first.
  EXPECT_EQ(file.substr(0, 11), std::string("\x29\0HRAZ-1.1 ", 11));
  EXPECT_EQ(file[13], ':');
  EXPECT_EQ(file.substr(16, 25), std::string(25, ' '));
  EXPECT_EQ(file.substr(41, 3), std::string("\x29\0F", 3));
  // The stated length 3 covers the head alone; the 4980 bytes that follow are not counted in it.
  EXPECT_EQ(file.substr(82, 3), std::string("\x03\0S", 3));
}

TEST_F(RoundTrip, LettersAreWrittenOnlyWhenTheReturnHasThem) {
  const struct {
    char instruction, invoice;
    std::string trailer;
  } cases[] = {{'N', 'N', "S"}, {'Y', 'N', "SI"}, {'N', 'Y', "SB"}, {'Y', 'Y', "SIB"}};
  for (const auto& c : cases) {
    returns::returnLetters().instructionFlag = c.instruction;
    returns::returnLetters().invoiceFlag = c.invoice;
    ASSERT_EQ(returns::writeReturnFile(onR("L.R91"), ""), 1);
    const std::string file = readFile("L.R91");
    std::string trailer;
    // Steps from head to head by the fixed size behind each letter, since the stated length leaves
    // the contents out. With both letters the heads lie at 82, 5065 and 9028, and the file ends at
    // 12991.
    for (size_t at = 82; at < file.size(); at += 3 + (file[at + 2] == 'S' ? 4980 : 3960)) trailer += file[at + 2];
    EXPECT_EQ(trailer, c.trailer);
    newReturn();
    returns::LoadedReturn loaded;
    ASSERT_EQ(returns::loadReturnFile(onR("L.R91"), loaded), 1);
    EXPECT_EQ(returns::returnLetters().instructionFlag, c.instruction);
    EXPECT_EQ(returns::returnLetters().invoiceFlag, c.invoice);
  }
}

}  // namespace
