/*
 * Checks the converter's screen output by writing through Console and writeText and reading the
 * characters back from screen memory. Rows and columns count from 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "convert/console.h"
#include "platform/video.h"

namespace {

std::string rowText(int row) {
  std::string text;
  for (int column = 1; column <= platform::kScreenColumns; ++column) text += char(platform::readCharAt(row, column));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST(Console, PrintsFromTheCursorRowAndMovesTheScreenUpPastRow24) {
  for (int row = 1; row <= platform::kScreenRows; ++row) convert::clearRow(row, 0x07);
  platform::writeCharAttr(25, 1, 'K', 0x07, 1);   // the last row is not a console line
  platform::setCursorPosition(21, 1);
  convert::Console console;
  for (int i = 1; i <= 6; ++i) console.line("LINE " + std::to_string(i));
  EXPECT_EQ(rowText(18), "");
  EXPECT_EQ(rowText(19), "LINE 1");
  EXPECT_EQ(rowText(22), "LINE 4");
  EXPECT_EQ(rowText(24), "LINE 6");
  EXPECT_EQ(rowText(25), "K");
  int row = 0, column = 0;
  platform::cursorPosition(row, column);
  EXPECT_EQ(row, 24);
  EXPECT_EQ(column, 1);
}

TEST(Console, TextStopsAtTheRightEdge) {
  convert::clearRow(5, 0x07);
  convert::clearRow(6, 0x07);
  convert::writeText(5, 75, "ABCDEFGHIJ", 0x1E);
  // Columns 75 to 80 hold six of the ten letters; the rest is dropped, not wrapped to row 6.
  EXPECT_EQ(rowText(5).substr(74), "ABCDEF");
  EXPECT_EQ(rowText(6), "");
  EXPECT_EQ(platform::screenMemory()[4 * 80 + 79].attribute, 0x1E);
}

}  // namespace
