// Screen memory and the BIOS video services that work on it. Backends only
// show what is here; drawing never waits for the terminal.
#include <algorithm>

#include "platform/video.h"
#include "platform/video_internal.h"

namespace platform {
namespace {

constexpr int kCells = kScreenRows * kScreenColumns;
// Tested as a single bit of the start line, so 0x20 hides the cursor and so does 0x26, whatever
// the end line is.
constexpr uint8_t kHiddenCursor = 0x20;

// The one screen of the process. Cells lie row after row from index 0, while the cursor counts
// from 1 and stays within the grid because its setter clamps it.
struct VideoState {
  Cell cells[kCells];
  int mode = 3;
  // While false, mode and cursor shape are provisional; videoMode() settles them by asking the
  // backend.
  bool modeSet = false;
  int cursorRow = 1, cursorColumn = 1;
  uint8_t shapeStart = 6, shapeEnd = 7;  // the colour adapter's underline cursor
  std::unique_ptr<VideoBackend> backend;
};

VideoState& video() {
  static VideoState state;
  return state;
}

int clampRow(int row) { return std::clamp(row, 1, kScreenRows); }
int clampColumn(int column) { return std::clamp(column, 1, kScreenColumns); }

}  // namespace

void setVideoBackend(std::unique_ptr<VideoBackend> backend) {
  VideoState& v = video();
  // The old backend gives up the terminal before it is replaced. Cells and cursor survive the
  // change, and clearing modeSet makes the next videoMode() ask the new backend. After a null
  // backend, videoBackend() creates a headless one on demand.
  if (v.backend) v.backend->restore();
  v.backend = std::move(backend);
  v.modeSet = false;
}

VideoBackend& videoBackend() {
  VideoState& v = video();
  if (!v.backend) v.backend = makeHeadlessVideo();
  return *v.backend;
}

Cell* screenMemory() { return video().cells; }

int videoMode() {
  VideoState& v = video();
  if (!v.modeSet) {
    // What the adapter is in when the program starts: monochrome text on a
    // monochrome display, colour text otherwise.
    v.mode = videoBackend().monochrome() ? 7 : 3;
    if (v.mode == 7) v.shapeStart = 11, v.shapeEnd = 12;
    v.modeSet = true;
  }
  return v.mode;
}

void setVideoMode(int mode) {
  VideoState& v = video();
  // Settles the initial mode first. Otherwise the next videoMode() would find modeSet false and
  // overwrite the mode stored here.
  videoMode();
  v.mode = mode;
  std::fill(std::begin(v.cells), std::end(v.cells), Cell{});
  v.cursorRow = v.cursorColumn = 1;
}

uint16_t equipmentWord() {
  // Bits 4-5: initial video mode, 11 = 80 x 25 monochrome, 10 = 80 x 25 colour.
  return videoBackend().monochrome() ? 0x0030 : 0x0020;
}

void setCursorPosition(int row, int column) {
  // Positions off the screen move to the nearest edge: row 0 becomes 1, row 30 becomes 25.
  video().cursorRow = clampRow(row);
  video().cursorColumn = clampColumn(column);
}

void cursorPosition(int& row, int& column) {
  row = video().cursorRow;
  column = video().cursorColumn;
}

void setCursorShape(uint8_t startLine, uint8_t endLine) {
  // The initial mode must be settled before the shape is stored, or a later first videoMode() on a
  // monochrome display would replace it with 11-12.
  videoMode();
  video().shapeStart = startLine;
  video().shapeEnd = endLine;
}

void cursorShape(uint8_t& startLine, uint8_t& endLine) {
  videoMode();
  startLine = video().shapeStart;
  endLine = video().shapeEnd;
}

void writeCharAttr(int row, int column, uint8_t character, uint8_t attribute, int count) {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) return;
  // As the BIOS does, the run goes on into the following rows.
  const int start = (row - 1) * kScreenColumns + (column - 1);
  // The run is cut at the last cell: from row 25, column 79 a count of 5 gives start 1998 and end
  // 2000, so two cells are written. A negative count writes nothing.
  const int end = std::min(kCells, start + std::max(count, 0));
  for (int i = start; i < end; ++i) video().cells[i] = Cell{character, attribute};
}

uint8_t readCharAt(int row, int column) {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) return ' ';
  return video().cells[(row - 1) * kScreenColumns + (column - 1)].character;
}

void scrollUpClear(int top, int left, int bottom, int right, uint8_t attribute) {
  // Both corners belong to the window. It is blanked as a whole, with no lines moved; a top below
  // the bottom clears nothing.
  top = clampRow(top), bottom = clampRow(bottom), left = clampColumn(left), right = clampColumn(right);
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) video().cells[(r - 1) * kScreenColumns + (c - 1)] = Cell{' ', attribute};
}

void beep() { videoBackend().beep(); }

void refreshScreen() {
  VideoState& v = video();
  const bool visible = (v.shapeStart & kHiddenCursor) == 0;
  videoBackend().present(v.cells, v.cursorRow, v.cursorColumn, visible);
}

std::string screenText() {
  std::string text;
  // Code page 437 maps to characters below 0x10000, at most three UTF-8 bytes each, plus one
  // newline per row.
  text.reserve(kCells * 3 + kScreenRows);
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) appendUtf8(text, cp437ToUnicode(video().cells[r * kScreenColumns + c].character));
    text += '\n';
  }
  return text;
}

void appendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += char(ch);
  } else if (ch < 0x800) {
    out += char(0xC0 | (ch >> 6));
    out += char(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    // U+2588, the full block, becomes E2 96 88: the top 4 bits, then two groups of 6.
    out += char(0xE0 | (ch >> 12));
    out += char(0x80 | ((ch >> 6) & 0x3F));
    out += char(0x80 | (ch & 0x3F));
  } else {
    out += char(0xF0 | (ch >> 18));
    out += char(0x80 | ((ch >> 12) & 0x3F));
    out += char(0x80 | ((ch >> 6) & 0x3F));
    out += char(0x80 | (ch & 0x3F));
  }
}

}  // namespace platform
