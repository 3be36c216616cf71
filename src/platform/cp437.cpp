// Code page 437, the character set of the screen, and Unicode.
#include <string_view>

#include "platform/video.h"

namespace platform {
namespace {

// 0x00 shows as a blank; 0x01-0x1F and 0x7F are the graphic symbols the
// display adapter draws for them.
constexpr std::u32string_view kLow =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u32string_view kHigh =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kLow.size() == 32 && kHigh.size() == 128);

// Other Unicode characters that terminals send for the same symbols.
struct Alias {
  char32_t ch;
  uint8_t byte;
};
constexpr Alias kAliases[] = {
    {U'\u03B2', 0xE1},  // beta for the sharp s
    {U'\u2211', 0xE4},  // n-ary summation for sigma
    {U'\u03BC', 0xE6},  // mu for the micro sign
    {U'\u2126', 0xEA},  // ohm sign for omega
    {U'\u03D5', 0xED},  // phi symbol
    {U'\u2208', 0xEE},  // element of, for epsilon
    {U'\u22C5', 0xFA},  // dot operator
    {U'\u220E', 0xFE},  // end of proof, for the square
};

}  // namespace

char32_t cp437ToUnicode(uint8_t byte) {
  if (byte < 0x20) return kLow[byte];
  if (byte == 0x7F) return U'⌂';
  if (byte < 0x80) return byte;
  return kHigh[byte - 0x80];
}

uint8_t unicodeToCp437(char32_t ch) {
  if (ch >= 0x20 && ch < 0x7F) return uint8_t(ch);
  if (ch == 0) return 0;
  if (ch == U'⌂') return 0x7F;
  for (size_t i = 1; i < kLow.size(); ++i)
    if (kLow[i] == ch) return uint8_t(i);
  for (size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == ch) return uint8_t(0x80 + i);
  for (const Alias& a : kAliases)
    if (a.ch == ch) return a.byte;
  return 0;
}

}  // namespace platform
