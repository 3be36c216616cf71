/*
 * Covers the message line in row 24, the clock in row 1 and the yes/no question. showMessage takes
 * a number in the message table, shows the text without its leading class digit, sounds the bell
 * and marks a message as shown, while showProgress draws any text on the same line with neither
 * bell nor mark. The clock tests fix the time through an environment variable. The question tests
 * lay out the pages, queue keys and compare the answer, the bell count and the key context left
 * behind.
 */
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "ui/attributes.h"
#include "ui/clock_display.h"
#include "ui/key_context.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/yes_no.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using namespace platform::key;

class MessagesTest : public UiTest {};

TEST_F(MessagesTest, SameMessageTwiceShowsOneTextAndBeepsTwice) {
  ui::showMessage(2);
  ui::showMessage(2);
  EXPECT_EQ(beeps, 2);
  // Text starts in column 3: two blanks, 13 characters and 38 blanks make up the 53 columns of the
  // message area.
  EXPECT_EQ(textAt(24, 1, 53), "  Invalid value" + std::string(38, ' '));
  EXPECT_EQ(attrAt(24, 3), ui::attributes().attrMessage);
  EXPECT_EQ(attrAt(24, 1), ui::attributes().attrClear);
  EXPECT_TRUE(ui::messageShown());
}

TEST_F(MessagesTest, NewMessageReplacesALongerOne) {
  ui::showMessage(27);
  ui::showMessage(9);
  EXPECT_EQ(textAt(24, 1, 53), "  Can't delete main form" + std::string(29, ' '));
}

TEST_F(MessagesTest, TableKeepsItsNumberingAndClasses) {
  struct Entry {
    int number;
    const char* text;
  };
  const Entry entries[] = {
      {0, "2Program disk not in B: or not installed"},
      {14, "2Printer not ready. Correct and press any key."},
      {29, "1Entry not permitted. Supporting form present."},
      {37, "1Can't open tax file"},
      {38, "1Temp work file in use by another program"},
      {39, "1Can't create tax file"},
      {46, "1Nelco Direct Entry not installed"},
      {47, "1Tax return's last save did not finish"},
  };
  for (const Entry& e : entries) EXPECT_STREQ(ui::MessageTable[e.number], e.text) << e.number;
  for (int empty : {8}) EXPECT_STREQ(ui::MessageTable[empty], "") << empty;
  for (int k = 0; k < ui::kMessageCount; ++k) {
    const char* t = ui::MessageTable[k];
    // An empty entry has no class digit to check.
    if (!*t) continue;
    EXPECT_TRUE(t[0] == '1' || t[0] == '2') << k;
    // From column 3, 51 characters end in column 53, while the lock indicators begin in column 56.
    EXPECT_LE(std::strlen(t + 1), 51u) << k;  // clear of the indicator columns
  }
}

TEST_F(MessagesTest, EmptyAndUnknownNumbersShowNothing) {
  ui::setCurrentAttribute(0x07);
  ui::putText(24, 3, "progress");
  // Entry 8 is empty and the others have no entry. None of them may clear the line, so the
  // progress text has to survive.
  for (int n : {8, -1, 48, 1000}) ui::showMessage(n);
  EXPECT_EQ(beeps, 0);
  EXPECT_EQ(textAt(24, 3, 8), "progress");
  EXPECT_FALSE(ui::messageShown());
}

TEST_F(MessagesTest, ProgressTextBlinksWithoutBell) {
  ui::showProgress("Working. Please wait...");
  EXPECT_EQ(textAt(24, 3, 23), "Working. Please wait...");
  // Flipping bit 7, the blink bit of a text attribute, leaves the colours alone. The cast is
  // needed because the operation yields an int.
  EXPECT_EQ(attrAt(24, 3), uint8_t(ui::attributes().attrMessage ^ 0x80));
  EXPECT_EQ(beeps, 0);
  EXPECT_FALSE(ui::messageShown());
  ui::clearMessageLine();
  EXPECT_EQ(textAt(24, 1, 53), std::string(53, ' '));
  EXPECT_EQ(attrAt(24, 53), ui::attributes().attrClear);
}

// Keeps row 24 as the terminal was last given it.
class PresentedRow : public platform::VideoBackend {
 public:
  explicit PresentedRow(std::string* row) : row_(row) {}
  void present(const platform::Cell* cells, int, int, bool) override {
    row_->clear();
    // Cells lie row after row from 0, 80 to a row, so row 24 starts at cell 23 * 80 = 1840.
    for (int c = 0; c < 80; ++c) *row_ += char(cells[23 * 80 + c].character);
  }
  void beep() override {}
  bool monochrome() const override { return false; }

 private:
  std::string* row_;
};

// No key is awaited while the announced work runs, so the text must reach
// the terminal without waiting for the next key wait.
TEST_F(MessagesTest, ProgressTextReachesTheTerminalAtOnce) {
  std::string presented;
  platform::setVideoBackend(std::make_unique<PresentedRow>(&presented));
  ui::showProgress("Loading tax return...");
  // Column 3 is index 2 of the string. If nothing had been presented, the string would be empty
  // and substr would throw, which fails the test as well.
  EXPECT_EQ(presented.substr(2, 21), "Loading tax return...");
}

