/*
 * Compiles the drawn pages of the tax organizer into one stream of print commands. readPageSource
 * feeds the lines to OrganizerCompiler, which collects pages of picture rows and hangs the
 * placement marks on the row above them; each mark is encoded as soon as it is read. checkPages
 * then sorts and checks the marks, and only after that may the rows be written, because row()
 * merges text and marks on the strength of that sorting. Errors go to the shared Diagnostics and
 * do not stop the output, so the bytes count only when no error was reported.
 */
#include "kevdata/organizer_source.h"
#include "kevdata/source_lines.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <vector>

#include "kevdata/letter_sections.h"
#include "kevdata/picture_rows.h"
#include "kevdata/print_source.h"

namespace kevdata {

const char* const kOrganizerWords[] = {
    "INC1", "INC2", "INC3",   "INC4",   "INC5",   "INC6",   "INC7",    "INC8",    "INC9",  "INCA",  "HLTH",
    "SEP1", "SEP2", "WITHDRW", "ALIM",  "ALIMSSN", "OTHADJ", "FGN",    "FUEL",    "EIC",   "IRA1",  "IRA2",
    "TAX1", "TAX2", "INTPD1", "INTPD2", "INTPD3A", "INTPD3B", "INTPD4", "INTPD5", "LOSS",  "MOVE",  "MISC1",
    "MISC2", "MISC3", "MISC4", "MORT",  "MORTNAME", "IRAY",  "IRAN",
};
const int kOrganizerWordCount = int(std::size(kOrganizerWords));

// List items are written with a two-digit row number after the name. Some names end in a digit
// themselves: MISC501 is MISC5, row 1.
const char* const kOrganizerRowItems[] = {"W2",    "INT",   "DIV",   "MED",  "TAX3", "CONTR", "CONTRA",
                                          "MISC5", "MISC6", "MISC7", "DEP",  "CARE", "CHILD", "NONCSH"};
const int kOrganizerRowItemCount = int(std::size(kOrganizerRowItems));

namespace {

namespace pf = printfile;

constexpr int kColumns = 80;
// Both values lie outside what isPrintableByte accepts, so a picture row cannot contain them by
// accident.
constexpr uint8_t kUnderlineOn = 238, kUnderlineOff = 239;
// "$" and the amount with its separators.
constexpr int kAmountWordWidth = 12;
// The amounts of the letter words.
constexpr int kLetterAmountWidth = 10;
constexpr int kMarkWidth = 1;

// Decides only how many columns a word is taken to print over. A new amount in kOrganizerWords
// must be entered here too, or it is measured by the length of its token.
const char* const kAmountWords[] = {"INC1", "INC2", "INC3", "INC4", "INC5", "INC6", "INC7", "INC8", "INC9",
                                    "INCA", "HLTH", "SEP1", "SEP2", "WITHDRW", "ALIM", "OTHADJ", "FGN", "FUEL",
                                    "EIC",  "IRA1", "IRA2", "TAX1", "TAX2", "INTPD1", "INTPD2", "INTPD4",
                                    "INTPD5", "LOSS", "MOVE", "MISC1", "MISC2", "MISC3", "MISC4", "MORT"};
const char* const kLetterAmounts[] = {"OVERPD", "REFUND", "CREDIT", "DUE", "PENALTY", "AMT", "QTR1", "QTR2", "QTR3", "QTR4"};

template <size_t N>
bool among(const std::string& word, const char* const (&list)[N]) {
  return std::any_of(std::begin(list), std::end(list), [&](const char* w) { return word == w; });
}
bool among(const std::string& word, const char* const* list, int count) {
  return std::any_of(list, list + count, [&](const char* w) { return word == w; });
}

enum class MarkKind { Word, RowItem, Mode };

// One entry of a placement row. The bytes are complete when mark() stores it, except for the move
// to its column, which row() adds.
struct Mark {
  SourcePos pos;
  MarkKind kind = MarkKind::Word;
  int column = 0;  // from 1
  int width = 0;   // columns of the picture it prints over
  std::string word;
  int row = 0;     // of a row item
  Bytes bytes;
};

struct Row {
  SourcePos pos;
  Bytes cells;
  std::vector<Mark> marks;
};

struct Page {
  SourcePos pos;
  int number = 0;
  std::vector<Row> rows;
};

class OrganizerCompiler {
 public:
  OrganizerCompiler(const std::string& path, Diagnostics& diag) : path_(path), diag_(diag) {}

