/*
 * Checks the tables that say which prior-year fields move where and at which conversion level. The
 * first tests walk kFieldTable directly and pin its row counts and order; the later ones ask
 * ConversionTables, whose lookups must give back the very rows of that table. A change to the
 * table has to keep its sort order and be matched in the counts here.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "convert/field_table.h"
#include "convert/form_table.h"

namespace {

using namespace convert;

int tableRows() {
  int n = 0;
  while (kFieldTable[n].priorForm < kFieldTableEnd) ++n;
  return n;
}

TEST(FieldTable, HoldsTheRowsOfEveryFormAndNoOthers) {
  // Comparing whole maps also fails on a form that is not listed here. The counts add up to the
  // 874 checked below.
  const std::map<int, int> rowsByForm = {
      {1, 118}, {2, 24}, {3, 25}, {5, 50}, {6, 2}, {9, 25}, {10, 16}, {11, 45}, {13, 13},
      {15, 34}, {18, 13}, {22, 4}, {24, 67}, {27, 38}, {30, 11}, {35, 2}, {37, 74}, {38, 18},
      {39, 9}, {40, 13}, {41, 99}, {42, 90}, {43, 11}, {44, 9}, {46, 48}, {48, 16}};
  std::map<int, int> counted;
  for (int i = 0; i < tableRows(); ++i) ++counted[kFieldTable[i].priorForm];
  EXPECT_EQ(counted, rowsByForm);
  EXPECT_EQ(tableRows(), 874);
}

TEST(FieldTable, IsSortedByFormAndFieldWithKnownLevels) {
  for (int i = 0; i < tableRows(); ++i) {
    const FieldRow& row = kFieldTable[i];
    EXPECT_TRUE(row.level == '0' || row.level == '1' || row.level == '2') << i;
    if (i == 0) continue;
    const FieldRow& before = kFieldTable[i - 1];
    // Both comparisons are strict, so a field that appears twice within one form fails as well as
    // one out of order.
    EXPECT_TRUE(before.priorForm < row.priorForm ||
                (before.priorForm == row.priorForm && before.priorField < row.priorField))
        << "row " << i;
  }
}

TEST(ConversionTables, FindEachFormsRowsFromItsFirstRow) {
  const ConversionTables tables;
  // Kept, moved, left behind and unknown fields, at the edges of the forms.
  const FieldRow* first = tables.findField(1, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, &kFieldTable[0]);
  ASSERT_NE(tables.findField(1, 197), nullptr);
  EXPECT_EQ(tables.findField(1, 197)->newField, 200);
  // A null result means the field has no row. That differs from kNotCarried, which is a row that
  // exists but has no field to move to.
  EXPECT_EQ(tables.findField(1, 22), nullptr);
  ASSERT_NE(tables.findField(15, 63), nullptr);
  EXPECT_EQ(tables.findField(15, 63)->newField, kNotCarried);
  ASSERT_NE(tables.findField(48, 19), nullptr);
  EXPECT_EQ(tables.findField(48, 19)->newField, 17);
  EXPECT_EQ(tables.findField(48, 19)->level, '2');
  EXPECT_EQ(tables.findField(4, 0), nullptr);     // a form without rows
  EXPECT_EQ(tables.findField(61, 0), nullptr);
  EXPECT_EQ(tables.findField(200, 0), nullptr);   // not a prior-year form
  // Every row is found where it stands.
  for (int i = 0; i < tableRows(); ++i)
    EXPECT_EQ(tables.findField(kFieldTable[i].priorForm, kFieldTable[i].priorField), &kFieldTable[i]);
}

TEST(ConversionTables, MinimumLevelsByForm) {
  const ConversionTables tables;
  const std::set<int> levelOne = {1, 37, 42};
  const std::set<int> levelTwo = {2, 3, 5, 6, 9, 10, 11, 13, 15, 18, 22, 24,
                                  27, 30, 35, 38, 39, 40, 41, 43, 44, 46, 48};
  for (int form = 0; form < kPriorFormCount; ++form) {
    // A form in neither set expects '0', the mark of a form that is not carried at any level. Form
    // numbers themselves stay the same from year to year, as newForm shows.
    const char expected = levelOne.count(form) ? '1' : levelTwo.count(form) ? '2' : '0';
    EXPECT_EQ(tables.minimumLevel(uint8_t(form)), expected) << "form " << form;
    EXPECT_EQ(tables.newForm(uint8_t(form)), form);
  }
  // Numbers above the known forms, up to the largest a byte can hold, must give '0' instead of
  // reading past the table.
  EXPECT_EQ(tables.minimumLevel(62), '0');
  EXPECT_EQ(tables.minimumLevel(255), '0');
}

}  // namespace
