// A letter text: 60 lines of 65 characters, each kept in 66 bytes with a
// terminating zero, space-filled. The same image is a section definition
// while it is edited and a return's letter or invoice in the return file.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/return_record.h"

namespace letters {

constexpr int kLetterLines = 60;
constexpr int kLetterWidth = 65;
constexpr int kLetterLineBytes = kLetterWidth + 1;

struct LetterText {
  char lines[kLetterLines][kLetterLineBytes];

  LetterText() { clear(); }
  void clear();
  // Line n counts from 1; the view holds all 65 characters.
  std::string_view line(int n) const { return {lines[n - 1], size_t(kLetterWidth)}; }
  // Writes the text over line n from column `column` (from 0), cut at 65.
  void put(int n, int column, std::string_view text);
  void setLine(int n, std::string_view text);
  void blankLine(int n);
  // The lines below `n` (to `last`) move down by one and line n becomes
  // blank; the line at `last` is lost.
  void insertLine(int n, int last = kLetterLines);
  // The lines below `n` (to `last`) move up by one and `last` becomes blank.
  void deleteLine(int n, int last = kLetterLines);

  // The 3,960-byte image the return file keeps.
  void toImage(uint8_t* image) const;
  void fromImage(const uint8_t* image);
};

static_assert(sizeof(LetterText) == common::kLetterBlockBytes);

}  // namespace letters
