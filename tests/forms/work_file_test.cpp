#include "work_file_fixture.h"

#include "common/little_endian.h"
#include "forms/delete_forms.h"
#include "forms/value_blocks.h"
#include "platform/run_identity.h"

namespace work_file_test {
namespace {

using forms::activateCopy;
using forms::catalogEntry;
using forms::makeFormCurrent;
using forms::model;
namespace dos = platform::dos;

constexpr int kContentSize = 780 + kLastField + 1;                // form 7's value block, then its links
constexpr int kSlotSize = forms::kSlotHeadBytes + kContentSize;   // the slot's head first
constexpr int kFirstSlot = forms::kWorkFileHeaderBytes;

int32_t nthSlot(int n) { return kFirstSlot + n * kSlotSize; }

// Opens a form type for the first time in the return, as the editor does.
void openFirstCopy(int form, int copy) {
  ASSERT_EQ(makeFormCurrent(form), 1);
  ASSERT_EQ(activateCopy(form, copy), 1);
  forms::clearFormValues(form);
}

Bytes contentAt(const Bytes& file, int32_t offset) {
  return Bytes(file.begin() + offset + forms::kSlotHeadBytes, file.begin() + offset + kSlotSize);
}

TEST_F(WorkFileTest, ActivatingTheActiveCopyMovesNothing) {
  const int first = addCopy(kMultiForm);
  addCopy(kMultiForm);
  openFirstCopy(kMultiForm, first);
  const Bytes values = fill(kMultiForm, 11);
  EXPECT_EQ(activateCopy(kMultiForm, first), 1);
  EXPECT_EQ(current(kMultiForm), values);
  EXPECT_EQ(model().copies[first].workOffset, -1);
  EXPECT_EQ(fileBytes().size(), size_t(forms::kWorkFileHeaderBytes));
  EXPECT_EQ(lastMessage(), forms_test::kNoMessage);
}

TEST_F(WorkFileTest, TheFileNamesItsRunAndEachSlotTheCopyItHolds) {
  const int a = addCopy(kMultiForm), b = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, a);
  fill(kMultiForm, 1);
  ASSERT_EQ(activateCopy(kMultiForm, b), 1);
  fill(kMultiForm, 2);
  ASSERT_EQ(activateCopy(kMultiForm, a), 1);

  const Bytes file = fileBytes();
  ASSERT_EQ(file.size(), size_t(nthSlot(2)));
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), (Bytes{'W', 'F', '9', '1'}));
  const uint64_t run = platform::runIdentity();
  EXPECT_EQ(common::loadU32(file.data() + 8), uint32_t(run));
  EXPECT_EQ(common::loadU32(file.data() + 12), uint32_t(run >> 32));
  const uint32_t returnNumber = common::loadU32(file.data() + 4);
  for (int n : {0, 1}) {
    const uint8_t* head = file.data() + nthSlot(n);
    EXPECT_EQ(head[0], kMultiForm) << n;
    EXPECT_EQ(head[1], n + 1) << "sequence of slot " << n;
    EXPECT_EQ(common::loadU16(head + 2), kContentSize) << n;
    EXPECT_EQ(common::loadI32(head + 4), nthSlot(n)) << "the slot's own place";
    EXPECT_EQ(common::loadU32(head + 12), returnNumber) << n;
  }
  // Every push gets a new stamp: a slot written earlier is told from a later one.
  EXPECT_LT(common::loadU32(file.data() + nthSlot(0) + 8), common::loadU32(file.data() + nthSlot(1) + 8));

  // The next return's file names another return of the same run.
  ASSERT_EQ(forms::resetWorkFile('2'), 1);
  const Bytes next = fileBytes();
  ASSERT_EQ(next.size(), size_t(forms::kWorkFileHeaderBytes));
  EXPECT_NE(common::loadU32(next.data() + 4), returnNumber);
  EXPECT_EQ(Bytes(next.begin() + 8, next.end()), Bytes(file.begin() + 8, file.begin() + 16));
}

