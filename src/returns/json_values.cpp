/*
 * Converts between the bytes and cents a return holds and the strings its JSON form shows. Texts
 * pass one character at a time through Unicode, with the code page consulted only from 0x80 up.
 * Amounts are handled in integers throughout, so no cent is lost to rounding. Both readers return
 * nothing for unusable input instead of a partial result.
 */
#include "returns/json_values.h"

#include "platform/video.h"

namespace returns::json {
namespace {

void appendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += char(ch);
  } else if (ch < 0x800) {
    out += char(0xC0 | (ch >> 6));
    out += char(0x80 | (ch & 0x3F));
  } else {
    // Three bytes reach up to 0xFFFF, which covers all of code page 437.
    out += char(0xE0 | (ch >> 12));
    out += char(0x80 | ((ch >> 6) & 0x3F));
    out += char(0x80 | (ch & 0x3F));
  }
}

// The next character of a UTF-8 string; nothing when the bytes are not one.
std::optional<char32_t> nextCharacter(const std::string& s, size_t& at) {
  // The caller must pass `at` inside the string; it is left behind the character read.
  const uint8_t first = uint8_t(s[at++]);
  if (first < 0x80) return first;
  int more = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : -1;
  if (more < 0 || at + size_t(more) > s.size()) return std::nullopt;
  // The mask keeps the payload of the lead byte: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
  char32_t ch = first & (0x3F >> more);
  for (; more > 0; --more) {
    const uint8_t next = uint8_t(s[at++]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    ch = (ch << 6) | (next & 0x3F);
  }
  return ch;
}

}  // namespace

std::string textOf(const uint8_t* bytes, size_t size) {
  std::string out;
  for (size_t i = 0; i < size; ++i) {
    const uint8_t b = bytes[i];
    appendUtf8(out, b < 0x80 ? char32_t(b) : platform::cp437ToUnicode(b));
  }
  return out;
}

std::optional<std::string> bytesOf(const std::string& utf8) {
  std::string out;
  for (size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> ch = nextCharacter(utf8, at);
    if (!ch) return std::nullopt;
    if (*ch < 0x80) {
      out += char(*ch);
      continue;
    }
    const uint8_t b = platform::unicodeToCp437(*ch);
    // Zero stands for no match here; a real zero byte has already taken the ASCII branch.
    if (b == 0) return std::nullopt;
    out += char(b);
  }
  return out;
}

std::string paddedText(const uint8_t* bytes, size_t size) {
  while (size > 0 && bytes[size - 1] == ' ') --size;
  return textOf(bytes, size);
}

std::string decimalOf(int32_t cents) {
  // Widened first, since the lowest 32-bit value has no positive counterpart in 32 bits.
  const int64_t value = cents;
  const uint64_t magnitude = uint64_t(value < 0 ? -value : value);
  std::string out = value < 0 ? "-" : "";
  out += std::to_string(magnitude / 100) + ".";
  out += char('0' + magnitude % 100 / 10);
  out += char('0' + magnitude % 10);
  return out;
}

std::optional<int32_t> centsOf(const std::string& text) {
  size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++at;
  int64_t value = 0;
  // `decimals` stays -1 until a point is seen, then counts the digits behind it.
  int digits = 0, decimals = -1;
  for (; at < text.size(); ++at) {
    const char ch = text[at];
    if (ch == '.' && decimals < 0 && digits > 0) {
      decimals = 0;
      continue;
    }
    if (ch < '0' || ch > '9') return std::nullopt;
    if (decimals >= 0 && ++decimals > 2) return std::nullopt;
    // Twelve digits, even scaled by 100 below, stay far within 64 bits.
    if (++digits > 12) return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  // Turns away an empty text, a lone "-" and a number ending in its point, such as "7.".
  if (digits == 0 || decimals == 0) return std::nullopt;
  // Scales to cents: "12.5" arrives as 125 with one decimal and becomes 1250; "7" is multiplied
  // twice to 700.
  for (int d = decimals < 0 ? 0 : decimals; d < 2; ++d) value *= 10;
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return int32_t(value);
}

}  // namespace returns::json
