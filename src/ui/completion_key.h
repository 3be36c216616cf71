// The key a fill-in screen returns when Tab or Enter wraps from the page's
// last field to its first (0 = none): screens that are "done" once every
// field was passed set it.
#pragma once
#include "platform/keyboard.h"

namespace ui {

platform::KeyCode& completionKey();

}  // namespace ui
