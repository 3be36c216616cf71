#include "work_file_fixture.h"

#include "forms/value_blocks.h"

namespace work_file_test {
namespace {

using forms::activateCopy;
using forms::catalogEntry;
using forms::makeFormCurrent;
using forms::model;
namespace dos = platform::dos;

constexpr int kSlotSize = 780 + kLastField + 1;   // form 7's value block, then its links

// Opens a form type for the first time in the return, as the editor does.
void openFirstCopy(int form, int copy) {
  ASSERT_EQ(makeFormCurrent(form), 1);
  ASSERT_EQ(activateCopy(form, copy), 1);
  forms::clearFormValues(form);
}

Bytes slotAt(const Bytes& file, int32_t offset) {
  return Bytes(file.begin() + offset, file.begin() + offset + kSlotSize);
}

TEST_F(WorkFileTest, ActivatingTheActiveCopyMovesNothing) {
  const int first = addCopy(kMultiForm);
  addCopy(kMultiForm);
  openFirstCopy(kMultiForm, first);
  const Bytes values = fill(kMultiForm, 11);
  EXPECT_EQ(activateCopy(kMultiForm, first), 1);
  EXPECT_EQ(current(kMultiForm), values);
  EXPECT_EQ(model().copies[first].workOffset, -1);
  EXPECT_TRUE(fileBytes().empty());
  EXPECT_EQ(messageLine(), "");
}

TEST_F(WorkFileTest, FirstPushAppendsASlotAndTheNextRewritesItInPlace) {
  const int a = addCopy(kMultiForm), b = addCopy(kMultiForm), c = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, a);
  const Bytes aValues = fill(kMultiForm, 1);

  ASSERT_EQ(activateCopy(kMultiForm, b), 1);
  EXPECT_EQ(catalogEntry(kMultiForm).activeCopy, b);
  EXPECT_EQ(model().copies[a].workOffset, 0);
  EXPECT_EQ(fileBytes(), aValues);   // value block, then line links
  expectEmpty(kMultiForm);           // b has never been pushed
  const Bytes bValues = fill(kMultiForm, 2);

  ASSERT_EQ(activateCopy(kMultiForm, c), 1);
  EXPECT_EQ(model().copies[b].workOffset, kSlotSize);
  fill(kMultiForm, 3);
  ASSERT_EQ(activateCopy(kMultiForm, a), 1);
  EXPECT_EQ(current(kMultiForm), aValues);
  EXPECT_EQ(model().copies[c].workOffset, 2 * kSlotSize);

  const Bytes aChanged = fill(kMultiForm, 4);
  ASSERT_EQ(activateCopy(kMultiForm, b), 1);
  EXPECT_EQ(current(kMultiForm), bValues);
  const Bytes file = fileBytes();
  ASSERT_EQ(file.size(), size_t(3 * kSlotSize));
  EXPECT_EQ(model().copies[a].workOffset, 0);
  EXPECT_EQ(slotAt(file, 0), aChanged);
  EXPECT_EQ(messageLine(), "");
}

TEST_F(WorkFileTest, SingleCopyFormsOnlySwapThroughThePool) {
  reopen();   // a touch of the work file would create it
  const int one = addCopy(kSingleForm), other = addCopy(kOtherSingleForm);
  // Even with another copy recorded as active, a single-copy form moves nothing.
  catalogEntry(kSingleForm).activeCopy = uint8_t(other);
  ASSERT_EQ(makeFormCurrent(kSingleForm), 1);
  EXPECT_EQ(activateCopy(kSingleForm, one), 1);
  EXPECT_EQ(catalogEntry(kSingleForm).activeCopy, one);
  const Bytes oneValues = fill(kSingleForm, 21);

  ASSERT_EQ(makeFormCurrent(kOtherSingleForm), 1);
  EXPECT_EQ(activateCopy(kOtherSingleForm, other), 1);
  const Bytes otherValues = fill(kOtherSingleForm, 22);

  ASSERT_EQ(makeFormCurrent(kSingleForm), 1);
  EXPECT_EQ(activateCopy(kSingleForm, one), 1);
  EXPECT_EQ(current(kSingleForm), oneValues);
  ASSERT_EQ(makeFormCurrent(kOtherSingleForm), 1);
  EXPECT_EQ(current(kOtherSingleForm), otherValues);
  EXPECT_FALSE(fileExists());
  EXPECT_EQ(model().copies[one].workOffset, -1);
}

TEST_F(WorkFileTest, AfterANewReturnTheFirstOpeningShowsEmptyValues) {
  // The previous return: two copies of form 7, one of them pushed out, and
  // form 8's values left in the working area.
  const int old = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, old);
  fill(kMultiForm, 31);
  ASSERT_EQ(activateCopy(kMultiForm, addCopy(kMultiForm)), 1);
  ASSERT_FALSE(fileBytes().empty());
  openFirstCopy(kOtherMultiForm, addCopy(kOtherMultiForm));
  fill(kOtherMultiForm, 32);

