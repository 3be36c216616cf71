// Screen primitives: every character the program shows is written here, at
// an explicit 1-based position, in the current attribute.
#pragma once
#include <cstdint>

namespace ui {

constexpr int kAreaBufferRows = 20;
constexpr int kAreaBufferCells = kAreaBufferRows * 80;

// The attribute of every write and clear; callers set it before drawing.
uint8_t currentAttribute();
void setCurrentAttribute(uint8_t attribute);

// Switches to 80 x 25 text unless an 80-column text mode is already set.
void initDisplay();

struct CursorPlace {
  int row = 1;
  int column = 1;
  uint8_t startLine = 0;
  uint8_t endLine = 0;
  bool hidden() const { return startLine & 0x20; }
};

void moveCursor(int row, int column);
CursorPlace readCursor();
// Keeps the present cursor shape as the one that shows the cursor.
void saveCursorShape();
void setCursorHidden(bool hidden);

// Remembers the cursor, hides it, and puts it back as it was when it goes
// out of scope: for drawing on the status rows while a line is edited.
class CursorKeeper {
 public:
  CursorKeeper();
  ~CursorKeeper();
  CursorKeeper(const CursorKeeper&) = delete;
  CursorKeeper& operator=(const CursorKeeper&) = delete;

 private:
  CursorPlace place_;
};

// Keeps currentAttribute across a piece of drawing that sets its own.
class AttributeKeeper {
 public:
  AttributeKeeper() : saved_(currentAttribute()) {}
  ~AttributeKeeper() { setCurrentAttribute(saved_); }
  AttributeKeeper(const AttributeKeeper&) = delete;
  AttributeKeeper& operator=(const AttributeKeeper&) = delete;

 private:
  uint8_t saved_;
};

void putChar(int row, int column, uint8_t character);
void putCharRepeat(int row, int column, uint8_t character, int count);
void putText(int row, int column, const char* text);
void clearArea(int top, int left, int bottom, int right);
uint8_t readScreenChar(int row, int column);

// Box text background with a double-line frame on the rectangle's border.
void drawBox(int top, int left, int bottom, int right);

// One shared buffer: saving a second area overwrites the first, and an area
// is restored with the rectangle it was saved with.
void saveArea(int top, int left, int bottom, int right);
void restoreArea(int top, int left, int bottom, int right);

}  // namespace ui