  Bytes run(const std::string& text) {
    parse(text);
    // Source lines count from 1, so a line of 0 in namePos_ means the organizer line was not met.
    if (!namePos_.line) err({path_, 1}, "the source has no 'organizer KEV92ORG' line");
    if (pages_.empty()) err({path_, 1}, "the organizer needs at least one page");
    checkPages();
    // Must follow checkPages(), which leaves each row's marks in column order.
    Bytes out;
    for (const Page& p : pages_) page(out, p);
    return out;
  }

 private:
  void err(const SourcePos& pos, const std::string& message) { diag_.error(pos, message); }

  void parse(const std::string& text) {
    // The three callbacks are given in the order of PageSourceReader's members: keyword, picture,
    // placement. The rows use pages_.back(), which exists because the reader calls them only after
    // keywordLine has pushed a page and returned true.
    readPageSource(path_, text,
                   {[this](const SourcePos& pos, const std::string& t) { return keywordLine(pos, t); },
                    [this](const SourcePos& pos, const std::string& line) { pictureRow(pos, line); },
                    [this](const SourcePos& pos, const std::string& line) { placementRow(pos, line); }},
                   diag_);
  }

  // True when the line opens a page.
  bool keywordLine(const SourcePos& pos, const std::string& t) {
    if (t == "organizer KEV92ORG") {
      // Returning false keeps the reader outside a page, so the next line is again read as a
      // keyword.
      namePos_ = pos;
    } else if (t.compare(0, 5, "page ") == 0 && std::all_of(t.begin() + 5, t.end(), ::isdigit) && t.size() > 5) {
      pages_.push_back({pos, std::stoi(t.substr(5)), {}});
      return true;
    } else {
      err(pos, "expected 'organizer KEV92ORG' or 'page N'");
    }
    return false;
  }

  void pictureRow(const SourcePos& pos, const std::string& line) {
    Row row;
    row.pos = pos;
    row.cells = pictureCells(pos, line, "the organizer", diag_);
    // Cells are empty only for a row that is not valid UTF-8, already reported; a kept row has 80
    // cells, which checkRow relies on when it indexes them.
    if (!row.cells.empty()) pages_.back().rows.push_back(std::move(row));
  }

  void placementRow(const SourcePos& pos, const std::string& line) {
    Page& page = pages_.back();
    if (page.rows.empty()) {
      err(pos, "a placement row follows the picture row it places on");
      return;
    }
    // Several placement rows may follow one picture row; they all add to its marks. This is how
    // two marks can share a column.
    for (const PlacedToken& t : placementTokens(line)) mark(pos, t.column, t.token, page.rows.back());
  }

