// Fill-in screens on a hand-made page of the set-up library: moving between
// fields, the field checks, and the keys that end the screen.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/fill_in_screen.h"
#include "editor/line_entry.h"
#include "entry_support.h"
#include "key_feed.h"
#include "forms/kinds.h"
#include "forms/model.h"
#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "ui/attributes.h"
#include "ui/completion_key.h"
#include "ui/key_context.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace {

using namespace platform::key;

using entry_test::FeedKeys;
using entry_test::KeyFeed;
using entry_test::SilentVideo;

// Runs fill-in screens on pages built by hand in the model's screen tables, with the keys coming
// from a feed. setPage() lays out the fields and gives each its own row of `values`; run() queues
// the keys, paints the page and returns the key that ended it. Tests then look at the stored
// values, the messages seen and, through recordFields(), the field the cursor was in at each key
// read. Field numbers run on across the pages in the order they are set up.
constexpr int kDirectoriesPage = 3;
constexpr int kColoursPage = 4;
constexpr int kProtectedPage = 5;
// Follows from the layout of page 3: directories take 0 to 2, flags 3 to 5, and the sort order
// comes next.
constexpr int kSortOrderField = 6;

struct FieldSpec {
  int row;
  int column;
  char kind;
  int width;
  // Stays null for a field without a line code; only the directories have one here.
  const char* lineCode = nullptr;
  bool isProtected = false;
};

