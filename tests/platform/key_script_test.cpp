/*
 * Feeds script texts to parseKeyScript and compares the key codes it returns, or the message it
 * gives on refusal. Accepted texts mix plain characters, names in angle brackets, comment lines
 * and UTF-8 input. Refused texts check that the message tells the line.
 */
#include <gtest/gtest.h>

#include "platform/keyboard.h"

using namespace platform;

TEST(KeyScript, TypesCharactersAndNamedKeys) {
  std::vector<KeyCode> keys;
  std::string error;
  // A > outside a token is an ordinary character, so the trailing x> gives two codes.
  ASSERT_TRUE(parseKeyScript("1a <ENTER><S-TAB><C-END><F10><F12><A-F1><A-r><A-0><A-=><A--><DUMP>x>", keys, error))
      << error;
  EXPECT_EQ(keys, (std::vector<KeyCode>{'1', 'a', ' ', key::Enter, key::ShiftTab, key::CtrlEnd, key::F10, key::F12,
                                        key::AltF1, key::AltR, key::Alt0, key::AltEquals, key::AltMinus, kDumpToken,
                                        'x', '>'}));
}

TEST(KeyScript, EveryNamedKey) {
  const std::pair<const char*, KeyCode> names[] = {
      {"<ENTER>", key::Enter}, {"<ESC>", key::Esc},   {"<TAB>", key::Tab},     {"<S-TAB>", key::ShiftTab},
      {"<BS>", key::Backspace}, {"<UP>", key::Up},     {"<DOWN>", key::Down},   {"<LEFT>", key::Left},
      {"<RIGHT>", key::Right}, {"<HOME>", key::Home}, {"<END>", key::End},     {"<PGUP>", key::PgUp},
      {"<PGDN>", key::PgDn},   {"<INS>", key::Ins},   {"<DEL>", key::Del},     {"<C-END>", key::CtrlEnd},
      {"<F1>", key::F1},       {"<F5>", key::F5},     {"<F11>", key::F11},     {"<A-F1>", key::AltF1},
      {"<A-T>", key::AltT},    {"<A-s>", key::AltS},  {"<A-D>", key::AltD},    {"<A-F>", key::AltF},
      {"<A-1>", key::Alt1},    {"<A-9>", 250},        {"<DUMP>", kDumpToken},
  };
  for (const auto& [text, code] : names) {
    SCOPED_TRACE(text);
    std::vector<KeyCode> keys;
    std::string error;
    ASSERT_TRUE(parseKeyScript(text, keys, error)) << error;
    EXPECT_EQ(keys, std::vector<KeyCode>{code});
  }
}

TEST(KeyScript, LessThanCommentsAndLineEnds) {
  std::vector<KeyCode> keys;
  std::string error;
  // A line counts as a comment when ## stands in its first column; the two leading spaces make the
  // last line ordinary text. Line ends, CR LF or LF, give no key.
  ASSERT_TRUE(parseKeyScript("## a comment <NOSUCH>\r\na<<b\r\n##\nc\n\n  ## not a comment\n", keys, error)) << error;
  EXPECT_EQ(keys, (std::vector<KeyCode>{'a', '<', 'b', 'c', ' ', ' ', '#', '#', ' ', 'n', 'o', 't', ' ', 'a', ' ',
                                        'c', 'o', 'm', 'm', 'e', 'n', 't'}));
  // The same vector is passed again, so the parser must replace its old contents. U+00E9 becomes
  // 0x82 and U+2550 becomes 0xCD.
  ASSERT_TRUE(parseKeyScript("\xc3\xa9\xe2\x95\x90", keys, error)) << error;  // UTF-8 in the file
  EXPECT_EQ(keys, (std::vector<KeyCode>{0x82, 0xCD}));
}

TEST(KeyScript, UnknownTokensAreRefusedWithTheirLine) {
  const char* bad[] = {"ok\n<F13>", "ok\n<ENTRE>", "ok\n<A-!>", "ok\nx<ENTER", "ok\n<>", "ok\n\xe2\x82\xac"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    std::vector<KeyCode> keys;
    std::string error;
    EXPECT_FALSE(parseKeyScript(text, keys, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  }
}
