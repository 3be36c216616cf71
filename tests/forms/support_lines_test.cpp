// Asking for the supporting detail of a line: straight to the one copy, a
// list of the line's copies with Unused rows, or a new copy.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "forms/add_copies.h"
#include "forms/support_lines.h"
#include "support_fixture.h"

namespace {

using namespace forms;
using namespace platform::key;
using support_test::SupportTest;

std::string screenRow(int row) {
  std::string text;
  for (int column = 1; column <= 80; ++column) text += char(ui::readScreenChar(row, column));
  return text;
}

int rowsShowing(const std::string& text) {
  int count = 0;
  for (int row = 3; row <= 22; ++row) count += screenRow(row).find(text) != std::string::npos;
  return count;
}

class SupportLineTest : public SupportTest {
 public:
  // `count` Schedule C copies on Form 1040 line 12, described SHOP 1, SHOP 2 ...
  static void addShops(int count) {
    for (int i = 1; i <= count; ++i) {
      const int n = addRequiredCopy(schC::kFormNumber);
      std::memcpy(copy(n).description, ("SHOP " + std::to_string(i) + std::string(20, ' ')).c_str(), 20);
    }
    makeFormCurrent(kForm1040);
  }
};

TEST_F(SupportLineTest, ALineWithoutSupportingFormIsRefused) {
  EXPECT_EQ(supportLine(0, f1040::firstName), kCopyRefused);
  EXPECT_EQ(messageLine(), message(15));
  EXPECT_EQ(model().lastCopyIndex, 0);
}

TEST_F(SupportLineTest, AnUnsupportedLineGetsANewCopyWithTheLinesCode) {
  const int n = supportLine(0, f1040::line12);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(copy(n).form, schC::kFormNumber);
  EXPECT_STREQ(copy(n).lineCode, "12");
  EXPECT_EQ(entry(kForm1040).lineLinks[f1040::line12], n);
  EXPECT_EQ(selection().entry, &entry(kForm1040));
}

TEST_F(SupportLineTest, ASingleCopyFormOpensItsCopyWithoutAList) {
  ASSERT_EQ(addRequiredCopy(schB::kFormNumber), 1);
  std::memcpy(copy(1).lineCode, "XX", 3);
  // Overridden and supported: the mark does not hide the copy.
  entry(kForm1040).lineLinks[f1040::line9] |= 0x80;
  EXPECT_EQ(supportLine(0, f1040::line9), 1);
  EXPECT_STREQ(copy(1).lineCode, "9");
  EXPECT_EQ(model().lastCopyIndex, 1);
}

TEST_F(SupportLineTest, DepreciationAtItsCopyLimitIsRefusedWithMessage22) {
  const int schedule = addRequiredCopy(schC::kFormNumber);
  makeFormCurrent(schC::kFormNumber);
  entry(f4562::kFormNumber).copiesInUse = entry(f4562::kFormNumber).copyLimit;
  EXPECT_EQ(supportLine(schedule, schC::line13), kCopyCancelled);
  EXPECT_EQ(messageLine(), message(22));
  EXPECT_EQ(model().lastCopyIndex, schedule);
}

TEST_F(SupportLineTest, AFullDepreciationFormStillOpensTheLinesOwnCopy) {
  const int schedule = addRequiredCopy(schC::kFormNumber);
  makeFormCurrent(schC::kFormNumber);
  const int depreciation = supportLine(schedule, schC::line13);
  ASSERT_EQ(depreciation, 2);
  makeFormCurrent(schC::kFormNumber);
  entry(f4562::kFormNumber).copiesInUse = entry(f4562::kFormNumber).copyLimit;
  EXPECT_EQ(supportLine(schedule, schC::line13), depreciation);
}

TEST_F(SupportLineTest, TheListShowsTheLinesCopiesAndNoUnusedRowWhenTheFormIsFull) {
  entry(schC::kFormNumber).copyLimit = 4;
  addShops(4);
  // The fourth supports another line of the return.
  copy(4).parentLine = copy(4).parentLine2 = f1040::line13;
  keys({Down, Down, Enter});
  EXPECT_EQ(supportLine(0, f1040::line12), 3);
  EXPECT_EQ(rowsShowing("SHOP 1"), 1);
  EXPECT_EQ(rowsShowing("SHOP 3"), 1);
  EXPECT_EQ(rowsShowing("SHOP 4"), 0);
  EXPECT_EQ(rowsShowing("Unused"), 0);
  EXPECT_EQ(model().lastCopyIndex, 4);
}

TEST_F(SupportLineTest, EnterOnAnUnusedRowAddsACopy) {
  addShops(2);
  keys({Down, Down, Enter});
  const int n = supportLine(0, f1040::line12);
  EXPECT_EQ(rowsShowing("Unused"), 3);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(copy(n).sequence, 3);
  EXPECT_EQ(entry(kForm1040).lineLinks[f1040::line12], 3);
}

TEST_F(SupportLineTest, EscapeLeavesTheListAndChangesNothing) {
  addShops(2);
  keys({Down, Esc});
  EXPECT_EQ(supportLine(0, f1040::line12), kCopyCancelled);
  EXPECT_EQ(model().lastCopyIndex, 2);
  EXPECT_EQ(entry(kForm1040).lineLinks[f1040::line12], 2);
}

TEST_F(SupportLineTest, MoreRowsThanAPageShowThePagingMarks) {
  entry(w2::kFormNumber).copyLimit = 16;
  for (int i = 0; i < 15; ++i) addRequiredCopy(w2::kFormNumber);
  makeFormCurrent(kForm1040);
  keys({PgDn, Down, Enter});
  EXPECT_EQ(supportLine(0, f1040::w2WagesYou), 15);
  EXPECT_EQ(screenRow(22).substr(21, 4), "PGUP");
  EXPECT_EQ(rowsShowing("Unused"), 1);
}

TEST_F(SupportLineTest, ChooseCopyListsEveryCopyOfTheForm) {
  addShops(3);
  copy(3).parentLine = copy(3).parentLine2 = f1040::line13;
  keys({Down, Down, Down, Enter});
  EXPECT_EQ(chooseCopy(schC::kFormNumber), 3);
  EXPECT_EQ(rowsShowing("SHOP 3"), 1);
  EXPECT_EQ(rowsShowing("Unused"), 0);
  keys({F10});
  EXPECT_EQ(chooseCopy(schC::kFormNumber), kCopyCancelled);
}

}  // namespace
