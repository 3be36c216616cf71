// The layout of a form or screen library as the item stream carries it:
// pages with their text items, and the field items in index order.
#pragma once
#include <string>
#include <vector>

#include "kevdata/diagnostics.h"
#include "kevdata/source_model.h"

namespace kevdata {

struct LayoutText {
  SourcePos pos;
  int row = 0, column = 0;
  int colourClass = 0;
  bool selectable = false;
  bool isBox = false;  // the page's box: text is the box code alone
  Box box;
  Bytes plain;         // what the item shows, code page 437
};

struct LayoutField {
  int row = 0, column = 0;  // where the field sits (0,0 for width-0 fields without @)
};

struct LayoutPage {
  int number = 0;
  std::vector<LayoutText> texts;
  int firstField = 0, fieldCount = 0;
};

struct Layout {
  std::vector<LayoutPage> pages;
  std::vector<LayoutField> fields;  // parallel to SourceFile::fields
};

// Cuts the pictures into text items and gives every field its spot.
Layout buildLayout(const SourceFile& src, Diagnostics& diag);

// A picture cell that is part of a field spot.
inline bool isSpotCell(uint8_t c) { return c == '_'; }

}  // namespace kevdata
