/*
 * Writes into a fixed line of cells; put overwrites, insert shifts the rest right, and both ignore
 * a full line.
 */
#include "print/line_buffer.h"

#include <cstring>

namespace print {

void LineBuffer::clear() {
  std::memset(cells_, ' ', sizeof cells_);
  column_ = 0;
  inserted_ = 0;
}

void LineBuffer::put(char c) {
  if (column_ >= kLineBufferSize) return;
  cells_[column_++] = c;
}

void LineBuffer::insert(char byte) {
  if (column_ >= kLineBufferSize) return;
  std::memmove(cells_ + column_ + 1, cells_ + column_, size_t(kLineBufferSize - column_ - 1));
  cells_[column_++] = byte;
  // The cap keeps sent() inside the buffer: 80 + 119 = 199.
  if (kPrintedColumns + inserted_ < kLineBufferSize) ++inserted_;
}

}  // namespace print
