// The painter and selectors on the screen library the build compiles.
#include <filesystem>

#include "forms/form_storage.h"
#include "platform/dos_files.h"
#include "ui/attributes.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/menu_selector.h"
#include "ui/screen_library.h"
#include "ui/yes_no.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using namespace platform::key;

// Works on the built SCREEN1.S91 instead of pages laid out by hand, so the expected places and
// texts depend on that library. Without the file the tests are skipped, not failed.
class LibraryPagesTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (!std::filesystem::exists(std::string(KEV91_DIST_DIR) + "/SCREEN1.S91"))
      GTEST_SKIP() << "the screen libraries are not built";
    const auto dist = platform::dos::dosPathOf(KEV91_DIST_DIR);
    ASSERT_TRUE(dist);
    // The library is selected by its bare file name, so drive and directory have to be current
    // first. The drive letter is the first character of the DOS path.
    ASSERT_TRUE(platform::dos::setCurrentDrive((*dist)[0]));
    ASSERT_TRUE(platform::dos::setCurrentDirectory(*dist));
    ASSERT_EQ(ui::selectScreenLibrary("SCREEN1.S91"), 1);
    forms::selectFormStorage(forms::kScreenForm);
  }
};

TEST_F(LibraryPagesTest, MainMenuPaintsItsBoxAndChoosesByKey) {
  ui::paintTexts(forms::kScreenForm, 2);
  EXPECT_EQ(charAt(5, 22), 201);
  EXPECT_EQ(charAt(21, 58), 188);
  EXPECT_EQ(textAt(6, 34, 9), "MAIN MENU");
  EXPECT_EQ(attrAt(8, 28), ui::attributes().attrBoxHighlight);  // hot key '1'

  ui::resetKeyContext();
  ui::addExitKeys({Enter, Esc});
  ui::keyContext().labels[1] = ui::kLabelHelp;
  ui::keyContext().labels[10] = ui::kLabelReturn;
  keys({Down, Enter});
  EXPECT_EQ(ui::selectMenuItem(2), '2');
  keys({'q'});
  EXPECT_EQ(ui::selectMenuItem(2), 'Q');
  // The bar starts on Q, the item chosen by the call before, so two steps up reach '5'. The order
  // of these three calls matters.
  keys({Up, Up, Enter});
  EXPECT_EQ(ui::selectMenuItem(2), '5');
}

TEST_F(LibraryPagesTest, QuestionBoxOfTheLibrary) {
  // Tab moves the bar from Yes to No, and Enter then answers 0.
  keys({Tab, Enter});
  EXPECT_EQ(ui::askYesNo("OK to quit without saving tax return?"), 0);
  EXPECT_EQ(textAt(11, 22, 37), "OK to quit without saving tax return?");
  EXPECT_EQ(charAt(10, 8), 201);
}

}  // namespace
}  // namespace uitest