  // A new return, as the return menu starts it.
  ASSERT_EQ(forms::resetWorkFile('1'), 1);
  for (int form = 1; form <= 62; ++form) {
    forms::FormCatalogEntry& e = catalogEntry(form);
    e.copiesInUse = e.firstCopy = e.lastCopy = e.activeCopy = 0;
  }
  model().lastCopyIndex = 0;
  model().currentLayout = 0;
  model().workingAreaOccupant = 0;
  EXPECT_TRUE(fileBytes().empty());

  const int first = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, first);
  expectEmpty(kMultiForm);
  const Bytes firstValues = fill(kMultiForm, 33);
  const int second = addCopy(kMultiForm);
  ASSERT_EQ(activateCopy(kMultiForm, second), 1);
  expectEmpty(kMultiForm);
  EXPECT_EQ(model().copies[first].workOffset, 0);   // a fresh file
  EXPECT_EQ(fileBytes(), firstValues);
}

TEST_F(WorkFileTest, ReopenedModeOpensAndClosesTheFileAroundEachAccess) {
  reopen();
  const int a = addCopy(kMultiForm), b = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, a);
  const Bytes aValues = fill(kMultiForm, 41);
  ASSERT_EQ(activateCopy(kMultiForm, b), 1);
  EXPECT_EQ(handle, -1);
  EXPECT_EQ(fileBytes(), aValues);   // created on first use
  const Bytes bValues = fill(kMultiForm, 42);

  ASSERT_EQ(activateCopy(kMultiForm, a), 1);
  EXPECT_EQ(handle, -1);
  EXPECT_EQ(current(kMultiForm), aValues);
  const Bytes file = fileBytes();
  ASSERT_EQ(file.size(), size_t(2 * kSlotSize));
  EXPECT_EQ(slotAt(file, kSlotSize), bValues);   // the existing slots are kept
}

TEST_F(WorkFileTest, SwapFailuresShowMessage19AndRecordTheNewCopy) {
  const int a = addCopy(kMultiForm), b = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, a);
  fill(kMultiForm, 51);

  // No open work file: the push fails and b starts empty.
  dos::close(handle);
  handle = -1;
  EXPECT_EQ(activateCopy(kMultiForm, b), 0);
  EXPECT_EQ(messageLine(), message(19));
  EXPECT_EQ(catalogEntry(kMultiForm).activeCopy, b);
  EXPECT_EQ(model().copies[b].workOffset, -1);
  expectEmpty(kMultiForm);
}

TEST_F(WorkFileTest, AFailedPushIsAFailureEvenWhenTheFetchWorks) {
  const int a = addCopy(kMultiForm), b = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, a);
  fill(kMultiForm, 61);
  ASSERT_EQ(activateCopy(kMultiForm, b), 1);
  const Bytes bValues = fill(kMultiForm, 62);
  ASSERT_EQ(activateCopy(kMultiForm, a), 1);
  fill(kMultiForm, 63);

  // A handle that can read but not write.
  dos::close(handle);
  handle = dos::open(path, dos::Access::Read);
  ASSERT_GE(handle, 0);
  EXPECT_EQ(activateCopy(kMultiForm, b), 0);
  EXPECT_EQ(messageLine(), message(19));
  EXPECT_EQ(current(kMultiForm), bValues);
  EXPECT_EQ(catalogEntry(kMultiForm).activeCopy, b);
}

