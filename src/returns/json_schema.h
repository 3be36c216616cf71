// What the JSON form of a return shares between export and import: the
// names of its members, the kinds of values, and the parts of the file
// that are not the return's data but the save's.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/return_header.h"

namespace returns::json {

using Json = nlohmann::ordered_json;

constexpr const char* kFormat = "KEV91 return";
constexpr int kVersion = 1;

constexpr int kLetterLines = 60;
constexpr int kLetterLineWidth = 65;    // each line kept in 66 bytes with a zero
constexpr int kDescriptionWidth = 20;   // a copy's description
constexpr int kLineCodeBytes = 3;

// The worksheet views of Form 8582 keep their lines in the summary area:
// their copies carry no fields of their own.
inline bool summaryView(int form) { return form >= 49 && form <= 51; }

// The kinds of the values as the JSON writes them.
enum class ValueKind { Text, Mark, Count, Number, Decimal };
ValueKind valueKindOf(char kindLetter);
const char* valueKindName(ValueKind kind);

// The parts of a return file that a save puts into it besides the return:
// the header's signature and time and its 25 description bytes, and per
// copy the work-file offset of its copy record and the type code of each
// field record.
struct FileStamp {
  common::ReturnHeader header;
  std::vector<int32_t> workOffsets;               // by copy index
  std::vector<std::map<int, uint8_t>> typeCodes;  // by copy index: field index -> type code
};

// Bytes of one element of a summary entry.
int summaryElementSize(char type, int width);

// The empty summary area with its byte coverage: true where a named entry
// holds the byte.
std::vector<uint8_t> emptySummary();
std::vector<bool> namedSummaryBytes();

}  // namespace returns::json
