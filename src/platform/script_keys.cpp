// Key scripts: the keys of scripted mode, written as characters and <NAME>
// tokens, and the key source that plays them.
#include <cstring>
#include <utility>

#include "platform/key_internal.h"
#include "platform/session.h"
#include "platform/video.h"

namespace platform {
namespace {

// Turns the text of a key script into key codes and then replays them. parseKeyScript cuts the
// text into lines, and parseLine appends each line's codes to one vector, which moves into
// ScriptKeys. Dump tokens travel in that vector among the real keys, so a screen dump happens at
// its exact place between two keys; keyReady consumes them and readKey does not return them.
// Waiting for a key after the last one ends the program.
struct NamedKey {
  const char* name;
  KeyCode code;
};

constexpr NamedKey kNamedKeys[] = {
    {"ENTER", key::Enter}, {"ESC", key::Esc},     {"TAB", key::Tab},       {"S-TAB", key::ShiftTab},
    {"BS", key::Backspace}, {"UP", key::Up},       {"DOWN", key::Down},     {"LEFT", key::Left},
    {"RIGHT", key::Right}, {"HOME", key::Home},   {"END", key::End},       {"PGUP", key::PgUp},
    {"PGDN", key::PgDn},   {"INS", key::Ins},     {"DEL", key::Del},       {"C-END", key::CtrlEnd},
    {"F1", key::F1},       {"F2", key::F2},       {"F3", key::F3},         {"F4", key::F4},
    {"F5", key::F5},       {"F6", key::F6},       {"F7", key::F7},         {"F8", key::F8},
    {"F9", key::F9},       {"F10", key::F10},     {"F11", key::F11},       {"F12", key::F12},
    {"A-F1", key::AltF1},  {"DUMP", kDumpToken},
};

// Expects the name already in upper case; 0 means unknown. The digit case needs Alt1 to Alt9 to be
// consecutive codes: "A-3" gives Alt1 + 2.
KeyCode namedKey(const std::string& name) {
  for (const NamedKey& k : kNamedKeys)
    if (name == k.name) return k.code;
  if (name.size() == 3 && name[0] == 'A' && name[1] == '-') {
    const char c = name[2];
    if (c >= '1' && c <= '9') return key::Alt1 + (c - '1');
    if (c == '0') return key::Alt0;
    if (c == '-') return key::AltMinus;
    if (c == '=') return key::AltEquals;
    return key::altLetter(c);
  }
  return 0;
}

// Length of the UTF-8 character at `at`, and its code point.
size_t utf8At(const std::string& s, size_t at, char32_t& ch) {
  const auto lead = static_cast<unsigned char>(s[at]);
  // A lead byte of 0x80 to 0xBF is a continuation byte and cannot begin a character, hence size 0.
  size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (size == 0 || at + size > s.size()) return 0;
  // Keeps the payload bits of the lead byte; each later byte adds six. C3 A9 gives 3, then (3 <<
  // 6) | 0x29 = 0xE9.
  ch = size == 1 ? lead : size == 2 ? (lead & 0x1F) : size == 3 ? (lead & 0x0F) : (lead & 0x07);
  for (size_t i = 1; i < size; ++i) {
    const auto b = static_cast<unsigned char>(s[at + i]);
    if ((b & 0xC0) != 0x80) return 0;
    ch = (ch << 6) | (b & 0x3F);
  }
  return size;
}

bool parseLine(const std::string& line, int number, std::vector<KeyCode>& keys, std::string& error) {
  const std::string where = "line " + std::to_string(number) + ": ";
  for (size_t i = 0; i < line.size();) {
    if (line[i] == '<') {
      if (i + 1 < line.size() && line[i + 1] == '<') {
        keys.push_back('<');
        i += 2;
        continue;
      }
      const size_t close = line.find('>', i + 1);
      if (close == std::string::npos) {
        error = where + "'<' without '>' (write << to type <)";
        return false;
      }
      std::string name = line.substr(i + 1, close - i - 1);
      // Only the lookup uses the upper-case copy, so the error message shows the name as the
      // script wrote it.
      std::string upper = name;
      for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
      const KeyCode code = namedKey(upper);
      if (code == 0) {
        error = where + "unknown key <" + name + ">";
        return false;
      }
      keys.push_back(code);
      i = close + 1;
      continue;
    }
    char32_t ch = 0;
    const size_t size = utf8At(line, i, ch);
    const uint8_t byte = size == 0 ? 0 : size == 1 ? uint8_t(ch) : unicodeToCp437(ch);
    // Zero covers malformed UTF-8 and a NUL character alike.
    if (byte == 0) {
      error = where + "a character the keyboard cannot type";
      return false;
    }
    keys.push_back(byte);
    i += size;
  }
  return true;
}

class ScriptKeys : public KeySource {
 public:
  explicit ScriptKeys(std::vector<KeyCode> keys) : keys_(std::move(keys)) {}

  bool keyReady(int waitMs) override {
    // A poll changes nothing: a pending dump token or the end of the script just reads as no key,
    // and both wait for a call that may block.
    if (waitMs <= 0) return position_ < keys_.size() && keys_[position_] != kDumpToken;
    while (position_ < keys_.size() && keys_[position_] == kDumpToken) {
      ++position_;
      dumpScreen();
    }
    // finishScript exits, so returning true guarantees a real key at position_, which readKey
    // relies on.
    if (position_ >= keys_.size()) finishScript();
    return true;
  }

  KeyCode readKey() override {
    if (!keyReady(1)) return 0;
    return keys_[position_++];
  }

 private:
  std::vector<KeyCode> keys_;
  size_t position_ = 0;
};

}  // namespace

bool parseKeyScript(const std::string& text, std::vector<KeyCode>& keys, std::string& error) {
  keys.clear();
  error.clear();
  size_t start = 0;
  for (int number = 1; start <= text.size(); ++number) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Skipped lines still count in the numbers of error messages. Line breaks type nothing; Enter
    // has to be written as a token.
    if (line.compare(0, 2, "##") != 0 && !parseLine(line, number, keys, error)) return false;
    if (end == text.size()) break;
    start = end + 1;
  }
  return true;
}

std::unique_ptr<KeySource> makeScriptKeySource(std::vector<KeyCode> keys) {
  return std::make_unique<ScriptKeys>(std::move(keys));
}

}  // namespace platform
