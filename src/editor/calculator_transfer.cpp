/*
 * Stores the calculator's cents as the 32-bit value of a form line and marks the return unsaved
 * when that changes the stored value.
 */
#include "editor/calculator_transfer.h"

#include <cstdint>
#include <cstring>

#include "forms/kinds.h"
#include "forms/model.h"

namespace editor {

bool transferCalculatorResult(const forms::FieldDescriptor& line, calc::Amount amount) {
  if (!line.storage) return false;
  int32_t value = 0;
  switch (forms::kindLetter(line.typeCode)) {
    case '$':
    case 'X':
    case 'Z': value = amount; break;
    // Cut toward zero: 12399 gives 123 and -150 gives -1.
    case 'N': value = amount / 100; break;
    default: return false;
  }
  int32_t before = 0;
  std::memcpy(&before, line.storage, sizeof before);
  std::memcpy(line.storage, &value, sizeof value);
  if (value != before) forms::model().returnSaved = false;
  return true;
}

}  // namespace editor