TEST_F(WorkFileTest, FirstPushAppendsASlotAndTheNextRewritesItInPlace) {
  const int a = addCopy(kMultiForm), b = addCopy(kMultiForm), c = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, a);
  const Bytes aValues = fill(kMultiForm, 1);

  ASSERT_EQ(activateCopy(kMultiForm, b), 1);
  EXPECT_EQ(catalogEntry(kMultiForm).activeCopy, b);
  EXPECT_EQ(model().copies[a].workOffset, kFirstSlot);
  EXPECT_EQ(contentAt(fileBytes(), kFirstSlot), aValues);   // value block, then line links
  expectEmpty(kMultiForm);                                   // b has never been pushed
  const Bytes bValues = fill(kMultiForm, 2);

  ASSERT_EQ(activateCopy(kMultiForm, c), 1);
  EXPECT_EQ(model().copies[b].workOffset, nthSlot(1));
  fill(kMultiForm, 3);
  ASSERT_EQ(activateCopy(kMultiForm, a), 1);
  EXPECT_EQ(current(kMultiForm), aValues);
  EXPECT_EQ(model().copies[c].workOffset, nthSlot(2));

  const Bytes aChanged = fill(kMultiForm, 4);
  ASSERT_EQ(activateCopy(kMultiForm, b), 1);
  EXPECT_EQ(current(kMultiForm), bValues);
  const Bytes file = fileBytes();
  ASSERT_EQ(file.size(), size_t(nthSlot(3)));
  EXPECT_EQ(model().copies[a].workOffset, kFirstSlot);
  EXPECT_EQ(contentAt(file, kFirstSlot), aChanged);
  EXPECT_EQ(lastMessage(), forms_test::kNoMessage);
  EXPECT_FALSE(forms::copyValuesLost());
}

TEST_F(WorkFileTest, SingleCopyFormsOnlySwapThroughThePool) {
  reopen();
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
  EXPECT_EQ(fileBytes().size(), size_t(forms::kWorkFileHeaderBytes));
  EXPECT_EQ(model().copies[one].workOffset, -1);
}

TEST_F(WorkFileTest, AfterANewReturnTheFirstOpeningShowsEmptyValues) {
  // The previous return: two copies of form 7, one of them pushed out, and
  // form 8's values left in the working area.
  const int old = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, old);
  fill(kMultiForm, 31);
  ASSERT_EQ(activateCopy(kMultiForm, addCopy(kMultiForm)), 1);
  ASSERT_GT(fileBytes().size(), size_t(kFirstSlot));
  openFirstCopy(kOtherMultiForm, addCopy(kOtherMultiForm));
  fill(kOtherMultiForm, 32);

  startReturn();
  EXPECT_EQ(fileBytes().size(), size_t(forms::kWorkFileHeaderBytes));

  const int first = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, first);
  expectEmpty(kMultiForm);
  const Bytes firstValues = fill(kMultiForm, 33);
  const int second = addCopy(kMultiForm);
  ASSERT_EQ(activateCopy(kMultiForm, second), 1);
  expectEmpty(kMultiForm);
  EXPECT_EQ(model().copies[first].workOffset, kFirstSlot);   // a fresh file
  EXPECT_EQ(contentAt(fileBytes(), kFirstSlot), firstValues);
}

TEST_F(WorkFileTest, ReopenedModeKeepsEverySlotBetweenAccesses) {
  reopen();
  const int a = addCopy(kMultiForm), b = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, a);
  const Bytes aValues = fill(kMultiForm, 41);
  ASSERT_EQ(activateCopy(kMultiForm, b), 1);
  EXPECT_EQ(contentAt(fileBytes(), kFirstSlot), aValues);
  const Bytes bValues = fill(kMultiForm, 42);

  ASSERT_EQ(activateCopy(kMultiForm, a), 1);
  EXPECT_EQ(current(kMultiForm), aValues);
  const Bytes file = fileBytes();
  ASSERT_EQ(file.size(), size_t(nthSlot(2)));
  EXPECT_EQ(contentAt(file, nthSlot(1)), bValues);
  // The handle held between the accesses only keeps the file this run's.
  EXPECT_GE(handle, 0);
}

