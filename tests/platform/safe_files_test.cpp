// What a safe replace and a run's own work file need of the file services:
// replacing rename, second names, flushes, locks, a size limit that is a
// short write, and the fault hook the save tests drive.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "platform/file_faults.h"
#include "temp_tree.h"

namespace {

namespace dos = platform::dos;
namespace faults = platform::dos::faults;
using platform_test::ScopedEnv;
using platform_test::TempTree;

class SafeFilesTest : public ::testing::Test {
 protected:
  TempTree tree;
  ScopedEnv driveD{"KEV91_DRIVE_D", tree.root()};
  void SetUp() override { dos::clearCriticalError(); }
  void TearDown() override { faults::disarm(); }

  std::string contents(const std::string& dosPath) {
    std::vector<uint8_t> bytes;
    return dos::readWholeFile(dosPath, bytes) ? std::string(bytes.begin(), bytes.end()) : "<none>";
  }
};

TEST_F(SafeFilesTest, ReplaceTakesTheNameOfAnExistingFileAndLinkNeverDoes) {
  tree.file("A.R91", "old");
  tree.file("A.$$$", "new");
  EXPECT_TRUE(dos::link("D:\\A.R91", "D:\\A.BAK"));
  EXPECT_FALSE(dos::link("D:\\A.$$$", "D:\\A.BAK")) << "a second name never replaces a file";
  EXPECT_TRUE(dos::replace("D:\\A.$$$", "D:\\a.r91"));
  EXPECT_FALSE(dos::exists("D:\\A.$$$"));
  EXPECT_EQ(contents("D:\\A.R91"), "new");
  EXPECT_EQ(contents("D:\\A.BAK"), "old") << "the second name kept the old file";
  EXPECT_FALSE(dos::replace("D:\\MISSING.$$$", "D:\\A.R91"));
  tree.directory("SUB");
  EXPECT_FALSE(dos::replace("D:\\A.R91", "D:\\SUB")) << "never over a directory";
  EXPECT_EQ(contents("D:\\A.R91"), "new");
  EXPECT_TRUE(dos::flushDirectoryOf("D:\\A.R91"));
  EXPECT_FALSE(dos::flushDirectoryOf("Q:\\A.R91"));

  const dos::Handle h = dos::open("D:\\A.R91", dos::Access::ReadWrite);
  ASSERT_GE(h, 0);
  EXPECT_TRUE(dos::flush(h));
  EXPECT_TRUE(dos::setSize(h, 1));
  dos::close(h);
  EXPECT_EQ(contents("D:\\A.R91"), "n");
  EXPECT_FALSE(dos::flush(h));
}

TEST_F(SafeFilesTest, ALockedFileBelongsToOneHolderUntilItsHandleCloses) {
  tree.file("TEMP!.S91", "kept");
  dos::LockResult result = dos::LockResult::Failed;
  const dos::Handle mine = dos::openLocked("D:\\TEMP!.S91", result);
  ASSERT_GE(mine, 0);
  EXPECT_EQ(result, dos::LockResult::Locked);
  EXPECT_EQ(contents("D:\\TEMP!.S91"), "kept") << "locking never truncates";
  EXPECT_TRUE(dos::isOpenFile(mine, "D:\\temp!.s91"));

  EXPECT_EQ(dos::openLocked("D:\\TEMP!.S91", result), -1);
  EXPECT_EQ(result, dos::LockResult::Busy);
  EXPECT_EQ(dos::openLocked("D:\\NO\\TEMP!.S91", result), -1);
  EXPECT_EQ(result, dos::LockResult::Failed);

  // Another file put in its place is not the locked one.
  tree.file("OTHER", "other");
  ASSERT_TRUE(dos::replace("D:\\OTHER", "D:\\TEMP!.S91"));
  EXPECT_FALSE(dos::isOpenFile(mine, "D:\\TEMP!.S91"));
  const dos::Handle next = dos::openLocked("D:\\TEMP!.S91", result);
  EXPECT_GE(next, 0) << "the new file is free";
  dos::close(next);
  dos::close(mine);
  const dos::Handle again = dos::openLocked("D:\\TEMP!.S91", result);
  EXPECT_GE(again, 0) << "closing gave the lock up";
  dos::close(again);
}

TEST_F(SafeFilesTest, AFileSizeLimitMakesAWriteShortInsteadOfEndingTheProgram) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The default action of the signal would end this process; whatever
    // set it, opening a file for writing sets it aside.
    signal(SIGXFSZ, SIG_DFL);
    rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    const dos::Handle h = dos::create("D:\\BIG.R91");
    const std::string bytes(1000, 'x');
    const int written = h >= 0 ? dos::write(h, bytes.data(), int(bytes.size())) : -2;
    _exit(written == 100 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write came back short";
}

TEST_F(SafeFilesTest, TheFaultHookFailsOneChangeOrStopsEveryLaterOne) {
  // Changes counted: create, write, flush, rename, link, delete, size.
  faults::arm(faults::Kind::None, 0);
  const dos::Handle h = dos::create("D:\\F.$$$");
  ASSERT_GE(h, 0);
  EXPECT_EQ(dos::write(h, "abcdef", 6), 6);
  EXPECT_TRUE(dos::flush(h));
  dos::close(h);
  EXPECT_TRUE(dos::link("D:\\F.$$$", "D:\\F.BAK"));
  EXPECT_TRUE(dos::replace("D:\\F.$$$", "D:\\F.R91"));
  EXPECT_TRUE(dos::remove("D:\\F.BAK"));
  EXPECT_EQ(faults::changes(), 6);

  // The n-th fails, torn: half of a write reaches the file.
  faults::arm(faults::Kind::FailOne, 2);
  const dos::Handle g = dos::create("D:\\G.R91");
  ASSERT_GE(g, 0);
  EXPECT_EQ(dos::write(g, "abcdef", 6), 3);
  EXPECT_EQ(dos::write(g, "gh", 2), 2);
  dos::close(g);
  EXPECT_EQ(contents("D:\\G.R91"), "abcgh");
  EXPECT_FALSE(faults::stopped());

  // From the n-th on nothing changes, as if the program had been killed.
  faults::arm(faults::Kind::StopAll, 3);
  EXPECT_TRUE(dos::rename("D:\\G.R91", "D:\\H.R91"));
  EXPECT_TRUE(dos::rename("D:\\H.R91", "D:\\G.R91"));
  EXPECT_FALSE(dos::remove("D:\\G.R91"));
  EXPECT_TRUE(faults::stopped());
  EXPECT_EQ(dos::create("D:\\I.R91"), -1);
  const dos::Handle r = dos::open("D:\\G.R91", dos::Access::ReadWrite);
  ASSERT_GE(r, 0) << "reading still works";
  EXPECT_EQ(dos::write(r, "zz", 2), -1) << "no torn write once stopped";
  dos::close(r);
  EXPECT_EQ(contents("D:\\G.R91"), "abcgh");
  EXPECT_EQ(faults::changes(), 5);

  faults::disarm();
  EXPECT_TRUE(dos::remove("D:\\G.R91"));
}

// The temporary of a safe replace lies beside its target, spelt as the host
// spells the target, and replaces an earlier temporary of the same name.
TEST_F(SafeFilesTest, TheTemporaryOfAReplaceIsMadeBesideItsTarget) {
  tree.file("sub/smith.r91", "old");
  tree.file("sub/smith.$$$", "an earlier temporary, longer");
  std::string temporary;
  const dos::Handle h = dos::createBeside("D:\\SUB\\SMITH.R91", ".$$$", temporary);
  ASSERT_GE(h, 0);
  EXPECT_EQ(temporary, "D:\\SUB\\SMITH.$$$");
  EXPECT_EQ(dos::write(h, "new", 3), 3);
  dos::close(h);
  EXPECT_EQ(contents(temporary), "new") << "truncated, not a second file";
  EXPECT_TRUE(dos::replace(temporary, "D:\\SUB\\SMITH.R91"));
  EXPECT_EQ(contents("D:\\SUB\\SMITH.R91"), "new");
  EXPECT_FALSE(std::filesystem::exists(tree.path("sub/smith.$$$")));

  const dos::Handle bare = dos::createBeside("D:\\SUB\\JONES", ".$$$", temporary);
  ASSERT_GE(bare, 0);
  dos::close(bare);
  EXPECT_EQ(temporary, "D:\\SUB\\JONES.$$$");
  EXPECT_TRUE(dos::exists("D:\\SUB\\JONES.$$$"));
  EXPECT_EQ(dos::createBeside("Q:\\A.R91", ".$$$", temporary), -1) << "an unmapped drive";
}

// Files put in place together: until its rename each name keeps its old
// file, after it the complete new one; what fails leaves no temporary.
class ReplaceBatchTest : public SafeFilesTest {
 protected:
  // A.R91 and B.R91 exist with old contents (unless the batch makes only
  // new files), C.R91 does not; each has its new contents written under
  // .$$$ and handed to the batch.
  void writeNew(dos::ReplaceBatch& batch, bool oldFiles = true) {
    for (const char* name : {"A", "B"}) {
      if (oldFiles) tree.file(std::string(name) + ".R91", std::string("old ") + name);
      else std::filesystem::remove(tree.path(std::string(name) + ".R91"));
    }
    std::filesystem::remove(tree.path("C.R91"));
    for (const char* name : {"A", "B", "C"}) {
      const std::string temporary = std::string("D:\\") + name + ".$$$";
      const dos::Handle h = dos::create(temporary);
      ASSERT_GE(h, 0);
      const std::string bytes = std::string("new ") + name;
      ASSERT_EQ(dos::write(h, bytes.data(), int(bytes.size())), int(bytes.size()));
      batch.add(h, temporary, std::string("D:\\") + name + ".R91");
    }
  }
};

TEST_F(ReplaceBatchTest, EachNameKeepsItsOldFileUntilTheBatchIsCommitted) {
  dos::ReplaceBatch batch;
  writeNew(batch);
  batch.startFlush();
  EXPECT_EQ(contents("D:\\A.R91"), "old A");
  EXPECT_EQ(contents("D:\\C.R91"), "<none>");
  const auto outcomes = batch.commit();
  ASSERT_EQ(outcomes.size(), 3u);
  for (const char* name : {"A", "B", "C"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(contents(std::string("D:\\") + name + ".R91"), std::string("new ") + name);
    EXPECT_FALSE(dos::exists(std::string("D:\\") + name + ".$$$"));
  }
  for (auto o : outcomes) EXPECT_EQ(o, dos::ReplaceBatch::Outcome::Done);
  EXPECT_EQ(batch.size(), 0u);

  // New files only: the same, however they are flushed.
  dos::ReplaceBatch fresh;
  writeNew(fresh, false);
  for (auto o : fresh.commit()) EXPECT_EQ(o, dos::ReplaceBatch::Outcome::Done);
  for (const char* name : {"A", "B", "C"}) {
    EXPECT_EQ(contents(std::string("D:\\") + name + ".R91"), std::string("new ") + name);
  }

  // A target that is a directory refuses its file alone.
  dos::ReplaceBatch second;
  writeNew(second);
  std::filesystem::remove(tree.path("B.R91"));
  tree.directory("B.R91");
  const auto refused = second.commit();
  ASSERT_EQ(refused.size(), 3u);
  EXPECT_EQ(refused[0], dos::ReplaceBatch::Outcome::Done);
  EXPECT_EQ(refused[1], dos::ReplaceBatch::Outcome::NotRenamed);
  EXPECT_EQ(refused[2], dos::ReplaceBatch::Outcome::Done);
  EXPECT_FALSE(dos::exists("D:\\B.$$$"));
  EXPECT_TRUE(dos::isDirectory("D:\\B.R91"));
}

TEST_F(ReplaceBatchTest, ABatchNeverCommittedLeavesTheOldFiles) {
  {
    dos::ReplaceBatch batch;
    writeNew(batch);
  }
  EXPECT_EQ(contents("D:\\A.R91"), "old A");
  EXPECT_EQ(contents("D:\\C.R91"), "<none>");
  for (const char* name : {"A", "B", "C"}) EXPECT_FALSE(dos::exists(std::string("D:\\") + name + ".$$$"));
}

TEST_F(ReplaceBatchTest, AFailureOrAStopAtAnyChangeLeavesEachNameOldOrNew) {
  // The changes of a clean commit: a flush per file, a rename per file, one
  // directory flush.
  {
    dos::ReplaceBatch batch;
    writeNew(batch);
    faults::arm(faults::Kind::None, 0);
    batch.commit();
    EXPECT_EQ(faults::changes(), 7);
    faults::disarm();
  }
  for (bool oldFiles : {true, false}) {
    for (faults::Kind kind : {faults::Kind::FailOne, faults::Kind::StopAll}) {
      for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE((kind == faults::Kind::StopAll ? "stopped at change " : "failed change ") + std::to_string(n) +
                     (oldFiles ? "" : ", new files only"));
        dos::ReplaceBatch batch;
        writeNew(batch, oldFiles);
        faults::arm(kind, n);
        const auto outcomes = batch.commit();
        const bool stopped = faults::stopped();
        faults::disarm();
        ASSERT_EQ(outcomes.size(), 3u);
        const char* names[] = {"A", "B", "C"};
        for (size_t i = 0; i < 3; ++i) {
          const std::string name = names[i], now = contents("D:\\" + name + ".R91");
          const std::string old = name == "C" || !oldFiles ? "<none>" : "old " + name;
          EXPECT_TRUE(now == old || now == "new " + name) << name << ": " << now;
          if (outcomes[i] == dos::ReplaceBatch::Outcome::Done) {
            EXPECT_EQ(now, "new " + name);
          }
          if (outcomes[i] == dos::ReplaceBatch::Outcome::NotFlushed) {
            EXPECT_EQ(now, old) << "a file not on the disk never takes the name";
          }
          // Only a stop, as a crash, may leave a temporary behind.
          if (!stopped) {
            EXPECT_FALSE(dos::exists("D:\\" + name + ".$$$"));
          }
        }
        if (kind == faults::Kind::FailOne) {
          int failed = 0;
          for (auto o : outcomes) failed += o != dos::ReplaceBatch::Outcome::Done;
          EXPECT_GE(failed, 1) << "the failure is told";
        }
        for (const char* name : names) std::filesystem::remove(tree.path(std::string(name) + ".$$$"));
      }
    }
  }
}

}  // namespace
