/*
 * Draws text, boxes and cleared areas through the platform's video calls and keeps what passes
 * from one call to the next: the current attribute, the visible cursor's shape and one area
 * buffer. Positions are checked or clipped here, so drawing that falls partly off the screen loses
 * only that part. Larger shapes are built from clearArea and putCharRepeat, which take whatever
 * attribute was set last. saveCursorShape has to run before the cursor is first hidden, and
 * saveArea before restoreArea.
 */
#include "ui/screen.h"

#include <algorithm>
#include <cstring>

#include "platform/video.h"
#include "ui/attributes.h"

namespace ui {
namespace {

using platform::kScreenColumns;
using platform::kScreenRows;

uint8_t attribute = 0x07;

constexpr uint8_t kHiddenStartLine = 0x20;
// The usual text cursor until the shape found at start is saved.
uint8_t shapeStart = 6;
uint8_t shapeEnd = 7;

platform::Cell areaBuffer[kAreaBufferCells];

bool onScreen(int row, int column) { return row >= 1 && row <= kScreenRows && column >= 1 && column <= kScreenColumns; }

// The part of a rectangle that lies on the screen; false when none does.
bool clip(int& top, int& left, int& bottom, int& right) {
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, kScreenRows);
  right = std::min(right, kScreenColumns);
  return top <= bottom && left <= right;
}

// Walks the cells of a rectangle row by row, as many as the area buffer holds.
template <class CopyCell>
void forAreaCells(int top, int left, int bottom, int right, CopyCell copy) {
  if (!clip(top, left, bottom, right)) return;
  platform::Cell* screen = platform::screenMemory();
  int n = 0;
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) {
      // Cells past the buffer's 1600, twenty full-width rows, are neither saved nor restored.
      // Saving and restoring take the same walk, so cell n returns to its place only when both get
      // the same rectangle.
      if (n == kAreaBufferCells) return;
      copy(screen[(r - 1) * kScreenColumns + (c - 1)], areaBuffer[n++]);
    }
}

}  // namespace

uint8_t currentAttribute() { return attribute; }
void setCurrentAttribute(uint8_t a) { attribute = a; }

void initDisplay() {
  const int mode = platform::videoMode();
  if (mode != 2 && mode != 3 && mode != 7) platform::setVideoMode(3);
}

void moveCursor(int row, int column) {
  if (onScreen(row, column)) platform::setCursorPosition(row, column);
}

CursorPlace readCursor() {
  CursorPlace p;
  platform::cursorPosition(p.row, p.column);
  platform::cursorShape(p.startLine, p.endLine);
  return p;
}

void saveCursorShape() { platform::cursorShape(shapeStart, shapeEnd); }

void setCursorHidden(bool hidden) {
  if (hidden)
    platform::setCursorShape(kHiddenStartLine, shapeEnd);
  else
    platform::setCursorShape(shapeStart, shapeEnd);
}

// The place is read before the cursor is hidden; the other way round, the destructor would put
// back a hidden cursor.
CursorKeeper::CursorKeeper() : place_(readCursor()) { setCursorHidden(true); }

CursorKeeper::~CursorKeeper() {
  platform::setCursorPosition(place_.row, place_.column);
  platform::setCursorShape(place_.startLine, place_.endLine);
}

void putChar(int row, int column, uint8_t character) { putCharRepeat(row, column, character, 1); }

void putCharRepeat(int row, int column, uint8_t character, int count) {
  if (!onScreen(row, column) || count <= 0) return;
  platform::setCursorPosition(row, column);
  // The run stops at the right edge instead of wrapping: from column 75 of 80, a count of 10
  // writes 6 cells.
  platform::writeCharAttr(row, column, character, attribute, std::min(count, kScreenColumns - column + 1));
}

void putText(int row, int column, const char* text) {
  if (!text) return;
  // Each character is placed by putChar, so those left of column 1 are skipped while the column
  // still advances, and the text ends at the right edge.
  for (; *text && column <= kScreenColumns; ++text, ++column) putChar(row, column, uint8_t(*text));
}

void clearArea(int top, int left, int bottom, int right) {
  if (clip(top, left, bottom, right)) platform::scrollUpClear(top, left, bottom, right, attribute);
}

uint8_t readScreenChar(int row, int column) { return onScreen(row, column) ? platform::readCharAt(row, column) : ' '; }

// Leaves the frame attribute current, so a caller that goes on writing must set its own again.
void drawBox(int top, int left, int bottom, int right) {
  constexpr uint8_t kHorizontal = 205, kVertical = 186;
  constexpr uint8_t kTopLeft = 201, kTopRight = 187, kBottomLeft = 200, kBottomRight = 188;
  setCurrentAttribute(attributes().attrBoxText);
  clearArea(top, left, bottom, right);

  setCurrentAttribute(attributes().attrBoxFrame);
  // The run covers left to right - 1 and the corners then overwrite its ends: for columns 10 to 20
  // it fills 10 to 19, and column 20 gets only its corner.
  putCharRepeat(top, left, kHorizontal, right - left);
  putChar(top, left, kTopLeft);
  putChar(top, right, kTopRight);
  // The sides run down through the bottom row; the bottom edge and its corners, drawn last,
  // replace them there.
  for (int r = top + 1; r <= bottom; ++r) {
    putChar(r, left, kVertical);
    putChar(r, right, kVertical);
  }
  putCharRepeat(bottom, left, kHorizontal, right - left);
  putChar(bottom, left, kBottomLeft);
  putChar(bottom, right, kBottomRight);
}

void saveArea(int top, int left, int bottom, int right) {
  forAreaCells(top, left, bottom, right, [](const platform::Cell& screen, platform::Cell& saved) { saved = screen; });
}

void restoreArea(int top, int left, int bottom, int right) {
  forAreaCells(top, left, bottom, right, [](platform::Cell& screen, const platform::Cell& saved) { screen = saved; });
}

}  // namespace ui
