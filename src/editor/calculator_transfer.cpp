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
    case 'N': value = amount / 100; break;
    default: return false;
  }
  std::memcpy(line.storage, &value, sizeof value);
  forms::model().returnSaved = false;
  return true;
}

}  // namespace editor
