// Decoding what terminals send into the keyboard's key codes. Covered: xterm
// and its relatives (CSI and SS3 forms, modifier parameters, the ESC prefix
// for Alt), rxvt (~ ^ $ finals) and the Linux console (ESC [ [ A..E).
#include <cstring>

#include "platform/keyboard.h"
#include "platform/video.h"

namespace platform {
namespace key {

KeyCode altLetter(char letter) {
  static const char* const rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  static const int firstScan[] = {16, 30, 44};
  const char upper = (letter >= 'a' && letter <= 'z') ? char(letter - 'a' + 'A') : letter;
  for (int r = 0; r < 3; ++r)
    if (const char* at = std::strchr(rows[r], upper); at && upper)
      return fromScanCode(firstScan[r] + int(at - rows[r]));
  return 0;
}

}  // namespace key

namespace {

constexpr uint8_t kEsc = 0x1B;
constexpr size_t kLongestSequence = 32;

enum Modifier { None = 0, Shift = 1, Alt = 2, Ctrl = 4 };

DecodedKey keyOf(KeyCode code, size_t consumed) { return {DecodedKey::Key, code, consumed}; }
DecodedKey skip(size_t consumed) { return {DecodedKey::Skip, 0, consumed}; }
DecodedKey needMore() { return {DecodedKey::NeedMore, 0, 0}; }

// Alt with a character key, or 0 when that combination has no key code.
KeyCode altOf(int ch) {
  if (ch >= '1' && ch <= '9') return key::Alt1 + (ch - '1');
  if (ch == '0') return key::Alt0;
  if (ch == '-') return key::AltMinus;
  if (ch == '=') return key::AltEquals;
  return key::altLetter(char(ch));
}

// Function key n (1..12) with modifiers, by the BIOS codes of the shifted,
// controlled and alternate function keys. F11 and F12 have codes only
// unmodified: their shifted forms would collide with other keys' codes.
KeyCode functionKey(int n, int mods) {
  if (n == 11 || n == 12) return mods == None ? (n == 11 ? key::F11 : key::F12) : 0;
  if (n < 1 || n > 10) return 0;
  switch (mods) {
    case None: return key::F1 + (n - 1);
    case Shift: return key::fromScanCode(84 + n - 1);
    case Ctrl: return key::fromScanCode(94 + n - 1);
    case Alt: return key::fromScanCode(104 + n - 1);
    default: return 0;
  }
}

enum Nav { NavHome, NavEnd, NavUp, NavDown, NavLeft, NavRight, NavPgUp, NavPgDn, NavIns, NavDel };

KeyCode navigationKey(Nav nav, int mods) {
  static const KeyCode plain[] = {key::Home, key::End, key::Up,   key::Down, key::Left,
                                  key::Right, key::PgUp, key::PgDn, key::Ins, key::Del};
  // Ctrl forms the keyboard BIOS reports (scan codes 115-119, 132); the rest
  // exist only on enhanced keyboards with codes that clash with other keys.
  static const int ctrlScan[] = {119, 117, 0, 0, 115, 116, 132, 118, 0, 0};
  if (mods == None || mods == Shift) return plain[nav];
  if (mods == Ctrl && ctrlScan[nav]) return key::fromScanCode(ctrlScan[nav]);
  return 0;
}

// xterm's modifier parameter: 1 + shift(1) + alt(2) + ctrl(4) (+ meta(8)).
int modifiersOf(int parameter) {
  if (parameter <= 1) return None;
  const int bits = parameter - 1;
  int mods = 0;
  if (bits & 1) mods |= Shift;
  if (bits & (2 | 8)) mods |= Alt;
  if (bits & 4) mods |= Ctrl;
  return mods;
}

// The key of a "n ~" sequence (VT220 style, also rxvt and the Linux console).
KeyCode tildeKey(int n, int mods) {
  switch (n) {
    case 1: case 7: return navigationKey(NavHome, mods);
    case 2: return navigationKey(NavIns, mods);
    case 3: return navigationKey(NavDel, mods);
    case 4: case 8: return navigationKey(NavEnd, mods);
    case 5: return navigationKey(NavPgUp, mods);
    case 6: return navigationKey(NavPgDn, mods);
    case 11: case 12: case 13: case 14: case 15: return functionKey(n - 10, mods);
    case 17: case 18: case 19: case 20: case 21: return functionKey(n - 11, mods);
    case 23: case 24: return functionKey(n - 12, mods);
    default: return 0;
  }
}

// The key of a sequence ending in a letter (CSI or SS3).
KeyCode letterKey(uint8_t final, int mods) {
  switch (final) {
    case 'A': return navigationKey(NavUp, mods);
    case 'B': return navigationKey(NavDown, mods);
    case 'C': return navigationKey(NavRight, mods);
    case 'D': return navigationKey(NavLeft, mods);
    case 'H': return navigationKey(NavHome, mods);
    case 'F': return navigationKey(NavEnd, mods);
    case 'P': case 'Q': case 'R': case 'S': return functionKey(final - 'P' + 1, mods);
    case 'Z': return mods == None || mods == Shift ? key::ShiftTab : 0;
    default: return 0;
  }
}

// Application keypad keys (SS3 forms): Enter and the characters of the pad.
KeyCode keypadKey(uint8_t final) {
  if (final == 'M') return key::Enter;
  if (final == 'X') return '=';
  if (final >= 'j' && final <= 'y') return KeyCode("*+,-./0123456789"[final - 'j']);
  return 0;
}

// A character key reported by its code with modifiers ("CSI u" and xterm's
// modifyOtherKeys): Backspace and Shift-Tab as their own keys report them.
KeyCode withModifiers(KeyCode ch, int mods) {
  if (ch == 127) ch = key::Backspace;
  if (ch == key::Tab && mods == Shift) return key::ShiftTab;
  if (mods == None || mods == Shift) return ch;
  if (mods == Alt) return altOf(ch);
  if (mods == Ctrl && ch >= '@' && ch <= '~') return ch & 0x1F;
  return 0;
}

struct Parameters {
  int values[4] = {0, 0, 0, 0};
  int count = 0;
  int value(int i, int otherwise) const { return i < count && values[i] ? values[i] : otherwise; }
};

// CSI or SS3 sequence from `start` (just past "ESC [" or "ESC O").
DecodedKey controlSequence(const uint8_t* b, size_t length, size_t start, bool ss3, bool final) {
  // The Linux console sends F1-F5 as ESC [ [ A..E.
  if (!ss3 && start < length && b[start] == '[') {
    if (start + 1 >= length) return final ? skip(length) : needMore();
    const uint8_t c = b[start + 1];
    if (c >= 'A' && c <= 'E') return keyOf(functionKey(c - 'A' + 1, None), start + 2);
    return skip(start + 2);
  }
  Parameters p;
  bool privateMarker = false;
  size_t i = start;
  for (; i < length; ++i) {
    const uint8_t c = b[i];
    if (c >= '0' && c <= '9') {
      if (p.count == 0) p.count = 1;
      int& v = p.values[p.count - 1 < 4 ? p.count - 1 : 3];
      if (v < 10000) v = v * 10 + (c - '0');
    } else if (c == ';' || c == ':') {
      if (p.count == 0) p.count = 1;
      if (p.count < 4) ++p.count;
    } else if (c >= 0x3C && c <= 0x3F) {
      privateMarker = true;
    } else if (c == '$' && p.count > 0 && !privateMarker) {
      break;  // rxvt's shifted keys end in '$'
    } else if (c >= 0x20 && c <= 0x2F) {
      // intermediate bytes: no key of ours has them, but the sequence goes on
      privateMarker = true;
    } else {
      break;
    }
    if (i - start >= kLongestSequence) return skip(i + 1);
  }
  if (i >= length) return final ? skip(length) : needMore();
  const uint8_t last = b[i];
  const size_t used = i + 1;
  if ((last < 0x40 || last > 0x7E) && last != '$') return skip(i);  // broken off: resume at that byte
  if (privateMarker) return skip(used);
  // X10 mouse reports carry three raw bytes after "ESC [ M".
  if (!ss3 && last == 'M' && p.count == 0) {
    if (used + 3 > length) return final ? skip(length) : needMore();
    return skip(used + 3);
  }

  KeyCode code = 0;
  if (last == '~' || last == '^' || last == '$' || last == '@') {
    int mods = modifiersOf(p.value(1, 1));
    if (last == '^') mods |= Ctrl;
    if (last == '$') mods |= Shift;
    if (last == '@') mods |= Ctrl | Shift;
    const int n = p.value(0, 0);
    if (n == 27 && last == '~') {
      code = withModifiers(p.value(2, 0), modifiersOf(p.value(1, 1)));  // xterm modifyOtherKeys
    } else {
      code = tildeKey(n, mods);
    }
  } else if (last == 'u' && !ss3) {
    code = withModifiers(p.value(0, 0), modifiersOf(p.value(1, 1)));  // "CSI code ; mods u"
  } else {
    // "ESC [ 1 ; 5 F", and the old "ESC O 5 F": the last number is the modifier.
    const int mods = modifiersOf(p.count >= 2 ? p.value(1, 1) : p.value(0, 1));
    code = letterKey(last, mods);
    if (!code && ss3 && mods == None) code = keypadKey(last);
  }
  if (code <= 0 || code > 255) return skip(used);
  return keyOf(code, used);
}

// One UTF-8 character from `b`, as its code-page-437 byte.
DecodedKey utf8Character(const uint8_t* b, size_t length, bool final) {
  const uint8_t lead = b[0];
  size_t size = 0;
  char32_t ch = 0;
  if (lead >= 0xC2 && lead <= 0xDF) size = 2, ch = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF) size = 3, ch = lead & 0x0F;
  else if (lead >= 0xF0 && lead <= 0xF4) size = 4, ch = lead & 0x07;
  else return skip(1);
  for (size_t i = 1; i < size; ++i) {
    if (i >= length) return final ? skip(length) : needMore();
    if ((b[i] & 0xC0) != 0x80) return skip(i);
    ch = (ch << 6) | (b[i] & 0x3F);
  }
  // Only characters beyond ASCII: a typed symbol must not act as a control key.
  const uint8_t byte = unicodeToCp437(ch);
  if (byte < 0x80) return skip(size);
  return keyOf(byte, size);
}

DecodedKey plainByte(const uint8_t* b, size_t length, bool final) {
  const uint8_t c = b[0];
  if (c == 127 || c == 8) return keyOf(key::Backspace, 1);
  if (c == '\r' || c == '\n') return keyOf(key::Enter, 1);
  if (c == 0) return skip(1);
  if (c < 0x80) return keyOf(c, 1);
  return utf8Character(b, length, final);
}

}  // namespace

