/*
 * Points each field descriptor of the current layout at the bytes holding its value, in the main
 * block, the working area or the summary area. A generated list of places or the fixed table
 * routine supplies the addresses, and slots left over go to a shared sink. bindForm must run
 * before confineStorage, which checks the pointers it set against the kinds and widths of the
 * layout.
 */
#include "forms/binding.h"

#include "form_bindings.h"
#include "forms/kinds.h"
#include "forms/model.h"

namespace forms {
namespace {

constexpr int kLastBoundForm = 61;
constexpr int kTableRows = 15;

// The column arrays lie back to back, 15 elements each: 15 * 18 = 270 is where the second begins,
// and the last ends at 720 + 15 * 4 = 780.
struct TableColumn {
  int base;
  int elementSize;
};
// Column k of row i lives at base + i * element size.
constexpr TableColumn kTableColumns[] = {
    {0, 18}, {270, 9}, {405, 9}, {540, 4}, {600, 4}, {660, 4}, {720, 4}};
constexpr int kTableColumnCount = int(sizeof kTableColumns / sizeof kTableColumns[0]);

uint8_t* ownBlock(int form) {
  Model& m = model();
  return form == kForm1040 || form == kForm1040A ? m.mainBlock : m.workingArea;
}

// Slots the binding does not reach must not keep pointers of the last form.
void bindRestToSink(int from) {
  Model& m = model();
  for (int i = from; i < kMaxFields; ++i) m.formTables.fields[i].storage = m.unboundSink;
}

// Tests only where a place starts; whether the whole value fits depends on kind and width, which
// confineStorage looks at.
uint8_t* placeOf(int form, const FieldPlace& place) {
  Model& m = model();
  switch (place.region) {
    case Region::Block: {
      const int size = form == kForm1040 || form == kForm1040A ? kMainBlockSize : kWorkingAreaSize;
      return place.offset < size ? ownBlock(form) + place.offset : m.unboundSink;
    }
    case Region::Main:
      return place.offset < kMainBlockSize ? m.mainBlock + place.offset : m.unboundSink;
    case Region::Summary:
      return place.offset < kSummaryAreaSize ? m.summaryArea + place.offset : m.unboundSink;
  }
  return m.unboundSink;
}

void bindGenerated(int form, const FormBinding& binding) {
  FieldDescriptor* fields = model().formTables.fields;
  int count = binding.fieldCount < kMaxFields ? binding.fieldCount : kMaxFields;
  if (count < 0) count = 0;
  for (int i = 0; i < count; ++i) fields[i].storage = placeOf(form, binding.places[i]);
  bindRestToSink(count);
}

// The table routine of the two Schedule D continuation sheets, also the
// binding of any form without one of its own.
void bindTableRoutine(int form) {
  // Fields run row by row while storage runs column by column: row 2, column 1 is field 15, stored
  // at 270 + 2 * 9 = 288.
  FieldDescriptor* fields = model().formTables.fields;
  uint8_t* block = ownBlock(form);
  for (int i = 0; i < kTableRows; ++i)
    for (int k = 0; k < kTableColumnCount; ++k)
      fields[7 * i + k].storage = block + kTableColumns[k].base + i * kTableColumns[k].elementSize;
  bindRestToSink(kTableRows * kTableColumnCount);
}

// A value may end exactly at the region's end, since that address is one past its last byte.
bool fitsIn(const uint8_t* at, int extent, const uint8_t* region, int size) {
  return at >= region && at + extent <= region + size;
}

}  // namespace

void confineStorage(int form) {
  if (form < 1 || form >= kCatalogSize) return;
  Model& m = model();
  // lastField is an index, hence the 1 added; the cast wraps 255 to a count of 0, so no field is
  // checked then.
  const int count = uint8_t(m.catalog[form].lastField + 1);
  for (int i = 0; i < count; ++i) {
    FieldDescriptor& d = m.formTables.fields[i];
    const int extent = kindStorageSize(d.typeCode, d.width);
    if (fitsIn(d.storage, extent, m.mainBlock, kMainBlockSize) ||
        fitsIn(d.storage, extent, m.workingArea, kWorkingAreaSize) ||
        fitsIn(d.storage, extent, m.summaryArea, kSummaryAreaSize))
      continue;
    d.storage = m.unboundSink;
  }
}

void bindForm(int form) {
  if (form < 1 || form > kLastBoundForm) return;
  // Forms 7 and 8 take the table routine even if a generated binding exists for them.
  if (form != 7 && form != 8) {
    if (const FormBinding* binding = generatedBinding(form)) {
      bindGenerated(form, *binding);
      return;
    }
  }
  bindTableRoutine(form);
}

}  // namespace forms
