// The return model on its own, as a run over saved returns uses it: no
// screen connected and no video backend installed. A return is built from
// its source documents, recalculated, saved and loaded again, and nothing
// is drawn on the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "calc/arithmetic.h"
#include "calc/recalculation.h"
#include "fields/f1040.h"
#include "fields/schB.h"
#include "fields/schC.h"
#include "forms/add_copies.h"
#include "forms/copies.h"
#include "forms/form_storage.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "forms/work_file.h"
#include "platform/dos_files.h"
#include "platform/video.h"
#include "returns/return_loader.h"
#include "returns/save_return.h"
#include "summary_area.h"
#include "support/shipped_library.h"

namespace {

namespace f1040 = forms::f1040;
namespace schB = forms::schB;
namespace schC = forms::schC;

// The screen memory and cursor as a run leaves them.
struct ScreenState {
  // A copy of the cells, not the pointer platform::screenMemory gives, so later drawing cannot
  // change the snapshot.
  std::vector<platform::Cell> cells;
  int row = 0, column = 0;
  static ScreenState now() {
    ScreenState s;
    const platform::Cell* c = platform::screenMemory();
    s.cells.assign(c, c + platform::kScreenRows * platform::kScreenColumns);
    platform::cursorPosition(s.row, s.column);
    return s;
  }
  // Walks this object's cells and indexes the other's by the same positions, so both sides must
  // come from now(), which fills kScreenRows * kScreenColumns cells.
  bool operator==(const ScreenState& o) const {
    if (row != o.row || column != o.column) return false;
    for (size_t i = 0; i < cells.size(); ++i)
      if (cells[i].character != o.cells[i].character || cells[i].attribute != o.cells[i].attribute) return false;
    return true;
  }
};

// Wraps a test between two snapshots of the screen: SetUp takes the first before anything else
// runs, and TearDown takes the second after everything is undone. Drawing by the library's own
// loading and unloading would therefore fail the test too.
class HeadlessRun : public test_support::ShippedLibrary {
 protected:
  void SetUp() override {
    before_ = ScreenState::now();
    ShippedLibrary::SetUp();
    // The random suffix keeps runs that share the temporary directory apart.
    root_ = std::filesystem::temp_directory_path() / ("kev91-headless-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root_ / "work");
    std::filesystem::create_directories(root_ / "data");
    // Both drives have to be mapped before resetWorkFile below, since workPath_ names a file on
    // W:. D: takes the saved returns.
    setenv("KEV91_DRIVE_W", (root_ / "work").c_str(), 1);
    setenv("KEV91_DRIVE_D", (root_ / "data").c_str(), 1);
    // The settings hold pointers to members of this fixture, so TearDown must reset them before
    // the fixture is destroyed.
    forms::workFileSettings() = {&workPath_, &workHandle_, &workMode_};
    ASSERT_EQ(forms::resetWorkFile('1'), 1);
    savedRounding_ = calc::roundingOption();
    // The rounding option is global to the process. It is pinned here so that the expected amounts
    // do not depend on an earlier test, and TearDown puts the old value back.
    calc::roundingOption() = 'N';
    startReturn();
  }
  void TearDown() override {
    calc::roundingOption() = savedRounding_;
    // A negative handle means no work file is open. An open one is closed before its drive mapping
    // and directory are removed.
    if (workHandle_ >= 0) platform::dos::close(workHandle_);
    forms::workFileSettings() = {};
    unsetenv("KEV91_DRIVE_W");
    unsetenv("KEV91_DRIVE_D");
    std::filesystem::remove_all(root_);
    ShippedLibrary::TearDown();
    EXPECT_TRUE(ScreenState::now() == before_) << "the model drew on the screen";
  }

  // A new Form 1040 return: copy 0 alone, its values empty.
  static void startReturn() {
    forms::Model& m = forms::model();
    summary::clearSummaryArea(m.summaryArea);
    m.copies[0] = common::FormCopy{};
    m.copies[0].form = forms::kForm1040;
    m.copies[0].sequence = 1;
    // A failed ASSERT leaves only this function. The caller goes on, with the failure recorded.
    ASSERT_EQ(forms::makeFormCurrent(forms::kForm1040), 1);
    forms::clearFormValues(forms::kForm1040);
  }

  // Makes a copy's values the ones in place, as the editor does before the
  // user types into it.
  static void open(int copy) {
    // The copy's index alone is enough: its form number is looked up in the model, and the form is
    // made current before one of its copies is activated.
    const int form = forms::model().copies[copy].form;
    ASSERT_EQ(forms::makeFormCurrent(form), 1);
    ASSERT_EQ(forms::activateCopy(form, copy), 1);
  }

  std::filesystem::path dataFile(const char* name) const { return root_ / "data" / name; }

 private:
  ScreenState before_;
  std::filesystem::path root_;
  std::string workPath_ = "W:\\TEMP!.S91";
  int workHandle_ = -1;
  int workMode_ = forms::kWorkFileKeptOpen;
  char savedRounding_ = 'N';
};

TEST_F(HeadlessRun, RecalculatesSavesAndLoadsAReturnWithoutDrawing) {
  // Copy 0 is the Form 1040 made by startReturn, so each copy added here must have an index above
  // 0.
  const int interest = forms::addRequiredCopy(schB::kFormNumber);
  const int shop = forms::addRequiredCopy(schC::kFormNumber);
  const int studio = forms::addRequiredCopy(schC::kFormNumber);
  ASSERT_GT(interest, 0);
  ASSERT_GT(shop, 0);
  ASSERT_GT(studio, shop);

  open(interest);
  schB::Values b;
  b.setText(schB::payer1, "FIRST SAVINGS");
  b.setAmount(schB::interest1, 50000);
  b.setAmount(schB::interest2, 2500);
  open(shop);
  // Values refers to whatever copy is in place rather than holding amounts itself: the same object
  // writes the first Schedule C here and the second one after open(studio).
  schC::Values c;
  c.setMark(schC::owner, '1');
  c.setAmount(schC::line1, 1200000);
  open(studio);
  c.setMark(schC::owner, '1');
  c.setAmount(schC::line1, 300000);

  calc::RecalculateReturn();

  // Stays valid across the save, the clearing and the load below, and shows the main form's
  // current amounts each time it is read.
  const f1040::Values main;
  EXPECT_EQ(main.amount(f1040::line8a), 52500);
  EXPECT_EQ(main.amount(f1040::line12), 1500000);
  const int32_t totalIncome = main.amount(f1040::line23);
  EXPECT_EQ(totalIncome, 52500 + 1500000);
  const int32_t tax = main.amount(f1040::line53);
  // Only the sign is checked here. The amount itself is kept to compare with the loaded and the
  // recalculated return.
  EXPECT_GT(tax, 0);
  // The business profit brought its self-employment tax schedule along.
  const int copies = forms::model().lastCopyIndex;
  EXPECT_GT(copies, studio);

  ASSERT_EQ(returns::saveReturn("D:\\", "HEADLESS", "NO SCREEN"), 1);
  EXPECT_TRUE(std::filesystem::exists(dataFile("HEADLESS.R91")));
  EXPECT_TRUE(forms::model().returnSaved);

  // Another return in memory, then the saved one back.
  returns::clearReturn();
  startReturn();
  // Proves that memory no longer holds the old amounts, so the matches after the load can only
  // come from the file.
  ASSERT_EQ(main.amount(f1040::line23), 0);
  returns::LoadedReturn loaded;
  ASSERT_EQ(returns::loadReturnFile("D:\\HEADLESS.R91", loaded), 1);
  // Only the first 9 characters, the length of "NO SCREEN", are compared, so anything after them
  // is ignored.
  EXPECT_EQ(loaded.description.substr(0, 9), "NO SCREEN");
  EXPECT_FALSE(loaded.needsRecalculation);

  EXPECT_EQ(forms::model().lastCopyIndex, copies);
  EXPECT_EQ(main.amount(f1040::line8a), 52500);
  EXPECT_EQ(main.amount(f1040::line23), totalIncome);
  EXPECT_EQ(main.amount(f1040::line53), tax);
  open(shop);
  EXPECT_EQ(c.amount(schC::line1), 1200000);
  EXPECT_EQ(c.amount(schC::line31), 1200000);
  open(studio);
  EXPECT_EQ(c.amount(schC::line1), 300000);
  open(interest);
  EXPECT_EQ(b.text(schB::payer1).substr(0, 13), "FIRST SAVINGS");

  // Recalculating the loaded return changes nothing.
  calc::RecalculateReturn();
  EXPECT_EQ(main.amount(f1040::line23), totalIncome);
  EXPECT_EQ(main.amount(f1040::line53), tax);
}

}  // namespace
