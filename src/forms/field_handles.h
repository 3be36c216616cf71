// The handle of one field of one form, as the data compiler generates it
// for every field: its form, index, storage place, kind and width. The form
// and the storage shape are part of the type, so reading an amount from a
// text line, or one form's line through another form's values, does not
// compile, and no caller restates a width.
#pragma once
#include <cstdint>

namespace forms {

// Own value block (forms 1 and 37: the resident main block), the resident
// main block, the summary area.
enum class Region : uint8_t { Block, Main, Summary };
struct FieldPlace {
  Region region;
  uint16_t offset;
};

// How a value is stored, by kind letter: A text, B mark, Y yes/no box,
// I 16-bit count, N $ % Z @ X 32-bit amount.
enum class Storage : uint8_t { Text, Mark, YesNo, Count, Amount };

constexpr int storageSize(Storage s, int width) {
  switch (s) {
    case Storage::Text: return width + 1;
    case Storage::Count: return 2;
    case Storage::Amount: return 4;
    case Storage::Mark:
    case Storage::YesNo: break;
  }
  return 1;
}

template <int Form, Storage S>
struct Field {
  static constexpr int kForm = Form;
  static constexpr Storage kStorage = S;

  int index;
  FieldPlace place;
  int width;  // characters shown; a text's place holds width + 1 bytes
  char kind;  // the kind letter of the form source

  constexpr int size() const { return storageSize(S, width); }
  friend constexpr bool operator==(const Field& a, const Field& b) { return a.index == b.index; }
};

template <int Form>
using TextField = Field<Form, Storage::Text>;
template <int Form>
using MarkField = Field<Form, Storage::Mark>;
template <int Form>
using YesNoField = Field<Form, Storage::YesNo>;
template <int Form>
using CountField = Field<Form, Storage::Count>;
template <int Form>
using AmountField = Field<Form, Storage::Amount>;

// The values of one form's current copy, read and written by handle
// (forms/form_values.h).
template <int Form>
class FormValues;

}  // namespace forms
