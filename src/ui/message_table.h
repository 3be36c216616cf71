// The messages the program reports by number. Each text starts with its
// class digit: '0' is shown without the bell, '1' and '2' with it. Entry 8
// is empty and never shown; 38 (a second run's work file) and 47 (a save
// that did not finish) are this program's own additions.
#pragma once
#include "common/message_list.h"
#include "ui/messages.h"

namespace ui {

extern const char* const MessageTable[kMessageCount];

}  // namespace ui
