/*
 * Turns a form number and a field index into the bytes where the line's value lives, and reads or
 * writes the value there. One lookup serves amounts, counts, marks and text: it takes the field's
 * place from the form's binding, picks the memory region and checks the bounds. The compute
 * methods add the link byte to this, storing a result only when that byte is zero and then reading
 * the line back for the caller.
 */
#include "calc/main_form_lines.h"

#include <cstring>

#include "common/little_endian.h"
#include "forms/model.h"

namespace calc {
namespace {

bool isMainForm(int form) { return form == forms::kForm1040 || form == forms::kForm1040A; }

// A field outside the binding, or a value that would reach past its region,
// reads and writes this harmless scratch instead of another form's bytes.
uint8_t* scratch() {
  static uint8_t bytes[64];
  // Cleared on each call, so a read does not return what an earlier stray write left here.
  std::memset(bytes, 0, sizeof bytes);
  return bytes;
}

}  // namespace

FormLines::FormLines(int form)
    : form_(form), binding_(form > 0 && form < forms::kCatalogSize ? forms::generatedBinding(form) : nullptr) {}

uint8_t* FormLines::at(int field, int size) const {
  if (!binding_ || field < 0 || field >= binding_->fieldCount) return scratch();
  forms::Model& m = forms::model();
  const forms::FieldPlace place = binding_->places[field];
  uint8_t* base = nullptr;
  int regionSize = 0;
  switch (place.region) {
    case forms::Region::Main:
      base = m.mainBlock;
      regionSize = forms::kMainBlockSize;
      break;
    case forms::Region::Summary:
      base = m.summaryArea;
      regionSize = forms::kSummaryAreaSize;
      break;
    case forms::Region::Block:
      // The main forms stay in the resident block. Another form's values move between the working
      // area and its home block, so a pointer from here must not be kept across a change of
      // occupant.
      if (isMainForm(form_)) {
        base = m.mainBlock;
        regionSize = forms::kMainBlockSize;
      } else if (m.workingAreaOccupant == form_) {
        base = m.workingArea;
        regionSize = forms::kWorkingAreaSize;
      } else {
        base = m.catalog[form_].valueHome;
        regionSize = m.catalog[form_].valueSize;
      }
      break;
  }
  // In a region of 100 bytes, 4 bytes at offset 96 end at 100 and are accepted; at offset 98 they
  // would end at 102 and go to the scratch.
  if (!base || place.offset + size > regionSize) return scratch();
  return base + place.offset;
}

Amount FormLines::amount(int field) const { return common::loadI32(at(field, 4)); }
int16_t FormLines::count(int field) const { return common::loadI16(at(field, 2)); }
char FormLines::mark(int field) const { return char(*at(field, 1)); }
// The view points into the form's own bytes, so a later write to the line changes it.
std::string_view FormLines::text(int field, int width) const {
  return {reinterpret_cast<const char*>(at(field, width + 1)), size_t(width)};
}

void FormLines::setAmount(int field, Amount value) { common::storeI32(at(field, 4), value); }
void FormLines::setCount(int field, int16_t value) { common::storeI16(at(field, 2), value); }
void FormLines::setMark(int field, char value) { *at(field, 1) = uint8_t(value); }
void FormLines::setText(int field, std::string_view value, int width) {
  uint8_t* p = at(field, width + 1);
  for (int i = 0; i < width; ++i) p[i] = uint8_t(size_t(i) < value.size() ? value[size_t(i)] : ' ');
  p[width] = 0;
}

uint8_t FormLines::link(int field) const {
  if (form_ < 0 || form_ >= forms::kCatalogSize || field < 0 || field >= forms::kMaxFields) return 0;
  return forms::model().catalog[form_].lineLinks[field];
}

Amount FormLines::computeAmount(int field, Amount value) {
  if (!overridden(field)) setAmount(field, value);
  return amount(field);
}
int16_t FormLines::computeCount(int field, int16_t value) {
  if (!overridden(field)) setCount(field, value);
  return count(field);
}
char FormLines::computeMark(int field, char value) {
  if (!overridden(field)) setMark(field, value);
  return mark(field);
}

}  // namespace calc
