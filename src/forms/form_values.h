// Reading and writing the lines of a form's current copy by their generated
// handles. Forms 1 and 37 live in the resident main block; any other form in
// the working area while it occupies it, else at its value home. The line's
// link byte decides whether a computed value may be written.
#pragma once
#include <cassert>
#include <cstdint>
#include <string_view>

#include "common/little_endian.h"
#include "common/return_record.h"
#include "forms/field_handles.h"
#include "forms/model.h"

namespace forms {

// Where a field outside its storage reads and writes instead: zeroed at
// each use.
uint8_t* scratchField();

// The bytes of a field's place, `size` long. A place outside its region is a
// programming error: it asserts, and without assertions reads and writes a
// scratch buffer rather than another form's bytes. Inline: every line the
// calculation reads or writes passes here.
inline uint8_t* fieldBytes(int form, int index, FieldPlace place, int size) {
  Model& m = model();
  uint8_t* base = nullptr;
  int regionSize = 0;
  switch (place.region) {
    case Region::Main:
      base = m.mainBlock;
      regionSize = kMainBlockSize;
      break;
    case Region::Summary:
      base = m.summaryArea;
      regionSize = kSummaryAreaSize;
      break;
    case Region::Block:
      if (form == kForm1040 || form == kForm1040A) {
        base = m.mainBlock;
        regionSize = kMainBlockSize;
      } else if (form > 0 && form < kCatalogSize && m.workingAreaOccupant == form) {
        base = m.workingArea;
        regionSize = kWorkingAreaSize;
      } else if (form > 0 && form < kCatalogSize) {
        base = m.catalog[form].valueHome;
        regionSize = m.catalog[form].valueSize;
      }
      break;
  }
  const bool inside = base && index >= 0 && index < kMaxFields && place.offset + size <= regionSize;
  assert(inside && "field outside its storage");
  return inside ? base + place.offset : scratchField();
}

// The link byte of a line: its supporting copy (bits 0-6) or the user's
// override (bit 7).
inline uint8_t fieldLink(int form, int index) {
  const bool inside = form > 0 && form < kCatalogSize && index >= 0 && index < kMaxFields;
  assert(inside && "line link outside the form");
  return inside ? model().catalog[form].lineLinks[index] : 0;
}

template <int Form>
class FormValues {
 public:
  template <Storage S>
  using F = Field<Form, S>;

  static constexpr int form() { return Form; }

  int32_t amount(F<Storage::Amount> f) const { return common::loadI32(bytes(f)); }
  int16_t count(F<Storage::Count> f) const { return common::loadI16(bytes(f)); }
  char mark(F<Storage::Mark> f) const { return char(*bytes(f)); }
  char mark(F<Storage::YesNo> f) const { return char(*bytes(f)); }
  // The text's characters, without the end byte.
  std::string_view text(F<Storage::Text> f) const {
    return {reinterpret_cast<const char*>(bytes(f)), size_t(f.width)};
  }

  // Always written: entered lines, and lines a supporting routine fills.
  void setAmount(F<Storage::Amount> f, int32_t v) { common::storeI32(bytes(f), v); }
  void setCount(F<Storage::Count> f, int16_t v) { common::storeI16(bytes(f), v); }
  void setMark(F<Storage::Mark> f, char v) { *bytes(f) = uint8_t(v); }
  void setMark(F<Storage::YesNo> f, char v) { *bytes(f) = uint8_t(v); }
  // Padded with blanks (or cut) to the field's width, with the end byte.
  void setText(F<Storage::Text> f, std::string_view v) {
    uint8_t* p = bytes(f);
    for (int i = 0; i < f.width; ++i) p[i] = uint8_t(size_t(i) < v.size() ? v[size_t(i)] : ' ');
    p[f.width] = 0;
  }

  template <Storage S>
  uint8_t link(F<S> f) const {
    return fieldLink(Form, f.index);
  }
  template <Storage S>
  bool overridden(F<S> f) const {
    return link(f) != 0;
  }
  // The user typed over the line (a supporting copy's link does not count).
  template <Storage S>
  bool typedOver(F<S> f) const {
    return (link(f) & common::kLinkOverride) != 0;
  }

  // A computed line: written unless its link byte is set; gives the value
  // the line holds afterwards, which every later step uses.
  int32_t computeAmount(F<Storage::Amount> f, int32_t v) {
    if (!overridden(f)) setAmount(f, v);
    return amount(f);
  }
  int16_t computeCount(F<Storage::Count> f, int16_t v) {
    if (!overridden(f)) setCount(f, v);
    return count(f);
  }
  template <Storage S>
  char computeMark(F<S> f, char v) {
    if (!overridden(f)) setMark(f, v);
    return mark(f);
  }

  // The raw bytes of a place, for the few steps that work on a whole text
  // (formatting, right-justifying).
  template <Storage S>
  uint8_t* bytes(F<S> f) const {
    return fieldBytes(Form, f.index, f.place, f.size());
  }
};

}  // namespace forms
