/*
 * Translates the one-letter kinds of form fields into the value kinds of the JSON form, and
 * measures the summary area. The element size sets how far each named entry reaches, and from that
 * the coverage map is filled byte by byte.
 */
#include "returns/json_schema.h"

#include "field_names.h"
#include "forms/model.h"
#include "summary_area.h"

namespace returns::json {

ValueKind valueKindOf(char kindLetter) {
  switch (kindLetter) {
    case 'A': return ValueKind::Text;
    case 'B':
    case 'Y': return ValueKind::Mark;
    case 'I': return ValueKind::Count;
    case 'N': return ValueKind::Number;
    default: return ValueKind::Decimal;   // $ % Z @ X: two implied decimals
  }
}

const char* valueKindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Text: return "a text";
    case ValueKind::Mark: return "a one-character mark";
    case ValueKind::Count: return "a whole number (count)";
    case ValueKind::Number: return "a whole number";
    case ValueKind::Decimal: return "a decimal string such as \"1234.56\"";
  }
  // Reached only by a value outside the enumeration.
  return "";
}

int summaryElementSize(char type, int width) {
  switch (type) {
    // A text element takes one byte more than its width.
    case 'A': return width + 1;
    case 'I': return 2;
    case 'B': return 1;
    default: return 4;
  }
}

std::vector<uint8_t> emptySummary() {
  std::vector<uint8_t> area(forms::kSummaryAreaSize);
  summary::clearSummaryArea(area.data());
  return area;
}

std::vector<bool> namedSummaryBytes() {
  std::vector<bool> named(forms::kSummaryAreaSize, false);
  for (int i = 0; i < forms::kSummaryEntryCount; ++i) {
    const forms::NamedSummaryEntry& e = forms::kSummaryEntries[i];
    const int size = summaryElementSize(e.type, e.width);
    // An 'A' entry of width 10 and count 3 covers 33 bytes from its offset. The second bound keeps
    // an entry that runs past the area from indexing outside the vector.
    for (int b = e.offset; b < e.offset + size * e.count && b < forms::kSummaryAreaSize; ++b) named[size_t(b)] = true;
  }
  return named;
}

}  // namespace returns::json
