/*
 * Loads a screen-text library as the layout of the screen form and paints pages of any form from
 * the layout tables. A page's index range selects its text items, and walkItemText splits each one
 * into characters and box codes, which are drawn through the screen primitives. Painting changes
 * the current attribute and does not put it back.
 */
#include "screen_fields.h"
#include "ui/screen_library.h"

#include <cstring>

#include "forms/form_storage.h"
#include "common/message_list.h"
#include "forms/model.h"
#include "ui/attributes.h"
#include "ui/field_display.h"
#include "ui/item_text.h"
#include "ui/messages.h"
#include "ui/page_items.h"
#include "ui/screen.h"

namespace ui {
namespace {

constexpr int kTitleRow = 1;
constexpr int kTitleAreaLeft = 20;
constexpr int kTitleAreaRight = 60;
// The forms list colours its items by whether the form is in the return,
// so its hot keys are not picked out.

uint8_t classAttribute(int colourClass) {
  const ScreenAttributes& a = attributes();
  switch (colourClass) {
    case 1:
      return a.attrTitle;
    case 2:
      return a.attrBoxText;
    case 3:
      return a.attrBoxHighlight;
    default:
      return a.attrText;
  }
}

void paintItem(const forms::TextItem& item, bool firstOfPage, bool markHotKey) {
  const int row = item.row();
  // A title clears columns 20 to 60 of its row first, so a shorter one leaves nothing of a longer
  // one behind.
  if (row == kTitleRow) {
    setCurrentAttribute(attributes().attrClear);
    clearArea(kTitleRow, kTitleAreaLeft, kTitleRow, kTitleAreaRight);
  }
  const uint8_t itemAttribute = markHotKey ? attributes().attrBoxText : classAttribute(item.colourClass());
  int column = item.column;
  // Only the first character written gets the highlight; the flag drops after it and the rest use
  // the item's attribute.
  bool hotKeyPending = markHotKey;
  setCurrentAttribute(itemAttribute);
  walkItemText(
      item.text, firstOfPage,
      [&](uint8_t c) {
        if (hotKeyPending) setCurrentAttribute(attributes().attrBoxHighlight);
        putChar(row, column++, c);
        if (hotKeyPending) setCurrentAttribute(itemAttribute);
        hotKeyPending = false;
      },
      [&](const BoxCode& box) {
        drawBox(box.top, box.left, box.bottom, box.right);
        // drawBox leaves its frame attribute set, so the item's own is put back for the characters
        // after the box.
        setCurrentAttribute(itemAttribute);
      });
}

}  // namespace

int selectScreenLibrary(const char* fileName) {
  forms::Model& m = forms::model();
  std::strncpy(m.currentScreenLibrary, fileName, sizeof m.currentScreenLibrary - 1);
  // strncpy adds no terminator when the name fills the space, so the last byte is set here.
  m.currentScreenLibrary[sizeof m.currentScreenLibrary - 1] = 0;
  m.catalog[forms::kScreenForm].copiesInUse = 0;
  const int loaded = forms::makeFormCurrent(forms::kScreenForm);
  // A screen file missing from the installation is told, not a menu key
  // that seems to do nothing.
  if (!loaded) showMessage(messages::kMessageProgramDiskMissing);
  return loaded;
}

void paintTexts(int form, int page) {
  const ItemRange items = pageTexts(form, page);
  forms::LayoutTables& tables = layoutTablesOf(form);
  for (int i = items.first; i < items.end; ++i) {
    const forms::TextItem& item = tables.texts[i];
    if (!item.text) continue;
    paintItem(item, i == items.first, item.selectable() && page != screens::screen1::kFormsListPage);
  }
}

void paintPage(int form, int page, bool withTexts) {
  if (withTexts) paintTexts(form, page);
  // Fields come after the texts because a box among the texts clears its whole rectangle and would
  // wipe out values already drawn.
  paintFields(form, page);
}

}  // namespace ui