  // Turns one token into a mark, or reports it and adds nothing. The order of the tests matters:
  // numbered list rows are tried first, then list names without a number, then the plain words.
  void mark(const SourcePos& pos, int column, const std::string& token, Row& row) {
    Mark m;
    m.pos = pos;
    m.column = column;
    if (column > kColumns) {
      err(pos, "'" + token + "' starts past column 80");
      return;
    }
    if (token == "!under" || token == "!nounder") {
      // A mode switch takes no columns, so its width stays 0 and checkRow leaves it out of the
      // overlap test.
      m.kind = MarkKind::Mode;
      m.bytes = {token == "!under" ? kUnderlineOn : kUnderlineOff};
      row.marks.push_back(std::move(m));
      return;
    }
    if (token.size() < 2 || token[0] != '%') {
      err(pos, "'" + token + "': a mark is %WORD, %ITEMnn (a list row) or !under / !nounder");
      return;
    }
    std::string word = token.substr(1);
    if (!std::all_of(word.begin(), word.end(), [](char c) { return std::isupper(uint8_t(c)) || std::isdigit(uint8_t(c)); })) {
      err(pos, "'" + token + "': a code word is upper-case letters and digits");
      return;
    }
    // Both of the last two characters must be digits: INT03 splits into INT and 3, while INTPD1
    // stays whole and is looked up as a plain word.
    const bool twoDigits = word.size() > 2 && std::isdigit(uint8_t(word.back())) && std::isdigit(uint8_t(word[word.size() - 2]));
    if (twoDigits && among(word.substr(0, word.size() - 2), kOrganizerRowItems, kOrganizerRowItemCount)) {
      m.kind = MarkKind::RowItem;
      m.row = std::stoi(word.substr(word.size() - 2));
      m.word = word.substr(0, word.size() - 2);
      // A list row reaches from its column to the right edge of the page.
      m.width = kColumns - column + 1;
      if (m.row < 1) err(pos, "'" + token + "': list rows count from 01");
    } else if (among(word, kOrganizerRowItems, kOrganizerRowItemCount)) {
      err(pos, "the list row " + word + " takes its two-digit row number (" + word + "01)");
      return;
    } else if (among(word, kOrganizerWords, kOrganizerWordCount) || among(word, kLetterWords, kLetterWordCount)) {
      // CONTENTS is in the letter list, so it passes the lookup above and has to be refused by
      // name.
      if (word == "CONTENTS") {
        err(pos, "CONTENTS is the invoice's list of forms, not a word of the organizer");
        return;
      }
      m.word = word;
      // Amounts reserve 12 or 10 columns, however short the word is, and the yes/no marks one.
      // Other words count as long as their token: %ALIMSSN takes 8.
      m.width = among(word, kAmountWords)    ? kAmountWordWidth
                : among(word, kLetterAmounts) ? kLetterAmountWidth
                : (word == "IRAY" || word == "IRAN" || word == "PRE85Y" || word == "PRE85N")
                    ? kMarkWidth
                    : int(token.size());
    } else {
      err(pos, "'" + word + "' is neither a letter code word nor an organizer word");
      return;
    }
    m.bytes.push_back(pf::kNamedItem);
    m.bytes.insert(m.bytes.end(), m.word.begin(), m.word.end());
    m.bytes.push_back(pf::kItemEnd);
    // The row number follows the end byte as two ASCII digits: %INT03 becomes kNamedItem, "INT",
    // kItemEnd, "03". Two digits limit a list to row 99.
    if (m.kind == MarkKind::RowItem) {
      m.bytes.push_back(uint8_t('0' + m.row / 10));
      m.bytes.push_back(uint8_t('0' + m.row % 10));
    }
    row.marks.push_back(std::move(m));
  }

  void checkPages() {
    // The rows of one list follow each other from row 01 on: its running
    // sum starts again at row 01.
    std::map<std::string, std::pair<int, SourcePos>> lastRowOf;
    for (size_t i = 0; i < pages_.size(); ++i) {
      Page& p = pages_[i];
      if (p.number != int(i) + 1) err(p.pos, "pages count 1, 2, 3 ...; expected page " + std::to_string(i + 1));
      if (p.rows.size() > size_t(kPrintPageLines))
        err(p.pos, "a page prints at most " + std::to_string(kPrintPageLines) + " lines; this one has " +
                       std::to_string(p.rows.size()));
      for (Row& r : p.rows) {
        checkRow(r);
        for (const Mark& m : r.marks) {
          if (m.kind != MarkKind::RowItem) continue;
          auto it = lastRowOf.find(m.word);
          // Row 1 is accepted at any point and restarts the list; another row must be one more
          // than the last. After INT02, INT05 is an error because 3 was expected.
          const int expected = m.row == 1 || it == lastRowOf.end() ? 1 : it->second.first + 1;
          if (m.row != 1 && m.row != expected)
            err(m.pos, m.word + " row " + std::to_string(m.row) + " follows row " +
                           (it == lastRowOf.end() ? std::string("none") : std::to_string(it->second.first)) +
                           "; a list's rows run 01, 02, ...");
          // Stored even after an error, so one gap is reported once: INT06 after that INT05
          // passes.
          lastRowOf[m.word] = {m.row, m.pos};
        }
      }
    }
  }

