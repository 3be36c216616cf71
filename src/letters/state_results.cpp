/*
 * Finds the state return files of the configured states and picks nine amounts out of each.
 * readStateResults turns each state code into a table row, builds the path and has readStateReturn
 * walk the file record by record. A copy record sets the state form that the following field
 * records belong to, and storeField looks up form and field in two maps to find the amount's
 * place. One damaged file does not keep the other state from being read.
 */
#include "letters/state_results.h"

#include <cstring>
#include <vector>

#include "common/little_endian.h"
#include "common/return_record.h"
#include "platform/dos_files.h"

namespace letters {
namespace {

namespace dos = platform::dos;

// Row 0 is the empty row that stateRow hands out for a number out of range. The array size is
// fixed by kStateRows, so the constant and the list have to grow together.
constexpr StateRow kStateTable[kStateRows + 1] = {
    {"", "", ""},
    {"AZ", "Arizona", ".AZ1"},       {"CA", "California", ".CA1"},    {"GA", "Georgia", ".GA1"},
    {"IL", "Illinois", ".IL1"},      {"IN", "Indiana", ".IN1"},       {"KS", "Kansas", ".KS1"},
    {"KY", "Kentucky", ".KY1"},      {"MA", "Massachusetts", ".MA1"}, {"MD", "Maryland", ".MD1"},
    {"MI", "Michigan", ".MI1"},      {"MO", "Missouri", ".MO1"},      {"NC", "No.Carolina", ".NC1"},
    {"NJ", "New Jersey", ".NJ1"},    {"NY", "New York", ".NY1"},      {"OH", "Ohio", ".OH1"},
    {"PA", "Pennsylvania", ".PA1"},  {"SC", "So.Carolina", ".SC1"},   {"VA", "Virginia", ".VA1"},
};

// Ends both maps, so form numbers in them have to stay below it.
constexpr int kMapEnd = 99;

// Which field of which state form holds overpaid, refund, credit, due and
// penalty; the first matching column of a row wins.
struct ResultMapRow {
  const char* code;
  int form;
  int fields[5];
};
// The columns stand in the order of the first five StateAmount values, since the column index is
// used as the amount index. Field 95 of California's form 1 is in column 1 and so becomes the
// refund.
constexpr ResultMapRow kStateResultMap[] = {
    {"AZ", 1, {105, 118, 107, 119, 116}}, {"AZ", 2, {87, 100, 89, 101, 98}},
    {"CA", 1, {79, 95, 80, 96, 99}},      {"CA", 3, {50, 57, 51, 58, 60}},
    {"CA", 18, {89, 105, 90, 106, 109}},  {"GA", 1, {70, 80, 71, 79, 75}},
    {"IL", 1, {67, 69, 68, 73, 72}},      {"IN", 1, {62, 69, 67, 70, 68}},
    {"IN", 2, {68, 75, 73, 76, 74}},      {"KS", 1, {74, 77, 75, 73, 72}},
    {"KY", 1, {148, 163, 161, 166, 165}}, {"KY", 2, {119, 134, 132, 137, 136}},
    {"MA", 1, {128, 130, 129, 131, 135}}, {"MA", 2, {113, 115, 114, 116, 120}},
    {"MD", 1, {247, 249, 248, 251, 250}}, {"MD", 2, {210, 212, 211, 214, 213}},
    {"MI", 1, {102, 105, 103, 101, 99}},  {"MO", 1, {102, 106, 103, 109, 108}},
    {"NC", 1, {91, 97, 92, 87, 88}},      {"NJ", 1, {76, 87, 77, 75, 89}},
    {"NJ", 8, {57, 62, 58, 56, 64}},      {"NY", 1, {112, 113, 114, 115, 117}},
    {"NY", 11, {133, 134, 135, 136, 138}}, {"NY", 15, {66, 66, 0, 67, 0}},
    {"OH", 1, {55, 59, 58, 54, 53}},      {"PA", 1, {62, 63, 64, 61, 0}},
    {"SC", 1, {82, 89, 84, 90, 87}},      {"SC", 2, {39, 46, 41, 47, 44}},
    {"VA", 1, {94, 108, 97, 93, 92}},     {"VA", 2, {104, 114, 105, 103, 102}},
    {"VA", 3, {148, 160, 151, 147, 146}}, {"", kMapEnd, {}},
};

// Which fields hold the four quarterly estimated payments; form 0 never
// matches (Pennsylvania has none).
struct QuarterMapRow {
  const char* code;
  int form;
  int fields[4];
};
constexpr QuarterMapRow kStateQuarterMap[] = {
    {"AZ", 5, {28, 31, 34, 37}},  {"CA", 16, {30, 33, 36, 39}}, {"GA", 3, {23, 26, 29, 32}},
    {"IL", 4, {16, 19, 22, 25}},  {"IN", 7, {21, 24, 27, 30}},  {"KS", 9, {15, 18, 21, 24}},
    {"KY", 7, {22, 25, 28, 31}},  {"MA", 19, {17, 20, 23, 26}}, {"MD", 7, {21, 24, 27, 30}},
    {"MI", 5, {17, 20, 23, 26}},  {"MO", 9, {38, 41, 44, 47}},  {"NC", 7, {17, 20, 23, 26}},
    {"NJ", 7, {22, 25, 28, 31}},  {"NY", 14, {65, 69, 73, 77}}, {"OH", 3, {31, 34, 37, 40}},
    {"PA", 0, {}},                {"SC", 7, {17, 20, 23, 26}},  {"VA", 12, {18, 21, 24, 27}},
    {"", kMapEnd, {}},
};

// Kinds whose value is a 32-bit amount: '$', 'Z' and 'X' (9 and above).
bool isAmountKind(uint8_t typeCode) {
  const int kind = typeCode & 0x0F;
  return kind == 5 || kind == 7 || kind >= 9;
}

void storeField(const char* code, int form, int field, int32_t value, int32_t* amounts) {
  // Only the low byte of the index is compared; the largest field number in the maps is 251, so
  // each of them fits.
  const int low = field & 0xFF;
  for (const ResultMapRow* r = kStateResultMap; r->form != kMapEnd; ++r) {
    // Before the first copy record the form is 0, which no row of this map has, so such fields are
    // dropped.
    if (r->form != form || std::strcmp(r->code, code) != 0) continue;
    for (int k = 0; k < 5; ++k)
      if (r->fields[k] == low) {
        amounts[k] = value;
        // Leaves the columns only; the search goes on through the remaining rows. A later record
        // for the same field overwrites the value.
        break;
      }
  }
  for (const QuarterMapRow* r = kStateQuarterMap; r->form < kMapEnd; ++r) {
    if (r->form == 0 || r->form != form || std::strcmp(r->code, code) != 0) continue;
    for (int k = 0; k < 4; ++k)
      if (r->fields[k] == low) {
        // Quarters follow the five results: field 29 of Georgia's form 3 is at k = 2 and goes to
        // index 5 + 2, the third quarter.
        amounts[kStateQuarter1 + k] = value;
        break;
      }
  }
}

// Removes blanks at both ends; a text of blanks alone becomes empty, which readStateResults takes
// as no state configured.
std::string trimmed(std::string_view s) {
  const size_t end = s.find_last_not_of(' ');
  if (end == std::string_view::npos) return {};
  const size_t from = s.find_first_not_of(' ');
  return std::string(s.substr(from, end - from + 1));
}

}  // namespace

const StateRow& stateRow(int row) { return kStateTable[row >= 1 && row <= kStateRows ? row : 0]; }

// The comparison is exact, so a code in small letters finds no row.
int stateRowOf(std::string_view code) {
  if (code.size() != 2) return 0;
  for (int row = 1; row <= kStateRows; ++row)
    if (code == kStateTable[row].code) return row;
  return 0;
}

// With directory C:\STATE, name SMITH and row 1 the path is C:\STATE\SMITH.AZ1. An empty directory
// leaves the bare file name.
std::string stateReturnPath(std::string_view directory, std::string_view returnName, int row) {
  std::string path = trimmed(directory);
  // A directory typed without its closing backslash still names the folder.
  if (!path.empty() && path.back() != '\\' && path.back() != ':') path += '\\';
  return path + trimmed(returnName) + stateRow(row).extension;
}

StateReading readStateReturn(const std::string& path, int row, StateReturn& result) {
  // Cleared first so that no amounts of an earlier reading remain, whichever way this one ends.
  result = StateReturn{};
  if (row < 1 || row > kStateRows) return StateReading::NotFound;
  result.row = row;
  std::vector<uint8_t> file;
  if (!dos::readWholeFile(path, file)) return StateReading::NotFound;
  const char* code = stateRow(row).code;
  int stateForm = 0;
  size_t at = 0;
  while (at < file.size()) {
    if (file.size() - at < 2) return StateReading::Damaged;
    const int length = common::loadU16(file.data() + at);
    // The length counts its own two bytes, so at least 2 is needed for the loop to move forward.
    if (length < 2 || length > common::kMaxRecordBytes) return StateReading::Damaged;
    // Checked before the record is touched, so the reads below stay inside the file's bytes.
    if (file.size() - at < size_t(length)) return StateReading::Damaged;
    const uint8_t* record = file.data() + at;
    at += size_t(length);
    if (length < 3) continue;  // a record of its length alone holds nothing
    const uint8_t type = record[2];
    // The summary record ends the reading; what follows it is not looked at.
    if (type == common::RecordType::Summary) break;
    if (type == common::RecordType::Header || type == 'E') continue;
    if (type == common::RecordType::Copy) {
      // The byte after the record head is the state form number. It holds for the field records up
      // to the next copy record.
      if (length > common::kRecordHeadBytes) stateForm = record[common::kRecordHeadBytes];
      continue;
    }
    // A field record too short for its value carries none.
    if (length < common::kFieldValueAt + 4 || !isAmountKind(record[common::kFieldTypeAt])) continue;
    storeField(code, stateForm, common::loadU16(record + common::kFieldIndexAt),
               common::loadI32(record + common::kFieldValueAt), result.amounts);
  }
  // Set only here, so a damaged file leaves found false even if some amounts were already stored.
  result.found = true;
  return StateReading::Found;
}

StateResults readStateResults(const LetterSetup& setup, std::string_view returnName) {
  StateResults r;
  const char* names[2] = {setup.state1Name, setup.state2Name};
  const char* dirs[2] = {setup.state1Directory, setup.state2Directory};
  for (int k = 0; k < 2; ++k) {
    const std::string name = trimmed(names[k]);
    if (name.empty()) continue;
    const int row = stateRowOf(name);
    // An unknown state code is passed over and does not count as damage.
    if (row == 0) continue;
    if (readStateReturn(stateReturnPath(dirs[k], returnName, row), row, r.state[k]) == StateReading::Damaged)
      r.damaged = true;
    // Drops the row and the partial amounts of a reading that did not finish.
    if (!r.state[k].found) r.state[k] = StateReturn{};
  }
  return r;
}

}  // namespace letters
