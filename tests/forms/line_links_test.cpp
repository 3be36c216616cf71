#include "forms/line_links.h"
#include "forms/value_blocks.h"
#include "work_file_fixture.h"

namespace work_file_test {
namespace {

using forms::activateCopy;
using forms::catalogEntry;

class LineLinks : public WorkFileTest {
 protected:
  // Brings a copy of form 7 into the variables, as the editor opens it.
  static void show(int copy) {
    forms::selectFormStorage(kMultiForm);
    ASSERT_EQ(activateCopy(kMultiForm, copy), 1);
  }
  static const uint8_t* links(int form) { return catalogEntry(form).lineLinks; }
};

// The table as it stands once lower copies were deleted and the rest moved
// down: every link still names an old index.
TEST_F(LineLinks, RebuiltFromTheParentFieldsOnceCopiesHaveMoved) {
  const int first7 = addCopy(kMultiForm, forms::kForm1040, 1, 4, 5);   // copy 1
  const int child = addCopy(kOtherMultiForm, kMultiForm, 2, 2);        // copy 2, below the second form 7
  const int second7 = addCopy(kMultiForm, forms::kForm1040, 1, 6);     // copy 3
  addCopy(kOtherMultiForm, kMultiForm, 1, 3);                          // copy 4, below the first form 7
  addCopy(kSingleForm, forms::kForm1040, 1, 6);                        // copy 5, the same line as copy 3
  ASSERT_EQ(child, 2);

  uint8_t* mainLinks = catalogEntry(forms::kForm1040).lineLinks;
  mainLinks[4] = mainLinks[5] = 9;
  mainLinks[6] = 0x80 | 9;   // the user overrode the line
  mainLinks[7] = 0x80;

  ASSERT_EQ(forms::makeFormCurrent(kMultiForm), 1);
  ASSERT_EQ(activateCopy(kMultiForm, first7), 1);
  forms::clearFormValues(kMultiForm);
  const Bytes firstValues = fill(kMultiForm, 101);
  show(second7);
  const Bytes secondValues = fill(kMultiForm, 102);

  forms::rebuildLineLinks();

  EXPECT_EQ(links(forms::kForm1040)[4], first7);
  EXPECT_EQ(links(forms::kForm1040)[5], first7);
  EXPECT_EQ(links(forms::kForm1040)[6], 0x80 | 5);   // highest index wins, the mark stays
  EXPECT_EQ(links(forms::kForm1040)[7], 0x80);

  show(first7);
  Bytes expected = firstValues;
  expected[expected.size() - (kLastField + 1) + 3] = 4;
  EXPECT_EQ(current(kMultiForm), expected);
  show(second7);
  expected = secondValues;
  expected[expected.size() - (kLastField + 1) + 2] = 2;
  EXPECT_EQ(current(kMultiForm), expected);
  EXPECT_EQ(lastMessage(), forms_test::kNoMessage);
}

}  // namespace
}  // namespace work_file_test
