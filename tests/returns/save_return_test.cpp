// Saving under a name: the new file goes through <name>.$$$, an old file is
// kept as <name>.BAK only when asked, and a failed save leaves the old file.
#include <gtest/gtest.h>

#include <functional>

#include "platform/dos_files.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "returns/return_loader.h"
#include "returns/return_path.h"
#include "returns/return_writer.h"
#include "returns/save_return.h"
#include "returns_fixture.h"
#include "support/file_size_limit.h"

namespace {

using returns_test::ReturnsTest;

// Runs saveReturn with scripted keys and checks its result, the message number and the bytes of
// the return, its backup and its temporary file. The keys queue plays the user: a case fills it
// before the call, and where it must be empty afterwards, the save has asked for every key. The
// tests go from building paths through accepted, declined and failing saves to what the editor
// holds after a save. In them 1 goes with a file written and 0 with an old file left as it was.
constexpr int kScheduleC = 5;
constexpr int kMissingForm = 12;
const std::string kOld = "old contents of the return file";

using test_support::FileSizeLimit;

using SaveReturn = ReturnsTest;

TEST(ReturnPath, DirectoryNameAndExtension) {
  EXPECT_EQ(returns::returnFilePath("A:\\", "CLIENT1", ".R91"), "A:\\CLIENT1.R91");
  EXPECT_EQ(returns::returnFilePath("C:\\DATA", "CLIENT1", ".R91"), "C:\\DATA\\CLIENT1.R91");
  // Blanks are dropped inside a part as well as at its end, and a backslash is added only where
  // the directory does not already end in one.
  EXPECT_EQ(returns::returnFilePath("C:\\MY DATA ", "CL 1    ", ".$$$"), "C:\\MYDATA\\CL1.$$$");
}

TEST_F(SaveReturn, ANewFileIsSavedWithoutQuestions) {
  forms::model().returnSaved = false;
  EXPECT_EQ(returns::saveReturn("R:\\", "SMITH", "NEW"), 1);
  EXPECT_TRUE(forms::model().returnSaved);
  EXPECT_TRUE(fileExists("SMITH.R91"));
  EXPECT_FALSE(fileExists("SMITH.$$$"));
  EXPECT_FALSE(fileExists("SMITH.BAK"));
  returns::LoadedReturn loaded;
  EXPECT_EQ(returns::loadReturnFile(onR("SMITH.R91"), loaded), 1);
  EXPECT_EQ(loaded.description.substr(0, 4), "NEW ");
}

TEST_F(SaveReturn, AnExistingFileIsBackedUpReplacedOrKeptAsChosen) {
  const struct {
    platform::KeyCode key;
    int result;
    bool replaced;
    bool backup;
  } cases[] = {
      {'1', 1, true, true},
      {'2', 1, true, false},
      {'3', 0, false, false},
      {platform::key::Esc, 0, false, false},
      {'x', 1, true, false},   // beeps and asks again; the '2' that follows replaces
  };
  for (const auto& c : cases) {
    // Both files are written afresh for each case, since the case before may have changed either.
    writeFile("SMITH.R91", kOld);
    writeFile("SMITH.BAK", "older backup");
    keys = {c.key};
    if (c.key == 'x') keys.push_back('2');
    EXPECT_EQ(returns::saveReturn("R:\\", "SMITH", "NEW"), c.result) << c.key;
    EXPECT_EQ(readFile("SMITH.R91") != kOld, c.replaced) << c.key;
    EXPECT_EQ(readFile("SMITH.BAK"), c.backup ? kOld : "older backup") << c.key;
    EXPECT_FALSE(fileExists("SMITH.$$$"));
    EXPECT_TRUE(keys.empty()) << c.key;
  }
}

TEST_F(SaveReturn, AShortWriteKeepsTheOldFile) {
  for (platform::KeyCode key : {'1', '2'}) {
    writeFile("SMITH.R91", kOld);
    writeFile("SMITH.BAK", "older backup");
    keys = {key};
    {
      // Even an empty return takes 5065 bytes, so 2000 cuts the write short. The inner block lifts
      // the limit again before the next round writes its files.
      const FileSizeLimit limit(2000);
      EXPECT_EQ(returns::saveReturn("R:\\", "SMITH", "NEW"), 0);
    }
    EXPECT_EQ(shownMessage(), 5);
    EXPECT_FALSE(fileExists("SMITH.$$$"));
    // The old file keeps its name throughout, and a backup is only made
    // once the new file is whole.
    EXPECT_EQ(readFile("SMITH.R91"), kOld) << key;
    EXPECT_EQ(readFile("SMITH.BAK"), "older backup") << key;
  }
}

TEST_F(SaveReturn, ACopyThatCannotBeWalkedStopsTheSave) {
  const int first = addCopy(kScheduleC, 0, 88, "FIRST");
  fillCopy(first);
  // Copies of one form share its variables, so the first copy now waits in the work file. The
  // second case below depends on that.
  fillCopy(addCopy(kScheduleC, 0, 88, "SECOND"));
  struct Case {
    const char* what;
    std::function<void()> damage;
    int message;
  };
  const Case cases[] = {
      // A form that this library does not hold, never loaded before.
      {"layout missing",
       [&] {
         forms::Model& m = forms::model();
         forms::catalogEntry(kMissingForm).libraryOffset = 0;
         forms::catalogEntry(kMissingForm).copiesInUse = 1;
         // The index is raised before the entry is filled, so the new entry is the last copy, and
         // nextCopy then holds the entry's own index.
         common::FormCopy& c = m.copies[++m.lastCopyIndex];
         c = common::FormCopy{};
         c.form = kMissingForm;
         c.sequence = 1;
         c.parentForm = forms::kForm1040;
         c.parentSequence = 1;
         c.nextCopy = uint8_t(m.lastCopyIndex);
       },
       11},
      {"work file gone",
       [&] {
         platform::dos::close(workHandle);
         // A closed handle's number can be given out again for another file, so it must not stay
         // here.
         workHandle = -1;
       },
       28},
  };
  // Damage is not undone between cases, so the second runs with both kinds. It expects 28 and not
  // 11: the lost work file is met before the form without a layout.
  for (const Case& c : cases) {
    c.damage();
    forms::model().returnSaved = false;
    EXPECT_EQ(returns::writeReturnFile(onR("OTHER.R91"), ""), 0) << c.what;
    EXPECT_EQ(shownMessage(), c.message) << c.what;
    writeFile("SMITH.R91", kOld);
    keys = {'1'};
    EXPECT_EQ(returns::saveReturn("R:\\", "SMITH", ""), 0) << c.what;
    EXPECT_EQ(readFile("SMITH.R91"), kOld) << c.what;
    EXPECT_FALSE(fileExists("SMITH.$$$")) << c.what;
    EXPECT_FALSE(forms::model().returnSaved) << c.what;
  }
}

TEST_F(SaveReturn, FilesThatCannotBeMadeAreRefused) {
  EXPECT_EQ(returns::saveReturn("R:\\MISSING", "SMITH", ""), 0);
  EXPECT_EQ(shownMessage(), 6);
  EXPECT_EQ(returns::saveReturn("Q:\\", "SMITH", ""), 0);
  EXPECT_EQ(shownMessage(), 10);
}

TEST_F(SaveReturn, TheOpenCopyIsOpenAgainAfterSaving) {
  const int first = addCopy(kScheduleC, 0, 88, "FIRST");
  fillCopy(first);
  const int second = addCopy(kScheduleC, 0, 88, "SECOND");
  fillCopy(second);
  const returns_test::CopyImage shown = imageOf(first);
  openCopy(forms::kForm1040);
  // The open copy is deliberately not the last of its form: a save that just left the last copy it
  // walked in the variables would fail here.
  openCopy(first);

  EXPECT_EQ(returns::saveReturn("R:\\", "SMITH", ""), 1);
  EXPECT_EQ(forms::model().currentLayout, kScheduleC);
  EXPECT_EQ(forms::catalogEntry(kScheduleC).activeCopy, first);
  // Selects the storage only. Opening the copy here would load its values again and hide a save
  // that left the wrong ones behind.
  forms::selectFormStorage(kScheduleC);
  // What the editor shows without activating again.
  returns_test::CopyImage now;
  // The field numbered lastField counts too. The storage is read at the size each value had before
  // the save, and a field that was empty then is entered as empty without a look at its storage.
  for (int k = 0; k <= forms::catalogEntry(kScheduleC).lastField; ++k) {
    const forms::FieldDescriptor& f = forms::model().formTables.fields[k];
    now.values.push_back(shown.values[size_t(k)].empty() ? std::string()
                                                         : std::string(reinterpret_cast<const char*>(f.storage),
                                                                       shown.values[size_t(k)].size()));
  }
  now.links.assign(reinterpret_cast<const char*>(forms::catalogEntry(kScheduleC).lineLinks), shown.links.size());
  EXPECT_EQ(now, shown);
}

}  // namespace
