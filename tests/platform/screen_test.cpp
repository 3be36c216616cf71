/*
 * Checks the code page 437 tables and the BIOS-like video services against the screen memory they
 * share. Tests write cells through writeCharAttr, then look at them through readCharAt,
 * screenMemory or the UTF-8 dump of screenText. Rows and columns count from 1 in the services, but
 * screenMemory is a flat array from 0. The fixture clears the screen before each test because its
 * contents carry over.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/video.h"

using namespace platform;

TEST(CodePage437, BoxCharactersRoundTrip) {
  const std::pair<uint8_t, char32_t> box[] = {
      {201, U'╔'}, {205, U'═'}, {187, U'╗'}, {186, U'║'}, {200, U'╚'}, {188, U'╝'}, {196, U'─'},
      {179, U'│'}, {218, U'┌'}, {217, U'┘'}, {176, U'░'}, {219, U'█'}, {223, U'▀'}, {206, U'╬'},
  };
  for (const auto& [byte, ch] : box) {
    SCOPED_TRACE(int(byte));
    EXPECT_EQ(cp437ToUnicode(byte), ch);
    EXPECT_EQ(unicodeToCp437(ch), byte);
  }
}

TEST(CodePage437, EveryByteHasItsOwnCharacter) {
  // Byte 0 is left out because it shows as a space, which maps back to 32 and not to 0.
  for (int b = 1; b < 256; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(unicodeToCp437(cp437ToUnicode(uint8_t(b))), b);
  }
  EXPECT_EQ(cp437ToUnicode(0), U' ');
  EXPECT_EQ(cp437ToUnicode(0x9B), U'¢');
  EXPECT_EQ(cp437ToUnicode(0xE1), U'ß');
  // 0 is the answer for a character that has no byte in the code page.
  EXPECT_EQ(unicodeToCp437(U'€'), 0);
}

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { scrollUpClear(1, 1, kScreenRows, kScreenColumns, 0x07); }
};

TEST_F(ScreenTest, DumpIsTwentyFiveUtf8LinesOfEightyCharacters) {
  writeCharAttr(1, 1, 201, 0x1F, 1);
  writeCharAttr(1, 2, 205, 0x1F, 78);
  writeCharAttr(1, 80, 187, 0x1F, 1);
  const char* text = "Fennick";
  // Seven letters from column 74 end exactly at column 80.
  for (int i = 0; text[i]; ++i) writeCharAttr(25, 74 + i, uint8_t(text[i]), 0x70, 1);

  const std::string dump = screenText();
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = dump.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(dump.substr(start, end - start));
  ASSERT_EQ(lines.size(), 25u);
  // The search stops after the last newline, so equality here proves that the dump ends with one.
  EXPECT_EQ(start, dump.size());
  std::string top = "╔";
  for (int i = 0; i < 78; ++i) top += "═";
  top += "╗";
  EXPECT_EQ(lines[0], top);
  EXPECT_EQ(lines[1], std::string(80, ' '));
  EXPECT_EQ(lines[24], std::string(73, ' ') + "Fennick");
}

TEST_F(ScreenTest, VideoServicesWorkOnScreenMemory) {
  // The four copies land in columns 79 and 80 of row 3 and columns 1 and 2 of row 4.
  writeCharAttr(3, 79, 'X', 0x1E, 4);  // runs on into the next row, as the BIOS does
  EXPECT_EQ(readCharAt(3, 80), 'X');
  EXPECT_EQ(readCharAt(4, 2), 'X');
  EXPECT_EQ(readCharAt(4, 3), ' ');
  // Row 4, column 2 is cell (4 - 1) * 80 + (2 - 1) = 241.
  EXPECT_EQ(screenMemory()[3 * 80 + 1].attribute, 0x1E);
  writeCharAttr(25, 80, 'Z', 0x07, 5);  // stops at the end of the screen
  EXPECT_EQ(readCharAt(25, 80), 'Z');

  scrollUpClear(3, 79, 4, 80, 0x30);
  EXPECT_EQ(readCharAt(3, 80), ' ');
  EXPECT_EQ(screenMemory()[2 * 80 + 78].attribute, 0x30);
  EXPECT_EQ(readCharAt(4, 2), 'X');

  setCursorPosition(12, 40);
  int row = 0, column = 0;
  cursorPosition(row, column);
  EXPECT_EQ(row, 12);
  EXPECT_EQ(column, 40);
  setCursorShape(0x20, 7);
  uint8_t start = 0, end = 0;
  cursorShape(start, end);
  EXPECT_EQ(start, 0x20);
  EXPECT_EQ(end, 7);
  // Rows 0 and 26 lie off the screen and read as a space.
  EXPECT_EQ(readCharAt(0, 1), ' ');
  EXPECT_EQ(readCharAt(26, 1), ' ');
}

TEST_F(ScreenTest, HeadlessDisplayIsColourText) {
  EXPECT_EQ(videoMode(), 3);
  EXPECT_EQ(equipmentWord() & 0x30, 0x20);
  writeCharAttr(5, 5, 'A', 0x07, 1);
  setVideoMode(3);  // a mode set clears the screen
  EXPECT_EQ(readCharAt(5, 5), ' ');
}
