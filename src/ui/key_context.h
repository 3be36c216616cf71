// The key context of the screen in use: which keys end input and which
// function keys the bar on row 25 offers.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "platform/keyboard.h"

namespace ui {

constexpr int kExitKeySlots = 20;

// Label number (into the label table) of F1..F10 at index 1..10; 0 = the key
// is not offered. Index 0 is unused.
using FunctionKeyBar = uint8_t[11];

struct KeyContext {
  platform::KeyCode exitKeys[kExitKeySlots] = {};  // 0 = empty slot
  FunctionKeyBar labels = {};
  bool pagingAllowed = false;  // PgUp and PgDn end line entry
};

KeyContext& keyContext();

// Clears all exit keys and all ten labels.
void resetKeyContext();

// Puts the keys into the empty exit-key slots, in order (keys beyond the
// twenty slots are dropped).
void addExitKeys(std::initializer_list<platform::KeyCode> keys);

bool isExitKey(platform::KeyCode key);
// F1..F10 as 1..10, 0 for any other key.
int functionKeyNumber(platform::KeyCode key);

}  // namespace ui
