/*
 * Swaps the value blocks of form types through one shared working area, and empties a form through
 * the storage pointers of its layout descriptors, so that layout must be current before clearing.
 */
#include "forms/value_blocks.h"

#include <cstdint>
#include <cstring>

#include "forms/kinds.h"
#include "forms/model.h"

namespace forms {
namespace {

bool isSummaryView(int form) { return form >= 49 && form <= 51; }

void copyBlock(uint8_t* to, const uint8_t* from, int size) {
  // A size above the working area's is cut to it, so a copy cannot run past that buffer.
  if (to && from && size > 0) std::memcpy(to, from, size_t(size > kWorkingAreaSize ? kWorkingAreaSize : size));
}

void clearValue(const FieldDescriptor& d) {
  if (!d.storage) return;
  switch (kindLetter(d.typeCode)) {
    case 'A':
      std::memset(d.storage, ' ', d.width);
      // The terminator follows the padding, so storage needs width + 1 bytes.
      d.storage[d.width] = 0;
      break;
    case 'B': *d.storage = ' '; break;
    case 'Y': *d.storage = '_'; break;
    case 'I': std::memset(d.storage, 0, 2); break;
    default: std::memset(d.storage, 0, 4); break;
  }
}

}  // namespace

void swapValueBlock(int form) {
  Model& m = model();
  if (form < 0 || form >= kCatalogSize) return;
  const int occupant = m.workingAreaOccupant;
  // The occupant is saved before the new block overwrites it; with occupant 0 or the same form,
  // nothing is copied.
  if (occupant != 0 && occupant != form) {
    copyBlock(m.catalog[occupant].valueHome, m.workingArea, m.catalog[occupant].valueSize);
    copyBlock(m.workingArea, m.catalog[form].valueHome, m.catalog[form].valueSize);
  }
  m.workingAreaOccupant = form;
}

void clearFormValues(int form) {
  if (form < 0 || form >= kCatalogSize || isSummaryView(form)) return;
  Model& m = model();
  FormCatalogEntry& e = m.catalog[form];
  const LayoutTables& tables = form == kScreenForm ? m.screenTables : m.formTables;
  const int count = uint8_t(e.lastField + 1);   // lastField 255: no fields
  for (int i = 0; i < count; ++i) {
    e.lineLinks[i] = 0;
    clearValue(tables.fields[i]);
  }
}

}  // namespace forms
