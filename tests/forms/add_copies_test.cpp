// Adding copies: the parent lines the attach table gives on either main
// form, the chain and sequence fields, and the limits with their messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "forms/add_copies.h"
#include "support_fixture.h"

namespace {

using namespace forms;
using support_test::SupportTest;

struct ParentCase {
  int mainForm;
  int form;
  int parentLine;
  int parentLine2;
  const char* lineCode;
};

class ParentLinesTest : public SupportTest, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(ParentLinesTest, RequiredCopyAttachesToTheTableLinesOfTheMainForm) {
  const ParentCase& c = GetParam();
  startReturn(c.mainForm);
  // The result is an index into the copies table. Index 0 is the main form's own entry, so the
  // first copy added to a fresh return gets 1.
  const int n = addRequiredCopy(c.form);
  ASSERT_EQ(n, 1);
  const common::FormCopy& added = copy(n);
  EXPECT_EQ(added.form, c.form);
  EXPECT_EQ(added.sequence, 1);
  EXPECT_EQ(added.parentForm, c.mainForm);
  EXPECT_EQ(added.parentSequence, 1);
  EXPECT_EQ(added.parentLine, c.parentLine);
  EXPECT_EQ(added.parentLine2, c.parentLine2);
  EXPECT_EQ(added.level, 1);
  EXPECT_STREQ(added.lineCode, c.lineCode);
  // The description is a fixed field of 20 characters filled with blanks, so it is compared by
  // length and not as a zero-terminated string.
  EXPECT_EQ(std::string(added.description, 20), std::string(20, ' '));
  EXPECT_EQ(entry(c.mainForm).lineLinks[c.parentLine], n);
  EXPECT_EQ(entry(c.mainForm).lineLinks[c.parentLine2], n);
  // The main form was current before and is current again.
  EXPECT_EQ(model().currentLayout, c.mainForm);
}

INSTANTIATE_TEST_SUITE_P(
    BothMainForms, ParentLinesTest,
    ::testing::Values(ParentCase{kForm1040, schB::kFormNumber, f1040::line8a.index, f1040::line9.index, "8a"},
                      ParentCase{kForm1040, w2::kFormNumber, f1040::w2WagesYou.index, f1040::w2WagesSpouse.index, "7"},
                      ParentCase{kForm1040, schC::kFormNumber, f1040::line12.index, f1040::line12.index, "12"},
                      ParentCase{kForm1040A, sch1A::kFormNumber, f1040A::line8a.index, f1040A::line9.index, "8a"},
                      ParentCase{kForm1040A, w2::kFormNumber, f1040A::w2WagesYou.index, f1040A::w2WagesSpouse.index, "7"}));

// The long sheet hangs from Schedule D, which the return does not have yet. One call therefore
// adds two copies, Schedule D at level 1 as copy 1 and the sheet at level 2 as copy 2, and returns
// the index of the form asked for.
TEST_F(SupportTest, RequiredCopyAddsAMissingParentFirst) {
  const int n = addRequiredCopy(schDLong::kFormNumber);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(copy(1).form, schD::kFormNumber);
  EXPECT_EQ(copy(1).parentLine, f1040::line13.index);
  EXPECT_EQ(copy(2).parentForm, schD::kFormNumber);
  EXPECT_EQ(copy(2).parentSequence, 1);
  EXPECT_EQ(copy(2).parentLine, schD::contLongCost.index);
  EXPECT_EQ(copy(2).level, 2);
  EXPECT_EQ(linkOf(1, schD::contLongCost.index), 2);
  EXPECT_EQ(linkOf(0, f1040::line13.index), 1);
}

TEST_F(SupportTest, RequiredCopyIsRefusedWhereNothingInTheReturnCanHoldIt) {
  startReturn(kForm1040A);
  // Schedule D supports only a Form 1040 line.
  EXPECT_EQ(addRequiredCopy(schDLong::kFormNumber), kCopyRefused);
  // This form has no rows in the attach table, and addRequiredCopy is given no asking line that
  // could serve instead.
  EXPECT_EQ(addRequiredCopy(f4562::kFormNumber), kCopyRefused);
  EXPECT_EQ(model().lastCopyIndex, 0);
}

TEST_F(SupportTest, RequiredCopyStartsWithEmptyValuesAndKeepsTheOtherCopies) {
  const int first = addRequiredCopy(w2::kFormNumber);
  valuesOf<w2::kFormNumber>(first).setText(w2::employer, "ACME TOOLS");
  const int second = addRequiredCopy(w2::kFormNumber);
  ASSERT_EQ(second, 2);
  EXPECT_EQ(copy(second).sequence, 2);
  EXPECT_EQ(entry(w2::kFormNumber).activeCopy, second);
  // Both copies are read after the second was added, which catches text carried over into the new
  // copy as well as text lost from the old one.
  EXPECT_EQ(valuesOf<w2::kFormNumber>(second).text(w2::employer).substr(0, 4), "    ");
  EXPECT_EQ(valuesOf<w2::kFormNumber>(first).text(w2::employer).substr(0, 10), "ACME TOOLS");
}

TEST_F(SupportTest, SupportingCopiesChainInTheOrderAdded) {
  ASSERT_EQ(makeFormCurrent(kForm1040), 1);
  for (int i = 1; i <= 3; ++i) {
    selectFormStorage(kForm1040);
    // The 0 is the copies-table index of the copy that asks, here the main form. Each round asks
    // from the spouse's line only, yet the copies must end up on both W-2 lines.
    ASSERT_EQ(addSupportingCopy(w2::kFormNumber, 0, f1040::w2WagesSpouse.index), i);
  }
  const FormCatalogEntry& e = entry(w2::kFormNumber);
  EXPECT_EQ(e.copiesInUse, 3);
  EXPECT_EQ(e.firstCopy, 1);
  EXPECT_EQ(e.lastCopy, 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(copy(i).sequence, i);
    // The last copy links to itself, not to 0: three copies give 1 to 2, 2 to 3 and 3 to 3. A walk
    // along the chain must therefore not wait for a zero to end it.
    EXPECT_EQ(copy(i).nextCopy, i < 3 ? i + 1 : 3);
    EXPECT_EQ(nthCopy(w2::kFormNumber, i), i);
    // The table's two lines, not only the line asked from.
    EXPECT_EQ(copy(i).parentLine, f1040::w2WagesYou.index);
    EXPECT_EQ(copy(i).parentLine2, f1040::w2WagesSpouse.index);
  }
  // A line keeps one link only, and that is the copy added last. Earlier copies are reached
  // through the chain or by nthCopy.
  EXPECT_EQ(entry(kForm1040).lineLinks[f1040::w2WagesYou.index], 3);
  EXPECT_EQ(entry(kForm1040).lineLinks[f1040::w2WagesSpouse.index], 3);
}

TEST_F(SupportTest, AFormWithoutTableRowsAttachesToTheLineAskedFrom) {
  const int schedule = addRequiredCopy(schC::kFormNumber);
  makeFormCurrent(schC::kFormNumber);
  // Here the asking copy is the Schedule C, a level 1 copy, so the new copy gets level 2. With a
  // single asking line, both parent lines are set to it.
  const int n = addSupportingCopy(f4562::kFormNumber, schedule, schC::line13.index);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(copy(n).parentForm, schC::kFormNumber);
  EXPECT_EQ(copy(n).parentLine, schC::line13.index);
  EXPECT_EQ(copy(n).parentLine2, schC::line13.index);
  EXPECT_EQ(copy(n).level, 2);
  EXPECT_STREQ(copy(n).lineCode, "13");
  EXPECT_EQ(entry(schC::kFormNumber).lineLinks[schC::line13.index], n);
}

// The arrange member is a plain function pointer, which only a lambda without captures converts
// to. The cases therefore reach their state through the fixture argument or the global model.
struct LimitCase {
  const char* name;
  void (*arrange)(SupportTest&);
  int message;
};

class LimitTest : public SupportTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitTest, RefusalShowsItsMessageAndLeavesTheTable) {
  GetParam().arrange(*this);
  // Taken after arrange has run, because some cases raise these very counters to reach their
  // limit. The refused call must leave them as arranged.
  const int lastBefore = model().lastCopyIndex;
  const int inUse = entry(w2::kFormNumber).copiesInUse;
  makeFormCurrent(kForm1040);
  EXPECT_EQ(addSupportingCopy(w2::kFormNumber, 0, f1040::w2WagesYou.index), kCopyRefused);
  EXPECT_EQ(lastMessage(), GetParam().message);
  EXPECT_EQ(model().lastCopyIndex, lastBefore);
  EXPECT_EQ(entry(w2::kFormNumber).copiesInUse, inUse);
  // The refused copy must not leave a link behind on the line it was asked from.
  EXPECT_EQ(entry(kForm1040).lineLinks[f1040::w2WagesYou.index], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LimitTest,
    ::testing::Values(
        LimitCase{"NotInLibrary", [](SupportTest&) { catalogEntry(w2::kFormNumber).libraryOffset = 0; }, 30},
        LimitCase{"WorkDriveUnusable", [](SupportTest& t) { t.path = "Q:\\TEMP!.S91"; }, 3},
        LimitCase{"HundredCopies", [](SupportTest&) { model().lastCopyIndex = kMaxCopies - 1; }, 16},
        LimitCase{"LevelNine", [](SupportTest&) { model().copies[0].level = 9; }, 20},
        // The last refusal found wins.
        LimitCase{"FullTableBelowLevelNine",
                  [](SupportTest&) {
                    // Either limit alone refuses the copy, a full table with message 16 and level
                    // nine with message 20. With both set, 20 must be the one left showing.
                    model().lastCopyIndex = kMaxCopies - 1;
                    model().copies[0].level = 9;
                  },
                  20},
        LimitCase{"CopyLimitReached",
                  [](SupportTest&) { catalogEntry(w2::kFormNumber).copiesInUse = catalogEntry(w2::kFormNumber).copyLimit; },
                  22}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// addRequiredCopy must keep the same two limits as addSupportingCopy, with the same message
// numbers.
TEST_F(SupportTest, RequiredCopyKeepsTheTableAndChainLimits) {
  model().lastCopyIndex = kMaxCopies - 1;
  EXPECT_EQ(addRequiredCopy(schB::kFormNumber), kCopyRefused);
  EXPECT_EQ(lastMessage(), 16);
  EXPECT_EQ(model().lastCopyIndex, kMaxCopies - 1);

  // A fresh return undoes the full table set above, so level nine alone causes the second refusal
  // and lastCopyIndex is 0 again.
  startReturn(kForm1040);
  model().copies[0].level = 9;
  EXPECT_EQ(addRequiredCopy(schB::kFormNumber), kCopyRefused);
  EXPECT_EQ(lastMessage(), 20);
  EXPECT_EQ(model().lastCopyIndex, 0);
  EXPECT_EQ(entry(schB::kFormNumber).copiesInUse, 0);
}

}  // namespace
