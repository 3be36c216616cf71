#include "ui/list_selector.h"

#include "forms/form_storage.h"
#include "forms/model.h"
#include "ui/attributes.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_wait.h"
#include "ui/menu_items.h"
#include "ui/menu_selector.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace ui {
namespace {

using namespace platform::key;

constexpr int kPlainClass = 2;  // forms without copies in the return

uint8_t foreground(uint8_t attribute) { return attribute & 0x0F; }

// The bar shows the item's own colour on black, or black on grey where the
// boxes themselves are black.
uint8_t barAttribute(int colourClass) {
  const ScreenAttributes& a = attributes();
  const bool plain = colourClass == kPlainClass;
  if (a.boxBackground != 0) {
    if (plain) return foreground(a.attrBoxText) ? foreground(a.attrBoxText) : 7;
    return foreground(a.attrBoxHighlight) ? foreground(a.attrBoxHighlight) : 15;
  }
  if (plain) return 0x70;
  if (displayKind() == 'M') return 0x78;
  return a.attrBoxHighlight == 7 ? 0x7F : uint8_t(0x70 | foreground(a.attrBoxHighlight));
}

uint8_t normalAttribute(int colourClass) {
  return colourClass == kPlainClass ? attributes().attrBoxText : attributes().attrBoxHighlight;
}

// The next (step 1) or previous (step -1) selectable item on the same
// screen row, searching the whole list round; the item itself when none.
int sameRow(const MenuItems& items, int current, int step) {
  const ItemRange& r = items.range();
  const int row = items.item(current).row();
  int j = current;
  for (int n = r.end - r.first; n > 1; --n) {
    j += step;
    if (j >= r.end) j = r.first;
    if (j < r.first) j = r.end - 1;
    if (items.selectable(j) && items.item(j).row() == row) return j;
  }
  return current;
}

}  // namespace

int selectListItem(int menu) {
  const MenuItems items(menu);
  int current = items.startAt(lastMenuItem());
  for (;;) {
    if (current >= 0) items.drawPlain(current, barAttribute(items.item(current).colourClass()));
    const platform::KeyCode key = readKey();
    if (current >= 0) items.drawPlain(current, normalAttribute(items.item(current).colourClass()));

    if (key == Esc || key == F10) {
      if (current >= 0) lastMenuItem() = current;
      return -1;
    }
    if (key == F1 && keyContext().labels[1] > 0) {
      // The bar offers help: the help screen, then the list as it was.
      showKeyHelp();
      forms::selectFormStorage(forms::kScreenForm);
      setCurrentAttribute(attributes().attrClear);
      clearArea(3, 1, 22, 80);
      paintTexts(forms::kScreenForm, menu);
      continue;
    }
    if (current < 0) continue;
    switch (key) {
      case Tab:
      case Right:
        current = sameRow(items, current, 1);
        break;
      case ShiftTab:
      case Left:
        current = sameRow(items, current, -1);
        break;
      case Down:
        current = items.next(current);
        break;
      case Up:
        current = items.previous(current);
        break;
      case Home:
        current = items.first();
        break;
      case End:
        current = items.last();
        break;
      case Enter:
        lastMenuItem() = current;
        return current;
      default:
        break;
    }
  }
}

}  // namespace ui
