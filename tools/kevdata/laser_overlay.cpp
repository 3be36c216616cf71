#include "kevdata/laser_overlay.h"

#include <string>

namespace kevdata {
namespace {

constexpr uint8_t kEscape = 27;
constexpr uint8_t kCarriageReturn = 13;
constexpr int kDecipointsPerColumn = 72;  // 10 characters per inch
constexpr int kShortestRule = 4;          // shorter dashes stay characters
constexpr int kRuleHeight = 4;            // decipoints, about two dots
constexpr int kDashAboveBaseline = 30;    // where a dash of 12-point Courier sits
constexpr int kEqualsAboveBaseline[2] = {40, 20};
constexpr int kBlanksInsideText = 2;      // longer runs of blanks are skipped by a move

// The page as the draft prints it: portrait, 66 lines that fit inside the
// printable area (0.15 inch each below a one-line top margin, no skip at
// the perforation), 10-pitch Courier in the PC-8 set that has the box
// characters, no underline.
const char* const kPageSetUp[] = {"&l0O", "&l7.2C", "&l1E", "&l66F", "&l0L", "(10U", "(s0p10h12v0s0b3T", "&d@"};
// Laser style prints the data two columns left of the draft's: a left
// margin of two columns puts it back under the image.
constexpr const char* kDataMargin = "&a2L";

void command(Bytes& out, const std::string& text) {
  out.push_back(kEscape);
  out.insert(out.end(), text.begin(), text.end());
}

void moveTo(Bytes& out, int row, int column) {
  command(out, "&a" + std::to_string(row) + "r" + std::to_string(column) + "C");
}

void rule(Bytes& out, int row, int column, int length, int aboveBaseline) {
  moveTo(out, row, column);
  command(out, "&a-" + std::to_string(aboveBaseline) + "V");
  command(out, "*c" + std::to_string(length * kDecipointsPerColumn) + "h" + std::to_string(kRuleHeight) + "v0P");
}

bool ruleCharacter(uint8_t c) { return c == '-' || c == '='; }

int runLength(const Bytes& cells, size_t at) {
  size_t e = at;
  while (e < cells.size() && cells[e] == cells[at]) ++e;
  return int(e - at);
}

// A row's pieces: rules for long runs of dashes and equals signs, the rest
// as text placed at its first column.
void row(Bytes& out, int r, const Bytes& cells) {
  size_t c = 0;
  while (c < cells.size()) {
    if (cells[c] == ' ') {
      ++c;
      continue;
    }
    const int run = runLength(cells, c);
    if (ruleCharacter(cells[c]) && run >= kShortestRule) {
      if (cells[c] == '-') {
        rule(out, r, int(c), run, kDashAboveBaseline);
      } else {
        for (int above : kEqualsAboveBaseline) rule(out, r, int(c), run, above);
      }
      c += size_t(run);
      continue;
    }
    // Text up to a long run of blanks or the start of a rule.
    size_t e = c;
    while (e < cells.size()) {
      if (cells[e] == ' ') {
        size_t b = e;
        while (b < cells.size() && cells[b] == ' ') ++b;
        if (b == cells.size() || int(b - e) > kBlanksInsideText) break;
        e = b;
        continue;
      }
      if (e > c && ruleCharacter(cells[e]) && runLength(cells, e) >= kShortestRule) break;
      ++e;
    }
    while (e > c && cells[e - 1] == ' ') --e;
    moveTo(out, r, int(c));
    out.insert(out.end(), cells.begin() + long(c), cells.begin() + long(e));
    c = e;
  }
}

}  // namespace

Bytes laserOverlay(const std::vector<Bytes>& rows) {
  Bytes out;
  for (const char* s : kPageSetUp) command(out, s);
  for (size_t r = 0; r < rows.size(); ++r) row(out, int(r), rows[r]);
  command(out, kDataMargin);
  command(out, "&a0R");
  out.push_back(kCarriageReturn);
  return out;
}

}  // namespace kevdata
