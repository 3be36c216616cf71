/*
 * Keeps the one KeyContext that all callers share, and fills, clears and searches it. Code 0 marks
 * an empty slot, so it can never count as an exit key.
 */
#include "ui/key_context.h"

namespace ui {

KeyContext& keyContext() {
  static KeyContext context;
  return context;
}

void resetKeyContext() {
  // pagingAllowed keeps its value here.
  KeyContext& c = keyContext();
  for (platform::KeyCode& k : c.exitKeys) k = 0;
  for (uint8_t& label : c.labels) label = 0;
}

void addExitKeys(std::initializer_list<platform::KeyCode> keys) {
  KeyContext& c = keyContext();
  // Used slots are skipped, so a later call adds to the keys of earlier ones.
  int slot = 0;
  for (platform::KeyCode key : keys) {
    while (slot < kExitKeySlots && c.exitKeys[slot] != 0) ++slot;
    if (slot == kExitKeySlots) return;
    c.exitKeys[slot] = key;
  }
}

bool isExitKey(platform::KeyCode key) {
  if (key == 0) return false;
  for (platform::KeyCode k : keyContext().exitKeys)
    if (k == key) return true;
  return false;
}

int functionKeyNumber(platform::KeyCode key) {
  using namespace platform::key;
  return key >= F1 && key <= F10 ? key - F1 + 1 : 0;
}

}  // namespace ui
