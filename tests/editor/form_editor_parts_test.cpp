// The stand-alone parts of the form editor: what its keys do, its key
// context, the page counter and title place, and the override switch.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "editor/editor_keys.h"
#include "editor/editor_menu.h"
#include "editor/override_switch.h"
#include "editor/page_counter.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "key_feed.h"
#include "platform/video.h"
#include "ui/attributes.h"
#include "ui/key_class.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/screen.h"

namespace {

using namespace platform::key;
using editor::EditorAction;

// The command keys stand here with a minus sign because line entry returns an exit key negated:
// Esc comes back as -Esc, while Tab or Up comes back unchanged. The last two rows hold the
// fallback: a result with no action of its own, such as -F11 or a stray 'x', gives Bell.
TEST(EditorKeys, LineEntryResultsMapToTheirActions) {
  const struct {
    platform::KeyCode key;
    EditorAction action;
  } cases[] = {
      {Tab, EditorAction::NextLine},        {Enter, EditorAction::NextLine},      {ShiftTab, EditorAction::PreviousLine},
      {Up, EditorAction::PreviousLine},     {Down, EditorAction::LineBelow},      {Home, EditorAction::FirstLine},
      {End, EditorAction::LastLine},        {PgUp, EditorAction::PreviousPage},   {PgDn, EditorAction::NextPage},
      {-F1, EditorAction::Help},            {-F2, EditorAction::Save},            {-F3, EditorAction::Letters},
      {-F4, EditorAction::Recalculate},     {-F5, EditorAction::Menu},            {-F6, EditorAction::Support},
      {-F7, EditorAction::Print},           {-F8, EditorAction::FormsList},       {-F9, EditorAction::Override},
      {-F10, EditorAction::Leave},          {-Esc, EditorAction::Leave},          {-Plus, EditorAction::Calculator},
      {-AltR, EditorAction::CopyList},      {-AltT, EditorAction::Summary},       {-AltS, EditorAction::Setup},
      {-AltD, EditorAction::DeleteForms},   {-AltF, EditorAction::FileUtilities}, {-Alt1, EditorAction::GoToPage},
      {-AltEquals, EditorAction::GoToPage}, {-F11, EditorAction::Bell},           {'x', EditorAction::Bell},
  };
  for (const auto& c : cases) EXPECT_EQ(editor::editorAction(c.key), c.action) << "key " << c.key;
}

// The result is a page number from 1 to 12, and 0 means that the key names no page. The plain
// character '1' gives 0 as well, so a digit typed without Alt is not taken for a page key.
TEST(EditorKeys, AltDigitsMinusAndEqualsNamePagesOneToTwelve) {
  EXPECT_EQ(editor::pageOfAltKey(Alt1), 1);
  // The codes from Alt1 on are taken as consecutive, so Alt1 + 8 stands for page 1 + 8 = 9. Page
  // 10 has its own check below, on the key Alt0.
  EXPECT_EQ(editor::pageOfAltKey(Alt1 + 8), 9);
  EXPECT_EQ(editor::pageOfAltKey(Alt0), 10);
  EXPECT_EQ(editor::pageOfAltKey(AltMinus), 11);
  EXPECT_EQ(editor::pageOfAltKey(AltEquals), 12);
  EXPECT_EQ(editor::pageOfAltKey(F1), 0);
  EXPECT_EQ(editor::pageOfAltKey('1'), 0);
}

TEST(EditorKeys, TheContextEndsEntryOnEveryCommandKeyAndPages) {
  // This fills the key context shared by the ui code, and classifyKey answers from it, so it has
  // to run before the checks below.
  editor::setEditorContext();
  for (platform::KeyCode key : {F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, Esc, AltT, Alt1, Alt0, AltMinus, AltEquals, AltD,
                                Plus, AltF, AltS, AltR})
    EXPECT_EQ(ui::classifyKey(key, -1), ui::kKeyExit) << "key " << key;
  EXPECT_EQ(ui::classifyKey(PgDn, -1), ui::kKeyNavigation);
  EXPECT_EQ(ui::classifyKey(PgUp, -1), ui::kKeyNavigation);
  // The labels are indexed by function key number, so entry 9 belongs to F9 and entry 10 to F10.
  EXPECT_EQ(ui::keyContext().labels[9], ui::kLabelOverride);
  EXPECT_EQ(ui::keyContext().labels[10], ui::kLabelReturn);
}

// A menu choice is turned into the positive key code of the command it stands for, so the menu and
// the keys lead to the same commands. Letters work in either case ('C' and 'c' both give F3), and
// a character that names no item gives 0.
TEST(EditorMenu, ItemsStandForTheEditorKeys) {
  const struct {
    platform::KeyCode item, command;
  } cases[] = {{'1', F8}, {'2', AltD}, {'3', F2},   {'4', F7}, {'5', Plus}, {'6', AltT},
               {'7', AltS}, {'8', AltF}, {'9', AltR}, {'C', F3}, {'c', F3},   {'X', 0}};
  for (const auto& c : cases) EXPECT_EQ(editor::commandOfMenuItem(c.item), c.command) << char(c.item);
}

TEST(PageCounter, PagesRightAlignedInTwoPlaces) {
  EXPECT_EQ(editor::pageCounterText(1, 9), "PG  1 of  9");
  EXPECT_EQ(editor::pageCounterText(3, 12), "PG  3 of 12");
  EXPECT_EQ(editor::pageCounterText(12, 12), "PG 12 of 12");
}

// The column is half of what the title leaves free, rounded down: nine characters give 71 / 2 = 35
// and ten give 70 / 2 = 35. A title of 80 characters would come out at 0, but screen columns start
// at 1, so the result is held at 1.
TEST(PageCounter, TitlesAreCentredOnRowOne) {
  EXPECT_EQ(editor::titleColumn("Form 1040"), (80 - 9) / 2);
  EXPECT_EQ(editor::titleColumn("Schedule B"), (80 - 10) / 2);
  EXPECT_EQ(editor::titleColumn(std::string(80, 'x').c_str()), 1);
}

// A hand-made layout of two fields with the mark column three places left.
class OverrideSwitch : public ::testing::Test {
 protected:
  static constexpr int kRow = 8;
  static constexpr int kColumn = 40;
  // The video backend and the attributes are set up before the screen is cleared. The storage
  // selection is then pointed at this fixture's own tables and links, so toggleOverride works on
  // them and not on a shipped form.
  void SetUp() override {
    forms::resetModel();
    platform::setVideoBackend(std::make_unique<entry_test::SilentVideo>());
    ui::setAttributesFromColours(ui::defaultColours('C'));
    ui::setCurrentAttribute(ui::attributes().attrText);
    ui::clearArea(1, 1, 25, 80);
    selection.tables = &tables;
    selection.lineLinks = links;
    std::memset(links, 0, sizeof links);
    for (int f = 0; f < 2; ++f) {
      tables.fields[f].row = uint8_t(kRow + f);
      tables.fields[f].column = kColumn;
      tables.fields[f].width = 12;
    }
    // The old selection is kept because the new one points into members of this fixture. TearDown
    // has to put it back before they are destroyed, or the global selection would point at dead
    // memory.
    saved = forms::selection();
    forms::selection() = selection;
  }
  void TearDown() override { forms::selection() = saved; }

