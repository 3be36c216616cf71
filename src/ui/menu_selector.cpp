/*
 * Runs a menu as a loop: draw the bar, read a key, then move the bar or return. Movement keys and
 * Enter are handled first, then keys returned as pressed, and the rest is matched against the
 * items' hot keys. The position is shared through lastMenuItem(), read on entry and stored when an
 * item is chosen or a key is returned as pressed.
 */
#include "ui/menu_selector.h"

#include "ui/attributes.h"
#include "ui/key_class.h"
#include "ui/key_context.h"
#include "ui/key_wait.h"
#include "ui/menu_items.h"

namespace ui {
namespace {

using namespace platform::key;

// Exit keys of a context that stand for a menu item, so that a command key
// of the form editor also works in its menu.
platform::KeyCode acceleratorItem(platform::KeyCode key) {
  switch (key) {
    case F8:
      return '1';
    case AltD:
      return '2';
    case F2:
      return '3';
    case F7:
      return '4';
    case Plus:
      return '5';
    case AltT:
      return '6';
    case AltS:
      return '7';
    case AltF:
      return '8';
    case AltR:
      return '9';
    case F3:
      return 'C';
    default:
      return key;
  }
}

bool returnedAsPressed(platform::KeyCode key) {
  if (key == Esc || key == F10) return true;
  const int fkey = functionKeyNumber(key);
  // F10 is outside this range because it was accepted above, whatever its label.
  return fkey >= 1 && fkey <= 9 && keyContext().labels[fkey] > 0;
}

}  // namespace

int& lastMenuItem() {
  static int item = 0;
  return item;
}

platform::KeyCode selectMenuItem(int menu, bool otherKeysReturned) {
  const MenuItems items(menu);
  int current = items.startAt(lastMenuItem());
  for (;;) {
    if (current >= 0) items.drawPlain(current, attributes().attrBar);

    platform::KeyCode key = readKey();
    // Field -1 means no field is being edited. The mapping applies only to keys that end input in
    // this context: an offered F2 becomes '3' and is then matched as a hot key, not returned as
    // F2.
    if (classifyKey(key, -1) == kKeyExit) key = acceleratorItem(key);

    // Enter leaves the bar on the chosen item; after other keys it is taken off before it can
    // move.
    if (key != Enter && current >= 0) items.drawWithHotKey(current);

    switch (key) {
      case Tab:
      case Right:
      case Down:
        current = items.next(current);
        continue;
      case ShiftTab:
      case Left:
      case Up:
        current = items.previous(current);
        continue;
      case Home:
        current = items.first();
        continue;
      case End:
        current = items.last();
        continue;
      case Enter:
        if (current < 0) continue;
        lastMenuItem() = current;
        return items.hotKey(current);
      default:
        break;
    }
    if (returnedAsPressed(key)) {
      if (current >= 0) lastMenuItem() = current;
      return key;
    }
    // Kept before the upper-casing: an unmatched 'x' goes back as 'x', while a match returns 'X'.
    const platform::KeyCode pressed = key;
    if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
    const int chosen = items.withHotKey(key);
    if (chosen < 0 && otherKeysReturned) return pressed;
    if (chosen < 0) continue;
    current = chosen;
    items.drawPlain(current, attributes().attrBar);
    lastMenuItem() = current;
    return key;
  }
}

}  // namespace ui
