/*
 * Presents one page of the screen form's texts as a menu: which items can be chosen, which follows
 * another, and how they are drawn. Indices are those of the form's text items, not positions
 * within the menu. Texts are expanded on each call, so hot keys and widths follow the shown
 * characters, not the stored codes.
 */
#include "ui/menu_items.h"

#include "ui/attributes.h"
#include "ui/item_text.h"
#include "ui/screen.h"

namespace ui {

MenuItems::MenuItems(int menu)
    : tables_(layoutTablesOf(forms::kScreenForm)), range_(pageTexts(forms::kScreenForm, menu)) {}

bool MenuItems::selectable(int index) const {
  // The range test comes first, so an index off the menu is not looked up in the table.
  return range_.contains(index) && tables_.texts[index].selectable() && tables_.texts[index].text;
}

const forms::TextItem& MenuItems::item(int index) const { return tables_.texts[index]; }

std::string MenuItems::shownText(int index) const { return expandItemText(tables_.texts[index].text); }

uint8_t MenuItems::hotKey(int index) const {
  const std::string text = shownText(index);
  return text.empty() ? 0 : uint8_t(text[0]);
}

int MenuItems::first() const {
  for (int i = range_.first; i < range_.end; ++i)
    if (selectable(i)) return i;
  return -1;
}

int MenuItems::last() const {
  for (int i = range_.end - 1; i >= range_.first; --i)
    if (selectable(i)) return i;
  return -1;
}

int MenuItems::next(int index) const {
  if (!range_.contains(index)) return first();
  int j = index;
  // n allows one full round; its last step is the starting item, which is returned when no other
  // is selectable.
  for (int n = range_.end - range_.first; n > 0; --n) {
    if (++j >= range_.end) j = range_.first;
    if (selectable(j)) return j;
  }
  return first();
}

int MenuItems::previous(int index) const {
  if (!range_.contains(index)) return first();
  int j = index;
  for (int n = range_.end - range_.first; n > 0; --n) {
    if (--j < range_.first) j = range_.end - 1;
    if (selectable(j)) return j;
  }
  return first();
}

// 0 means nothing remembered, so item 0 is started at only when it is the first selectable item.
int MenuItems::startAt(int remembered) const { return remembered != 0 && selectable(remembered) ? remembered : first(); }

int MenuItems::withHotKey(platform::KeyCode key) const {
  // A hot key is one byte, and 0 stands for an empty text, so neither end can match.
  if (key <= 0 || key > 255) return -1;
  for (int i = range_.first; i < range_.end; ++i)
    if (selectable(i) && hotKey(i) == key) return i;
  return -1;
}

void MenuItems::drawPlain(int index, uint8_t attribute) const {
  const forms::TextItem& it = item(index);
  const std::string text = shownText(index);
  setCurrentAttribute(attribute);
  putChar(it.row(), it.column - 1, ' ');
  putText(it.row(), it.column, text.c_str());
  // A five-character text at column 10 gets its spaces at columns 9 and 15.
  putChar(it.row(), it.column + int(text.size()), ' ');
}

void MenuItems::drawWithHotKey(int index) const {
  const forms::TextItem& it = item(index);
  drawPlain(index, attributes().attrBoxText);
  const std::string text = shownText(index);
  if (text.empty()) return;
  setCurrentAttribute(attributes().attrBoxHighlight);
  putChar(it.row(), it.column, uint8_t(text[0]));
}

}  // namespace ui
