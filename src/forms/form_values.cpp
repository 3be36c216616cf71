/*
 * Hands out one shared static buffer, wiped again at each call.
 */
#include "forms/form_values.h"

#include <cstring>

namespace forms {

uint8_t* scratchField() {
  static uint8_t bytes[kMaxFields + 1];
  std::memset(bytes, 0, sizeof bytes);
  return bytes;
}

}  // namespace forms
