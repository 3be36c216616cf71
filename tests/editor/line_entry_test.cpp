// Line entry on a hand-made screen field: what keys do to the edit buffer
// and what is stored from it.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/line_entry.h"
#include "entry_support.h"
#include "key_feed.h"
#include "forms/form_storage.h"
#include "forms/kinds.h"
#include "forms/model.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "ui/attributes.h"
#include "ui/field_display.h"
#include "ui/key_context.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

using namespace platform::key;

using entry_test::FeedKeys;
using entry_test::KeyFeed;
using entry_test::SilentVideo;

constexpr int kRow = 10;
constexpr int kColumn = 20;

// Each test puts a field on the screen, queues its keys and runs line entry on field 0. Results
// are then read from the raw storage, from the screen and from the count of beeps.
class LineEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::resetModel();
    platform::setVideoBackend(std::make_unique<SilentVideo>(&beeps));
    // When the queue is empty the key source returns Esc, so an entry that wants more keys still
    // ends instead of reading forever. TearDown then reports it through ranOut.
    platform::setKeySource(std::make_unique<FeedKeys>(&feed, Esc));
    ui::setAttributesFromColours(ui::defaultColours('C'));
    ui::setCurrentAttribute(0x07);
    ui::clearArea(1, 1, 25, 80);
    ui::messageShown() = false;
    ui::resetKeyContext();
    // Esc has to be an exit key here, because the closing key above can end an entry only if it is
    // one.
    ui::addExitKeys({Esc});
    // Giving F1 a label makes it an exit key. F2 is left without one, and the test of the ending
    // keys depends on that difference.
    ui::keyContext().labels[1] = 1;
    // Insert mode outlives a single entry, so it is switched off both here and in TearDown to keep
    // one test from affecting the next.
    editor::insertMode() = false;
    editor::useAutoAdvanceFlag(nullptr);
    std::memset(storage, 0, sizeof storage);
    forms::selectFormStorage(forms::kScreenForm);
  }
  void TearDown() override {
    // The flag is held by pointer, and a test may pass the address of a local variable, so the
    // pointer must be dropped before another test runs.
    editor::useAutoAdvanceFlag(nullptr);
    editor::insertMode() = false;
    EXPECT_FALSE(feed.ranOut) << "the entry wanted more keys than the test gave";
  }

  // Field 0 of the screen form: kind, width and a text value (text kinds)
  // or a stored number, shown on the screen as painting shows it.
  forms::FieldDescriptor& field(char kind, int width, const std::string& text = "", int32_t number = 0) {
    forms::FieldDescriptor& f = forms::model().screenTables.fields[0];
    f.row = kRow;
    f.column = kColumn;
    f.typeCode = forms::kindCode(kind);
    f.width = uint8_t(width);
    f.storage = storage;
    if (kind == 'A' || kind == 'B' || kind == 'Y') {
      // Text kinds are filled with blanks up to the width before the text is copied over them, so
      // a short value is padded and has no terminating zero.
      std::memset(storage, ' ', size_t(width));
      std::memcpy(storage, text.data(), text.size());
    } else if (kind == 'I') {
      const int16_t v = int16_t(number);
      std::memcpy(storage, &v, sizeof v);
    } else {
      std::memcpy(storage, &number, sizeof number);
    }
    // Line entry takes its starting text from the screen, so the stored value has to be drawn
    // before a key is fed.
    show();
    return f;
  }
  void show() {
    const forms::FieldDescriptor& f = forms::model().screenTables.fields[0];
    ui::putText(f.row, f.column, ui::fieldDisplayText(f, forms::kScreenForm, false).c_str());
  }
  platform::KeyCode enter(std::initializer_list<platform::KeyCode> keys) {
    // Assigning replaces any keys left in the queue by an earlier call.
    feed.keys.assign(keys.begin(), keys.end());
    return editor::lineEntry(0);
  }
  std::string text(int width) const { return std::string(reinterpret_cast<const char*>(storage), size_t(width)); }
  int32_t amount() const {
    int32_t v;
    std::memcpy(&v, storage, sizeof v);
    return v;
  }
  int16_t integer() const {
    int16_t v;
    std::memcpy(&v, storage, sizeof v);
    return v;
  }
  static std::string screenText(int row, int column, int length) {
    std::string s;
    for (int c = column; c < column + length; ++c) s += char(ui::readScreenChar(row, c));
    return s;
  }
  // Screen memory is one run of rows of 80 cells, while rows and columns count from 1. Row 24,
  // column 65 is therefore cell 23 * 80 + 64 = 1904.
  static platform::Cell cell(int row, int column) { return platform::screenMemory()[(row - 1) * 80 + column - 1]; }

  int beeps = 0;
  KeyFeed feed;
  uint8_t storage[64];
};

