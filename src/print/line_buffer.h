// The line being built in the buffered print styles: 199 characters, the
// current column, and the control bytes inserted into the line (they take
// no place on paper, so every column of the line counts them).
#pragma once
#include <string>

namespace print {

constexpr int kLineBufferSize = 199;
constexpr int kPrintedColumns = 80;

class LineBuffer {
 public:
  LineBuffer() { clear(); }

  // Spaces throughout, column and inserted count 0.
  void clear();
  // A character at the current column; the column advances. Columns past
  // the buffer are dropped.
  void put(char c);
  // A control byte at the current column: the rest of the line moves right
  // (its last character falls off), the column advances past it.
  void insert(char byte);

  int column() const { return column_; }
  void setColumn(int column) { column_ = column < 0 ? 0 : column; }
  int inserted() const { return inserted_; }
  // Back to column 0 and no inserted bytes, the text kept.
  void home() {
    column_ = 0;
    inserted_ = 0;
  }

  // What is sent of the line: 80 characters and the inserted bytes.
  std::string sent() const { return std::string(cells_, size_t(kPrintedColumns + inserted_)); }

 private:
  char cells_[kLineBufferSize];
  int column_ = 0;
  int inserted_ = 0;
};

}  // namespace print