// A failed swap shows message 19, records the new copy as active and
// leaves the variables as they were; from then on the return has lost a
// copy and the values of the form type are nobody's.
TEST_F(WorkFileTest, AFailedPushLeavesTheValuesWhereTheyAre) {
  struct Case {
    const char* what;
    bool readOnly;   // else no open work file at all
  };
  for (const Case& k : {Case{"no work file", false}, Case{"read-only work file", true}}) {
    SCOPED_TRACE(k.what);
    startReturn();
    const int a = addCopy(kMultiForm), b = addCopy(kMultiForm);
    openFirstCopy(kMultiForm, a);
    fill(kMultiForm, 61);
    ASSERT_EQ(activateCopy(kMultiForm, b), 1);
    fill(kMultiForm, 62);
    ASSERT_EQ(activateCopy(kMultiForm, a), 1);
    const Bytes aValues = fill(kMultiForm, 63);

    dos::close(handle);
    handle = k.readOnly ? dos::open(path, dos::Access::Read) : -1;
    EXPECT_EQ(activateCopy(kMultiForm, b), 0);
    EXPECT_EQ(lastMessage(), 19);
    EXPECT_EQ(catalogEntry(kMultiForm).activeCopy, b);
    EXPECT_EQ(current(kMultiForm), aValues) << "b's values are not fetched over unsaved ones";
    EXPECT_TRUE(forms::copyValuesLost());

    // Asking again for b does not pass a's values off as b's.
    reports.forget();
    EXPECT_EQ(activateCopy(kMultiForm, b), 0);
    EXPECT_EQ(lastMessage(), 19);
    EXPECT_EQ(current(kMultiForm), aValues);
  }
}

TEST_F(WorkFileTest, ASlotThatIsNotTheCopysIsNeverRead) {
  const int a = addCopy(kMultiForm), b = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, a);
  fill(kMultiForm, 71);
  ASSERT_EQ(activateCopy(kMultiForm, b), 1);
  const Bytes bValues = fill(kMultiForm, 72);
  ASSERT_EQ(activateCopy(kMultiForm, a), 1);
  ASSERT_EQ(activateCopy(kMultiForm, b), 1);
  ASSERT_EQ(current(kMultiForm), bValues);
  // a's place pointing into b's slot, then past the end of the file.
  for (const int32_t wrong : {nthSlot(1), nthSlot(2) - 10}) {
    reports.forget();
    model().copies[a].workOffset = wrong;
    EXPECT_EQ(activateCopy(kMultiForm, a), 0) << wrong;
    EXPECT_EQ(lastMessage(), 19);
    EXPECT_EQ(current(kMultiForm), bValues) << "nothing half-read reaches the variables";
    EXPECT_TRUE(forms::copyValuesLost());
    catalogEntry(kMultiForm).activeCopy = uint8_t(b);
  }
}

// A deletion closes up the sequence numbers: the later copies' slots,
// pushed under the old numbers, are still theirs.
TEST_F(WorkFileTest, CopiesRenumberedByADeletionKeepTheirSlots) {
  const int a = addCopy(kMultiForm), b = addCopy(kMultiForm), c = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, a);
  fill(kMultiForm, 111);
  ASSERT_EQ(activateCopy(kMultiForm, b), 1);
  fill(kMultiForm, 112);
  const Bytes bValues = fieldValues(kMultiForm);
  ASSERT_EQ(activateCopy(kMultiForm, c), 1);
  fill(kMultiForm, 113);
  const Bytes cValues = fieldValues(kMultiForm);
  ASSERT_EQ(activateCopy(kMultiForm, a), 1);

  forms::deleteCopy(a);
  forms::packCopies();
  ASSERT_EQ(model().copies[b - 1].sequence, 1);
  ASSERT_EQ(model().copies[c - 1].sequence, 2);
  for (const auto& [copy, values] : {std::pair{b - 1, bValues}, std::pair{c - 1, cValues}, std::pair{b - 1, bValues}}) {
    ASSERT_EQ(makeFormCurrent(kMultiForm), 1);
    EXPECT_EQ(activateCopy(kMultiForm, copy), 1) << copy;
    EXPECT_EQ(fieldValues(kMultiForm), values) << copy;
  }
  EXPECT_EQ(lastMessage(), forms_test::kNoMessage);
  EXPECT_FALSE(forms::copyValuesLost());
}

