// A small prior-year return file as the conversion reads it.
#pragma once
#include <cstdint>
#include <string>

namespace test_support {

// The records of a prior-year file, built one by one.
inline std::string u16(int v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; }
inline std::string le32(int32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[size_t(i)] = char(uint32_t(v) >> (8 * i));
  return s;
}

// Last year's copy record: 12 bytes as this year's, the description with
// its zero, three unused bytes and the work-file offset. A copy with a
// parent hangs on the parent's first copy.
inline std::string priorCopy(int form, int parentForm, int line, int next, int level) {
  std::string body = {char(form), 1, char(parentForm), char(parentForm ? 1 : 0), char(line), char(line)};
  body += std::string("   \0", 4) + char(next) + char(level);
  body += std::string(20, ' ') + '\0' + std::string(3, '\0') + le32(-1);
  return u16(43) + "F" + body;
}

inline std::string priorField(int index, int type, const std::string& value, int link = 0) {
  return u16(int(7 + value.size())) + "D" + u16(index) + char(type) + char(link) + value;
}

// A prior-year return: header, the main form's copy record (43 bytes in
// that year's layout), one name field, the summary block.
inline std::string priorYearReturn(const std::string& description) {
  std::string b;
  auto u8 = [&b](int v) { b += char(v & 0xFF); };
  auto u16 = [&](int v) { u8(v), u8(v >> 8); };
  auto text = [&b](std::string s, size_t width) {
    s.resize(width, ' ');
    b += s;
  };
  u16(41), u8('H'), text("RAZ-1.0 ", 8), b += "10:15", text(description, 25);
  u16(43), u8('F');
  u8(1), u8(1), u8(0), u8(0), u8(0), u8(0);                    // form, sequence, parent, lines
  b += std::string("   \0", 4);                                  // line code
  u8(0), u8(0), text("", 20), u8(0), b += std::string(3, '\0');  // next, level, description, flags
  u16(0xFFFF), u16(0xFFFF);                                      // work offset -1
  const std::string name = "JOHN           ";
  u16(7 + 16), u8('D'), u16(0), u8(0), u8(0), b += name, u8(0);
  u16(3), u8('S'), b += std::string(4586, '\x11');
  return b;
}

}  // namespace test_support
