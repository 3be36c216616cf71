/*
 * Turns stored field values into screen text and draws the fields of a page. paintFields goes
 * through the page's range of field indexes, draws the mark of a linked line, picks the colour and
 * gets the text from fieldDisplayText. That function chooses the format by the low four bits of
 * the type code, which also decide whether the storage is read as characters, a 16-bit or a 32-bit
 * integer.
 */
#include "ui/field_display.h"

#include "common/amount_text.h"

#include <algorithm>
#include <cstring>

#include "ui/attributes.h"
#include "ui/page_items.h"
#include "ui/screen.h"

namespace ui {
namespace {

constexpr uint8_t kOverrideMark = 0x80;
constexpr int kMarkOffset = 3;

// Copied bytewise, since the storage is a plain byte pointer with no promise of alignment.
int16_t readInt16(const uint8_t* p) {
  int16_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

int32_t readInt32(const uint8_t* p) {
  int32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Text already as wide as the field or wider is returned uncut.
std::string rightAligned(const std::string& text, int width) {
  return int(text.size()) >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Forms whose empty amounts show as a line to fill in.
bool underlinesEmptyAmounts(int form) { return form == 7 || form == 8; }

// Reading stops at a zero byte or at the width. Unless freeText is set, only the blanks at the end
// become '_': "A B" in a width of 5 shows as "A B__".
std::string textValue(const uint8_t* storage, int width, bool freeText) {
  std::string text(width, ' ');
  for (int i = 0; i < width && storage[i]; ++i) text[i] = char(storage[i]);
  if (!freeText)
    for (int i = width - 1; i >= 0 && text[i] == ' '; --i) text[i] = '_';
  return text;
}

}  // namespace

std::string fieldDisplayText(const forms::FieldDescriptor& field, int form, bool freeText) {
  const int width = field.width;
  const uint8_t* s = field.storage;
  // A field with no storage bound to it shows as blanks, and nothing is read.
  if (!s) return std::string(width, ' ');
  const uint8_t kind = field.typeCode & 0x0F;
  switch (kind) {
    case forms::KindA:
      return textValue(s, width, freeText);
    case forms::KindB:
      // An empty mark shows as the line to fill in, as an empty text does: a
      // blank alone cannot be seen where the value colour is the page's.
      if (!freeText && (s[0] == ' ' || s[0] == 0)) return "_";
      return std::string(1, s[0] ? char(s[0]) : ' ');
    case forms::KindY:
      return std::string(1, s[0] ? char(s[0]) : ' ');  // a value block never filled shows blank
    case forms::KindI: {
      const int16_t v = readInt16(s);
      // Zero counts as empty here and shows as a line to fill in, whereas KindN below shows it as
      // blanks.
      return v == 0 ? std::string(width, '_') : rightAligned(std::to_string(v), width);
    }
    case forms::KindN: {
      const int32_t v = readInt32(s);
      return v == 0 ? std::string(width, ' ') : rightAligned(std::to_string(v), width);
    }
    case forms::KindDollar:
    case forms::KindPercent: {
      const int32_t v = readInt32(s);
      if (v == 0 && underlinesEmptyAmounts(form)) return std::string(width, '_');
      return common::formatAmount(v, width, 2);
    }
    case forms::KindZ:
    case forms::KindAt: {
      const int32_t v = readInt32(s);
      return v == 0 ? rightAligned("0.00", width) : common::formatAmount(v, width, 2);
    }
    default:  // 'X': whole units and a point
      // Integer division drops the last two digits without rounding: 1999 gives 19.
      return common::formatAmount(readInt32(s) / 100, width, 0);
  }
}

bool showsFreeText(int form, int page) {
  if (form != forms::kScreenForm) return false;
  // Page numbers repeat between screen libraries, so the page counts only together with the
  // library now loaded.
  const char* library = forms::model().currentScreenLibrary;
  return (page == 9 && std::strcmp(library, "PROSCRN.S91") == 0) ||
         (page == 12 && std::strcmp(library, "SCREEN1.S91") == 0);
}

void paintFields(int form, int page) {
  const ItemRange fields = pageFields(form, page);
  const forms::LayoutTables& tables = layoutTablesOf(form);
  const uint8_t* links = forms::catalogEntry(form).lineLinks;
  const bool freeText = showsFreeText(form, page);
  for (int i = fields.first; i < fields.end; ++i) {
    const forms::FieldDescriptor& f = tables.fields[i];
    if (links[i]) {
      setCurrentAttribute(attributes().attrTitle);
      // The high bit of the link picks the letter: 0x81 shows 'O', 0x01 shows '*'.
      putChar(f.row, f.column - kMarkOffset, (links[i] & kOverrideMark) ? 'O' : '*');
    }
    // Tested after the mark is drawn, so a field of width 0 still gets its mark.
    if (f.width == 0) continue;
    setCurrentAttribute((f.typeCode & forms::kTypeEmphasis) ? attributes().attrBoxHighlight : attributes().attrValue);
    putText(f.row, f.column, fieldDisplayText(f, form, freeText).c_str());
  }
}

}  // namespace ui
