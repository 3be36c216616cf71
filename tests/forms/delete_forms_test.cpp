// Deleting marked forms: the copies that support them go too, the table is
// packed and every link names the new index, the per-copy summary entries
// and main-block places of the deleted copies are emptied.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "forms/add_copies.h"
#include "forms/delete_forms.h"
#include "support_fixture.h"

namespace {

using namespace forms;
using support_test::SupportTest;

// Adds to SupportTest a confirmation callback that counts its calls, a shortcut that hangs a
// supporting form on a given copy and one that deletes by copy index. The tests build a return
// with known copy numbers, delete, and compare the renumbered result.
class DeleteTest : public SupportTest {
 public:
  int questions = 0;
  std::function<bool()> answer(bool yes) {
    return [this, yes] {
      ++questions;
      return yes;
    };
  }

  // Marks the listed copies (list position = copy index) and answers the
  // question with `confirm`.
  int deleteCopies(const std::vector<int>& marked, bool confirm = true) {
    // List and marks get the same length, lastCopyIndex + 1, so position 0 is the main form. An
    // index in marked must stay below that length, as operator[] does not check.
    std::vector<uint8_t> listCopy;
    std::string marks;
    for (int i = 0; i <= model().lastCopyIndex; ++i) {
      listCopy.push_back(uint8_t(i));
      marks += ' ';
    }
    for (int c : marked) marks[size_t(c)] = kDeleteMark;
    return deleteMarkedForms(marks, listCopy, answer(confirm));
  }

