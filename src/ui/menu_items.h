// The selectable items of a menu page of the screen library, and how the
// selectors move between them and draw them.
#pragma once
#include <cstdint>
#include <string>

#include "forms/model.h"
#include "platform/keyboard.h"
#include "ui/page_items.h"

namespace ui {

class MenuItems {
 public:
  explicit MenuItems(int menu);

  const ItemRange& range() const { return range_; }
  bool selectable(int index) const;
  const forms::TextItem& item(int index) const;
  // The characters an item shows; the first is its hot key.
  std::string shownText(int index) const;
  uint8_t hotKey(int index) const;

  // -1 when the menu has no selectable item.
  int first() const;
  int last() const;
  // Next and previous selectable items, wrapping at the ends of the page;
  // an index off the menu gives the first item.
  int next(int index) const;
  int previous(int index) const;
  // The remembered item when it is a selectable item of this menu, else the first.
  int startAt(int remembered) const;
  // The first item with this hot key, -1 when none.
  int withHotKey(platform::KeyCode key) const;

  // The item with a space before and after it, all in one attribute.
  void drawPlain(int index, uint8_t attribute) const;
  // The item in box text with its hot key picked out.
  void drawWithHotKey(int index) const;

 private:
  forms::LayoutTables& tables_;
  ItemRange range_;
};

}  // namespace ui