  void checkRow(Row& r) {
    // The sort is stable: marks at the same column keep their source order, so an !under in an
    // earlier placement row still comes before the word it switches on for.
    std::stable_sort(r.marks.begin(), r.marks.end(), [](const Mark& a, const Mark& b) { return a.column < b.column; });
    const bool hasRowItem = std::any_of(r.marks.begin(), r.marks.end(), [](const Mark& m) { return m.kind == MarkKind::RowItem; });
    if (hasRowItem) {
      // Mode switches count as well: !under may not share the row with a list item.
      if (r.marks.size() != 1) err(r.pos, "a list row fills its printed row: no other mark may stand on it");
      if (std::any_of(r.cells.begin(), r.cells.end(), [](uint8_t c) { return c != ' '; }))
        err(r.pos, "a list row fills its printed row: its picture row stays empty");
      return;
    }
    // First column not yet taken by a word. %INC1 at column 10 covers 10 to 21 and sets this to
    // 22, so a word at 20 overlaps.
    int freeFrom = 1;
    for (const Mark& m : r.marks) {
      if (m.kind == MarkKind::Mode) continue;
      const std::string what = "%" + m.word + " at column " + std::to_string(m.column);
      if (m.column < freeFrom) err(m.pos, what + " overlaps the word before it");
      // An amount of 12 columns may start at 69 at the latest: 69 + 12 - 1 = 80.
      if (m.column + m.width - 1 > kColumns) err(m.pos, what + " prints " + std::to_string(m.width) + " columns, past column 80");
      for (int c = m.column; c < m.column + m.width && c <= kColumns; ++c) {
        const uint8_t cell = r.cells[size_t(c - 1)];
        // Underscores may lie under a word, as the drawn line it is printed on; box characters
        // count as text and are refused.
        if (cell != ' ' && cell != '_') {
          err(m.pos, what + " prints " + std::to_string(m.width) + " columns, over the picture's text at column " +
                         std::to_string(c));
          // One report for each word is enough, at the first column that clashes.
          break;
        }
      }
      freeFrom = m.column + m.width;
    }
  }

  // A row: the text pieces and the marks in column order (a word after the
  // text that starts at its column), so that control bytes put into the
  // line leave the later columns in place.
  static void row(Bytes& out, const Row& r) {
    const auto texts = printRowSegments(r.cells);
    size_t t = 0, k = 0;
    while (t < texts.size() || k < r.marks.size()) {
      // On equal columns the text goes first, so a word starting where a drawn underline starts is
      // printed over it and not the other way round.
      if (t < texts.size() && (k >= r.marks.size() || texts[t].first <= r.marks[k].column)) {
        out.insert(out.end(), {pf::kMoveToColumn, uint8_t(texts[t].first)});
        appendPrintText(out, texts[t].second);
        ++t;
      } else {
        const Mark& m = r.marks[k++];
        // A list row gets no move command, since it fills the whole printed row.
        if (m.kind != MarkKind::RowItem) out.insert(out.end(), {pf::kMoveToColumn, uint8_t(m.column)});
        out.insert(out.end(), m.bytes.begin(), m.bytes.end());
      }
    }
  }

  static void page(Bytes& out, const Page& p) {
    for (size_t i = 0; i < p.rows.size(); ++i) {
      row(out, p.rows[i]);
      // The last row ends with the page byte instead of a line end: three rows give two kEndOfLine
      // and one kEndOfPage.
      out.push_back(i + 1 < p.rows.size() ? pf::kEndOfLine : pf::kEndOfPage);
    }
    // A page without rows still has to end, or it would merge with the next one.
    if (p.rows.empty()) out.push_back(pf::kEndOfPage);
  }

  std::string path_;
  Diagnostics& diag_;
  SourcePos namePos_;
  std::vector<Page> pages_;
};

}  // namespace

Bytes compileOrganizerSource(const std::string& path, const std::string& text, Diagnostics& diag) {
  return OrganizerCompiler(path, diag).run(text);
}

}  // namespace kevdata
