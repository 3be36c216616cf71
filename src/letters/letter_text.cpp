/*
 * Edits a grid of 60 lines by 65 characters in place and copies it to and from its byte image.
 * Callers give line n from 1 to 60, held in row n - 1, and columns from 0.
 */
#include "letters/letter_text.h"

#include <algorithm>
#include <cstring>

namespace letters {

void LetterText::clear() {
  for (int n = 1; n <= kLetterLines; ++n) blankLine(n);
}

void LetterText::blankLine(int n) {
  std::memset(lines[n - 1], ' ', kLetterWidth);
  lines[n - 1][kLetterWidth] = 0;
}

void LetterText::put(int n, int column, std::string_view text) {
  // A text put at column 60 keeps only its first 5 characters, so the zero at index 65 is not
  // overwritten.
  for (size_t i = 0; i < text.size() && column + int(i) < kLetterWidth; ++i) lines[n - 1][column + int(i)] = text[i];
}

void LetterText::setLine(int n, std::string_view text) {
  blankLine(n);
  put(n, 0, text);
}

void LetterText::insertLine(int n, int last) {
  // Works from the bottom up, so that each line is copied down before the one above overwrites it.
  for (int k = last; k > n; --k) std::memcpy(lines[k - 1], lines[k - 2], kLetterLineBytes);
  blankLine(n);
}

void LetterText::deleteLine(int n, int last) {
  for (int k = n; k < last; ++k) std::memcpy(lines[k - 1], lines[k], kLetterLineBytes);
  blankLine(last);
}

void LetterText::toImage(uint8_t* image) const { std::memcpy(image, lines, sizeof lines); }

// A damaged image never leaves a line without its end or with a zero inside.
void LetterText::fromImage(const uint8_t* image) {
  std::memcpy(lines, image, sizeof lines);
  for (auto& l : lines) {
    for (int i = 0; i < kLetterWidth; ++i)
      if (l[i] == 0) l[i] = ' ';
    l[kLetterWidth] = 0;
  }
}

}  // namespace letters