  // Makes the parent's form current and its copy active first, so the new copy hangs on that copy
  // even when the form has several. Returns the new index, such as 4 after three Schedule C
  // copies.
  static int supportOnLine(int form, int parent, int line) {
    makeFormCurrent(copy(parent).form);
    activateCopy(copy(parent).form, parent);
    return addSupportingCopy(form, parent, line);
  }
};

// Copies 1 to 6 are Schedule D, Schedule C, W-2, schDLong, Schedule B and Form 4562. Removing 3
// and 5 closes two gaps: old 4 becomes 3, old 6 becomes 4.
TEST_F(DeleteTest, CopiesAfterTheDeletedOnesMoveDownAndTheLinksFollow) {
  ASSERT_EQ(addRequiredCopy(schD::kFormNumber), 1);
  ASSERT_EQ(addRequiredCopy(schC::kFormNumber), 2);
  ASSERT_EQ(addRequiredCopy(w2::kFormNumber), 3);
  ASSERT_EQ(addRequiredCopy(schDLong::kFormNumber), 4);
  ASSERT_EQ(addRequiredCopy(schB::kFormNumber), 5);
  ASSERT_EQ(supportOnLine(f4562::kFormNumber, 2, schC::line13.index), 6);

  ASSERT_EQ(deleteCopies({3, 5}), 1);
  ASSERT_EQ(model().lastCopyIndex, 4);
  const int expected[] = {kForm1040, schD::kFormNumber, schC::kFormNumber, schDLong::kFormNumber, f4562::kFormNumber};
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(copy(i).form, expected[i]) << i;
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(copy(i).nextCopy, i) << "each form has one copy left";
  EXPECT_EQ(entry(schDLong::kFormNumber).firstCopy, 3);
  EXPECT_EQ(entry(f4562::kFormNumber).lastCopy, 4);

  EXPECT_EQ(linkOf(0, f1040::line13.index), 1);
  EXPECT_EQ(linkOf(0, f1040::line12.index), 2);
  EXPECT_EQ(linkOf(1, schD::contLongCost.index), 3);
  EXPECT_EQ(linkOf(2, schC::line13.index), 4);
  // Lines that named the W-2 or Schedule B must hold 0; a stale 3 would now lead to schDLong.
  for (int line : {f1040::w2WagesYou.index, f1040::w2WagesSpouse.index, f1040::line8a.index, f1040::line9.index})
    EXPECT_EQ(linkOf(0, line), 0) << line;
  EXPECT_EQ(entry(w2::kFormNumber).copiesInUse, 0);
  EXPECT_EQ(entry(schB::kFormNumber).copiesInUse, 0);
  EXPECT_EQ(questions, 1) << "one question for all";
  EXPECT_EQ(std::count(reports.progressTexts.begin(), reports.progressTexts.end(), "Deleting forms..."), 2);
}

// Both schDLong copies hang on Schedule D, so marking copy 1 removes copies 1, 2 and 3, and
// Schedule C moves from 4 to 1. The result is still 1 with three copies gone: it is not a count.
TEST_F(DeleteTest, ACopyGoesWithEveryCopyThatSupportsIt) {
  addRequiredCopy(schD::kFormNumber);
  addRequiredCopy(schDLong::kFormNumber);
  addRequiredCopy(schDLong::kFormNumber);
  addRequiredCopy(schC::kFormNumber);
  ASSERT_EQ(model().lastCopyIndex, 4);

  ASSERT_EQ(deleteCopies({1}), 1);
  ASSERT_EQ(model().lastCopyIndex, 1);
  EXPECT_EQ(copy(1).form, schC::kFormNumber);
  for (int form : {schD::kFormNumber, schDLong::kFormNumber}) {
    EXPECT_EQ(entry(form).copiesInUse, 0) << form;
    EXPECT_EQ(entry(form).firstCopy, 0) << form;
    EXPECT_EQ(entry(form).lastCopy, 0) << form;
  }
  EXPECT_EQ(linkOf(0, f1040::line13.index), 0);
  EXPECT_EQ(linkOf(0, f1040::line12.index), 1);
}

// Summary element k belongs to the copy with sequence k + 1. Deleting the second of three turns
// profits 100, 200, 300 into 100, 300, 0 and owners 1, 2, 3 into 1, 3 and a blank, so the arrays
// stay in step with the renumbered copies.
TEST_F(DeleteTest, LaterCopiesOfTheFormTakeTheFreedSequenceAndSummaryElement) {
  for (int i = 0; i < 3; ++i) addRequiredCopy(schC::kFormNumber);
  for (int k = 0; k < 3; ++k) {
    const int32_t profit = 100 * (k + 1);
    std::memcpy(model().summaryArea + summary::schCNetProfit + 4 * k, &profit, 4);
    model().summaryArea[summary::schCOwner + k] = uint8_t('1' + k);
  }
  // A home-office form on the third Schedule C.
  ASSERT_EQ(supportOnLine(f8829::kFormNumber, 3, schC::line30.index), 4);
  valuesOf<schC::kFormNumber>(3).setText(schC::lineC, "THIRD SHOP");

  ASSERT_EQ(deleteCopies({2}), 1);
  ASSERT_EQ(model().lastCopyIndex, 3);
  EXPECT_EQ(copy(1).sequence, 1);
  EXPECT_EQ(copy(2).sequence, 2);
  EXPECT_EQ(nthCopy(schC::kFormNumber, 2), 2);
  EXPECT_EQ(copy(3).form, f8829::kFormNumber);
  // Form 8829 also names its parent by sequence, which must drop from 3 to 2 along with the
  // parent.
  EXPECT_EQ(copy(3).parentSequence, 2);
  EXPECT_EQ(linkOf(2, schC::line30.index), 3);
  // The third copy's values came along.
  EXPECT_EQ(valuesOf<schC::kFormNumber>(2).text(schC::lineC).substr(0, 10), "THIRD SHOP");

  EXPECT_EQ(summaryAmount(summary::schCNetProfit, 0), 100);
  EXPECT_EQ(summaryAmount(summary::schCNetProfit, 1), 300);
  EXPECT_EQ(summaryAmount(summary::schCNetProfit, 2), 0);
  EXPECT_EQ(model().summaryArea[summary::schCOwner + 1], '3');
  EXPECT_EQ(model().summaryArea[summary::schCOwner + 2], ' ');
}

TEST_F(DeleteTest, TheLineIsEmptiedOnTheDeletedCopysOwnParentCopy) {
  for (int i = 0; i < 3; ++i) addRequiredCopy(schC::kFormNumber);
  ASSERT_EQ(supportOnLine(f8829::kFormNumber, 2, schC::line30.index), 4);
  ASSERT_EQ(supportOnLine(f8829::kFormNumber, 3, schC::line30.index), 5);
  valuesOf<schC::kFormNumber>(2).setAmount(schC::line30, 200);
  valuesOf<schC::kFormNumber>(3).setAmount(schC::line30, 300);

  ASSERT_EQ(deleteCopies({4}), 1);
  EXPECT_EQ(valuesOf<schC::kFormNumber>(2).amount(schC::line30), 0);
  EXPECT_EQ(linkOf(2, schC::line30.index), 0);
  EXPECT_EQ(valuesOf<schC::kFormNumber>(3).amount(schC::line30), 300);
  EXPECT_EQ(linkOf(3, schC::line30.index), 4);
  EXPECT_EQ(copy(4).parentSequence, 3);
  EXPECT_EQ(copy(4).sequence, 1);
}

// Nothing follows the second W-2, so no element moves down. The vacated one must still be wiped,
// or its 10000 would stay in the summary with no copy behind it.
TEST_F(DeleteTest, TheLastCopysSummaryElementIsEmptied) {
  addRequiredCopy(w2::kFormNumber);
  addRequiredCopy(w2::kFormNumber);
  for (int k = 0; k < 2; ++k) {
    const int32_t wages = 5000 * (k + 1);
    std::memcpy(model().summaryArea + summary::w2Wages + 4 * k, &wages, 4);
    model().summaryArea[summary::w2Owner + k] = '1';
  }
  ASSERT_EQ(deleteCopies({2}), 1);
  EXPECT_EQ(summaryAmount(summary::w2Wages, 0), 5000);
  EXPECT_EQ(summaryAmount(summary::w2Wages, 1), 0);
  EXPECT_EQ(model().summaryArea[summary::w2Owner + 1], ' ');
  EXPECT_EQ(entry(w2::kFormNumber).lastCopy, 1);
  EXPECT_EQ(copy(1).nextCopy, 1);
}

// A rental page owns three consecutive rows. The nets run from 10 to 60 over two pages; with the
// first page deleted, rows 0 to 2 hold 40, 50, 60 and rows 3 to 5 are empty.
TEST_F(DeleteTest, WorksheetRowsOfLaterRentalPagesMoveDown) {
  addRequiredCopy(schERent::kFormNumber);
  addRequiredCopy(schERent::kFormNumber);
  uint8_t* s = model().summaryArea;
  constexpr int kRowsPerPage = 3;
  for (int row = 0; row < 2 * kRowsPerPage; ++row) {
    const int32_t net = 10 * (row + 1);
    std::memcpy(s + summary::actNet + 4 * row, &net, 4);
    std::memcpy(s + summary::actWs3Unallowed + 4 * row, &net, 4);
    std::memcpy(s + summary::actName + summary::actNameSize * row, "RENTAL     ", 12);
    s[summary::actCategory + row] = '1';
  }
  ASSERT_EQ(deleteCopies({1}), 1);
  for (int row = 0; row < kRowsPerPage; ++row) {
    EXPECT_EQ(summaryAmount(summary::actNet, row), 10 * (row + 1 + kRowsPerPage)) << row;
    // Recomputed by the worksheets, not carried.
    EXPECT_EQ(summaryAmount(summary::actWs3Unallowed, row), 10 * (row + 1)) << row;
  }
  // Vacated rows lose the unallowed amounts too, though the surviving rows keep theirs. The name
  // is read up to its NUL, so it must be eleven blanks with the terminator in place.
  for (int row = kRowsPerPage; row < 2 * kRowsPerPage; ++row) {
    EXPECT_EQ(summaryAmount(summary::actNet, row), 0) << row;
    EXPECT_EQ(summaryAmount(summary::actWs3Unallowed, row), 0) << row;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(s + summary::actName + summary::actNameSize * row)),
              std::string(11, ' '));
    EXPECT_EQ(s[summary::actCategory + row], ' ');
  }
}

