// Key sources made by the session.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace platform {

// Keys of a parsed script. A wait for a key at a <DUMP> token dumps the
// screen first; a wait after the last key dumps the screen and ends the
// program with exit code 0. Polls (waitMs 0) do neither and see no key then.
std::unique_ptr<KeySource> makeScriptKeySource(std::vector<KeyCode> keys);

// Keys from the terminal on standard input (ncurses must be set up).
std::unique_ptr<KeySource> makeTerminalKeySource();

// No keyboard at all: asking for a key ends the program with the reason on
// standard error and exit code kNoKeyboardExit.
constexpr int kNoKeyboardExit = 3;
std::unique_ptr<KeySource> makeNoKeySource(const std::string& reason);

// Ends a scripted run whose keys are used up: one last dump, exit code 0.
[[noreturn]] void finishScript();

}  // namespace platform
