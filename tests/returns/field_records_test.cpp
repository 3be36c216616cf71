// Which fields get a record, and how a record's value goes back into a
// field of the layout as it is now.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/return_record.h"
#include "returns/field_records.h"

namespace {

// descriptor.storage points into the same object, so a copied Field would still refer to the bytes
// of the one it was copied from. Storage starts as zeros and takes values of up to 32 bytes.
struct Field {
  uint8_t storage[32] = {};
  forms::FieldDescriptor descriptor;
  Field(uint8_t typeCode, int width, const std::string& value) {
    descriptor.typeCode = typeCode;
    descriptor.width = uint8_t(width);
    descriptor.storage = storage;
    std::memcpy(storage, value.data(), value.size());
  }
};

// Low byte first: 1234 (0x04D2) becomes D2 04 00 00 and -250 becomes 06 FF FF FF. The conversion
// to unsigned keeps the sign out of the shift.
std::string le32(int32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[size_t(i)] = char(uint32_t(v) >> (8 * i));
  return s;
}

TEST(FieldRecords, RecordOfEachKind) {
  const std::string name = "JOHN SMITH" + std::string(10, ' ') + std::string(1, '\0');
  // A length is 7 plus the value's bytes: text of width 20 has 21 with its end byte, so 28; an
  // integer has 2, so 9; an amount has 4, so 11. An empty value still gets a record when its link
  // is not 0. Empty text then goes without value bytes, while a yes/no keeps its one byte.
  const struct {
    const char* what;
    uint8_t type;
    int width;
    std::string value;
    uint8_t link;
    int length;   // 0: no record
  } cases[] = {
      {"named text of width 20", 0x00, 20, name, 0, 28},
      {"empty text with a link", 0x00, 20, std::string(20, ' ') + '\0', 5, 7},
      {"empty text without a link", 0x00, 20, std::string(20, ' ') + '\0', 0, 0},
      {"text ending early", 0x00, 5, std::string("AB\0  \0", 6), 0, 13},
      {"integer 0", 0x03, 5, std::string(2, '\0'), 0, 0},
      {"overridden integer 0", 0x83, 5, std::string(2, '\0'), 0x80, 9},
      {"blank mark", 0x01, 1, " ", 0, 0},
      {"set mark", 0x01, 1, "X", 0, 8},
      {"unanswered yes/no", 0x02, 1, "_", 0, 0},
      {"unanswered yes/no with a link", 0x02, 1, "_", 3, 8},
      {"zero amount", 0x45, 9, le32(0), 0, 0},
      {"amount", 0x45, 9, le32(-250), 0, 11},
  };
  for (const auto& c : cases) {
    Field f(c.type, c.width, c.value);
    common::Record record;
    const bool written = returns::encodeFieldRecord(7, f.descriptor, c.link, record);
    EXPECT_EQ(written, c.length != 0) << c.what;
    if (!written) continue;
    EXPECT_EQ(record.length, c.length) << c.what;
    EXPECT_EQ(common::loadU16(record.bytes), c.length) << c.what;
    EXPECT_EQ(record.type(), 'D') << c.what;
    EXPECT_EQ(common::fieldIndex(record), 7) << c.what;
    EXPECT_EQ(common::fieldType(record), c.type) << c.what;
    EXPECT_EQ(common::fieldLink(record), c.link) << c.what;
    EXPECT_EQ(std::memcmp(common::fieldValue(record), f.storage, size_t(c.length - 7)), 0) << c.what;
  }
}

common::Record savedField(uint8_t type, const std::string& value) {
  common::Record r;
  r.bytes[2] = 'D';
  r.bytes[common::kFieldTypeAt] = type;
  std::memcpy(common::fieldValue(r), value.data(), value.size());
  r.setLength(7 + int(value.size()));
  return r;
}

TEST(FieldRecords, ValuesGoBackIntoTheLayoutsFields) {
  // A mark and a yes/no are one byte each and still do not mix. Text is fitted to the layout's
  // width: ABCDEFGH is cut to ABCDE and an end byte, while AB keeps its own end byte, followed by
  // blanks up to the width and a last end byte.
  const struct {
    const char* what;
    uint8_t savedType;
    std::string value;
    uint8_t layoutType;
    int width;
    bool accepted;
    std::string stored;   // the field's bytes afterwards
  } cases[] = {
      {"amount into a percentage", 0x05, le32(1234), 0x06, 9, true, le32(1234)},
      {"text into a number", 0x00, "12\0", 0x03, 5, false, ""},
      {"number into a text", 0x03, "\1\0", 0x00, 5, false, ""},
      {"mark into a yes/no", 0x01, "X", 0x02, 1, false, ""},
      {"longer text than the field", 0x00, std::string("ABCDEFGH\0", 9), 0x00, 5, true, std::string("ABCDE\0", 6)},
      {"shorter text than the field", 0x00, std::string("AB\0", 3), 0x00, 5, true, std::string("AB\0  \0", 6)},
      {"link only text", 0x00, "", 0x00, 5, true, std::string("     \0", 6)},
      {"amount of three bytes", 0x05, "\1\2\3", 0x05, 9, false, ""},
      {"integer of four bytes", 0x03, le32(1), 0x03, 5, false, ""},
      {"mark without its byte", 0x01, "", 0x01, 1, false, ""},
  };
  for (const auto& c : cases) {
    Field f(c.layoutType, c.width, std::string(size_t(c.width), ' ') + '\0');
    // An amount of width 9 has just 4 bytes of storage, so the blanks put in for its width would
    // trip the check of the bytes behind the field.
    if (c.layoutType != 0) std::memset(f.storage, 0, sizeof f.storage);
    EXPECT_EQ(returns::storeFieldRecord(savedField(c.savedType, c.value), f.descriptor), c.accepted) << c.what;
    if (c.accepted) {
      EXPECT_EQ(std::string(reinterpret_cast<char*>(f.storage), c.stored.size()), c.stored) << c.what;
    }
    // Nothing beyond the field's own bytes is touched.
    const size_t size = c.layoutType == 0 ? size_t(c.width) + 1 : c.layoutType == 3 ? 2 : 4;
    // Runs for refused records as well. For text of width 5 it looks at bytes 6 to 31.
    for (size_t i = size; i < sizeof f.storage; ++i) EXPECT_EQ(f.storage[i], 0) << c.what << " byte " << i;
  }
}

}  // namespace
