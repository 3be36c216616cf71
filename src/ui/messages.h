// The message line on row 24: numbered messages, progress texts, clearing.
#pragma once
#include <string>
#include "common/message_list.h"

namespace ui {

constexpr int kMessageCount = messages::kMessageCount;

// Shows entry `number` of the message table at row 24 (bell unless its class
// is '0'); it stays until the next key arrives.
void showMessage(int number);
// A progress text on the message line: no bell, shown on the terminal at
// once (the work it announces awaits no key), removed by the next message or
// clear.
void showProgress(const char* text);
// What a finished piece of work did ("2 tax returns copied"), on the
// message line without a bell; it stays until the next key as a message
// does.
void showNotice(const std::string& text);
// Clears the message area (row 24, columns 1-53).
void clearMessageLine();
// Clears row 24, columns 1-79 (leaving the form editor).
void clearStatusLine();

// Set while a message is on the line; the key wait clears it.
bool& messageShown();

// What the message area shows when no message is there (the form editor's
// tax status line), drawn again when the key wait takes a message away;
// nullptr: nothing.
using StatusLineDrawer = void (*)();
StatusLineDrawer& statusLineDrawer();

}  // namespace ui