DecodedKey decodeKeyBytes(const uint8_t* b, size_t length, bool final) {
  if (length == 0) return needMore();
  if (b[0] != kEsc) return plainByte(b, length, final);
  if (length == 1) return final ? keyOf(key::Esc, 1) : needMore();

  const uint8_t second = b[1];
  if (second == '[' || second == 'O') {
    if (length == 2) {
      if (!final) return needMore();
      return second == 'O' ? keyOf(key::altLetter('O'), 2) : skip(2);  // Alt-O, Alt-[
    }
    return controlSequence(b, length, 2, second == 'O', final);
  }
  if (second == kEsc) {
    // ESC ESC: Alt with an escape sequence, or Esc pressed twice.
    DecodedKey inner = decodeKeyBytes(b + 1, length - 1, final);
    if (inner.status == DecodedKey::NeedMore) return inner;
    if (inner.status == DecodedKey::Key && inner.consumed == 1) return keyOf(key::Esc, 1);
    if (inner.status == DecodedKey::Skip) return skip(1 + inner.consumed);
    KeyCode code = 0;
    if (inner.code >= key::F1 && inner.code <= key::F10) code = functionKey(inner.code - key::F1 + 1, Alt);
    return code ? keyOf(code, 1 + inner.consumed) : skip(1 + inner.consumed);
  }
  // ESC and a character: the Alt (meta) form of that key.
  DecodedKey inner = plainByte(b + 1, length - 1, final);
  if (inner.status == DecodedKey::NeedMore) return inner;
  const KeyCode code = inner.status == DecodedKey::Key && second < 0x80 ? altOf(second) : 0;
  return code ? keyOf(code, 2) : skip(1 + inner.consumed);
}

}  // namespace platform