TEST_F(MessagesTest, StatusLineClearingStopsBeforeTheLastColumn) {
  ui::setCurrentAttribute(0x07);
  // Filling all 80 columns makes visible how far the clearing goes: 79 columns, the lock
  // indicators included, against the 53 of the message area.
  ui::putCharRepeat(24, 1, 'x', 80);
  // An attribute that differs from the message and clearing colours shows that both calls put the
  // caller's attribute back.
  ui::setCurrentAttribute(0x4E);
  ui::showMessage(2);
  ui::clearStatusLine();
  EXPECT_EQ(textAt(24, 1, 80), std::string(79, ' ') + "x");
  EXPECT_EQ(attrAt(24, 70), ui::attributes().attrClear);
  EXPECT_FALSE(ui::messageShown());
  EXPECT_EQ(ui::currentAttribute(), 0x4E);
}

class ClockTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    setenv("KEV91_CLOCK", "1992-04-10T09:30:00", 1);
  }
  void TearDown() override {
    // The variable belongs to the whole process, so a fixed time left behind would reach later
    // tests.
    unsetenv("KEV91_CLOCK");
    UiTest::TearDown();
  }
};

TEST_F(ClockTest, DrawsDateAndTimeOnlyWhenTheMinuteChangedOrWasForgotten) {
  ui::refreshClock();
  EXPECT_EQ(textAt(1, 66, 8), "04/10/92");
  EXPECT_EQ(textAt(1, 75, 5), "09:30");
  EXPECT_EQ(attrAt(1, 75), ui::attributes().attrTitle);

  ui::setCurrentAttribute(0x07);
  // With the row wiped, a refresh that draws nothing can be told from one that draws the same text
  // again.
  ui::clearArea(1, 1, 1, 80);
  ui::refreshClock();  // same minute: nothing drawn
  EXPECT_EQ(textAt(1, 66, 14), std::string(14, ' '));

  setenv("KEV91_CLOCK", "1992-04-10T09:31:00", 1);
  ui::refreshClock();
  EXPECT_EQ(textAt(1, 75, 5), "09:31");

  ui::clearArea(1, 1, 1, 80);
  // Clearing the row does not tell the clock that its text is gone. Code that repaints row 1 has
  // to make it forget the minute, or the time stays missing until the next one.
  ui::forgetShownTime();
  ui::refreshClock();
  EXPECT_EQ(textAt(1, 66, 14), "04/10/92 09:31");
}

class YesNoTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    setPage(0, {{3, 2, "help"}});
    setPage(1, {{2, 1, "frame"}});
    // The first text is the box code and the second holds the place of the question. Later can be
    // selected but is no answer, which the bell case needs.
    page = setPage(6, {{10, 20, "@ 10 20 14 60", false, 2},
                       {11, 30, "?", false, 2},
                       {13, 35, "Yes", true, 2},
                       {13, 43, "No", true, 2},
                       {13, 50, "Later", true, 2}});
  }
  int page = 0;
};

TEST_F(YesNoTest, QuestionOfThirtyCharactersIsCentredAtColumn25) {
  const char* question = "OK to quit without saving it?";
  const std::string thirty = std::string(question) + "!";
  ASSERT_EQ(thirty.size(), 30u);
  keys({Enter});
  EXPECT_EQ(ui::askYesNo(thirty.c_str()), 1);
  // The column is written into the screen table itself, not just used for drawing. It fits 40 less
  // half the length: 40 - 15 = 25.
  EXPECT_EQ(forms::model().screenTables.texts[page + 1].column, 25);
  EXPECT_EQ(textAt(11, 25, 30), thirty);
  EXPECT_EQ(charAt(10, 20), 201);  // the box of the page
  EXPECT_EQ(textAt(25, 65, 16), "F9  Yes F0  No  ");
}

TEST_F(YesNoTest, AnswersByKey) {
  struct Case {
    std::vector<platform::KeyCode> keys;
    int answer;
    int beeps;
  };
  // Keys of no item, such as 'x' and F1, are passed over and the question waits on. Choosing Later
  // with 'l' does end it, with 0 and one beep.
  const Case cases[] = {
      {{Enter}, 1, 0},     {{'y'}, 1, 0},       {{'Y'}, 1, 0},  {{F9}, 1, 0},
      {{Tab, Enter}, 0, 0}, {{'n'}, 0, 0},      {{Esc}, 0, 0},  {{F10}, 0, 0},
      {{'x', F1, 'N'}, 0, 0},
      {{'l'}, 0, 1},  // an item that is no answer
  };
  for (const Case& c : cases) {
    beeps = 0;
    keyState.keys.assign(c.keys.begin(), c.keys.end());
    EXPECT_EQ(ui::askYesNo("Delete the marked forms?"), c.answer) << "case ending in " << c.keys.back();
    EXPECT_EQ(beeps, c.beeps);
    EXPECT_TRUE(keyState.keys.empty());
  }
}

TEST_F(YesNoTest, LeavesTheQuestionContextSet) {
  ui::addExitKeys({Esc, Enter});
  keys({'n'});
  ui::askYesNo("Sure?");
  // Asking replaces the caller's key context and does not restore it: the exit keys are gone, and
  // F9 and F10 keep the labels Yes and No. A caller has to set its own context again afterwards.
  EXPECT_EQ(ui::keyContext().exitKeys[0], 0);
  EXPECT_EQ(ui::keyContext().labels[9], 11);
  EXPECT_EQ(ui::keyContext().labels[10], 12);
  EXPECT_EQ(ui::keyContext().labels[1], 0);
}

}  // namespace
}  // namespace uitest
