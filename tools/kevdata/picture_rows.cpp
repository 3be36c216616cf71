/*
 * Reads sources whose pages are drawn as they print. readPageSource splits the text into lines and
 * hands them to the caller's callbacks, switching between keyword lines and page rows by what the
 * keyword callback returns. The callbacks can then use pictureCells and placementTokens, which
 * both drop the leading '|' or ':' so that their columns line up.
 */
#include "kevdata/picture_rows.h"

#include "kevdata/cp437.h"
#include "kevdata/source_lines.h"

namespace kevdata {

// The upper range holds the shading and box-drawing characters; accented letters such as é (130)
// fall outside it.
bool isPrintableByte(uint8_t b) { return (b >= 32 && b <= 126) || (b >= 176 && b <= 219); }

Bytes pictureCells(const SourcePos& pos, const std::string& line, const std::string& printer, Diagnostics& diag) {
  auto cps = decodeUtf8(line.substr(1));
  if (!cps) {
    diag.error(pos, "the picture row is not valid UTF-8");
    return {};
  }
  std::u32string cells = *cps;
  // Counted in characters, not UTF-8 bytes. Only a '|' in column 81 is dropped; one in column 80
  // or earlier is part of the drawing.
  if (cells.size() == kPictureColumns + 1 && cells.back() == U'|') cells.pop_back();
  if (cells.size() > size_t(kPictureColumns)) {
    diag.error(pos, "a printed row holds 80 columns; this one has " + std::to_string(cells.size()));
    cells.resize(kPictureColumns);
  }
  Bytes out(kPictureColumns, ' ');
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto b = unicodeToCp437(cells[i]);
    if (!b || !isPrintableByte(*b)) {
      diag.error(pos, "column " + std::to_string(i + 1) + " holds a character " + printer + " cannot print");
      continue;
    }
    out[i] = *b;
  }
  return out;
}

std::vector<PlacedToken> placementTokens(const std::string& line) {
  std::vector<PlacedToken> out;
  const std::string marks = line.substr(1);
  for (size_t i = 0; i < marks.size();) {
    if (marks[i] == ' ') {
      ++i;
      continue;
    }
    size_t e = i;
    while (e < marks.size() && marks[e] != ' ') ++e;
    // In ":  %DUE %AMT" the tokens get columns 3 and 8, counted after the ':'.
    out.push_back({int(i) + 1, marks.substr(i, e - i)});
    i = e;
  }
  return out;
}

void readPageSource(const std::string& path, const std::string& text, const PageSourceReader& reader,
                    Diagnostics& diag) {
  size_t start = 0;
  int lineNumber = 0;
  bool inPage = false;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    // The last line may lack its line feed.
    if (nl == std::string::npos) nl = text.size();
    std::string line = text.substr(start, nl - start);
    start = nl + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const SourcePos pos{path, ++lineNumber};
    if (inPage) {
      // Rows are passed on whole, without cutting comments, so a '#' in a drawing survives.
      if (!line.empty() && line[0] == '|') reader.picture(pos, line);
      else if (!line.empty() && line[0] == ':') reader.placement(pos, line);
      else if (stripComment(line) == "end") inPage = false;
      else diag.error(pos, "inside a page only picture rows ('|'), placement rows (':') and 'end' may stand");
      continue;
    }
    const std::string t = stripComment(line);
    if (t.empty() || t[0] == '#') continue;
    inPage = reader.keyword(pos, t);
  }
  if (inPage) diag.error({path, lineNumber}, "the last page is not closed by 'end'");
}

}  // namespace kevdata
