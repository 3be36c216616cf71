// Pages drawn as they print: picture rows ('|': up to 80 columns of text and
// box characters) and placement rows (':': entries where they start).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "kevdata/diagnostics.h"
#include "kevdata/text_codec.h"

namespace kevdata {

constexpr int kPictureColumns = 80;

// Plain text and the box characters: what a printed page may show.
bool isPrintableByte(uint8_t b);

// The 80 code page 437 cells of a picture row, blank-filled; a closing '|'
// in column 81 is the frame of the drawing. A character that cannot print
// is reported ("... a character <printer> cannot print") and left blank.
// Empty when the row is not valid UTF-8.
Bytes pictureCells(const SourcePos& pos, const std::string& line, const std::string& printer, Diagnostics& diag);

// The entries of a placement row, each with its 1-based column.
struct PlacedToken {
  int column;
  std::string token;
};
std::vector<PlacedToken> placementTokens(const std::string& line);

}  // namespace kevdata
