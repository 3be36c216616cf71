// Waiting for and reading keys. While a key is awaited the clock and the
// lock indicators are kept current; a message on row 24 goes when a key comes.
#pragma once
#include "platform/keyboard.h"

namespace ui {

// Returns when a key can be read without waiting.
void waitForKey();
// Waits for one key and reads it.
platform::KeyCode readKey();

// Draws NUM and CAPS on row 24 when the lock states changed since they were
// drawn last, or always when forced. States the host cannot tell are blank.
void updateLockIndicators(bool force);

}  // namespace ui
