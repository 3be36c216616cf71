// Asking for the supporting detail of a line: straight to the one copy, a
// choice among the line's copies with rows for new ones, or a new copy.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "forms/add_copies.h"
#include "forms/support_lines.h"
#include "support_fixture.h"

namespace {

using namespace forms;
using support_test::SupportTest;

// Sets up a return with supporting copies and replaces the chooser by a recorder with a fixed
// answer, so a test can check both what was offered and whether a choice was asked for.
class SupportLineTest : public SupportTest {
 public:
  // `count` Schedule C copies on Form 1040 line 12, described SHOP 1, SHOP 2 ...
  static void addShops(int count) {
    for (int i = 1; i <= count; ++i) {
      const int n = addRequiredCopy(schC::kFormNumber);
      // The description is a fixed 20 bytes without a zero, so the text is padded past that length
      // and cut: "SHOP 1" is followed by 14 spaces.
      std::memcpy(copy(n).description, ("SHOP " + std::to_string(i) + std::string(20, ' ')).c_str(), 20);
    }
    // The tests go on to ask for a line of Form 1040, so that form is made current again.
    makeFormCurrent(kForm1040);
  }

  // What the chooser was offered, and the row it answers with.
  struct Offer {
    int form = -1;
    std::vector<int> copies;
    int unusedRows = -1;
    int asked = 0;
  };
  Offer offer;
  CopyChooser answer(int row) {
    return [this, row](int form, const std::vector<int>& copies, int unusedRows) {
      // The new value is built before it is assigned, so the count goes on from the previous call.
      offer = {form, copies, unusedRows, offer.asked + 1};
      return row;
    };
  }
  // A line that must not need a choice.
  CopyChooser noChoice() { return answer(-1); }
};

// No copy may be added on a refusal, so the last index stays 0, that of the main form.
TEST_F(SupportLineTest, ALineWithoutSupportingFormIsRefused) {
  EXPECT_EQ(supportLine(0, f1040::firstName.index, noChoice()), kCopyRefused);
  EXPECT_EQ(lastMessage(), 15);
  EXPECT_EQ(model().lastCopyIndex, 0);
  EXPECT_EQ(offer.asked, 0);
}

TEST_F(SupportLineTest, AnUnsupportedLineGetsANewCopyWithTheLinesCode) {
  const int n = supportLine(0, f1040::line12.index, noChoice());
  ASSERT_EQ(n, 1);
  EXPECT_EQ(copy(n).form, schC::kFormNumber);
  EXPECT_STREQ(copy(n).lineCode, "12");
  // The line link holds the index of the copy that supports the line.
  EXPECT_EQ(entry(kForm1040).lineLinks[f1040::line12.index], n);
  EXPECT_EQ(selection().entry, &entry(kForm1040));
  EXPECT_EQ(offer.asked, 0);
}

TEST_F(SupportLineTest, ASingleCopyFormOpensItsCopyWithoutAChoice) {
  ASSERT_EQ(addRequiredCopy(schB::kFormNumber), 1);
  std::memcpy(copy(1).lineCode, "XX", 3);
  // Overridden and supported: the mark does not hide the copy.
  entry(kForm1040).lineLinks[f1040::line9.index] |= 0x80;
  EXPECT_EQ(supportLine(0, f1040::line9.index, noChoice()), 1);
  EXPECT_STREQ(copy(1).lineCode, "9");
  EXPECT_EQ(model().lastCopyIndex, 1);
  EXPECT_EQ(offer.asked, 0);
}

TEST_F(SupportLineTest, DepreciationAtItsCopyLimitIsRefusedWithMessage22) {
  const int schedule = addRequiredCopy(schC::kFormNumber);
  makeFormCurrent(schC::kFormNumber);
  // Raising the count is enough to make the form look full; no such copies exist.
  entry(f4562::kFormNumber).copiesInUse = entry(f4562::kFormNumber).copyLimit;
  EXPECT_EQ(supportLine(schedule, schC::line13.index, noChoice()), kCopyCancelled);
  EXPECT_EQ(lastMessage(), 22);
  EXPECT_EQ(model().lastCopyIndex, schedule);
}

// The limit applies to new copies. This line is already linked to copy 2, so opening it needs no
// room.
TEST_F(SupportLineTest, AFullDepreciationFormStillOpensTheLinesOwnCopy) {
  const int schedule = addRequiredCopy(schC::kFormNumber);
  makeFormCurrent(schC::kFormNumber);
  const int depreciation = supportLine(schedule, schC::line13.index, noChoice());
  ASSERT_EQ(depreciation, 2);
  makeFormCurrent(schC::kFormNumber);
  entry(f4562::kFormNumber).copiesInUse = entry(f4562::kFormNumber).copyLimit;
  EXPECT_EQ(supportLine(schedule, schC::line13.index, noChoice()), depreciation);
  EXPECT_EQ(offer.asked, 0);
}

TEST_F(SupportLineTest, TheChoiceIsAmongTheLinesCopiesWithNoNewRowWhenTheFormIsFull) {
  entry(schC::kFormNumber).copyLimit = 4;
  addShops(4);
  // The fourth supports another line of the return.
  copy(4).parentLine = copy(4).parentLine2 = f1040::line13.index;
  EXPECT_EQ(supportLine(0, f1040::line12.index, answer(2)), 3);
  EXPECT_EQ(offer.asked, 1);
  EXPECT_EQ(offer.form, schC::kFormNumber);
  EXPECT_EQ(offer.copies, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(offer.unusedRows, 0);
  EXPECT_EQ(model().lastCopyIndex, 4);
}

// Rows 0 and 1 are the existing copies, so row 2 is the first unused one. The line link moves from
// copy 2 to the new copy 3.
TEST_F(SupportLineTest, ChoosingANewRowAddsACopy) {
  addShops(2);
  const int n = supportLine(0, f1040::line12.index, answer(2));
  EXPECT_EQ(offer.unusedRows, entry(schC::kFormNumber).copyLimit - 2);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(copy(n).sequence, 3);
  EXPECT_EQ(entry(kForm1040).lineLinks[f1040::line12.index], 3);
}

TEST_F(SupportLineTest, DecliningTheChoiceChangesNothing) {
  addShops(2);
  EXPECT_EQ(supportLine(0, f1040::line12.index, answer(-1)), kCopyCancelled);
  EXPECT_EQ(offer.asked, 1);
  EXPECT_EQ(model().lastCopyIndex, 2);
  // With several copies on a line the link names the latest, here the second shop, and declining
  // leaves it there.
  EXPECT_EQ(entry(kForm1040).lineLinks[f1040::line12.index], 2);
}

// Unlike the choice for a line, the chain ignores which line a copy supports, so copy 3 stays in
// it. A form without copies, form 0 and the first number past the catalogue give an empty list.
TEST_F(SupportLineTest, TheCopyChainListsEveryCopyOfTheFormInOrder) {
  addShops(3);
  copy(3).parentLine = copy(3).parentLine2 = f1040::line13.index;
  EXPECT_EQ(copyChain(schC::kFormNumber), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(copyChain(w2::kFormNumber).empty());
  EXPECT_TRUE(copyChain(0).empty());
  EXPECT_TRUE(copyChain(kCatalogSize).empty());
}

}  // namespace
