// The forms list (page 17 of the main screen library) filled from the
// shipped catalogue: every form of the library in forms-list order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screen_fields.h"
#include "editor/forms_list.h"
#include "form_bindings.h"
#include "forms/form_storage.h"
#include "platform/video.h"
#include "support/shipped_library.h"
#include "ui/attributes.h"
#include "ui/page_items.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace {

using FormsList = test_support::ShippedLibrary;

std::string screenRows() { return platform::screenText(); }

TEST_F(FormsList, ListsEveryFormOfTheLibraryInFormsListOrder) {
  // The list lives on a page of this screen library, so the library has to be selected before its
  // items can be filled.
  ASSERT_EQ(ui::selectScreenLibrary("SCREEN1.S91"), 1);
  std::vector<int> expected;
  // The order table ends at the value 255. Form 59 is left out, and so is a form with
  // libraryOffset 0, which marks it as absent from the library.
  for (const uint8_t* f = forms::kFormsListOrder; *f != 255; ++f)
    if (*f != 59 && forms::catalogEntry(*f).libraryOffset != 0) expected.push_back(*f);
  ASSERT_EQ(expected.size(), 60u) << "every form but the depreciation detail view is in the library";
  // One form gets a copy in use so that both colours are tested: its item must show class 3 while
  // the others keep class 2.
  forms::catalogEntry(43).copiesInUse = 1;

  EXPECT_EQ(editor::fillFormsList(), int(expected.size()));

  const ui::ItemRange items = ui::pageTexts(forms::kScreenForm, screens::screen1::kFormsListPage);
  const forms::TextItem* texts = ui::layoutTablesOf(forms::kScreenForm).texts;
  // The page begins with a number of fixed items, so the first form goes into the item right after
  // them.
  int item = items.first + editor::kFormsListFixedItems;
  for (int form : expected) {
    ASSERT_LT(item, items.end);
    EXPECT_STREQ(texts[item].text, forms::catalogEntry(form).title);
    EXPECT_TRUE(texts[item].selectable());
    EXPECT_EQ(texts[item].colourClass(), form == 43 ? 3 : 2) << "form " << form;
    EXPECT_EQ(editor::formOfListItem(item), form);
    ++item;
  }
  // Items beyond the last form must be empty and not selectable, so the cursor cannot land on a
  // line that names no form.
  for (; item < items.end; ++item) {
    EXPECT_STREQ(texts[item].text, "");
    EXPECT_FALSE(texts[item].selectable());
  }

  // The screen is cleared before painting, so a title found afterwards must have been drawn by
  // paintTexts.
  ui::setCurrentAttribute(ui::attributes().attrClear);
  ui::clearArea(1, 1, 25, 80);
  ui::paintTexts(forms::kScreenForm, screens::screen1::kFormsListPage);
  const std::string shown = screenRows();
  for (int form : expected)
    EXPECT_NE(shown.find(forms::catalogEntry(form).title), std::string::npos) << "form " << form;
}

}  // namespace
