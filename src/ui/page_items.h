// The text items and fields of one page of a form's current layout.
#pragma once
#include "forms/model.h"

namespace ui {

// Index range [first, end) of a page's items in the layout tables.
struct ItemRange {
  int first = 0;
  int end = 0;
  bool contains(int index) const { return index >= first && index < end; }
  bool empty() const { return first >= end; }
};

// The screen form keeps its own tables; every other form uses the forms'.
forms::LayoutTables& layoutTablesOf(int form);

ItemRange pageTexts(int form, int page);
ItemRange pageFields(int form, int page);

}  // namespace ui
