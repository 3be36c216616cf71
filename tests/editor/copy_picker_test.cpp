// The list of a form's copies on page 12 of the screen library: the copies'
// descriptions, then Unused rows, a page of 13 rows at a time, and the row
// the user picks.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "editor/copy_picker.h"
#include "fields/schC.h"
#include "fields/w2.h"
#include "forms/add_copies.h"
#include "forms/model.h"
#include "key_feed.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "support/shipped_library.h"
#include "ui/attributes.h"
#include "ui/screen.h"

namespace {

using namespace platform::key;
using entry_test::FeedKeys;
using entry_test::KeyFeed;
using entry_test::SilentVideo;

// Drives the copy list with fed keys and then reads the painted screen back to see which rows were
// shown. chain() builds the copies directly in the model, keys() sets what the user presses, and
// the picker's return value and the rows left on the screen are checked together. The fixture owns
// the key feed, which the installed key source reads through a pointer.
class CopyPicker : public test_support::ShippedLibrary {
 protected:
  KeyFeed feed;

  void SetUp() override {
    test_support::ShippedLibrary::SetUp();
    platform::setVideoBackend(std::make_unique<SilentVideo>());
    platform::setKeySource(std::make_unique<FeedKeys>(&feed, Esc));
    ui::setAttributesFromColours(ui::defaultColours('C'));
  }
  void TearDown() override {
    EXPECT_FALSE(feed.ranOut) << "the list wanted more keys than the test gave";
    // The key source points into this fixture's feed, so it is removed before the fixture is
    // destroyed.
    platform::setKeySource(nullptr);
    test_support::ShippedLibrary::TearDown();
  }

  void keys(std::initializer_list<platform::KeyCode> list) { feed.keys.assign(list.begin(), list.end()); }

  // Copies 1..count of `form` in one chain, described <name> 1, <name> 2 ...
  static std::vector<int> chain(int form, int count, const std::string& name) {
    forms::Model& m = forms::model();
    forms::FormCatalogEntry& e = m.catalog[form];
    std::vector<int> copies;
    for (int n = 1; n <= count; ++n) {
      common::FormCopy& c = m.copies[n];
      c = common::FormCopy{};
      c.form = uint8_t(form);
      c.sequence = uint8_t(n);
      // The last copy points to itself, which marks the end of the chain: three copies link as 2,
      // 3, 3.
      c.nextCopy = uint8_t(n < count ? n + 1 : n);
      // The added blanks guarantee 20 bytes to copy; the description is blank-padded and gets no
      // terminator.
      std::memcpy(c.description, (name + " " + std::to_string(n) + std::string(20, ' ')).c_str(), 20);
      copies.push_back(n);
    }
    m.lastCopyIndex = int16_t(count);
    e.firstCopy = 1;
    e.lastCopy = uint8_t(count);
    e.copiesInUse = uint8_t(count);
    return copies;
  }

  static std::string screenRow(int row) {
    std::string text;
    for (int column = 1; column <= 80; ++column) text += char(ui::readScreenChar(row, column));
    return text;
  }
  static int rowsShowing(const std::string& text) {
    int count = 0;
    // Counts rows, not occurrences, and a text also matches as the start of a longer one.
    for (int row = 3; row <= 22; ++row) count += screenRow(row).find(text) != std::string::npos;
    return count;
  }
};

constexpr int kSchC = forms::schC::kFormNumber;

// Rows count from 0 and cover the given copies plus three Unused rows. Two Downs pass copies 1 and
// 3 and land on row 2, the first Unused one.
TEST_F(CopyPicker, ShowsTheCopiesThenTheUnusedRowsAndGivesThePickedRow) {
  const std::vector<int> copies = chain(kSchC, 3, "SHOP");
  keys({Down, Down, Enter});
  EXPECT_EQ(editor::pickCopyRow(kSchC, {copies[0], copies[2]}, 3), 2);
  EXPECT_EQ(rowsShowing("SHOP 1"), 1);
  EXPECT_EQ(rowsShowing("SHOP 2"), 0) << "only the copies it is given";
  EXPECT_EQ(rowsShowing("SHOP 3"), 1);
  EXPECT_EQ(rowsShowing("Unused"), 3);
  EXPECT_EQ(rowsShowing(forms::catalogEntry(kSchC).title), 1);
}

TEST_F(CopyPicker, EscapeAndF10PickNothing) {
  const std::vector<int> copies = chain(kSchC, 2, "SHOP");
  for (platform::KeyCode key : {Esc, F10}) {
    keys({Down, key});
    EXPECT_EQ(editor::pickCopyRow(kSchC, copies, 1), -1) << key;
  }
}

// Fifteen copies and one Unused row make 16 rows. PgDn goes to row 13, JOB 14, and Down to row 14,
// which is returned. The blank after "JOB 1 " keeps JOB 14 and JOB 15 from matching.
TEST_F(CopyPicker, MoreRowsThanAPageShowThePagingMarks) {
  constexpr int kW2 = forms::w2::kFormNumber;
  const std::vector<int> copies = chain(kW2, 15, "JOB");
  keys({PgDn, Down, Enter});
  EXPECT_EQ(editor::pickCopyRow(kW2, copies, 1), 14);
  EXPECT_EQ(screenRow(22).substr(21, 4), "PGUP");
  EXPECT_EQ(rowsShowing("JOB 14"), 1);
  EXPECT_EQ(rowsShowing("JOB 1 "), 0) << "the second page only";
  EXPECT_EQ(rowsShowing("Unused"), 1);
}

// Unlike pickCopyRow, chooseCopy returns the copy number, not the row. The third Down finds no
// further row and stays on copy 3.
TEST_F(CopyPicker, ChooseCopyListsEveryCopyOfTheFormWithoutUnusedRows) {
  chain(kSchC, 3, "SHOP");
  keys({Down, Down, Down, Enter});
  EXPECT_EQ(editor::chooseCopy(kSchC), 3);
  EXPECT_EQ(rowsShowing("SHOP 3"), 1);
  EXPECT_EQ(rowsShowing("Unused"), 0);
  keys({F10});
  EXPECT_EQ(editor::chooseCopy(kSchC), forms::kCopyCancelled);
}

}  // namespace
