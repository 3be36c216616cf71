#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "platform/key_internal.h"
#include "platform/keyboard.h"

using namespace platform;

namespace {

// Decodes a whole byte string as the terminal key source does, with the
// sequence taken as complete at its end.
std::vector<KeyCode> decodeAll(const std::string& bytes) {
  std::vector<KeyCode> keys;
  const auto* b = reinterpret_cast<const uint8_t*>(bytes.data());
  size_t at = 0;
  while (at < bytes.size()) {
    DecodedKey d = decodeKeyBytes(b + at, bytes.size() - at, false);
    if (d.status == DecodedKey::NeedMore) d = decodeKeyBytes(b + at, bytes.size() - at, true);
    EXPECT_NE(d.status, DecodedKey::NeedMore);
    EXPECT_GT(d.consumed, 0u);
    if (d.status == DecodedKey::NeedMore || d.consumed == 0) break;
    if (d.status == DecodedKey::Key) keys.push_back(d.code);
    at += d.consumed;
  }
  return keys;
}

struct Case {
  const char* bytes;
  KeyCode key;
};

}  // namespace

TEST(KeyDecoder, EverySequenceOfTheUsualTerminalsGivesItsKey) {
  const Case cases[] = {
      // function keys: xterm SS3 and CSI forms, VT220, the Linux console
      {"\eOP", key::F1}, {"\eOQ", key::F2}, {"\eOR", key::F3}, {"\eOS", key::F4},
      {"\e[11~", key::F1}, {"\e[12~", key::F2}, {"\e[13~", key::F3}, {"\e[14~", key::F4}, {"\e[15~", key::F5},
      {"\e[17~", key::F6}, {"\e[18~", key::F7}, {"\e[19~", key::F8}, {"\e[20~", key::F9}, {"\e[21~", key::F10},
      {"\e[23~", key::F11}, {"\e[24~", key::F12}, {"\e[[A", key::F1}, {"\e[[B", key::F2}, {"\e[[E", key::F5},
      {"\e[P", key::F1}, {"\e[1P", key::F1},
      // Alt-F1 in its forms, other modified function keys
      {"\e[1;3P", key::AltF1}, {"\e\eOP", key::AltF1}, {"\e\e[11~", key::AltF1}, {"\e[11;3~", key::AltF1},
      {"\eO3P", key::AltF1}, {"\e\e[[A", key::AltF1}, {"\e[1;2P", 206}, {"\e[15;5~", 220}, {"\e[21;3~", 235},
      // navigation keys
      {"\e[A", key::Up}, {"\e[B", key::Down}, {"\e[C", key::Right}, {"\e[D", key::Left},
      {"\eOA", key::Up}, {"\eOB", key::Down}, {"\eOC", key::Right}, {"\eOD", key::Left},
      {"\e[H", key::Home}, {"\eOH", key::Home}, {"\e[1~", key::Home}, {"\e[7~", key::Home},
      {"\e[F", key::End}, {"\eOF", key::End}, {"\e[4~", key::End}, {"\e[8~", key::End},
      {"\e[5~", key::PgUp}, {"\e[6~", key::PgDn}, {"\e[2~", key::Ins}, {"\e[3~", key::Del},
      {"\e[1;2A", key::Up}, {"\e[2$", key::Ins},
      // Ctrl-End and the other Ctrl keys of the keyboard BIOS
      {"\e[1;5F", key::CtrlEnd}, {"\e[4;5~", key::CtrlEnd}, {"\e[8;5~", key::CtrlEnd}, {"\e[8^", key::CtrlEnd},
      {"\eO5F", key::CtrlEnd}, {"\e[1;5H", 241}, {"\e[1;5D", 237}, {"\e[1;5C", 238}, {"\e[6;5~", 240},
      {"\e[5;5~", 254},
      // Shift-Tab, Alt with letters (either case), digits, minus, equals
      {"\e[Z", key::ShiftTab}, {"\er", key::AltR}, {"\eR", key::AltR}, {"\et", key::AltT}, {"\es", key::AltS},
      {"\ed", key::AltD}, {"\eF", key::AltF}, {"\eq", 138}, {"\ep", 147}, {"\ea", 152}, {"\el", 160},
      {"\ez", 166}, {"\em", 172}, {"\e1", key::Alt1}, {"\e9", 250}, {"\e0", key::Alt0},
      {"\e-", key::AltMinus}, {"\e=", key::AltEquals}, {"\e[27;3;114~", key::AltR}, {"\e[100;3u", key::AltD},
      // keys reported by their character code with modifiers
      {"\e[27;2;9~", key::ShiftTab}, {"\e[9;2u", key::ShiftTab},
      {"\e[127;2u", key::Backspace}, {"\e[27;2;127~", key::Backspace}, {"\e[27;2;13~", key::Enter},
      // plain bytes
      {"\x7f", key::Backspace}, {"\b", key::Backspace}, {"\r", key::Enter}, {"\n", key::Enter}, {"\t", key::Tab},
      {"a", 'a'}, {"+", '+'}, {"\x01", 1}, {"\eOk", '+'}, {"\eOM", key::Enter}, {"\eOp", '0'},
      // UTF-8 characters that code page 437 has
      {"\xc3\xa9", 0x82}, {"\xc2\xbd", 0xAB}, {"\xe2\x95\x94", 0xC9}, {"\xc3\x9f", 0xE1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(decodeAll(c.bytes), std::vector<KeyCode>{c.key});
  }
}

TEST(KeyDecoder, UnknownSequencesAreSkippedWhole) {
  const char* unknown[] = {
      "\e[99~",      "\e[1;7A",   "\e[<0;10;5M", "\e[?1;2c", "\e[200~", "\e[E",  "\e[M !!",
      "\e[1;3A",     "\e[23;2~",  "\e[", "\e\e[A",  "\e[3;3~", "\x00", "\xe2\x82\xac" /* euro sign */,
      "\xe2\x98\xba" /* a smiley: no control key */, "\xff", "\e\x7f",
  };
  for (const char* bytes : unknown) {
    std::string s = bytes[0] ? bytes : std::string(1, '\0');
    SCOPED_TRACE(testing::PrintToString(s));
    EXPECT_EQ(decodeAll(s), std::vector<KeyCode>{});
  }
  // Nothing of a skipped sequence comes out, and what follows is intact.
  EXPECT_EQ(decodeAll("\e[99~x\e[1;7Ay"), (std::vector<KeyCode>{'x', 'y'}));
  EXPECT_EQ(decodeAll("\e[12\r"), (std::vector<KeyCode>{key::Enter}));
}

TEST(KeyDecoder, IncompleteSequencesWaitUnlessFinal) {
  const auto* esc = reinterpret_cast<const uint8_t*>("\e[1;5");
  for (size_t length = 1; length <= 5; ++length) {
    SCOPED_TRACE(length);
    EXPECT_EQ(decodeKeyBytes(esc, length, false).status, DecodedKey::NeedMore);
  }
  const DecodedKey lone = decodeKeyBytes(esc, 1, true);
  EXPECT_EQ(lone.status, DecodedKey::Key);
  EXPECT_EQ(lone.code, key::Esc);
  EXPECT_EQ(lone.consumed, 1u);
  const auto* utf8 = reinterpret_cast<const uint8_t*>("\xc3\xa9");
  EXPECT_EQ(decodeKeyBytes(utf8, 1, false).status, DecodedKey::NeedMore);
  const DecodedKey cut = decodeKeyBytes(esc, 3, true);
  EXPECT_EQ(cut.status, DecodedKey::Skip);
  EXPECT_EQ(cut.consumed, 3u);
}

TEST(KeyDecoder, RunsOfKeysComeApart) {
  EXPECT_EQ(decodeAll("\e\e"), (std::vector<KeyCode>{key::Esc, key::Esc}));
  EXPECT_EQ(decodeAll("ab\e[A\eOPc"), (std::vector<KeyCode>{'a', 'b', key::Up, key::F1, 'c'}));
  EXPECT_EQ(decodeAll("\e[1;5F\e[Z\er"), (std::vector<KeyCode>{key::CtrlEnd, key::ShiftTab, key::AltR}));
  EXPECT_EQ(decodeAll("\xc3\xa9\xc3\xa8"), (std::vector<KeyCode>{0x82, 0x8A}));
}

// The terminal key source on a pipe in place of standard input: a poll that
// may not wait still takes in what was already typed.
TEST(TerminalKeySource, PollSeesKeysAlreadyTyped) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const int savedInput = dup(STDIN_FILENO);
  ASSERT_GE(savedInput, 0);
  ASSERT_EQ(dup2(pipeEnds[0], STDIN_FILENO), STDIN_FILENO);
  {
    auto keys = makeTerminalKeySource();
    EXPECT_FALSE(keys->keyReady(0));
    ASSERT_EQ(write(pipeEnds[1], "\eOPx\e", 5), 5);
    ASSERT_TRUE(keys->keyReady(0));
    EXPECT_EQ(keys->readKey(), key::F1);
    ASSERT_TRUE(keys->keyReady(0));
    EXPECT_EQ(keys->readKey(), 'x');
    ASSERT_TRUE(keys->keyReady(0)) << "a lone Esc is Esc";
    EXPECT_EQ(keys->readKey(), key::Esc);
    EXPECT_FALSE(keys->keyReady(0));
  }
  dup2(savedInput, STDIN_FILENO);
  close(savedInput);
  close(pipeEnds[0]);
  close(pipeEnds[1]);
}