// Page 3 as the set-up library has it: three directories, then three
// flags (two on one row) and the sort order; page 4: ten colour numbers;
// page 5: one protected field.
class FillInScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::resetModel();
    platform::setVideoBackend(std::make_unique<SilentVideo>());
    platform::setKeySource(std::make_unique<FeedKeys>(&feed, F1));
    ui::setAttributesFromColours(ui::defaultColours('C'));
    ui::setCurrentAttribute(0x07);
    ui::clearArea(1, 1, 25, 80);
    ui::messageShown() = false;
    ui::resetKeyContext();
    ui::addExitKeys({Esc});
    ui::keyContext().labels[1] = 1;
    ui::keyContext().labels[10] = 4;
    ui::completionKey() = 0;
    editor::useAutoAdvanceFlag(nullptr);
    std::strcpy(forms::model().currentScreenLibrary, "SCREEN3.S91");
    std::memset(values, 0, sizeof values);

    std::vector<FieldSpec> page3 = {{5, 10, 'A', 20, "DIR"}, {6, 10, 'A', 20, "DIR"}, {7, 10, 'A', 20, "DIR"},
                                    {9, 30, 'Y', 1},         {9, 40, 'Y', 1},         {10, 30, 'Y', 1},
                                    {11, 30, 'B', 1}};
    std::vector<FieldSpec> page4;
    for (int i = 0; i < 10; ++i) page4.push_back({5 + i, 30, 'A', 2});
    setPage(kDirectoriesPage, page3);
    setPage(kColoursPage, page4);
    setPage(kProtectedPage, {{5, 30, '$', 10, nullptr, true}});
    forms::catalogEntry(forms::kScreenForm).lastPage = kProtectedPage;
    // Must come after setPage(), which blanks the value. The sort order starts valid so that tests
    // about other fields can pass through it.
    setValue(kSortOrderField, "2");
  }
  void TearDown() override {
    ui::completionKey() = 0;
    EXPECT_FALSE(feed.ranOut) << "the screen wanted more keys than the test gave";
  }

  void setPage(int page, const std::vector<FieldSpec>& specs) {
    forms::FormCatalogEntry& screen = forms::catalogEntry(forms::kScreenForm);
    // nextField_ carries on from the previous page, so pages must be set up in ascending order
    // without gaps.
    screen.pageFirstField[page] = uint8_t(nextField_);
    for (const FieldSpec& spec : specs) {
      forms::FieldDescriptor& f = forms::model().screenTables.fields[nextField_];
      f.row = uint8_t(spec.row);
      f.column = uint8_t(spec.column);
      f.typeCode = uint8_t(forms::kindCode(spec.kind) | (spec.isProtected ? forms::kTypeProtected : 0));
      f.width = uint8_t(spec.width);
      f.lineCode = spec.lineCode;
      f.storage = values[nextField_];
      // An amount starts as binary zero, the other kinds as blanks.
      std::memset(values[nextField_], spec.kind == '$' ? 0 : ' ', size_t(spec.width));
      ++nextField_;
    }
    // The entry after the page marks its end, and the next setPage() call writes the same number
    // there as its own start. Page 3 has fields 0 to 6, so page 4 starts at 7.
    screen.pageFirstField[page + 1] = uint8_t(nextField_);
    screen.lastField = uint8_t(nextField_ - 1);
  }
  void setValue(int field, const std::string& text) {
    // Replaces only the leading characters and adds no terminator; the rest of the field keeps its
    // blanks.
    std::memcpy(values[field], text.data(), text.size());
  }
  std::string value(int field) const {
    const forms::FieldDescriptor& f = forms::model().screenTables.fields[field];
    std::string s(reinterpret_cast<const char*>(values[field]), f.width);
    // For a field of blanks the search gives npos, which wraps to 0 when 1 is added, so the whole
    // string is erased.
    return s.erase(s.find_last_not_of(' ') + 1);
  }
  platform::KeyCode run(int page, std::initializer_list<platform::KeyCode> keys) {
    feed.keys.assign(keys.begin(), keys.end());
    // Painted first, so that the screen shows the stored values when entry begins.
    ui::paintPage(forms::kScreenForm, page, false);
    return ui::fillInScreen(forms::kScreenForm, page);
  }
  // The field of the page the cursor is in at each key read.
  void recordFields(int page) {
    feed.onRead = [this, page] {
      const ui::CursorPlace at = ui::readCursor();
      const forms::FormCatalogEntry& screen = forms::catalogEntry(forms::kScreenForm);
      for (int i = screen.pageFirstField[page]; i < screen.pageFirstField[page + 1]; ++i) {
        const forms::FieldDescriptor& f = forms::model().screenTables.fields[i];
        // A cursor outside every field of the page records nothing, so a missing entry in the list
        // is a finding too.
        if (f.row == at.row && at.column >= f.column && at.column < f.column + f.width) fieldsAtReads.push_back(i);
      }
    };
  }
  static std::string screenText(int row, int column, int length) {
    std::string s;
    for (int c = column; c < column + length; ++c) s += char(ui::readScreenChar(row, c));
    return s;
  }

  KeyFeed feed;
  uint8_t values[40][40];
  std::vector<int> fieldsAtReads;

 private:
  int nextField_ = 0;
};

// Fields 3 and 4 share row 9. Down from 3 therefore goes to 5 on row 10, whereas Up from 5 goes to
// 4, the nearest field before it, and Shift-Tab then reaches 3.
TEST_F(FillInScreen, KeysMoveBetweenTheFieldsOfThePage) {
  recordFields(kDirectoriesPage);
  EXPECT_EQ(run(kDirectoriesPage, {Tab, Enter, Tab, Down, Up, ShiftTab, End, Tab, Home, Esc}), Esc);
  EXPECT_EQ(fieldsAtReads, (std::vector<int>{0, 1, 2, 3, 5, 4, 3, 6, 0, 0}))
      << "Down skips the field on the same row; Tab from the last field wraps without a completion key";
}

// With a completion key set, Enter on the last field ends the screen and returns that key, where
// it would otherwise wrap to the first field.
TEST_F(FillInScreen, WrappingFromTheLastFieldReturnsTheCompletionKey) {
  ui::completionKey() = F2;
  recordFields(kDirectoriesPage);
  EXPECT_EQ(run(kDirectoriesPage, {Tab, End, Enter}), F2);
  EXPECT_EQ(fieldsAtReads, (std::vector<int>{0, 1, 6}));
}

