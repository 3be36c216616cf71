// Keys: the byte sequences a terminal sends, decoded into the program's key
// codes (character code, or 122 + BIOS scan code for extended keys).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

using KeyCode = int;

namespace key {
constexpr KeyCode Backspace = 8, Tab = 9, Enter = 13, Esc = 27, Plus = 43;
constexpr KeyCode ShiftTab = 137;
constexpr KeyCode AltR = 141, AltT = 142, AltS = 153, AltD = 154, AltF = 155;
constexpr KeyCode F1 = 181, F2 = 182, F3 = 183, F4 = 184, F5 = 185, F6 = 186, F7 = 187, F8 = 188, F9 = 189, F10 = 190;
constexpr KeyCode F11 = 133, F12 = 134;
constexpr KeyCode Home = 193, Up = 194, PgUp = 195, Left = 197, Right = 199, End = 201, Down = 202, PgDn = 203, Ins = 204, Del = 205;
constexpr KeyCode AltF1 = 226, CtrlEnd = 239;
constexpr KeyCode Alt1 = 242;  // Alt-1 ... Alt-9 = 242..250, Alt-0 = 251
constexpr KeyCode Alt0 = 251, AltMinus = 252, AltEquals = 253;
// Extended key from a BIOS scan code.
constexpr KeyCode fromScanCode(int scan) { return scan < 133 ? 122 + scan : scan; }
KeyCode altLetter(char letter);  // Alt with a letter, by the BIOS scan code of the letter key
}  // namespace key

// Result of decoding the front of a byte sequence from the terminal.
struct DecodedKey {
  enum Status { Key, NeedMore, Skip } status;
  KeyCode code;       // valid when status == Key
  size_t consumed;    // bytes used (Key and Skip)
};

// Pure decoder of what xterm-compatible terminals and the Linux console send.
// `final` says no more bytes will follow soon (a lone Esc is then Esc).
DecodedKey decodeKeyBytes(const uint8_t* bytes, size_t length, bool final);

// Keyboard lock states as the host reports them, when it can.
struct LockState {
  bool known = false;
  bool capsLock = false;
  bool numLock = false;
};

// Where keys come from: the terminal or a script.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // True when a key can be read without waiting; may wait up to `waitMs`.
  // waitMs 0 only polls (a key script does not pass a <DUMP> point then).
  virtual bool keyReady(int waitMs) = 0;
  // The next key; call only after keyReady() said yes.
  virtual KeyCode readKey() = 0;
  virtual LockState lockState() { return {}; }
};

void setKeySource(std::unique_ptr<KeySource> source);
KeySource& keySource();

// The keys of a script file in the scripted-mode syntax; "<DUMP>" becomes
// kDumpToken. Returns false with a message for an unknown token.
constexpr KeyCode kDumpToken = -1;
bool parseKeyScript(const std::string& text, std::vector<KeyCode>& keys, std::string& error);

}  // namespace platform
