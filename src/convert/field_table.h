// Which prior-year fields the conversion carries, where they go in this
// year's layouts, and from which conversion level on.
#pragma once
#include <cstdint>

namespace convert {

constexpr uint16_t kNotCarried = 65535;
// A row whose form is this or more ends the table.
constexpr uint8_t kFieldTableEnd = 99;

struct FieldRow {
  uint8_t priorForm;
  uint8_t priorField;
  uint16_t newField;   // kNotCarried: the field is left behind
  char level;          // '0', '1' or '2'
};

extern const FieldRow kFieldTable[];

}  // namespace convert
