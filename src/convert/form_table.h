// The prior-year form types: this year's number of each and the lowest
// conversion level at which its copies are carried ('0': never).
#pragma once
#include <array>
#include <cstdint>

#include "convert/field_table.h"

namespace convert {

constexpr int kPriorFormCount = 62;   // prior-year forms 0 to 61

struct FormRow {
  uint8_t newForm;
  char minimumLevel;
  int firstFieldRow = 0;   // first field-table row of the form
};

using FormTable = std::array<FormRow, kPriorFormCount>;

// The form table with each form's first field-table row recorded.
FormTable buildFormTable();

// The conversion tables as the conversion consults them.
class ConversionTables {
 public:
  ConversionTables() : forms_(buildFormTable()) {}

  // '0' for a form number the prior year did not have.
  char minimumLevel(uint8_t priorForm) const;
  uint8_t newForm(uint8_t priorForm) const;
  // The row of a prior-year field, or null when the field has none.
  const FieldRow* findField(uint8_t priorForm, unsigned priorField) const;

 private:
  FormTable forms_;
};

}  // namespace convert
