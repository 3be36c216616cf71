/*
 * Checks how the attach table places a form in a return: whether its rows lead up to a given main
 * form, which parent lines they give, and what comes back when none applies. Most tests pass the
 * main form as an argument and need no model. The last one leaves it out, so findParentLines has
 * to take it from copy 0 of the model.
 */
#include <gtest/gtest.h>

#include "forms/attach.h"
#include "forms/model.h"

namespace {

constexpr int k1040 = forms::kForm1040;
constexpr int k1040A = forms::kForm1040A;

TEST(Attach, RowsApplyThroughTheirParentsUpToTheMainForm) {
  struct Case { int form, mainForm; bool applies; };
  const Case cases[] = {
      {7, k1040, true},     // through Schedule D (form 6)
      {7, k1040A, false},
      {38, k1040, false},
      {38, k1040A, true},
      {12, k1040, true},    // through form 26
      {33, k1040, true},    // through form 47
      {33, k1040A, true},
      {60, k1040A, true},   // through form 39
      {49, k1040, true},    // through form 32
      {24, k1040, false},   // no row at all
      {1, k1040, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(forms::hasApplicableRow(c.form, c.mainForm), c.applies) << c.form << " on " << c.mainForm;
}

TEST(Attach, FirstAndLastApplicableRowsGiveTheParentLines) {
  struct Case { int form, mainForm, parent, first, last; };
  const Case cases[] = {
      {7, k1040, 6, 146, 146},
      {3, k1040, 1, 83, 85},
      {43, k1040, 1, 75, 76},
      {43, k1040A, 37, 65, 66},
      {4, k1040A, 37, 130, 130},
      {38, k1040A, 37, 71, 73},
      {60, k1040, 18, 0, 0},
      {60, k1040A, 39, 0, 0},
  };
  for (const Case& c : cases) {
    const forms::ParentLines p = forms::findParentLines(c.form, 99, c.mainForm);
    EXPECT_TRUE(p.fromTable) << c.form;
    EXPECT_EQ(p.parentForm, c.parent) << c.form;
    EXPECT_EQ(p.firstLine, c.first) << c.form;
    EXPECT_EQ(p.lastLine, c.last) << c.form;
  }
}

TEST(Attach, WithoutAnApplicableRowTheAskingLineServes) {
  // Form 38 does have an applicable row, but under 1040A only. On a 1040 it must fall back to the
  // asking line just as a form without rows does.
  for (int form : {24, 41, 48, 59, 61, 38}) {
    const forms::ParentLines p = forms::findParentLines(form, 42, k1040);
    EXPECT_FALSE(p.fromTable) << form;
    EXPECT_EQ(p.parentForm, 0);
    EXPECT_EQ(p.firstLine, 42);
    EXPECT_EQ(p.lastLine, 42);
  }
}

TEST(Attach, TheReturnsMainFormDecides) {
  forms::resetModel();
  forms::model().copies[0].form = k1040A;
  EXPECT_EQ(forms::findParentLines(38, 5).firstLine, 71);
  forms::model().copies[0].form = k1040;
  EXPECT_EQ(forms::findParentLines(38, 5).firstLine, 5);
}

}  // namespace
