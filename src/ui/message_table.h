// The messages the program reports by number. Each text starts with its
// class digit: '0' is shown without the bell, '1' and '2' with it. Entries
// 8, 38 and 47 are empty and never shown.
#pragma once
#include "ui/messages.h"

namespace ui {

extern const char* const MessageTable[kMessageCount];

}  // namespace ui
