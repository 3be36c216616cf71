// The PC character set of the screens: the sources are UTF-8 and show box
// characters as the Unicode characters they look like.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kevdata {

// Unicode code point of a code page 437 byte (32..255; control bytes map to themselves).
char32_t cp437ToUnicode(uint8_t byte);

// The code page 437 byte showing a code point, if there is one.
std::optional<uint8_t> unicodeToCp437(char32_t cp);

// Splits UTF-8 into code points; nullopt when the text is not valid UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text);

// UTF-8 text of code page 437 bytes (for listings and messages).
std::string cp437ToUtf8(const std::vector<uint8_t>& bytes);

}  // namespace kevdata
