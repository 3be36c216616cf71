// Every form of the shipped library, made current, cleared and painted page by
// page on the headless screen: its fields must lie inside the work area,
// never overlap, and leave the mark column free (or hold the override 'C').
#include <gtest/gtest.h>

#include <vector>

#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "support/shipped_library.h"
#include "ui/attributes.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace {

using forms::catalogEntry;

using ShippedForms = test_support::ShippedLibrary;

struct FieldCells {
  int row, first, last;
};

TEST_F(ShippedForms, EveryPagePaintsInsideTheWorkAreaWithRoomForTheMarks) {
  int painted = 0;
  for (int form = 1; form <= 61; ++form) {
    const forms::FormCatalogEntry& entry = catalogEntry(form);
    if (entry.libraryOffset == 0) continue;
    ASSERT_EQ(forms::makeFormCurrent(form), 1) << "form " << form;
    forms::clearFormValues(form);
    const auto& fields = forms::model().formTables.fields;
    for (int page = 1; page <= entry.lastPage; ++page) {
      ui::setCurrentAttribute(ui::attributes().attrClear);
      ui::clearArea(1, 1, 25, 80);
      ui::paintPage(form, page, true);
      ++painted;
      std::vector<FieldCells> shown;
      for (int i = entry.pageFirstField[page]; i < entry.pageFirstField[page + 1]; ++i) {
        const forms::FieldDescriptor& f = fields[i];
        if (f.width == 0) continue;
        SCOPED_TRACE(::testing::Message() << "form " << form << " page " << page << " field " << i);
        EXPECT_GE(f.row, 3);
        EXPECT_LE(f.row, 22);
        EXPECT_GE(f.column, 4);
        EXPECT_LE(f.column + f.width - 1, 80);
        for (const FieldCells& other : shown)
          EXPECT_FALSE(other.row == f.row && f.column <= other.last && other.first <= f.column + f.width - 1);
        shown.push_back({f.row, f.column, f.column + f.width - 1});
      }
      // The mark column: blank or the override 'C', and no other field in it.
      for (const FieldCells& cells : shown) {
        const int markColumn = cells.first - 3;
        const uint8_t mark = ui::readScreenChar(cells.row, markColumn);
        EXPECT_TRUE(mark == ' ' || mark == 'C')
            << "form " << form << " page " << page << " row " << cells.row << " column " << markColumn << " holds '"
            << char(mark) << "'";
        for (const FieldCells& other : shown)
          EXPECT_FALSE(other.row == cells.row && other.first <= markColumn && markColumn <= other.last)
              << "form " << form << " page " << page << ": a field covers the mark column at row " << cells.row;
      }
    }
  }
  EXPECT_GT(painted, 0);
}

}  // namespace