// Form 1040's lines, whose places Form 1040A shares.
struct MainPlaceCase {
  int mainForm;
  int form;
  std::vector<AmountField<kForm1040>> amounts;
  std::vector<CountField<kForm1040>> counts;
};

class MainPlacesTest : public DeleteTest, public ::testing::WithParamInterface<MainPlaceCase> {};

TEST_P(MainPlacesTest, PlacesOnlyTheDeletedFormFillsAreEmptied) {
  const MainPlaceCase& c = GetParam();
  startReturn(c.mainForm);
  ASSERT_EQ(addRequiredCopy(c.form), 1);
  f1040::Values main;
  const int32_t kept = 4321;
  main.setAmount(f1040::line7, kept);
  // No byte of the pattern is zero, so a clear that reached just part of the value would show.
  for (const auto line : c.amounts) main.setAmount(line, 0x11111111);
  for (const auto line : c.counts) main.setCount(line, 0x1111);

  ASSERT_EQ(deleteCopies({1}), 1);
  for (const auto line : c.amounts) EXPECT_EQ(main.amount(line), 0) << line.index;
  for (const auto line : c.counts) EXPECT_EQ(main.count(line), 0) << line.index;
  EXPECT_EQ(main.amount(f1040::line7), kept);
}

INSTANTIATE_TEST_SUITE_P(
    ByForm, MainPlacesTest,
    ::testing::Values(
        MainPlaceCase{kForm1040, schB::kFormNumber, {f1040::line8a, f1040::line8b, f1040::line9}, {}},
        MainPlaceCase{kForm1040A, sch1A::kFormNumber, {f1040::line8a, f1040::line8b, f1040::line9}, {}},
        MainPlaceCase{kForm1040,
                      w2::kFormNumber,
                      {f1040::w2WagesYou, f1040::w2WagesSpouse, f1040::line52, f1040::line58},
                      {}},
        MainPlaceCase{kForm1040, f8814::kFormNumber, {f1040::tax8814, f1040::line22F8814}, {}},
        MainPlaceCase{kForm1040,
                      depends::kFormNumber,
                      {},
                      {f1040::line6cLived, f1040::line6cApart, f1040::line6cOther}}));

