/*
 * Checks how a key press is sorted into a class, what the key bar, the help screen and the lock
 * indicators draw, and how reading a key affects a shown message. The key context (exit keys, a
 * label number per function key, the paging flag) is shared state that classifyKey and the drawing
 * calls work from, so tests fill it before calling them. Keys and lock states are fed in through
 * keyState, and results are read back from the screen cells with textAt and attrAt.
 */
#include <cstring>

#include "ui/attributes.h"
#include "ui/key_bar.h"
#include "ui/key_class.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/key_wait.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using namespace platform::key;

class KeysTest : public UiTest {};

struct ClassCase {
  platform::KeyCode key;
  int field;
  bool paging;
  const char* library;
  int expected;
};

// The letter-text editor is page 9 of PROSCRN.S91: fields 20 to 29 here.
TEST_F(KeysTest, ClassifyKeyTestsInItsOrder) {
  // '5', 'Q' and the space are made exit keys on purpose: the cases still expect digit, letter and
  // space for them, which pins those checks ahead of the exit key lookup. Plus and Enter do come
  // out as exit keys, so that lookup in turn precedes punctuation and navigation.
  ui::addExitKeys({Plus, Esc, Enter, '5', 'Q', ' '});
  // Labels are indexed by function key number. A label is enough to make F1 an exit key without
  // listing it, while F2, left without one, falls through to editing.
  ui::keyContext().labels[1] = ui::kLabelHelp;
  forms::FormCatalogEntry& screen = forms::model().catalog[forms::kScreenForm];
  screen.pageFirstField[9] = 20;
  // The start of page 10 also closes page 9, so Tab is an editing key at field 25 but a navigation
  // key at field 30.
  screen.pageFirstField[10] = 30;

  const ClassCase cases[] = {
      {'5', 0, false, "SCREEN1.S91", ui::kKeyDigit},       // digits before exit keys
      {'Q', 0, false, "SCREEN1.S91", ui::kKeyLetter},      // letters before exit keys
      {'z', 0, false, "SCREEN1.S91", ui::kKeyLetter},
      {' ', 0, false, "SCREEN1.S91", ui::kKeySpace},     // and the space
      {Plus, 0, false, "SCREEN1.S91", ui::kKeyExit},
      {Enter, 0, false, "SCREEN1.S91", ui::kKeyExit},      // exit before navigation
      {F1, 0, false, "SCREEN1.S91", ui::kKeyExit},         // labelled function key
      {F2, 0, false, "SCREEN1.S91", ui::kKeyEditing},      // not offered
      {'-', 0, false, "SCREEN1.S91", ui::kKeyPunctuation},
      {'~', 0, false, "SCREEN1.S91", ui::kKeyPunctuation},
      {Tab, 25, false, "PROSCRN.S91", ui::kKeyEditing},    // within a letter line
      {End, 20, false, "PROSCRN.S91", ui::kKeyEditing},
      {Tab, 30, false, "PROSCRN.S91", ui::kKeyNavigation}, // past the letter page
      {Down, 25, false, "PROSCRN.S91", ui::kKeyNavigation},
      {Tab, 25, false, "SCREEN1.S91", ui::kKeyNavigation},
      {ShiftTab, 0, false, "SCREEN1.S91", ui::kKeyNavigation},
      {Up, 0, false, "SCREEN1.S91", ui::kKeyNavigation},
      {PgDn, 0, false, "SCREEN1.S91", ui::kKeyEditing},
      {PgDn, 0, true, "SCREEN1.S91", ui::kKeyNavigation},
      {PgUp, 0, true, "SCREEN1.S91", ui::kKeyNavigation},
      {Left, 0, true, "SCREEN1.S91", ui::kKeyEditing},
      {Backspace, 0, false, "SCREEN1.S91", ui::kKeyEditing},
      {CtrlEnd, 0, false, "SCREEN1.S91", ui::kKeyEditing},
  };
  for (const ClassCase& c : cases) {
    // Paging and the library name reach classifyKey through shared state, not as arguments, so
    // both are set for each case. Tab at field 25 is editing under PROSCRN.S91 and navigation
    // under SCREEN1.S91: the field number alone does not decide.
    ui::keyContext().pagingAllowed = c.paging;
    std::strcpy(forms::model().currentScreenLibrary, c.library);
    EXPECT_EQ(ui::classifyKey(c.key, c.field), c.expected) << "key " << c.key << " field " << c.field;
  }
}

