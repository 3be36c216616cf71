/*
 * Appends numbers, padded text and raw bytes to one growing string, from which the record builders
 * assemble whole return files. Each builder writes the record's total length, its type letter and
 * its contents, then returns the object so that calls chain. Records land in the file in call
 * order, and nothing checks that order. The parser at the end goes the other way, splitting a
 * finished file by those lengths.
 */
#include "return_bytes.h"

namespace testing_files {

Bytes& Bytes::u8(int v) {
  data.push_back(char(uint8_t(v)));
  return *this;
}

Bytes& Bytes::u16(int v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }

Bytes& Bytes::i32(int32_t v) {
  // Going through unsigned keeps the shifts well defined for negative values; -1 comes out as four
  // FF bytes.
  const uint32_t u = uint32_t(v);
  return u8(int(u & 0xFF)).u8(int((u >> 8) & 0xFF)).u8(int((u >> 16) & 0xFF)).u8(int(u >> 24));
}

Bytes& Bytes::text(const std::string& s, size_t width) {
  // Longer text is cut and shorter text padded, so the field always takes exactly the given width.
  std::string t = s.substr(0, width);
  t.resize(width, ' ');
  data += t;
  return *this;
}

Bytes& Bytes::zeros(size_t n) {
  data.append(n, '\0');
  return *this;
}

Bytes& Bytes::raw(const std::string& s) {
  data += s;
  return *this;
}

ReturnBytes& ReturnBytes::header(const std::string& signature, const std::string& description) {
  bytes_.u16(41).u8('H').text(signature, 8).raw("10:15").text(description, 25);
  return *this;
}

namespace {

void copyStart(Bytes& b, const CopyFields& c) {
  b.u8(c.form).u8(c.sequence).u8(c.parentForm).u8(c.parentSequence).u8(c.parentLine).u8(c.parentLine2);
  std::string code = c.lineCode.substr(0, 3);
  // Three code characters at most, then zero bytes up to four.
  code.resize(4, '\0');
  b.raw(code).u8(c.nextCopy).u8(c.level).text(c.description, 20);
}

}  // namespace

ReturnBytes& ReturnBytes::priorCopy(const CopyFields& c) {
  bytes_.u16(43).u8('F');
  copyStart(bytes_, c);
  bytes_.u8(0).zeros(3).i32(c.workOffset);
  return *this;
}

ReturnBytes& ReturnBytes::copy(const CopyFields& c) {
  bytes_.u16(41).u8('F');
  copyStart(bytes_, c);
  bytes_.u8(0).u8(0).i32(c.workOffset);
  return *this;
}

ReturnBytes& ReturnBytes::field(int field, int typeCode, int link, const std::string& value) {
  // The 7 covers length, type, field number, type code and link: 2 + 1 + 2 + 1 + 1. A four-byte
  // amount thus gives a record of 11.
  bytes_.u16(int(7 + value.size())).u8('D').u16(field).u8(typeCode).u8(link).raw(value);
  return *this;
}

ReturnBytes& ReturnBytes::amount(int field, int32_t value, int typeCode, int link) {
  Bytes v;
  v.i32(value);
  return this->field(field, typeCode, link, v.data);
}

ReturnBytes& ReturnBytes::text(int field, const std::string& text, int width, int typeCode, int link) {
  Bytes v;
  // A zero byte follows the padded text, so width 15 stores 16 bytes.
  v.text(text, size_t(width)).u8(0);
  return this->field(field, typeCode, link, v.data);
}

ReturnBytes& ReturnBytes::block(char type, const std::string& block) {
  // The length counts only the three-byte head; the block follows uncounted.
  bytes_.u16(3).u8(type).raw(block);
  return *this;
}

ReturnBytes& ReturnBytes::raw(const std::string& bytes) {
  bytes_.raw(bytes);
  return *this;
}

std::string priorSummaryBlock() { return std::string(4586, '\x11'); }

bool parseReturnFile(const std::string& file, std::vector<ParsedRecord>& records) {
  size_t at = 0;
  while (at < file.size()) {
    if (file.size() - at < 3) return false;
    const size_t length = uint8_t(file[at]) | (size_t(uint8_t(file[at + 1])) << 8);
    if (length < 3 || at + length > file.size()) return false;
    ParsedRecord r{file[at + 2], file.substr(at, length), {}};
    at += length;
    // These are this year's block sizes, so a file ending in the 4,586-byte prior summary is
    // rejected.
    const size_t block = r.type == 'S' ? 4980 : (r.type == 'I' || r.type == 'B') ? 3960 : 0;
    if (block) {
      if (length != 3 || file.size() - at < block) return false;
      r.block = file.substr(at, block);
      at += block;
    }
    records.push_back(r);
  }
  return true;
}

}  // namespace testing_files