// Amounts are stored in hundredths, so 123400 shows as 1234.00. A character typed at the first
// position drops the old value altogether: '5' leaves 5.00, stored as 500, and nothing of 1234
// remains.
TEST_F(LineEntry, TypingAtTheStartReplacesTheValue) {
  field('$', 10, "", 123400);
  ASSERT_EQ(screenText(kRow, kColumn, 10), "   1234.00");
  EXPECT_EQ(enter({'5', Enter}), Enter);
  EXPECT_EQ(amount(), 500);
  EXPECT_EQ(screenText(kRow, kColumn, 10), "      5.00") << "the entry ends showing the stored form";
}

TEST_F(LineEntry, EachKindTakesItsCharactersAndStoresItsValue) {
  struct Case {
    char kind;
    int width;
    std::vector<platform::KeyCode> keys;   // Enter follows
    int32_t number;                        // number kinds
    std::string text;                      // text kinds
    int bells;
  };
  // The bell count is the number of refused characters, and a refused one leaves the rest of the
  // typing intact. Kind N refuses the point, so 1 2 . 5 stores 125, while '$' takes it and stores
  // 12.50 as 1250. '%' refuses the minus sign and '@' refuses the dollar sign, but Z accepts it. Y
  // turns 'y' into 'Y'.
  const Case cases[] = {
      {'A', 6, {'a', ' ', '#', '7'}, 0, "a #7  ", 0},
      {'B', 1, {'3'}, 0, "3", 0},
      {'Y', 1, {'y'}, 0, "Y", 0},
      {'Y', 1, {'x', 'n'}, 0, "N", 1},
      {'I', 3, {'4', '2', 'a'}, 42, "", 1},
      {'N', 6, {'1', '2', '.', '5'}, 125, "", 1},
      {'$', 10, {'1', '2', '.', '5'}, 1250, "", 0},
      {'$', 10, {'-', '3', '%'}, -300, "", 1},
      {'%', 6, {'7', '.', '5', '-'}, 750, "", 1},
      {'@', 6, {'$', '2'}, 200, "", 1},
      {'Z', 8, {'$', '4'}, 400, "", 0},
      {'X', 8, {'9', '9'}, 9900, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("kind ") + c.kind + " keys " + std::to_string(c.keys.size()));
    field(c.kind, c.width, "", 0);
    beeps = 0;
    feed.keys.assign(c.keys.begin(), c.keys.end());
    feed.keys.push_back(Enter);
    EXPECT_EQ(editor::lineEntry(0), Enter);
    if (c.kind == 'A' || c.kind == 'B' || c.kind == 'Y')
      EXPECT_EQ(text(c.width), c.text);
    else if (c.kind == 'I')
      EXPECT_EQ(integer(), c.number);
    else
      EXPECT_EQ(amount(), c.number);
    EXPECT_EQ(beeps, c.bells);
  }
}

