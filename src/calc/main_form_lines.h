// Typed access to the lines of a form by their generated field names: the
// value is found through the field's generated place (own value block, the
// resident main block or the summary area) and the line's link byte decides
// whether a computed value may be written.
#pragma once
#include <cstdint>
#include <string_view>

#include "calc/arithmetic.h"
#include "form_bindings.h"

namespace calc {

class FormLines {
 public:
  // The lines of `form` (1 and 37 read the resident main block; other forms
  // their values in the working area, or at home while another form
  // occupies it).
  explicit FormLines(int form);

  int form() const { return form_; }

  Amount amount(int field) const;
  int16_t count(int field) const;
  char mark(int field) const;
  // `width` characters of a text line (the place holds width + 1 bytes).
  std::string_view text(int field, int width) const;

  // Always written.
  void setAmount(int field, Amount value);
  void setCount(int field, int16_t value);
  void setMark(int field, char value);
  // Padded with blanks (or cut) to `width`, with the end byte after it.
  void setText(int field, std::string_view value, int width);

  // The link byte of the line: a supporting copy (bits 0-6) or the user's
  // override (bit 7). A computed line is written only while it is 0.
  uint8_t link(int field) const;
  bool overridden(int field) const { return link(field) != 0; }

  // Writes a computed value unless the line's link byte is set, and gives
  // the value the line holds afterwards, which every later step uses.
  Amount computeAmount(int field, Amount value);
  int16_t computeCount(int field, int16_t value);
  char computeMark(int field, char value);

 private:
  uint8_t* at(int field, int size) const;

  int form_;
  const forms::FormBinding* binding_;
};

}  // namespace calc
