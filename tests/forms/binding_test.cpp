/*
 * Checks where bindForm points the storage of each field: into the working area, the resident main
 * block, the summary area or the unbound sink. The tests bind a form, then compare the pointers in
 * the model's field table with known blocks and offsets. Each bind rewrites that table, so a
 * pointer wanted for a later comparison has to be saved first.
 */
#include <gtest/gtest.h>

#include "form_bindings.h"
#include "forms/binding.h"
#include "forms/model.h"

namespace {

using forms::model;

class Binding : public ::testing::Test {
 protected:
  void SetUp() override { forms::resetModel(); }
  uint8_t* storage(int i) { return model().formTables.fields[i].storage; }
  long blockOffset(int i) { return storage(i) - model().workingArea; }
  uint8_t* placeOnForm(int form, int field) {
    forms::bindForm(form);
    return storage(field);
  }
};

TEST_F(Binding, ScheduleDSheetsUseTheTableRoutine) {
  struct Case { int field; long offset; };
  const Case cases[] = {
      {0, 0}, {7, 18}, {20, 728}, {104, 776},   // row 2 and row 14, column 6
      {8, 279}, {9, 414}, {10, 544}, {11, 604}, {12, 664}, {98, 252},
  };
  // Resetting before each form keeps form 8 from passing on pointers that form 7 left behind.
  for (int form : {7, 8}) {
    forms::resetModel();
    forms::bindForm(form);
    for (const Case& c : cases) EXPECT_EQ(blockOffset(c.field), c.offset) << "form " << form << " field " << c.field;
  }
}

TEST_F(Binding, SupportingFormShowsTheMainFormLineItself) {
  struct Case { int form, field, mainForm, mainField; };
  const Case cases[] = {{3, 21, 1, 83}, {3, 48, 1, 85}, {3, 21, 37, 71}, {38, 40, 37, 73}, {18, 42, 1, 77}};
  int checked = 0;
  for (const Case& c : cases) {
    // Forms whose sources are not written yet have no generated binding.
    if (!forms::generatedBinding(c.form) || !forms::generatedBinding(c.mainForm)) continue;
    ++checked;
    // Equal addresses below mean that both forms show one and the same value, with no copying
    // between them. The main form's pointer must be taken before the second bind replaces it.
    uint8_t* onMain = placeOnForm(c.mainForm, c.mainField);
    EXPECT_GE(onMain, model().mainBlock);
    EXPECT_LT(onMain, model().mainBlock + forms::kMainBlockSize);
    EXPECT_EQ(placeOnForm(c.form, c.field), onMain) << "form " << c.form << " field " << c.field;
  }
  EXPECT_GT(checked, 0);
}

TEST_F(Binding, OwnBlockIsTheWorkingAreaOrTheResidentBlock) {
  EXPECT_EQ(placeOnForm(3, 0), model().workingArea);   // Schedule B field 0 at offset 0
  uint8_t* onMain = placeOnForm(1, 0);
  EXPECT_EQ(onMain, model().mainBlock);
}

TEST_F(Binding, WorksheetFieldsLiveInTheSummaryArea) {
  if (!forms::generatedBinding(32)) GTEST_SKIP() << "form 32 has no source yet";
  forms::bindForm(32);
  const int fields[] = {3, 4, 5, 7, 8, 9};
  const long offsets[] = {716, 720, 724, 728, 732, 736};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(storage(fields[i]) - model().summaryArea, offsets[i]) << fields[i];
}

TEST_F(Binding, SlotsPastTheBindingKeepNoPointerOfTheLastForm) {
  const forms::FormBinding* b = forms::generatedBinding(3);
  ASSERT_NE(b, nullptr);
  // Form 7 uses slots up to at least 104, more than form 3 binds, so pointers of form 7 would
  // remain unless binding form 3 sends the rest to the sink.
  forms::bindForm(7);
  forms::bindForm(3);
  EXPECT_EQ(storage(b->fieldCount), model().unboundSink);
  EXPECT_EQ(storage(104), model().unboundSink);
}

TEST_F(Binding, ScreenFormAndNumbersAbove61AreNotBound) {
  uint8_t mine[4];
  // A local buffer serves as a marker: if either call bound anything, slot 0 would no longer point
  // to it.
  model().formTables.fields[0].storage = mine;
  model().screenTables.fields[0].storage = mine;
  forms::bindForm(0);
  forms::bindForm(62);
  EXPECT_EQ(storage(0), mine);
  EXPECT_EQ(model().screenTables.fields[0].storage, mine);
}

}  // namespace