TEST_F(KeysTest, ResettingTheContextClearsExitKeysAndLabels) {
  ui::addExitKeys({Esc, Enter});
  ui::keyContext().labels[10] = ui::kLabelReturn;
  ui::resetKeyContext();
  EXPECT_EQ(ui::classifyKey(Esc, 0), ui::kKeyEditing);
  EXPECT_EQ(ui::classifyKey(F10, 0), ui::kKeyEditing);
  // Enter has a navigation meaning of its own, which shows again once it is no longer an exit key.
  // Esc and F10 have none and end up as editing keys.
  EXPECT_EQ(ui::classifyKey(Enter, 0), ui::kKeyNavigation);
}

TEST_F(KeysTest, KeyBarShowsNumbersAndLabelsOfTheContext) {
  ui::keyContext().labels[1] = ui::kLabelHelp;
  ui::keyContext().labels[9] = ui::kLabelOverride;
  ui::keyContext().labels[10] = ui::kLabelReturn;
  ui::drawKeyBar();
  const std::string unlabelled = "      ";
  std::string expected = "F1 Help ";
  // Each key takes eight columns, two for its number and six for its label, so ten keys fill all
  // 80. Key k starts at column 8 * (k - 1) + 1: F2 at 9, F9 at 65 and F10, drawn as F0, at 73.
  for (char k = '2'; k <= '8'; ++k) expected += std::string("F") + k + unlabelled;
  expected += "F9OvrideF0Return";
  EXPECT_EQ(textAt(25, 1, 80), expected);
  const ui::ScreenAttributes& a = ui::attributes();
  EXPECT_EQ(attrAt(25, 1), a.attrKeyNumber);
  EXPECT_EQ(attrAt(25, 74), a.attrKeyNumber);
  EXPECT_EQ(attrAt(25, 3), a.attrKeyLabel);
  EXPECT_EQ(attrAt(25, 12), a.attrKeyLabel);  // an empty label too
}

TEST_F(KeysTest, LabelTableKeepsItsNumbering) {
  EXPECT_STREQ(ui::keyLabel(ui::kLabelYes).label, "  Yes ");
  EXPECT_STREQ(ui::keyLabel(ui::kLabelNo).label, "  No  ");
  EXPECT_STREQ(ui::keyLabel(ui::kLabelLetters).help, "Create client instruction and invoice letters");
  EXPECT_STREQ(ui::keyLabel(ui::kLabelPrintLetters).help, "Print selected letters for the client");
  // Six characters is the room a label has in the key bar; another length would shift the keys
  // after it.
  for (int k = 0; k < ui::kKeyLabelCount; ++k) EXPECT_EQ(std::strlen(ui::keyLabel(k).label), 6u) << k;
  EXPECT_STREQ(ui::keyLabel(30).label, "      ");
}

TEST_F(KeysTest, HelpScreenListsTheHelpOfEachOfferedKey) {
  // The help of key k belongs in row k + 2, hence F1 in row 3 and F10 in row 12.
  setPage(0, {{3, 2, "F1"}, {12, 2, "F0"}});
  ui::keyContext().labels[1] = ui::kLabelHelp;
  ui::keyContext().labels[10] = ui::kLabelReturn;
  ui::setCurrentAttribute(0x07);
  // Row 5 is the row of F3, which has no label here, so no help text would cover this remnant;
  // only clearing the area removes it.
  ui::putText(5, 17, "left over from the screen below");
  keys({'x'});
  EXPECT_EQ(ui::showKeyHelp(), 'x');
  EXPECT_EQ(textAt(3, 17, 32), "Display function key HELP screen");
  EXPECT_EQ(textAt(12, 17, 29), "Return to the previous screen");
  EXPECT_EQ(textAt(5, 17, 10), std::string(10, ' '));  // the work area was cleared
  EXPECT_EQ(textAt(3, 2, 2), "F1");
  EXPECT_EQ(attrAt(3, 17), ui::attributes().attrText);
}