TEST_F(WorkFileTest, ATornFirstPushLeavesTheCopyWithoutASlot) {
  const int a = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, a);
  fill(kMultiForm, 81);
  dos::close(handle);
  handle = dos::open(path, dos::Access::Read);
  ASSERT_GE(handle, 0);
  EXPECT_EQ(forms::saveCopyValues(a), 0);
  EXPECT_EQ(lastMessage(), 19);
  EXPECT_EQ(model().copies[a].workOffset, -1);
}

TEST_F(WorkFileTest, ResetInEitherModeEmptiesTheFileDownToItsHeader) {
  for (int m : {forms::kWorkFileKeptOpen, forms::kWorkFileReopened}) {
    mode = m;
    for (char purpose : {'2', '3', '1'}) {
      SCOPED_TRACE(std::to_string(m) + purpose);
      startReturn();
      const int a = addCopy(kMultiForm);
      openFirstCopy(kMultiForm, a);
      fill(kMultiForm, 91);
      ASSERT_EQ(forms::saveCopyValues(a), 1);
      ASSERT_GT(fileBytes().size(), size_t(kFirstSlot));

      EXPECT_EQ(forms::resetWorkFile(purpose), 1);
      EXPECT_GE(handle, 0);
      EXPECT_EQ(fileBytes().size(), size_t(forms::kWorkFileHeaderBytes));
      EXPECT_EQ(lastMessage(), forms_test::kNoMessage);
    }
  }
  // A file that no run holds, left where the work file goes, is emptied too.
  dos::close(handle);
  handle = -1;
  writeHostFile(Bytes(100, 'x'));
  EXPECT_EQ(forms::resetWorkFile('1'), 1);
  EXPECT_EQ(fileBytes().size(), size_t(forms::kWorkFileHeaderBytes));
}

TEST_F(WorkFileTest, ResetFailsWhenTheFileCannotBeCreated) {
  struct Case {
    const char* path;
    int message;
  };
  for (int m : {forms::kWorkFileKeptOpen, forms::kWorkFileReopened}) {
    mode = m;
    for (const Case& c : {Case{"Q:\\TEMP!.S91", 7}, Case{"W:\\NOWHERE\\TEMP!.S91", 1}}) {
      SCOPED_TRACE(std::string(c.path) + " mode " + std::to_string(m));
      reports.forget();
      dos::exists("R:\\X");   // an earlier critical error must not count
      path = c.path;
      EXPECT_EQ(forms::resetWorkFile('1'), 0);
      EXPECT_EQ(lastMessage(), c.message);
      EXPECT_EQ(handle, -1);
    }
  }
}

// Two runs of the program in one work directory: each keeps the other off
// its work file.
TEST_F(WorkFileTest, AnotherRunsWorkFileIsNeitherUsedNorDeleted) {
  dos::LockResult lock = dos::LockResult::Locked;
  EXPECT_EQ(dos::openLocked(path, lock), -1) << "this run's file is locked";
  EXPECT_EQ(lock, dos::LockResult::Busy);

  // Another run holds the work file of a second directory.
  std::filesystem::create_directory(drives.root('W') / "SHARED");
  const std::string shared = "W:\\SHARED\\TEMP!.S91";
  const Bytes theirs = {'t', 'h', 'e', 'i', 'r', 's'};
  std::ofstream(drives.root('W') / "SHARED" / "TEMP!.S91", std::ios::binary) << "theirs";
  const dos::Handle other = dos::openLocked(shared, lock);
  ASSERT_GE(other, 0);
  path = shared;
  EXPECT_EQ(forms::resetWorkFile('1'), 0);
  EXPECT_EQ(lastMessage(), 38);
  forms::discardWorkFile();
  std::ifstream in(drives.root('W') / "SHARED" / "TEMP!.S91", std::ios::binary);
  EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), theirs);
  dos::close(other);

  // This run's own file goes at the end, unless the name now leads to
  // another file.
  path = "W:\\TEMP!.S91";
  ASSERT_EQ(forms::resetWorkFile('1'), 1);
  forms::discardWorkFile();
  EXPECT_FALSE(fileExists());
  EXPECT_EQ(handle, -1);
  ASSERT_EQ(forms::resetWorkFile('1'), 1);
  std::filesystem::rename(drives.root('W') / "SHARED" / "TEMP!.S91", hostFile());
  forms::discardWorkFile();
  EXPECT_EQ(fileBytes(), theirs);
}

