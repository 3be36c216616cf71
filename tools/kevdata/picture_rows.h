// Pages drawn as they print: picture rows ('|': up to 80 columns of text and
// box characters) and placement rows (':': entries where they start).
#pragma once
#include <cstdint>
#include <functional>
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

// A source of keyword lines and pages. Outside a page `keyword` gets each
// line with its comment cut (blank and '#' lines are skipped) and says
// whether the line opened a page; inside one, '|' rows go to `picture`,
// ':' rows to `placement`, and "end" closes it.
struct PageSourceReader {
  std::function<bool(const SourcePos&, const std::string&)> keyword;
  std::function<void(const SourcePos&, const std::string&)> picture;
  std::function<void(const SourcePos&, const std::string&)> placement;
};
void readPageSource(const std::string& path, const std::string& text, const PageSourceReader& reader,
                    Diagnostics& diag);

}  // namespace kevdata