TEST_F(DeleteTest, TheParentLineEmptiesAmountsAndKeepsTexts) {
  ASSERT_EQ(addRequiredCopy(schC::kFormNumber), 1);
  mainValues().setAmount(f1040::line12, 7500);
  // A line worksheet hangs on whatever line it was asked from, here a text line.
  ASSERT_EQ(supportOnLine(lineWs::kFormNumber, 0, f1040::occupation.index), 2);
  mainValues().setText(f1040::occupation, "BAKER");

  ASSERT_EQ(deleteCopies({1, 2}), 1);
  EXPECT_EQ(model().lastCopyIndex, 0);
  EXPECT_EQ(mainValues().amount(f1040::line12), 0);
  EXPECT_EQ(mainValues().text(f1040::occupation).substr(0, 5), "BAKER");
}

TEST_F(DeleteTest, TheMainFormCannotBeDeleted) {
  addRequiredCopy(schC::kFormNumber);
  const std::vector<uint8_t> listCopy = {0, 1};
  // Position 0 is the main form. Its mark rejects the whole request with message 9 before any
  // question, so the Schedule C marked beside it stays as well.
  EXPECT_EQ(deleteMarkedForms(std::string("++"), listCopy, answer(true)), 0);
  EXPECT_EQ(lastMessage(), 9);
  EXPECT_EQ(questions, 0);
  EXPECT_EQ(model().lastCopyIndex, 1);
  EXPECT_EQ(copy(1).form, schC::kFormNumber);
}

// A refused question is counted but returns 0 and reports no progress. With blank marks, the count
// staying at 1 shows that no second question came.
TEST_F(DeleteTest, NoAnswerOrNoMarkDeletesNothing) {
  addRequiredCopy(schC::kFormNumber);
  EXPECT_EQ(deleteCopies({1}, false), 0);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(model().lastCopyIndex, 1);
  EXPECT_EQ(entry(schC::kFormNumber).copiesInUse, 1);
  EXPECT_EQ(std::count(reports.progressTexts.begin(), reports.progressTexts.end(), "Deleting forms..."), 0);
  // Nothing marked: no question at all.
  const std::vector<uint8_t> listCopy = {0, 1};
  EXPECT_EQ(deleteMarkedForms(std::string("  "), listCopy, answer(true)), 0);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(model().lastCopyIndex, 1);
}

}  // namespace
