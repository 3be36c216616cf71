// A save stopped or failing at any change it makes to the disk: a fresh
// start finds the return complete, old or new, or is offered its recovery.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "forms/model.h"
#include "forms/work_file.h"
#include "platform/file_faults.h"
#include "returns/return_loader.h"
#include "returns/return_recovery.h"
#include "returns/return_writer.h"
#include "returns/save_return.h"
#include "returns_fixture.h"

namespace {

using returns_test::Bytes;
using returns_test::ReturnsTest;
namespace faults = platform::dos::faults;

constexpr int kScheduleC = 5;

class SaveFaults : public ReturnsTest {
 protected:
  Bytes oldReturn, newReturn;
  const Bytes olderBackup = "the backup of an earlier save";

  void SetUp() override {
    setenv("KEV91_CLOCK", "1992-04-10T09:30:00", 1);
    ReturnsTest::SetUp();
    std::filesystem::create_directory(hostPath("REF"));
    // The old return: three businesses on Schedule C.
    for (const char* business : {"FIRST", "SECOND", "THIRD"}) fillCopy(addCopy(kScheduleC, 0, 88, business));
    ASSERT_EQ(returns::writeReturnFile(onR("SMITH.R91"), "OLD"), 1);
    oldReturn = readFile("SMITH.R91");
    // The new one: the first and third business changed.
    fillCopy(addCopy(kScheduleC, 0, 88, "FOURTH"));
    fillCopy(1);
    ASSERT_EQ(returns::writeReturnFile(onR("REF\\NEW.R91"), "NEW"), 1);
    std::filesystem::remove(hostPath("SMITH.R91"));
  }
  void TearDown() override {
    faults::disarm();
    ReturnsTest::TearDown();
    unsetenv("KEV91_CLOCK");
  }

  // The new return as the editor has it after loading, with its own work file.
  void loadNewReturn() {
    ASSERT_EQ(forms::resetWorkFile('2'), 1);
    returns::LoadedReturn loaded;
    ASSERT_EQ(returns::loadReturnFile(onR("REF\\NEW.R91"), loaded), 1);
  }

  // The data directory as the save finds it: the old file and an older
  // backup, or nothing at all for a return saved the first time.
  void prepareDirectory(bool existing) {
    for (const char* name : {"SMITH.R91", "SMITH.BAK", "SMITH.$$$"}) std::filesystem::remove(hostPath(name));
    if (!existing) return;
    writeFile("SMITH.R91", oldReturn);
    writeFile("SMITH.BAK", olderBackup);
  }

  int save(platform::KeyCode choice) {
    keys.clear();
    if (choice) keys.push_back(choice);
    return returns::saveReturn("R:\\", "SMITH", "NEW");
  }
};

TEST_F(SaveFaults, EveryChangeOfASaveMayFailOrBeTheLast) {
  struct Case {
    const char* what;
    bool existing;
    platform::KeyCode choice;   // 0: no question for a new file
  };
  const Case cases[] = {{"keep a backup", true, '1'}, {"replace", true, '2'}, {"first save", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A clean save: the new contents and the number of changes it makes.
    prepareDirectory(c.existing);
    loadNewReturn();
    faults::arm(faults::Kind::None, 0);
    ASSERT_EQ(save(c.choice), 1);
    const int changes = faults::changes();
    faults::disarm();
    newReturn = readFile("SMITH.R91");
    ASSERT_NE(newReturn, oldReturn);
    // The file is written from one buffer: its create, write, flush and
    // rename, the backup and the work file's pushes.
    ASSERT_GT(changes, 5);

    for (faults::Kind kind : {faults::Kind::FailOne, faults::Kind::StopAll}) {
      for (int n = 1; n <= changes; ++n) {
        SCOPED_TRACE((kind == faults::Kind::StopAll ? "stopped at change " : "failed change ") + std::to_string(n));
        prepareDirectory(c.existing);
        loadNewReturn();
        forms::model().returnSaved = false;
        faults::arm(kind, n);
        const int result = save(c.choice);
        faults::disarm();

        // What a fresh start finds.
        const std::vector<returns::UnfinishedSave> unfinished = returns::findUnfinishedSaves("R:\\");
        if (fileExists("SMITH.R91")) {
          const Bytes now = readFile("SMITH.R91");
          EXPECT_TRUE(now == newReturn || (c.existing && now == oldReturn)) << "a whole return, old or new";
          EXPECT_TRUE(unfinished.empty());
          if (result == 1) {
            EXPECT_EQ(now, newReturn);
          }
        } else {
          ASSERT_FALSE(c.existing) << "an existing return never loses its file";
          EXPECT_EQ(result, 0);
          // Written whole but not yet renamed: offered for recovery.
          if (fileExists("SMITH.$$$") && readFile("SMITH.$$$") == newReturn) {
            ASSERT_EQ(unfinished.size(), 1u);
            EXPECT_EQ(unfinished[0].source, ".$$$");
          } else {
            EXPECT_TRUE(unfinished.empty());
          }
        }
        if (c.existing && result == 1) {
          EXPECT_EQ(readFile("SMITH.BAK"), c.choice == '1' ? oldReturn : olderBackup);
        } else if (c.existing && fileExists("SMITH.BAK")) {
          const Bytes backup = readFile("SMITH.BAK");
          EXPECT_TRUE(backup == olderBackup || backup == oldReturn) << "a backup is always a whole file";
        }
        EXPECT_EQ(forms::model().returnSaved, result == 1);
        if (kind == faults::Kind::FailOne && result == 0) {
          EXPECT_NE(shownMessage(), -1) << "a failure says so";
        }
      }
    }
  }
}

}  // namespace
