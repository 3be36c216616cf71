// The typed values of the JSON form of a return: texts of code-page-437
// bytes as Unicode strings, amounts as exact decimal strings in dollars
// and cents.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace returns::json {

// The bytes as a UTF-8 string: printable ASCII as it stands, bytes 0x80 to
// 0xFF as the characters code page 437 shows, control bytes (0x00-0x1F,
// 0x7F) as the control characters of the same number.
std::string textOf(const uint8_t* bytes, size_t size);
// The other way; nothing when the string is not UTF-8 or holds a character
// code page 437 lacks.
std::optional<std::string> bytesOf(const std::string& utf8);

// A space-padded text: its bytes without the trailing spaces.
std::string paddedText(const uint8_t* bytes, size_t size);

// Cents as dollars with two decimals: 123456 "1234.56", -5 "-0.05".
std::string decimalOf(int32_t cents);
// "1234.56", "-12.5", "7" as cents; nothing when the text is not such a
// number, has more than two decimals or lies beyond 32 bits.
std::optional<int32_t> centsOf(const std::string& text);

}  // namespace returns::json
