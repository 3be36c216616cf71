/*
 * Holds one shared key code, initially 0, changed through the returned reference.
 */
#include "ui/completion_key.h"

namespace ui {

platform::KeyCode& completionKey() {
  static platform::KeyCode key = 0;
  return key;
}

}  // namespace ui
