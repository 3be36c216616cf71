// The text screen: an 80 x 25 grid of code-page-437 characters with IBM
// attribute bytes, presented by a backend (terminal or headless).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

struct Cell {
  uint8_t character = ' ';
  uint8_t attribute = 0x07;
};

// What presents the screen memory to the user.
class VideoBackend {
 public:
  virtual ~VideoBackend() = default;
  // Shows the whole grid; rows and columns of the cursor count from 1.
  virtual void present(const Cell* cells, int cursorRow, int cursorColumn, bool cursorVisible) = 0;
  virtual void beep() = 0;
  // True when the display can show only monochrome attributes.
  virtual bool monochrome() const = 0;
  // Gives the terminal back in the state it was found in. Safe to call twice.
  virtual void restore() {}
  // Lends the terminal to a child program, and takes it back afterwards,
  // showing the whole screen again.
  virtual void suspend() {}
  virtual void resume() {}
};

// Installs the backend through which the screen is shown (headless when none).
void setVideoBackend(std::unique_ptr<VideoBackend> backend);
VideoBackend& videoBackend();

// Screen memory: 25 rows of 80 cells, row-major; cell (r, c) counting from 1
// lies at index (r - 1) * 80 + (c - 1).
Cell* screenMemory();

// BIOS-style services, positions counting from 1.
int videoMode();                 // 3 (80 x 25 colour text) or 7 (monochrome)
void setVideoMode(int mode);
uint16_t equipmentWord();        // bits 4-5 both set on a monochrome adapter
void setCursorPosition(int row, int column);
void cursorPosition(int& row, int& column);
void setCursorShape(uint8_t startLine, uint8_t endLine);  // start 0x20 hides it
void cursorShape(uint8_t& startLine, uint8_t& endLine);
void writeCharAttr(int row, int column, uint8_t character, uint8_t attribute, int count);
uint8_t readCharAt(int row, int column);
void scrollUpClear(int top, int left, int bottom, int right, uint8_t attribute);
void beep();

// Shows what changed since the last call. The key wait calls it before it
// blocks, so drawing stays cheap.
void refreshScreen();

// The 25 lines of the screen as UTF-8 text, one line ending in '\n' each.
std::string screenText();

// The Unicode character that code page 437 shows for a byte.
char32_t cp437ToUnicode(uint8_t byte);
// The code-page-437 byte for a Unicode character, or 0 when it has none.
uint8_t unicodeToCp437(char32_t ch);

}  // namespace platform
