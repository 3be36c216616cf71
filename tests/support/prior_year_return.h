// A small prior-year return file as the conversion reads it.
#pragma once
#include <string>

namespace test_support {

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