TEST_F(KeysTest, KeyClearsTheShownMessageBeforeItIsActedOn) {
  ui::saveCursorShape();
  ui::setCursorHidden(false);
  // The place, the visibility and the attribute set here must come out of readKey unchanged,
  // although it wipes row 24 on the way.
  ui::moveCursor(10, 30);
  ui::setCurrentAttribute(0x4F);
  ui::showMessage(2);  // keeps the cursor where the line entry has it
  ASSERT_TRUE(ui::messageShown());
  keys({'a'});
  EXPECT_EQ(ui::readKey(), 'a');
  EXPECT_FALSE(ui::messageShown());
  // The message area is columns 1 to 53; the lock indicators start further right, at column 56.
  EXPECT_EQ(textAt(24, 1, 53), std::string(53, ' '));
  EXPECT_EQ(attrAt(24, 3), ui::attributes().attrClear);
  const ui::CursorPlace p = ui::readCursor();
  EXPECT_EQ(p.row, 10);
  EXPECT_EQ(p.column, 30);
  EXPECT_FALSE(p.hidden());
  EXPECT_EQ(ui::currentAttribute(), 0x4F);
}

TEST_F(KeysTest, CapsIndicatorFollowsTheLockWhileAKeyIsAwaited) {
  platform::LockState caps;
  caps.known = true;
  caps.capsLock = true;
  // The lock state changes during the wait, not before it, so the indicator can only appear if the
  // waiting loop itself looks at the locks.
  keyState.locksWhileWaiting = {caps};
  ui::waitForKey();
  EXPECT_EQ(keyState.idleWaits, 1);
  EXPECT_EQ(textAt(24, 60, 4), "CAPS");
  EXPECT_EQ(attrAt(24, 60), ui::attributes().attrKeyNumber);
  EXPECT_EQ(textAt(24, 56, 3), "   ");

  platform::LockState num;
  num.known = true;
  num.numLock = true;
  keyState.locksWhileWaiting = {num};
  ui::waitForKey();
  // NUM has columns 56 to 58 and CAPS 60 to 63. The five blanks after NUM show that the CAPS of
  // the first wait was taken away.
  EXPECT_EQ(textAt(24, 56, 8), "NUM     ");
}

TEST_F(KeysTest, UnknownLockStatesShowNoIndicators) {
  platform::LockState caps;
  caps.known = true;
  caps.capsLock = true;
  keyState.locks = caps;
  ui::updateLockIndicators(false);
  ASSERT_EQ(textAt(24, 60, 4), "CAPS");
  // A default state is not known. CAPS is on the screen at this point and has to be removed, not
  // left standing.
  keyState.locks = platform::LockState{};
  ui::updateLockIndicators(false);
  EXPECT_EQ(textAt(24, 56, 8), std::string(8, ' '));
}

TEST_F(KeysTest, ForcedUpdateRedrawsUnchangedIndicators) {
  platform::LockState num;
  num.known = true;
  num.numLock = true;
  keyState.locks = num;
  ui::updateLockIndicators(false);
  ui::setCurrentAttribute(ui::attributes().attrClear);
  // This wipes the indicators without the indicator code noticing. The unforced update finds the
  // same lock state as last drawn and leaves the row blank; code that clears row 24 itself needs
  // the forced one.
  ui::clearArea(24, 1, 24, 80);
  ui::updateLockIndicators(false);
  EXPECT_EQ(textAt(24, 56, 3), "   ");
  ui::updateLockIndicators(true);
  EXPECT_EQ(textAt(24, 56, 3), "NUM");
}

}  // namespace
}  // namespace uitest
