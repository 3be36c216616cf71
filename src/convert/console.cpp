/*
 * Prints lines downwards with rows and columns counted from 1. row_ is where the next line goes
 * and may stand one past the last row, so the screen moves up only when another line comes.
 */
#include "convert/console.h"

#include "platform/video.h"

namespace convert {

namespace {

constexpr int kLastLineRow = 24;

void scrollUpOneLine() {
  platform::Cell* cells = platform::screenMemory();
  // Screen rows 2 to 24 move to rows 1 to 23, from the top down so that each is read before it is
  // overwritten.
  for (int row = 1; row < kLastLineRow; ++row)
    for (int column = 0; column < platform::kScreenColumns; ++column)
      cells[(row - 1) * platform::kScreenColumns + column] = cells[row * platform::kScreenColumns + column];
  clearRow(kLastLineRow, kNormalAttribute);
}

}  // namespace

void writeText(int row, int column, const std::string& text, uint8_t attribute) {
  // Columns start at 1, so the last one, kScreenColumns, is still written.
  for (size_t i = 0; i < text.size() && column + int(i) <= platform::kScreenColumns; ++i)
    platform::writeCharAttr(row, column + int(i), static_cast<uint8_t>(text[i]), attribute, 1);
}

void clearRow(int row, uint8_t attribute) {
  platform::writeCharAttr(row, 1, ' ', attribute, platform::kScreenColumns);
}

Console::Console() {
  int column = 1;
  platform::cursorPosition(row_, column);
  if (row_ < 1) row_ = 1;
}

void Console::line(const std::string& text) {
  if (row_ > kLastLineRow) {
    scrollUpOneLine();
    row_ = kLastLineRow;
  }
  writeText(row_, 1, text, kNormalAttribute);
  ++row_;
  platform::setCursorPosition(row_ > kLastLineRow ? kLastLineRow : row_, 1);
}

}  // namespace convert
