/*
 * Answers what becomes of a prior-year form or field: its new number, the lowest level that
 * carries it, and its row in kFieldTable, searched from the form's first row.
 */
#include "convert/form_table.h"

namespace convert {

namespace {

char minimumLevelOf(int form) {
  switch (form) {
    case 1: case 37: case 42:
      return '1';
    case 2: case 3: case 5: case 6: case 9: case 10: case 11: case 13: case 15: case 18: case 22:
    case 24: case 27: case 30: case 35: case 38: case 39: case 40: case 41: case 43: case 44:
    case 46: case 48:
      return '2';
    default:
      return '0';
  }
}

}  // namespace

// The row index only moves forward, so kFieldTable must be sorted by prior form. A form without
// rows gets the next form's first row or the end row, where findField stops at once.
FormTable buildFormTable() {
  FormTable table{};
  int row = 0;
  for (int form = 0; form < kPriorFormCount; ++form) {
    // Every form keeps its number in this edition.
    table[form].newForm = uint8_t(form);
    table[form].minimumLevel = minimumLevelOf(form);
    while (kFieldTable[row].priorForm < kFieldTableEnd && kFieldTable[row].priorForm < form) ++row;
    table[form].firstFieldRow = row;
  }
  return table;
}

// An unknown form gets '0' and so is dropped by selectCopies.
char ConversionTables::minimumLevel(uint8_t priorForm) const {
  return priorForm < kPriorFormCount ? forms_[priorForm].minimumLevel : '0';
}

uint8_t ConversionTables::newForm(uint8_t priorForm) const {
  return priorForm < kPriorFormCount ? forms_[priorForm].newForm : priorForm;
}

// A row found may still say kNotCarried, so callers check newField as well as null.
const FieldRow* ConversionTables::findField(uint8_t priorForm, unsigned priorField) const {
  if (priorForm >= kPriorFormCount) return nullptr;
  for (int row = forms_[priorForm].firstFieldRow;
       kFieldTable[row].priorForm < kFieldTableEnd && kFieldTable[row].priorForm == priorForm; ++row)
    if (kFieldTable[row].priorField == priorField) return &kFieldTable[row];
  return nullptr;
}

}  // namespace convert