// A sign or '$' inside the typed text: the line shows the amount it holds
// at once, not the typed text with decimals added to it.
TEST_F(LineEntry, AnAmountShowsWhatWasStored) {
  // A minus sign counts wherever it stands: "1-2" is read as the digits 12 with a sign and gives
  // -1200. Two signs do not cancel out, so "-5-" stays -500. Kind X shows whole dollars with a
  // point and no cents, although 700 hundredths are stored.
  const struct {
    char kind;
    std::vector<platform::KeyCode> keys;   // Enter follows
    int32_t stored;
    const char* shown;
  } cases[] = {
      {'$', {'1', '-', '2'}, -1200, "    -12.00"},
      {'$', {'$', '7', '5'}, 7500, "     75.00"},
      {'Z', {'-', '5', '-'}, -500, "     -5.00"},
      {'X', {'$', '7'}, 700, "        7."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    field(c.kind, 10, "", 0);
    feed.keys.assign(c.keys.begin(), c.keys.end());
    feed.keys.push_back(Enter);
    EXPECT_EQ(editor::lineEntry(0), Enter);
    EXPECT_EQ(amount(), c.stored);
    EXPECT_EQ(screenText(kRow, kColumn, 10), c.shown);
  }
}

TEST_F(LineEntry, EditingKeysChangeTheBufferReadFromTheScreen) {
  struct Case {
    const char* what;
    std::vector<platform::KeyCode> keys;   // Enter follows
    std::string stored;
  };
  // Del closes the gap and adds a blank at the end, but Backspace only blanks: after three Rights
  // it clears the 'c' and "def" stays in place. Seven Rights in a field of six stop at the last
  // position, so 'z' lands on the 'f'. In insert mode the field keeps its width, and the 'f'
  // pushed past the end is lost.
  const Case cases[] = {
      {"Del pulls the rest left", {Right, Right, Del}, "abdef "},
      {"Backspace blanks the character before", {Right, Right, Right, Backspace}, "ab def"},
      {"Backspace at the start blanks the first", {Backspace}, " bcdef"},
      {"Ctrl-End blanks to the end", {Right, Right, CtrlEnd}, "ab    "},
      {"Left stops at the start, where typing replaces", {Left, 'z'}, "z     "},
      {"Right stops at the last position", {Right, Right, Right, Right, Right, Right, Right, 'z'}, "abcdez"},
      {"insert mode pushes the rest right", {Ins, Right, 'X'}, "aXbcde"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    field('A', 6, "abcdef");
    // A case may switch insert mode on, so it is switched off for each one and their order does
    // not matter.
    editor::insertMode() = false;
    feed.keys.assign(c.keys.begin(), c.keys.end());
    feed.keys.push_back(Enter);
    EXPECT_EQ(editor::lineEntry(0), Enter);
    EXPECT_EQ(text(6), c.stored);
  }
}

TEST_F(LineEntry, InsertModeIsKeptAndShownOnRow24) {
  field('A', 6, "abcdef");
  enter({Ins, Enter});
  EXPECT_TRUE(editor::insertMode());
  EXPECT_EQ(screenText(24, 65, 3), "INS");
  EXPECT_EQ(cell(24, 65).attribute, ui::attributes().attrKeyNumber);
  // No Ins is pressed here, so the 'X' is inserted only if the mode was kept from the entry
  // before. The Right comes first because typing at the first position would follow the rule for
  // replacing the value.
  enter({Right, 'X', Enter});
  EXPECT_EQ(text(6), "aXbcde") << "the next line is still in insert mode";
  enter({Ins, Enter});
  EXPECT_FALSE(editor::insertMode());
  EXPECT_EQ(screenText(24, 65, 3), "   ");
}

TEST_F(LineEntry, TheValueIsReadBackFromTheScreenAndStoredOnlyWhenChanged) {
  field('A', 4, "wxyz");
  // The screen now differs from storage on purpose. Down without an edit must leave "wxyz" stored,
  // because only a changed buffer is written back.
  ui::putText(kRow, kColumn, "ab__");   // what the screen shows is what is edited
  forms::model().returnSaved = true;
  enter({Down});
  EXPECT_EQ(text(4), "wxyz") << "an unchanged buffer is not stored";
  EXPECT_TRUE(forms::model().returnSaved);
  // Three Rights reach the fourth place and Backspace blanks the third, so the buffer "ab__" has
  // changed and is stored as "ab" and two blanks. Had the entry started from storage, the result
  // would have been "wx z".
  enter({Right, Right, Right, Backspace, Enter});
  EXPECT_EQ(text(4), "ab  ") << "trailing '_' are stored as blanks";
  EXPECT_TRUE(forms::model().returnSaved) << "a field of the screens (set-up, saving) is no part of the return";
}

// Exit keys come back negated and keys that move between lines come back as they are, so the
// caller can tell the two apart by the sign. Keys that mean nothing in the current context ring
// the bell and the entry goes on.
TEST_F(LineEntry, KeysThatEndTheEntry) {
  field('$', 10, "", 700);
  ui::keyContext().pagingAllowed = false;
  EXPECT_EQ(enter({Esc}), -Esc);
  EXPECT_EQ(enter({F1}), -F1) << "a labelled function key is an exit key";
  EXPECT_EQ(enter({ShiftTab}), ShiftTab);
  beeps = 0;
  EXPECT_EQ(enter({F2, PgDn, Up}), Up) << "unlabelled F2 and PgDn without paging are nothing";
  EXPECT_EQ(beeps, 2);
  // The same PgDn that rang the bell now ends the entry, and it returns unchanged like the other
  // moving keys.
  ui::keyContext().pagingAllowed = true;
  EXPECT_EQ(enter({PgDn}), PgDn);
  EXPECT_EQ(amount(), 700);
}

TEST_F(LineEntry, AFullFieldMovesOnWithAutoAdvance) {
  char advance = 'Y';
  editor::useAutoAdvanceFlag(&advance);
  field('A', 2, "");
  // The sequence has no closing key: filling the second and last position ends the entry by
  // itself, and the result is Tab, as if that key had been pressed.
  EXPECT_EQ(enter({'a', 'b'}), Tab);
  EXPECT_EQ(text(2), "ab");

  // Changing the variable is enough, because the entry reads the flag through the pointer it was
  // given. With the flag off the cursor stays on the last position, so 'c' replaces 'b' and "ac"
  // is stored.
  advance = 'N';
  field('A', 2, "");
  EXPECT_EQ(enter({'a', 'b', 'c', Enter}), Enter) << "without auto-advance the last position is typed over";
  EXPECT_EQ(text(2), "ac");
}

TEST_F(LineEntry, ALineWithItsSupportingFormTakesNoTyping) {
  field('$', 10, "", 2500);
  // A link that names a copy and lacks the top bit locks the line, because its value comes from
  // the supporting form.
  forms::catalogEntry(forms::kScreenForm).lineLinks[0] = 3;   // supporting copy 3
  EXPECT_EQ(enter({'9', Backspace, Enter}), Enter);
  EXPECT_EQ(amount(), 2500);
  // Messages are recorded at each wait for a key. The refused '9' shows 29 at the wait for
  // Backspace, and the refused Backspace shows it again at the wait for Enter, which makes two.
  EXPECT_EQ(feed.messagesSeen, (std::vector<int>{29, 29}));

  feed.messagesSeen.clear();
  // 0x83 is 0x80 | 3: the copy is still linked, but the override bit opens the line to typing, so
  // the '9' is stored as 900 and no message appears.
  forms::catalogEntry(forms::kScreenForm).lineLinks[0] = 0x83;   // the same, overridden
  show();
  EXPECT_EQ(enter({'9', Enter}), Enter);
  EXPECT_EQ(amount(), 900);
  EXPECT_TRUE(feed.messagesSeen.empty());
}

TEST_F(LineEntry, AFieldWithoutWidthOnlyWaitsForAKeyThatLeaves) {
  field('A', 0, "");
  // The byte is set after field(), which writes nothing for a width of 0. It must still be 'q' at
  // the end, since a field without width has no position to edit. Here 'x' and Del are dropped
  // without a bell.
  storage[0] = 'q';
  beeps = 0;
  EXPECT_EQ(enter({'x', Del, Tab}), Tab);
  EXPECT_EQ(storage[0], 'q');
  EXPECT_EQ(beeps, 0);
}

TEST_F(LineEntry, InsideLetterTextsTabHomeAndEndMoveWithinTheLine) {
  // Letter texts are recognised by the screen library together with the page. The two first-field
  // entries below put field 0 on page 9, as that page starts at field 0 and the next one at field
  // 1.
  std::strcpy(forms::model().currentScreenLibrary, "PROSCRN.S91");
  forms::FormCatalogEntry& screen = forms::catalogEntry(forms::kScreenForm);
  screen.pageFirstField[9] = 0;
  screen.pageFirstField[10] = 1;
  field('A', 20, "abc");
  ui::putText(kRow, kColumn, "abc                 ");   // free text shows blanks
  // Counting places from 0, End goes to 3 behind "abc" for the 'X', and Home with Tab goes to 5
  // for the 'Y'. Three more Tabs run from 6 over 11 and 16 to the last place, 19, and ShiftTab
  // steps back five to 14 for the 'Z'.
  EXPECT_EQ(enter({End, 'X', Home, Tab, 'Y', Tab, Tab, Tab, ShiftTab, 'Z', Enter}), Enter);
  EXPECT_EQ(text(20), "abcX Y        Z     ");
  // At the start of the line a key overwrites (or inserts) like anywhere
  // else in it: the rest of the line stays.
  EXPECT_EQ(enter({End, Home, 'Q', Enter}), Enter);
  EXPECT_EQ(text(20), "QbcX Y        Z     ");
  // The first Ins lets 'R' push the text right, and one blank falls off the end. The second
  // switches insert mode off again, so it does not carry over into the entry below.
  EXPECT_EQ(enter({Ins, 'R', Ins, Enter}), Enter);
  EXPECT_EQ(text(20), "RQbcX Y        Z    ");
  field('A', 20, "abc");
  ui::putText(kRow, kColumn, "abc_________________");
  // Only the library name changes, and the same field follows the ordinary rule again: a character
  // typed at the start replaces the whole value.
  std::strcpy(forms::model().currentScreenLibrary, "SCREEN1.S91");
  EXPECT_EQ(enter({'Q', Enter}), Enter);
  EXPECT_EQ(text(20), "Q                   ") << "a field of a form is replaced";
}

TEST_F(LineEntry, TheFieldIsHighlightedWhileEditedAndItsSurroundingsComeBack) {
  forms::FieldDescriptor& f = field('A', 3, "abc");
  f.typeCode |= forms::kTypeEmphasis;
  // The brackets are drawn in an attribute of their own, so the checks after the entry can tell
  // that both character and colour were put back.
  ui::setCurrentAttribute(0x1E);
  ui::putText(kRow, kColumn - 1, "[");
  ui::putText(kRow, kColumn + 3, "]");
  show();
  bool seen = false;
  // The callback runs inside readKey, while line entry is waiting with the field highlighted,
  // which is the only moment the highlight can be seen. The flag seen proves that these checks
  // really ran.
  feed.onRead = [&] {
    seen = true;
    EXPECT_EQ(cell(kRow, kColumn - 1).character, ' ');
    EXPECT_EQ(cell(kRow, kColumn - 1).attribute, ui::attributes().attrBar);
    EXPECT_EQ(cell(kRow, kColumn + 1).attribute, ui::attributes().attrBar);
    EXPECT_EQ(cell(kRow, kColumn + 3).character, ' ');
  };
  enter({Enter});
  ASSERT_TRUE(seen);
  EXPECT_EQ(cell(kRow, kColumn - 1).character, '[');
  EXPECT_EQ(cell(kRow, kColumn - 1).attribute, 0x1E);
  EXPECT_EQ(cell(kRow, kColumn + 3).character, ']');
  // An emphasised field goes back to the box highlight colour after the entry, not to the plain
  // value colour.
  EXPECT_EQ(cell(kRow, kColumn + 1).attribute, ui::attributes().attrBoxHighlight);

  // Assigning the bare kind drops the emphasis bit. The same field is then edited in the key label
  // colour and returns to the value colour.
  f.typeCode = forms::KindA;
  feed.onRead = [&] { EXPECT_EQ(cell(kRow, kColumn).attribute, ui::attributes().attrKeyLabel); };
  enter({Enter});
  EXPECT_EQ(cell(kRow, kColumn).attribute, ui::attributes().attrValue);
}

}  // namespace