TEST_F(WorkFileTest, AnUnreadableSlotIsAFailure) {
  reopen();
  const int a = addCopy(kMultiForm), b = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, a);
  fill(kMultiForm, 71);
  ASSERT_EQ(activateCopy(kMultiForm, b), 1);
  // Past the end of the file once b's slot has been appended.
  model().copies[a].workOffset = 2 * kSlotSize - 10;
  EXPECT_EQ(activateCopy(kMultiForm, a), 0);
  EXPECT_EQ(messageLine(), message(19));
  EXPECT_EQ(catalogEntry(kMultiForm).activeCopy, a);
  EXPECT_EQ(handle, -1);
}

TEST_F(WorkFileTest, ATornFirstPushLeavesTheCopyWithoutASlot) {
  const int a = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, a);
  fill(kMultiForm, 81);
  dos::close(handle);
  handle = dos::open(path, dos::Access::Read);
  ASSERT_GE(handle, 0);
  EXPECT_EQ(forms::saveCopyValues(a), 0);
  EXPECT_EQ(messageLine(), message(19));
  EXPECT_EQ(model().copies[a].workOffset, -1);
}

TEST_F(WorkFileTest, ResetInKeptOpenModeCreatesAnEmptyFileThatStaysOpen) {
  const int a = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, a);
  fill(kMultiForm, 91);
  ASSERT_EQ(forms::saveCopyValues(a), 1);
  ASSERT_FALSE(fileBytes().empty());

  for (char purpose : {'2', '3', '1'}) {
    EXPECT_EQ(forms::resetWorkFile(purpose), 1) << purpose;
    EXPECT_GE(handle, 0);
    EXPECT_TRUE(fileExists());
    EXPECT_TRUE(fileBytes().empty());
    EXPECT_EQ(messageLine(), "");
  }
}

TEST_F(WorkFileTest, ResetInReopenedModeDiscardsTheFileAndChecksNothing) {
  forms_test::writeDosFile(path, std::string(100, 'x'));
  mode = forms::kWorkFileReopened;
  EXPECT_EQ(forms::resetWorkFile('1'), 1);
  EXPECT_EQ(handle, -1);
  EXPECT_FALSE(fileExists());
  path = "Q:\\TEMP!.S91";   // not even a drive
  EXPECT_EQ(forms::resetWorkFile('2'), 1);
  EXPECT_EQ(messageLine(), "");
}

TEST_F(WorkFileTest, ResetFailsWhenTheFileCannotBeCreated) {
  struct Case {
    const char* path;
    int message;
  };
  for (const Case& c : {Case{"Q:\\TEMP!.S91", 7}, Case{"W:\\NOWHERE\\TEMP!.S91", 1}}) {
    SCOPED_TRACE(c.path);
    ui::clearMessageLine();
    dos::exists("R:\\X");   // an earlier critical error must not count
    path = c.path;
    EXPECT_EQ(forms::resetWorkFile('1'), 0);
    EXPECT_EQ(messageLine(), message(c.message));
    EXPECT_EQ(handle, -1);
  }
}

TEST(WorkSpace, ANewReturnNeedsMoreRoomThanALoadOrAPrintRun) {
  struct Case {
    uint32_t sectorsPerCluster, bytesPerSector, freeClusters;
    char purpose;
    bool enough;
  };
  const Case cases[] = {
      {1, 1, 19999, '1', false}, {1, 1, 20000, '1', true},
      {1, 1, 11999, '2', false}, {1, 1, 12000, '2', true},
      {1, 1, 11999, '3', false}, {1, 1, 12000, '3', true},
      {4, 512, 9, '1', false},   {4, 512, 9, '2', true},   // 18,432 bytes
      {4, 512, 10, '1', true},   {2, 512, 11, '3', false},  // 20,480 and 11,264
  };
  for (const Case& c : cases) {
    platform::dos::DiskSpace space;
    space.sectorsPerCluster = c.sectorsPerCluster;
    space.bytesPerSector = c.bytesPerSector;
    space.freeClusters = c.freeClusters;
    space.totalClusters = c.freeClusters * 2;
    EXPECT_EQ(forms::workSpaceSuffices(space, c.purpose), c.enough)
        << c.purpose << " " << space.freeBytes();
  }
}

}  // namespace
}  // namespace work_file_test
