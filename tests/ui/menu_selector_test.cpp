#include "ui/menu_selector.h"

#include "ui/attributes.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using namespace platform::key;

constexpr int kMenu = 2;

class MenuSelectorTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    setPage(0, {{3, 2, "help"}});
    setPage(1, {{2, 1, "frame"}});
    title = setPage(kMenu, {{3, 30, "MAIN MENU", false, 1},
                            {5, 30, "1 Start a return", true, 2},
                            {6, 30, "2 Print", true, 2},
                            {7, 30, "C Letters", true, 2},
                            {8, 30, "Q Quit", true, 2}});
    itemQuit = title + 4;
  }
  // F1 Help, F10 Return, Enter and Esc: the main menu.
  void mainMenuContext() {
    ui::resetKeyContext();
    ui::addExitKeys({Enter, Esc});
    ui::keyContext().labels[1] = ui::kLabelHelp;
    ui::keyContext().labels[10] = ui::kLabelReturn;
  }
  // The editor menu: its command keys are exit keys too.
  void editorMenuContext() {
    mainMenuContext();
    ui::addExitKeys({F8, AltD, F2, F7, Plus, AltT, AltS, AltF, F3, AltR});
  }
  int title = 0;
  int itemQuit = 0;
};

struct MenuCase {
  bool editorMenu;
  std::vector<platform::KeyCode> keys;
  platform::KeyCode result;
};

TEST_F(MenuSelectorTest, KeysChooseItemsOrComeBack) {
  const MenuCase cases[] = {
      {false, {Enter}, '1'},
      {false, {Down, Enter}, '2'},
      {false, {Up, Enter}, 'Q'},                   // wraps back from the first item
      {false, {End, Down, Enter}, '1'},            // wraps on from the last
      {false, {Tab, Right, ShiftTab, Enter}, '2'},
      {false, {End, Left, Home, Enter}, '1'},
      {false, {'q'}, 'Q'},                         // lower case is taken as upper case
      {false, {'c'}, 'C'},
      {false, {'x', '7', '2'}, '2'},               // keys of no item are ignored
      {false, {F1}, F1},
      {false, {F10}, F10},
      {false, {Esc}, Esc},
      {false, {F2, F9, Esc}, Esc},                 // function keys not offered
      {false, {F8, F3, AltR, Esc}, Esc},           // accelerators that are not exit keys
      {true, {F8}, '1'},
      {true, {F3}, 'C'},
      {true, {F2, Esc}, Esc},                      // item '3' is not on this menu
      {true, {AltR, 'q'}, 'Q'},
  };
  for (const MenuCase& c : cases) {
    if (c.editorMenu)
      editorMenuContext();
    else
      mainMenuContext();
    ui::lastMenuItem() = 0;
    keyState.keys.assign(c.keys.begin(), c.keys.end());
    EXPECT_EQ(ui::selectMenuItem(kMenu), c.result) << "case ending in key " << c.keys.back();
    EXPECT_TRUE(keyState.keys.empty());
  }
}

TEST_F(MenuSelectorTest, RemembersTheItemChosenLast) {
  mainMenuContext();
  keys({Down, Down, Enter});
  EXPECT_EQ(ui::selectMenuItem(kMenu), 'C');
  EXPECT_EQ(ui::lastMenuItem(), title + 3);
  keys({Down, Enter});
  EXPECT_EQ(ui::selectMenuItem(kMenu), 'Q');

  keys({'2'});
  ui::selectMenuItem(kMenu);
  EXPECT_EQ(ui::lastMenuItem(), title + 2);

  ui::lastMenuItem() = title;  // not a selectable item: the menu starts at its first
  keys({Enter});
  EXPECT_EQ(ui::selectMenuItem(kMenu), '1');
}

TEST_F(MenuSelectorTest, BarMarksTheCurrentItemAndOthersShowTheirHotKey) {
  mainMenuContext();
  keys({'q'});
  ui::selectMenuItem(kMenu);
  const ui::ScreenAttributes& a = ui::attributes();
  EXPECT_EQ(textAt(8, 29, 8), " Q Quit ");
  for (int c = 29; c <= 36; ++c) EXPECT_EQ(attrAt(8, c), a.attrBar) << c;
  // The first item had the bar and was drawn back normally.
  EXPECT_EQ(textAt(5, 29, 18), " 1 Start a return ");
  EXPECT_EQ(attrAt(5, 29), a.attrBoxText);
  EXPECT_EQ(attrAt(5, 30), a.attrBoxHighlight);
  EXPECT_EQ(attrAt(5, 31), a.attrBoxText);
  EXPECT_EQ(attrAt(5, 46), a.attrBoxText);
}

TEST_F(MenuSelectorTest, EnterLeavesTheBarOnTheChosenItem) {
  mainMenuContext();
  keys({Down, Enter});
  ui::selectMenuItem(kMenu);
  EXPECT_EQ(attrAt(6, 30), ui::attributes().attrBar);
  EXPECT_EQ(attrAt(5, 30), ui::attributes().attrBoxHighlight);
}

TEST_F(MenuSelectorTest, KeysThatLeaveTheMenuStoreTheItemUnderTheBar) {
  mainMenuContext();
  ui::keyContext().labels[9] = ui::kLabelYes;
  struct Case {
    std::vector<platform::KeyCode> keys;
    platform::KeyCode result;
    int stored;  // offset from the title item
  };
  const Case cases[] = {
      {{Down, Esc}, Esc, 2},
      {{End, F10}, F10, 4},
      {{Down, Down, F1}, F1, 3},
      {{Up, F9}, F9, 4},  // an offered key outside the accelerator table
  };
  for (const Case& c : cases) {
    ui::lastMenuItem() = 0;
    keyState.keys.assign(c.keys.begin(), c.keys.end());
    EXPECT_EQ(ui::selectMenuItem(kMenu), c.result);
    EXPECT_EQ(ui::lastMenuItem(), title + c.stored) << "case ending in key " << c.keys.back();
  }
}

TEST_F(MenuSelectorTest, AcceleratorMovesTheBarToItsItem) {
  editorMenuContext();
  keys({Down, F3});
  EXPECT_EQ(ui::selectMenuItem(kMenu), 'C');
  EXPECT_EQ(ui::lastMenuItem(), title + 3);
  const ui::ScreenAttributes& a = ui::attributes();
  EXPECT_EQ(attrAt(7, 29), a.attrBar);
  EXPECT_EQ(attrAt(7, 38), a.attrBar);
  EXPECT_EQ(attrAt(6, 30), a.attrBoxHighlight);  // the item left is drawn back
  EXPECT_EQ(attrAt(6, 31), a.attrBoxText);
}

TEST_F(MenuSelectorTest, ItemTextsShowTheirRepeatCodesAndWords) {
  setPage(3, {{5, 20, std::string("1<\x04.") + char(131), true, 2}, {6, 20, "2 two", true, 2}});
  mainMenuContext();
  keys({Enter});
  EXPECT_EQ(ui::selectMenuItem(3), '1');
  EXPECT_EQ(textAt(5, 19, 10), " 1....tax ");
}

}  // namespace
}  // namespace uitest
