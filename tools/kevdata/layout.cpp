/*
 * Turns the drawn pages of a source into positioned texts and field positions. For each page,
 * buildLayout takes the box, cuts the picture rows into texts, reorders them where the page asks
 * for it, and then matches the fields with the runs of spot cells. The field positions go into one
 * vector parallel to src.fields, and problems are reported while the work goes on.
 */
#include "kevdata/layout.h"

#include <algorithm>
#include <map>

#include "kevdata/cp437.h"

namespace kevdata {
namespace {

constexpr int kColumns = 80;

// One unbroken run of spot cells in a row, with a 1-based column. Several fields may share it side
// by side, and it is full when used equals length.
struct Spot {
  int row = 0, column = 0, length = 0;
  SourcePos pos;
  int used = 0;        // columns handed out so far
  bool byAt = false;   // claimed by fields with an explicit position
};

// Scans the row from left to right with at most one text open. A style mark, a spot cell, three or
// more blanks, or blanks up to the end of the row close it; one or two blanks inside a text are
// kept.
void cutTexts(const PictureRow& r, std::vector<LayoutText>& out, Diagnostics& diag) {
  LayoutText cur;
  bool open = false;
  auto close = [&] {
    // Blanks before a spot or a style mark have already been added to the text, so they are
    // trimmed here.
    if (!open) return;
    while (!cur.plain.empty() && cur.plain.back() == ' ') cur.plain.pop_back();
    if (!cur.plain.empty()) out.push_back(cur);
    open = false;
  };
  auto start = [&](int col, char mark) {
    cur = LayoutText{};
    cur.pos = r.pos;
    cur.row = r.row;
    cur.column = col + 1;
    // Digits and letters choose the same four classes: '2' and 'C' both give class 2, but the
    // letter also makes the text selectable.
    if (mark >= '0' && mark <= '3') cur.colourClass = mark - '0';
    if (mark >= 'A' && mark <= 'D') cur.colourClass = mark - 'A', cur.selectable = true;
    open = true;
  };
  int c = 0;
  while (c < kColumns) {
    uint8_t ch = r.cells[c];
    char mark = r.style[c];
    if (mark != ' ') {
      close();
      if (ch == ' ' || isSpotCell(ch)) {
        diag.error(r.stylePos, "style mark at column " + std::to_string(c + 1) + " stands over a blank or a field spot");
        ++c;
        continue;
      }
      start(c, mark);
      cur.plain.push_back(ch);
      ++c;
      continue;
    }
    if (isSpotCell(ch)) {
      close();
      ++c;
      continue;
    }
    if (ch == ' ') {
      int run = 0;
      while (c + run < kColumns && r.cells[c + run] == ' ' && r.style[c + run] == ' ') ++run;
      // The count stops at a style mark, so a mark over a blank is still reached and reported.
      if (run >= 3 || c + run >= kColumns) {
        close();
      } else if (open) {
        cur.plain.insert(cur.plain.end(), size_t(run), ' ');
      }
      c += run;
      continue;
    }
    if (!open) start(c, ' ');
    cur.plain.push_back(ch);
    ++c;
  }
  close();
}

std::vector<Spot> findSpots(const PageSpec& p) {
  std::vector<Spot> spots;
  for (const PictureRow& r : p.rows) {
    int c = 0;
    while (c < kColumns) {
      if (!isSpotCell(r.cells[c])) {
        ++c;
        continue;
      }
      int b = c;
      while (c < kColumns && isSpotCell(r.cells[c])) ++c;
      spots.push_back({r.row, b + 1, c - b, r.pos});
    }
  }
  return spots;
}

std::string where(int row, int col) { return "row " + std::to_string(row) + ", column " + std::to_string(col); }

// Works in two passes, so that a field with an explicit position gets its cells wherever it stands
// in the source. A spot used by such a field is closed to the second pass.
void placeFields(const SourceFile& src, const PageSpec& p, Layout& out, Diagnostics& diag) {
  std::vector<Spot> spots = findSpots(p);
  // Fields with an explicit position first: they claim their cells.
  std::map<std::pair<int, int>, int> claimed;  // (row, col) -> field index
  for (int i = p.firstField; i < p.firstField + p.fieldCount; ++i) {
    const FieldSpec& f = src.fields[size_t(i)];
    if (!f.hasAt) continue;
    // Stored before the spot is looked up, so later checks see the stated position even if no spot
    // matches.
    out.fields[size_t(i)] = {f.atRow, f.atColumn};
    if (f.width == 0) continue;
    Spot* s = nullptr;
    // The whole field must lie in one spot. In a spot over columns 10-19, width 5 at column 15
    // fits and width 6 does not.
    for (Spot& sp : spots)
      if (sp.row == f.atRow && f.atColumn >= sp.column && f.atColumn + f.width <= sp.column + sp.length) s = &sp;
    if (!s) {
      diag.error(f.pos, "field " + f.name + ": no field spot of " + std::to_string(f.width) + " columns at " +
                            where(f.atRow, f.atColumn));
      continue;
    }
    s->byAt = true;
    for (int c = f.atColumn; c < f.atColumn + f.width; ++c) {
      // A failed emplace leaves the earlier entry in place, so it->second names the field that
      // holds the cell.
      auto [it, fresh] = claimed.emplace(std::make_pair(f.atRow, c), i);
      if (!fresh) {
        diag.error(f.pos, "field " + f.name + " takes the same spot as field " + src.fields[size_t(it->second)].name);
        break;
      }
    }
    s->used += f.width;
  }
  for (const Spot& s : spots)
    if (s.byAt && s.used != s.length)
      diag.error(s.pos, "the field spot at " + where(s.row, s.column) + " is not filled exactly by its @-placed fields");
  // The other fields take the remaining spots in reading order.
  size_t next = 0;
  auto advance = [&] {
    while (next < spots.size() && (spots[next].byAt || spots[next].used == spots[next].length)) ++next;
  };
  for (int i = p.firstField; i < p.firstField + p.fieldCount; ++i) {
    const FieldSpec& f = src.fields[size_t(i)];
    // A field of width 0 takes no spot.
    if (f.hasAt || f.width == 0) continue;
    advance();
    if (next >= spots.size()) {
      diag.error(f.pos, "field " + f.name + " has no field spot left on page " + std::to_string(p.number));
      continue;
    }
    Spot& s = spots[next];
    int left = s.length - s.used;
    if (f.width > left) {
      diag.error(f.pos, "field " + f.name + " (width " + std::to_string(f.width) + ") does not fit the spot at " +
                            where(s.row, s.column + s.used) + " (" + std::to_string(left) + " columns left)");
      // Counting the spot as full moves the next field on to the next spot and avoids a second
      // error about unfilled columns.
      s.used = s.length;
      continue;
    }
    // In a spot at column 20 with length 10, fields of width 4 and 6 land at columns 20 and 24 and
    // fill it.
    out.fields[size_t(i)] = {s.row, s.column + s.used};
    s.used += f.width;
  }
  for (const Spot& s : spots)
    if (!s.byAt && s.used != s.length)
      diag.error(s.pos, "the field spot at " + where(s.row, s.column + s.used) + " is not filled (" +
                            std::to_string(s.length - s.used) + " columns without a field)");
}

}  // namespace

Layout buildLayout(const SourceFile& src, Diagnostics& diag) {
  Layout out;
  out.fields.resize(src.fields.size());
  for (const PageSpec& p : src.pages) {
    LayoutPage lp;
    lp.number = p.number;
    lp.firstField = p.firstField;
    lp.fieldCount = p.fieldCount;
    if (p.hasBox) {
      LayoutText box;
      box.pos = p.boxPos;
      box.row = p.box.top;
      box.column = p.box.left;
      box.isBox = true;
      box.box = p.box;
      lp.texts.push_back(box);
    }
    for (const PictureRow& r : p.rows) cutTexts(r, lp.texts, diag);
    if (p.downFrom) {
      // Lists whose selector moves down a column take their items column by column.
      auto from = std::stable_partition(lp.texts.begin(), lp.texts.end(),
                                        [&](const LayoutText& t) { return t.isBox || t.row < p.downFrom; });
      std::stable_sort(from, lp.texts.end(), [](const LayoutText& a, const LayoutText& b) {
        return a.column != b.column ? a.column < b.column : a.row < b.row;
      });
    }
    for (const LayoutText& t : lp.texts)
      for (uint8_t b : t.plain)
        if (!isShowableByte(b)) {
          diag.error(t.pos, "character '" + cp437ToUtf8({b}) + "' (byte " + std::to_string(b) +
                                ") cannot be shown: bytes 127-175 are dictionary words");
          // One error for each text is enough, so the scan stops at its first bad byte.
          break;
        }
    placeFields(src, p, out, diag);
    out.pages.push_back(std::move(lp));
  }
  return out;
}

}  // namespace kevdata