  uint8_t shownMark(int field) const { return ui::readScreenChar(kRow + field, kColumn - 3); }

  forms::LayoutTables tables;
  uint8_t links[forms::kMaxFields] = {};
  forms::StorageSelection selection;
  forms::StorageSelection saved;
};

// The top bit of a line's link is the override flag and the lower bits name the supporting copy.
// So 5 becomes 0x05 | 0x80 = 0x85 and then 0x05 again, without losing the copy.
TEST_F(OverrideSwitch, FlipsACalculatedLineToOverriddenAndBack) {
  // The switch goes by the mark shown on the screen, so the test has to draw a 'C' before the
  // first call.
  ui::putChar(kRow, kColumn - 3, 'C');
  links[0] = 5;  // a supporting copy stays named
  editor::toggleOverride(0);
  EXPECT_EQ(links[0], 0x85);
  EXPECT_EQ(shownMark(0), 'O');
  editor::toggleOverride(0);
  EXPECT_EQ(links[0], 0x05);
  EXPECT_EQ(shownMark(0), 'C');
  EXPECT_EQ(links[1], 0) << "only the current line changes";
}

// With any other character in the mark column neither the link nor the screen changes. The
// lower-case 'c' shows that the comparison is case-sensitive.
TEST_F(OverrideSwitch, ALineWithoutACOrOMarkIsLeftAlone) {
  for (uint8_t shown : {uint8_t(' '), uint8_t('*'), uint8_t('c')}) {
    ui::putChar(kRow + 1, kColumn - 3, shown);
    editor::toggleOverride(1);
    EXPECT_EQ(links[1], 0) << shown;
    EXPECT_EQ(shownMark(1), shown);
  }
}

}  // namespace
