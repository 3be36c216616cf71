// The utility's text output: lines printed from the cursor row downwards
// through the video services, the screen moving up one line when they pass
// row 24.
#pragma once
#include <cstdint>
#include <string>

namespace convert {

constexpr uint8_t kNormalAttribute = 0x07;

// Text at an explicit place; cut at the right edge of the screen.
void writeText(int row, int column, const std::string& text, uint8_t attribute);
// Spaces over a whole row.
void clearRow(int row, uint8_t attribute);

class Console {
 public:
  Console();   // starts at the cursor's row
  void line(const std::string& text = std::string());
  int row() const { return row_; }

 private:
  int row_;
};

}  // namespace convert
