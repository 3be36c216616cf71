// Moving between the lines of a layout: pages, protected fields, rows.
#include <gtest/gtest.h>

#include <vector>

#include "forms/model.h"
#include "ui/line_navigation.h"

namespace {

using namespace ui;

constexpr int kForm = 5;

struct Line {
  int row;
  bool isProtected = false;
};

// Lays out the pages (page 1 first) of form kForm in the forms' tables.
void layout(const std::vector<std::vector<Line>>& pages) {
  // Starting from an empty model lets a test call this again after SetUp without fields of the
  // earlier layout remaining.
  forms::resetModel();
  forms::FormCatalogEntry& e = forms::catalogEntry(kForm);
  int field = 0;
  for (size_t p = 0; p < pages.size(); ++p) {
    const int page = int(p) + 1;
    e.pageFirstField[page] = uint8_t(field);
    for (const Line& line : pages[p]) {
      forms::FieldDescriptor& f = forms::model().formTables.fields[field++];
      f.row = uint8_t(line.row);
      f.column = 10;
      f.width = 5;
      f.typeCode = uint8_t(forms::KindDollar | (line.isProtected ? forms::kTypeProtected : 0));
    }
    // Closes the page with the index one past its last field, which is also where the next page
    // starts. The three pages of Navigation give 0, 5 and 8, with 9 as the closing mark after page
    // 3.
    e.pageFirstField[page + 1] = uint8_t(field);
  }
  e.pageFirstField[0] = 0;
  e.lastPage = uint8_t(pages.size());
  // Needs at least one line: with none, -1 would turn into 255 in the byte.
  e.lastField = uint8_t(field - 1);
}

// Page 1: fields 0 (protected), 1 and 2 on row 5, 3 on row 7, 4 (protected).
// Page 2: fields 5 and 6 on row 4, 7 on row 6. Page 3: field 8, protected.
class Navigation : public ::testing::Test {
 protected:
  void SetUp() override {
    layout({{{5, true}, {5}, {5}, {7}, {9, true}}, {{4}, {4}, {6}}, {{8, true}}});
  }
};

TEST_F(Navigation, FirstAndLastLinesSkipProtectedFields) {
  EXPECT_EQ(firstLine(kForm, 1), 1);
  EXPECT_EQ(lastLine(kForm, 1), 3);
  EXPECT_EQ(firstLine(kForm, 2), 5);
  EXPECT_EQ(lastLine(kForm, 2), 7);
  EXPECT_EQ(firstLine(kForm, 3), -1) << "a page of protected lines has no line to stop at";
  EXPECT_EQ(lastLine(kForm, 3), -1);
}

TEST_F(Navigation, LineMovesStayOnThePage) {
  struct Case {
    const char* move;
    // The three moves share one signature (form, page, line), so a single table can hold them.
    int (*function)(int, int, int);
    int page, line, expected;
  };
  // A move that leaves the page comes back to it. From 7 on page 2, next skips protected field 8
  // and wraps to field 0, which is on page 1, so the result is 5, the first line of page 2. Going
  // back from 1 finds only protected field 0 and takes the page's last line, 3. Below passes 2,
  // which shares row 5 with 1.
  const Case cases[] = {
      {"next", nextLine, 1, 1, 2},
      {"next: Enter on the last line goes to the page's first", nextLine, 1, 3, 1},
      {"next: wrapping past the form's end lands off the page", nextLine, 2, 7, 5},
      {"previous in the same row", previousLine, 2, 6, 5},
      {"previous before the page", previousLine, 2, 5, 7},
      {"previous before field 0", previousLine, 1, 1, 3},
      {"below skips the same row", lineBelow, 1, 1, 3},
      {"below with nothing further on the page", lineBelow, 1, 3, 1},
      {"below on page 2", lineBelow, 2, 5, 7},
      {"below from the form's last line", lineBelow, 2, 7, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(c.function(kForm, c.page, c.line), c.expected) << c.move;
}

TEST_F(Navigation, NextLineWrapsFromTheFormsLastFieldToField0) {
  // On a single page the wrapped position is on the page: from 1 the move skips protected field 2
  // and lands on 0.
  layout({{{3}, {4}, {5, true}}});
  EXPECT_EQ(nextLine(kForm, 1, 1), 0);
  EXPECT_EQ(previousLine(kForm, 1, 0), 1);
}

TEST_F(Navigation, PagesWrapBetweenTheFirstAndTheLast) {
  EXPECT_EQ(nextPage(kForm, 1), 2);
  EXPECT_EQ(nextPage(kForm, 3), 1);
  EXPECT_EQ(previousPage(kForm, 2), 1);
  EXPECT_EQ(previousPage(kForm, 1), 3);
}

TEST_F(Navigation, PageOfLine) {
  EXPECT_EQ(pageOfLine(kForm, 0), 1);
  // A protected field still belongs to its page, although no move stops there.
  EXPECT_EQ(pageOfLine(kForm, 4), 1);
  EXPECT_EQ(pageOfLine(kForm, 6), 2);
  EXPECT_EQ(pageOfLine(kForm, 8), 3);
  EXPECT_EQ(pageOfLine(kForm, 200), 3) << "at most the last page";
}

}  // namespace