// The file held for one return serves the next only while the path still
// leads to it: deleted or replaced behind the program's back, the next
// return gets a new file there, locked for this run.
TEST_F(WorkFileTest, ANewReturnHoldsTheFileThePathLeadsToNow) {
  for (bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "replaced" : "deleted");
    ASSERT_EQ(forms::resetWorkFile('1'), 1);
    if (replaced) {
      std::ofstream(drives.root('W') / "OTHER.TMP", std::ios::binary) << "someone else's";
      std::filesystem::rename(drives.root('W') / "OTHER.TMP", hostFile());
    } else {
      std::filesystem::remove(hostFile());
    }
    ASSERT_EQ(forms::resetWorkFile('2'), 1);
    EXPECT_TRUE(dos::isOpenFile(handle, path)) << "held: the file the path names";
    EXPECT_EQ(fileBytes().size(), size_t(forms::kWorkFileHeaderBytes));
    dos::LockResult lock = dos::LockResult::Locked;
    EXPECT_EQ(dos::openLocked(path, lock), -1);
    EXPECT_EQ(lock, dos::LockResult::Busy);
  }
}

TEST_F(WorkFileTest, MovingTheWorkFileTakesItsSlotsAndItsLock) {
  const int a = addCopy(kMultiForm), b = addCopy(kMultiForm);
  openFirstCopy(kMultiForm, a);
  const Bytes aValues = fill(kMultiForm, 101);
  ASSERT_EQ(activateCopy(kMultiForm, b), 1);
  const Bytes before = fileBytes();

  std::filesystem::create_directory(drives.root('W') / "NEW");
  const std::string moved = "W:\\NEW\\TEMP!.S91";
  ASSERT_EQ(forms::moveWorkFile(moved), 1);
  path = moved;
  EXPECT_FALSE(fileExists());
  dos::LockResult lock = dos::LockResult::Locked;
  EXPECT_EQ(dos::openLocked(moved, lock), -1);
  EXPECT_EQ(lock, dos::LockResult::Busy);
  for (int m : {forms::kWorkFileKeptOpen, forms::kWorkFileReopened}) {
    mode = m;
    ASSERT_EQ(activateCopy(kMultiForm, a), 1) << m;
    EXPECT_EQ(current(kMultiForm), aValues) << m;
    ASSERT_EQ(activateCopy(kMultiForm, b), 1) << m;
  }
  std::ifstream in(drives.root('W') / "NEW" / "TEMP!.S91", std::ios::binary);
  const Bytes after{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(Bytes(after.begin(), after.begin() + kFirstSlot), Bytes(before.begin(), before.begin() + kFirstSlot));

  // Onto another run's file it does not go.
  const dos::Handle other = dos::openLocked("W:\\TEMP!.S91", lock);
  ASSERT_GE(other, 0);
  EXPECT_EQ(forms::moveWorkFile("W:\\TEMP!.S91"), 0);
  EXPECT_EQ(lastMessage(), 38);
  ASSERT_EQ(activateCopy(kMultiForm, a), 1) << "the file stays where it was";
  EXPECT_EQ(current(kMultiForm), aValues);
  dos::close(other);
}

// What may happen to the work file behind the program's back: a diskette
// change, another program, a full disk. The copies' values never mix.
enum class Fault { Delete, TruncateToHeader, TruncateInsideASlot, AnotherRunsFile, AnEarlierCopy };

struct Step {
  bool open;   // else the user fills the open copy
  int copy;    // 1, 2, 3: the copies of form 7
  uint8_t seed;
};

// Three copies edited one after another and back, as a preparer does.
const Step kEditing[] = {
    {true, 1, 0},  {false, 1, 1}, {true, 2, 0}, {false, 2, 2}, {true, 3, 0},  {false, 3, 3},
    {true, 1, 0},  {false, 1, 4}, {true, 2, 0}, {true, 3, 0},  {false, 3, 5}, {true, 1, 0},
    {true, 2, 0},  {false, 2, 6}, {true, 3, 0}, {true, 1, 0},
};

class WorkFileFaults : public WorkFileTest {
 protected:
  Bytes early;   // the file as it was after the first pushes

  void apply(Fault fault) {
    const Bytes file = fileBytes();
    switch (fault) {
      case Fault::Delete: std::filesystem::remove(hostFile()); break;
      case Fault::TruncateToHeader: std::filesystem::resize_file(hostFile(), kFirstSlot); break;
      case Fault::TruncateInsideASlot:
        std::filesystem::resize_file(hostFile(), file.size() > size_t(kSlotSize) ? file.size() - kSlotSize / 2 : 0);
        break;
      case Fault::AnotherRunsFile: {
        // The same slots under another run's name, put in place by rename.
        Bytes other = file;
        if (other.size() > 8) other[8] ^= 0x5A;
        replaceWith(other);
        break;
      }
      case Fault::AnEarlierCopy: replaceWith(early.empty() ? file : early); break;
    }
  }

  void replaceWith(const Bytes& bytes) {
    const auto spare = drives.root('W') / "SPARE";
    std::ofstream(spare, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::filesystem::rename(spare, hostFile());
  }
};

TEST_F(WorkFileFaults, NoFaultAtAnyPointMixesCopiesOrHidesALoss) {
  const Fault faults[] = {Fault::Delete, Fault::TruncateToHeader, Fault::TruncateInsideASlot, Fault::AnotherRunsFile,
                          Fault::AnEarlierCopy};
  const int steps = int(std::size(kEditing));
  for (int m : {forms::kWorkFileReopened, forms::kWorkFileKeptOpen}) {
    for (Fault fault : faults) {
      for (int at = 0; at <= steps; ++at) {
        SCOPED_TRACE("mode " + std::to_string(m) + " fault " + std::to_string(int(fault)) + " before step " +
                     std::to_string(at));
        mode = m;
        startReturn();
        early.clear();
        int copies[4] = {0, addCopy(kMultiForm), addCopy(kMultiForm), addCopy(kMultiForm)};
        ASSERT_EQ(makeFormCurrent(kMultiForm), 1);
        forms::clearFormValues(kMultiForm);
        const Bytes empty = fieldValues(kMultiForm);
        Bytes expected[4] = {{}, empty, empty, empty};
        bool shown[4] = {};   // the editor shows the copy: its values may be typed
        bool failed = false;

        for (int i = 0; i <= steps; ++i) {
          if (i == at) apply(fault);
          if (i == steps) break;
          const Step& s = kEditing[i];
          if (!s.open) {
            if (shown[s.copy]) {
              fill(kMultiForm, uint8_t(s.seed * 16));
              expected[s.copy] = fieldValues(kMultiForm);
            }
            continue;
          }
          const Bytes before = current(kMultiForm);   // every byte stays on a failure
          reports.forget();
          const int result = activateCopy(kMultiForm, copies[s.copy]);
          for (bool& b : shown) b = false;
          if (result == 1) {
            shown[s.copy] = true;
            ASSERT_EQ(fieldValues(kMultiForm), expected[s.copy]) << "copy " << s.copy << " at step " << i;
          } else {
            failed = true;
            EXPECT_EQ(lastMessage(), 19) << i;
            ASSERT_EQ(current(kMultiForm), before) << "step " << i;
          }
          if (early.empty() && i >= 4) early = fileBytes();
        }
        // Every copy again: each comes back whole, or the return knows it
        // has lost one.
        for (int copy = 1; copy <= 3; ++copy) {
          if (activateCopy(kMultiForm, copies[copy]) == 1) {
            EXPECT_EQ(fieldValues(kMultiForm), expected[copy]) << "copy " << copy;
          } else {
            failed = true;
          }
        }
        EXPECT_EQ(forms::copyValuesLost(), failed);
      }
    }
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
