/*
 * Builds the message texts from the KEV91_MESSAGES list, in its order.
 */
#include "ui/message_table.h"

namespace ui {

const char* const MessageTable[kMessageCount] = {
#define KEV91_MESSAGE_TEXT(name, text) text,
    KEV91_MESSAGES(KEV91_MESSAGE_TEXT)
#undef KEV91_MESSAGE_TEXT
};

}  // namespace ui