TEST_F(FillInScreen, ADriveLetterBecomesItsRootAndAMissingPathKeepsTheCursor) {
  recordFields(kDirectoriesPage);
  EXPECT_EQ(run(kDirectoriesPage, {'c', Tab, 'C', ':', '\\', 'N', 'O', 'S', 'U', 'C', 'H', Tab, 'd', ':', Tab, Esc}),
            Esc);
  EXPECT_EQ(value(0), "c:\\");
  EXPECT_EQ(screenText(5, 10, 4), "c:\\_") << "the field shows what was stored";
  // Typing after the refusal starts the field afresh: "d:" replaces the missing path instead of
  // being added to it, and is then completed to the root.
  EXPECT_EQ(value(1), "d:\\") << "after the refused path the next typing went into the same field";
  EXPECT_EQ(feed.messagesSeen, (std::vector<int>{24}));
  std::vector<int> expected = {0, 0};
  expected.insert(expected.end(), 10 + 3, 1);   // the missing path and Tab, then "d:" and Tab
  expected.push_back(2);
  EXPECT_EQ(fieldsAtReads, expected);
}

TEST_F(FillInScreen, AnExistingPathIsAccepted) {
  const auto here = platform::dos::dosPathOf(KEV91_SOURCE_DIR);
  ASSERT_TRUE(here);
  // setValue() copies the full length without a check of its own, so a longer path would run past
  // the field.
  ASSERT_LE(here->size(), 20u) << "the test's field is 20 wide";
  setValue(0, *here);
  EXPECT_EQ(run(kDirectoriesPage, {Tab, Esc}), Esc);
  EXPECT_TRUE(feed.messagesSeen.empty());
}

// Typing 16 over the preset 01 is refused at Enter and the cursor stays. Six reads fall in field
// 7, three for each attempt, and Esc is read in field 8 once 09 is accepted.
TEST_F(FillInScreen, AColourOutsideZeroToFifteenIsRefusedUntilCorrected) {
  setValue(7, "01");
  recordFields(kColoursPage);
  EXPECT_EQ(run(kColoursPage, {'1', '6', Enter, '0', '9', Enter, Esc}), Esc);
  EXPECT_EQ(value(7), "09");
  EXPECT_EQ(feed.messagesSeen, (std::vector<int>{2}));
  EXPECT_EQ(fieldsAtReads, (std::vector<int>{7, 7, 7, 7, 7, 7, 8}));
}

// Esc is checked like any other key that leaves the field, so 16 holds it until 07 is typed. F1
// skips the check, and the unchecked 20 stays stored for when the user comes back.
TEST_F(FillInScreen, ARefusedFieldHoldsEvenAnExitKeyButHelpLeavesWithoutTheCheck) {
  EXPECT_EQ(run(kColoursPage, {'1', '6', Esc, '0', '7', Esc}), Esc);
  EXPECT_EQ(value(7), "07");
  EXPECT_EQ(feed.messagesSeen, (std::vector<int>{2}));

  feed.messagesSeen.clear();
  EXPECT_EQ(run(kColoursPage, {'2', '0', F1}), F1);
  EXPECT_EQ(value(7), "20");
  EXPECT_TRUE(feed.messagesSeen.empty());
}

// The 5 is refused and keeps the cursor in the field, so the following 4 replaces it. One message
// proves that 4 passed.
TEST_F(FillInScreen, TheSortOrderMustBeOneToFour) {
  EXPECT_EQ(run(kDirectoriesPage, {End, '5', Tab, '4', Tab, Esc}), Esc);
  EXPECT_EQ(value(6), "4");
  EXPECT_EQ(feed.messagesSeen, (std::vector<int>{2}));
}

TEST_F(FillInScreen, APageWithoutAnOpenFieldWaitsForAKeyThatEndsIt) {
  EXPECT_EQ(run(kProtectedPage, {Tab, '7', Down, F10}), F10);
  int32_t stored;
  // Field 17 is the protected one: seven fields on page 3 and ten on page 4 come before it. The
  // typed 7 must not have reached it.
  std::memcpy(&stored, values[17], sizeof stored);
  EXPECT_EQ(stored, 0);
}

}  // namespace
