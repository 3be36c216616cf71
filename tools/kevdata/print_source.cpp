/*
 * Turns a drawn print source into print-file bytes: a section '1' with picture text and entries
 * together, a section '2' with the entries alone, a separate section '4' file when the header says
 * graphic, and a form image for a page that names an overlay. Reading fills pages with rows, and a
 * placement row adds entries, already turned into command bytes, to the picture row above it. The
 * header and pages are then checked, and the writers walk the same rows. The page checks must come
 * before the writers, because they also sort a row's entries by column.
 */
#include "kevdata/print_source.h"
#include "kevdata/source_lines.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>

#include "kevdata/laser_overlay.h"
#include "kevdata/picture_rows.h"

namespace kevdata {
namespace {

namespace pf = printfile;

constexpr int kColumns = 80;
constexpr int kLongestRun = 256;   // 242 c k repeats k + 1 times, k a byte
constexpr int kShortestRun = 4;    // shorter runs cost no more as they stand
// A column move takes two bytes, so carrying up to two blanks inside a segment costs no more than
// ending it and moving.
constexpr int kJoinedBlanks = 2;   // blanks kept inside one text segment
constexpr int kSeScheduleForm = 14;

// Names are compared exactly, so E2A and E2a are two items. DPR and TABA to TABG stand here
// without the two digits a source writes after them; item() cuts those off before it looks the
// name up.
const char* const kNamedItems[] = {
    "NAME", "YNAME", "SNAME", "ADDR", "CTY", "STATE", "ZIP", "CITY", "SSN", "SS2", "EIC", "SUPP", "C0", "S0",
    "C1", "C2", "DEPRNAME", "DEPRSSN", "DPR", "Z1", "A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4", "B5", "B6",
    "B7", "B8", "B9", "BA", "BB", "BC", "BD", "C3", "TABA", "TABB", "TABC", "TABD", "TABE", "TABF", "TABG",
    "D1A", "D1B", "D1C", "D2A", "D2B", "D2C", "D1S", "D1L", "E2A", "E2B", "E2C", "E2D", "E2E", "E2a", "E2b",
    "E2c", "E2d", "E2e", "EST", "ESTOT", "DEC1", "DEC2", "DEC3", "DEC4", "8615", "8606", "6252", "F1", "8814",
    "16A", "17A", "WS1A", "WS1B", "WS1C", "WS1D", "WS1E", "WS2A", "WS2B", "WS2C", "WS2D", "WS2E", "WS3A",
    "WS3B", "WS3C", "WS3D", "WS3E", "WS3T", "WS4A", "WS4B", "WS4C", "WS4D", "WS4E", "WS4T", "WS5A", "WS5B",
    "WS5C", "WS5D", "WS5E", "WS5T", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10", "PCT06A",
    "PCT06B", "DCN", "RTN", "DAN", "8829", "8829A", "8829B", "8829C",
};

// Items that read two decimal digits from the print file after their name.
bool takesTwoDigits(const std::string& name) {
  return name == "DPR" || (name.size() == 4 && name.compare(0, 3, "TAB") == 0 && name[3] >= 'A' && name[3] <= 'G');
}

struct Code {
  const char* name;
  uint8_t command;
};
// Printer modes a picture may switch at a column (the slots behind them are
// the drivers' business).
constexpr Code kCodes[] = {
    {"double", 229}, {"single", 230}, {"condensed", 231}, {"normal", 232}, {"bold", 233}, {"unbold", 234},
    {"lpi8", 235},   {"reset", 236},  {"elite", 237},     {"under", 238},  {"nounder", 239}, {"plain", 241},
};

// Splits at blanks and tabs, and runs of them give no empty words. A blank string gives an empty
// vector, so a caller that reads the first word needs a line with text in it.
std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const size_t b = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > b) out.push_back(s.substr(b, i - b));
  }
  return out;
}

// Accepts a whole string of decimal digits only: "12" gives 12, while "", "12x", "-3" and a value
// too large for int give nullopt.
std::optional<int> number(const std::string& s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || p != s.data() + s.size() || v < 0) return std::nullopt;
  return v;
}

// What a picture cell may print through the line buffer: the plain
// characters and the box characters below the command bytes.
// Columns a field's printed value takes (amounts gain a column for their
// thousands separators).
int printedWidth(char kind, int width) {
  switch (kind) {
    case 'B': return 1;
    case 'Y': return 3;  // "YES"
    case '$':
    case 'Z':
    case 'X': return width + 1;
    default: return width;
  }
}

// Code entries take no columns: the overlap checks pass over them, and they are written to drawn
// pages but not to the data-only section.
enum class PlacementKind { Field, CheckBox, Item, Code };

// The first column an entry of a page with a form image can print at.
constexpr int kFirstLaserColumn = 3;

// One entry laid over the picture. The handlers fill bytes only when the token is good, so empty
// bytes mark a failed entry, which placement() drops.
struct Placement {
  SourcePos pos;
  PlacementKind kind = PlacementKind::Field;
  int column = 0;  // 1-based
  int width = 0;   // columns of the picture it prints over
  Bytes bytes;     // its commands
};

struct Row {
  SourcePos pos;
  Bytes cells;  // columns 1..80
  std::vector<Placement> placements;
};

// An empty overlay means the page has no form image; dataPage then switches to plain text instead
// of naming one.
struct Page {
  SourcePos pos;
  int number = 0;
  std::string overlay;
  std::vector<Row> rows;
};

// Appends a text to the print-file stream: runs as repeats, dictionary
// words by their byte, never two literal slashes in a row (that is a
// section marker).
class TextEncoder {
 public:
  // Holds a reference to the caller's buffer and appends to it. The slash memory starts cleared,
  // so one encoder has to write all the text that may run together; drawnRow keeps one for a whole
  // row.
  explicit TextEncoder(Bytes& out) : out_(out) {}

  // Tries a repeat first, then the longest dictionary word, then a single literal byte. Ten dashes
  // become three bytes: 242, the dash and 9.
  void text(const Bytes& plain) {
    size_t i = 0;
    while (i < plain.size()) {
      size_t run = 1;
      while (i + run < plain.size() && plain[i + run] == plain[i] && run < kLongestRun) ++run;
      // A repeat takes three bytes, so it first saves space at four equal characters. The longest
      // run of 256 stores 255, the most its count byte holds; a longer run goes on in the next
      // pass.
      if (run >= kShortestRun) {
        out_.insert(out_.end(), {pf::kRepeat, plain[i], uint8_t(run - 1)});
        lastSlash_ = false;
        i += run;
        continue;
      }
      int best = -1;
      size_t bestLength = 0;
      for (int code = 127; code <= 175; ++code) {
        const char* w = dictionaryWord(uint8_t(code));
        if (!w) continue;
        const size_t n = std::strlen(w);
        // Only a strictly longer word replaces the best one, so the lowest code wins a tie and an
        // empty word is never chosen, which would leave i standing still.
        if (n > bestLength && i + n <= plain.size() && std::memcmp(plain.data() + i, w, n) == 0) {
          best = code;
          bestLength = n;
        }
      }
      if (best >= 0) {
        out_.push_back(uint8_t(best));
        lastSlash_ = false;
        i += bestLength;
        continue;
      }
      literal(plain[i++]);
    }
  }

  // Copies the bytes as they are: indexes, item names and end marks must not be turned into
  // repeats or dictionary bytes.
  void command(const Bytes& bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
    lastSlash_ = false;
  }

 private:
  void literal(uint8_t c) {
    // A second slash goes out as a repeat with count 0, which prints it once. The text "//"
    // becomes '/', 242, '/', 0, so the two slash bytes are not adjacent. The flag is cleared
    // because the last byte is now the count, and a third slash can stand as it is.
    if (c == '/' && lastSlash_) {
      out_.insert(out_.end(), {pf::kRepeat, c, 0});
      lastSlash_ = false;
      return;
    }
    out_.push_back(c);
    lastSlash_ = c == '/';
  }

  Bytes& out_;
  bool lastSlash_ = false;
};

class PrintSourceCompiler {
 public:
  // Keeps references to the caller's form map and diagnostics, so both must outlive the compiler.
  PrintSourceCompiler(const std::string& path, const std::map<int, const SourceFile*>& forms, Diagnostics& diag)
      : path_(path), forms_(forms), diag_(diag) {}

  // Works in a fixed order: read, check the header, check the pages, write. The form has to be
  // known before placement rows are read, because their field names are looked up at once.
  PrintFiles run(const std::string& text) {
    const size_t errorsBefore = diag_.messages().size();
    parse(text);
    checkHeader();
    PrintFiles out;
    out.name = name_;
    // Any message added by reading or by the header check ends the run with only the name filled
    // in. Messages from checkPages come later and do not stop the writing, so a caller has to
    // consult the diagnostics before using the bytes.
    if (diag_.messages().size() != errorsBefore || !form_) return out;
    checkPages();
    Bytes& file = out.file;
    marker(file, '1');
    for (const Page& p : pages_) drawnPage(file, p);
    marker(file, '2');
    for (const Page& p : pages_) dataPage(file, p);
    if (graphic_) {
      marker(out.dotFile, '4');
      for (const Page& p : pages_) drawnPage(out.dotFile, p);
    }
    for (const Page& p : pages_)
      if (!p.overlay.empty()) out.overlays[p.overlay] = overlayImage(p);
    return out;
  }

 private:
  void err(const SourcePos& pos, const std::string& message) { diag_.error(pos, message); }

  // --- reading ---------------------------------------------------------

  void parse(const std::string& text) {
    // The three callbacks receive keyword lines, picture rows and placement rows. The last two
    // work on pages_.back() and so need a page line before them.
    readPageSource(path_, text,
                   {[this](const SourcePos& pos, const std::string& t) { return keywordLine(pos, t); },
                    [this](const SourcePos& pos, const std::string& line) { pictureRow(pos, line); },
                    [this](const SourcePos& pos, const std::string& line) { layerLine(pos, line); }},
                   diag_);
  }

  // True when the line opens a page.
  bool keywordLine(const SourcePos& pos, const std::string& t) {
    // The word count is part of each match, so a keyword with a missing or extra word falls
    // through to the error, as does a page or form number that number() rejects.
    const std::vector<std::string> w = words(t);
    if (w[0] == "print" && w.size() == 2) {
      name_ = w[1];
      namePos_ = pos;
    } else if (w[0] == "form" && w.size() == 2 && number(w[1])) {
      formNumber_ = *number(w[1]);
      formPos_ = pos;
    } else if (w[0] == "graphic" && w.size() == 1) {
      graphic_ = true;
      graphicPos_ = pos;
    } else if (w[0] == "page" && (w.size() == 2 || (w.size() == 4 && w[2] == "overlay")) && number(w[1])) {
      // The first page line is the latest point to look up the form, since the placement rows
      // below it need its field list. The form line therefore belongs above the first page.
      if (!form_) resolveForm();
      Page p;
      p.pos = pos;
      p.number = *number(w[1]);
      if (w.size() == 4) p.overlay = w[3];
      pages_.push_back(std::move(p));
      return true;
    } else {
      err(pos, "expected 'print NAME', 'form N', 'graphic' or 'page N [overlay NAME]'");
    }
    return false;
  }

  void resolveForm() {
    if (!formPos_.line) return;
    auto it = forms_.find(formNumber_);
    if (it == forms_.end() || !it->second || !it->second->hasPages())
      err(formPos_, "form " + std::to_string(formNumber_) + " has no form source with fields");
    else
      form_ = it->second;
  }

  void pictureRow(const SourcePos& pos, const std::string& line) {
    Row row;
    row.pos = pos;
    row.cells = pictureCells(pos, line, "the print file", diag_);
    // Empty cells are not stored as a row. Stored rows must cover columns 1 to 80, because
    // checkRow reads cells by column number up to 80.
    if (!row.cells.empty()) pages_.back().rows.push_back(std::move(row));
  }

  void layerLine(const SourcePos& pos, const std::string& line) {
    Page& page = pages_.back();
    if (page.rows.empty()) {
      err(pos, "a placement row follows the picture row it places on");
      return;
    }
    // Several placement rows may follow one picture row; their entries collect in that row and
    // checkRow later merges them by column.
    for (const PlacedToken& t : placementTokens(line)) placement(pos, t.column, t.token, page.rows.back());
  }

  // The first character picks the handler: '*' a named item, '!' a printer mode, anything else a
  // field or check box. An entry is stored only when its handler produced bytes.
  void placement(const SourcePos& pos, int column, const std::string& token, Row& row) {
    if (column > kColumns) {
      err(pos, "'" + token + "' starts past column 80");
      return;
    }
    Placement p;
    p.pos = pos;
    p.column = column;
    if (token[0] == '*') {
      item(p, token.substr(1));
    } else if (token[0] == '!') {
      code(p, token.substr(1));
    } else {
      field(p, token);
    }
    if (!p.bytes.empty()) row.placements.push_back(std::move(p));
  }

  void item(Placement& p, std::string name) {
    std::string digits;
    // The last two digits are split off only when the rest is a name that takes them. TABA46
    // becomes TABA and 46, while 8615 stays whole because 86 is no such name.
    if (name.size() > 2 && std::isdigit(uint8_t(name.back())) && std::isdigit(uint8_t(name[name.size() - 2])) &&
        takesTwoDigits(name.substr(0, name.size() - 2))) {
      digits = name.substr(name.size() - 2);
      name.resize(name.size() - 2);
    }
    if (!isNamedPrintItem(name)) {
      err(p.pos, "'" + name + "' is not a named print item");
      return;
    }
    if (takesTwoDigits(name) && digits.empty()) {
      err(p.pos, "the item " + name + " takes two digits after its name (" + name + "46)");
      return;
    }
    p.kind = PlacementKind::Item;
    // With width 1, checkRow tests just the item's first column against its neighbours and the
    // picture, whatever length the item prints.
    p.width = 1;
    // The end mark closes the name and the digits follow it: DPR46 is written as 227, D, P, R,
    // '*', 4, 6.
    p.bytes.push_back(pf::kNamedItem);
    p.bytes.insert(p.bytes.end(), name.begin(), name.end());
    p.bytes.push_back(pf::kItemEnd);
    p.bytes.insert(p.bytes.end(), digits.begin(), digits.end());
  }

  void code(Placement& p, const std::string& name) {
    // imageN takes N from 0 to 31 and writes it as the byte after the bit-image command. The
    // length test keeps a bare "image" out, which then fails as an unknown mode.
    if (name.size() > 5 && name.compare(0, 5, "image") == 0 && number(name.substr(5)) && *number(name.substr(5)) < 32) {
      p.kind = PlacementKind::Code;
      p.bytes = {pf::kBitImage, uint8_t(*number(name.substr(5)))};
      return;
    }
    for (const Code& c : kCodes)
      if (name == c.name) {
        p.kind = PlacementKind::Code;
        p.bytes = {c.command};
        return;
      }
    err(p.pos, "'!" + name + "' is not a printer mode (double single condensed normal bold unbold lpi8 reset elite under nounder plain imageN)");
  }

  void field(Placement& p, std::string token) {
    std::optional<uint8_t> checkedBy;
    // The check character is cut off before the brackets are looked for, so a box in a table is
    // written column[row]=c, and c may itself be a bracket or an equals sign.
    if (const size_t eq = token.find('='); eq != std::string::npos) {
      if (eq + 2 != token.size()) {
        err(p.pos, "a check box is name=c, one character after the '='");
        return;
      }
      checkedBy = uint8_t(token[eq + 1]);
      token.resize(eq);
    }
    // Row -1 stands for a field outside any table; number() gives no negative rows, so the two
    // cannot be confused.
    int row = -1;
    if (const size_t open = token.find('['); open != std::string::npos) {
      const auto r = token.back() == ']' ? number(token.substr(open + 1, token.size() - open - 2)) : std::nullopt;
      if (!r) {
        err(p.pos, "a table field is written column[row]: '" + token + "'");
        return;
      }
      row = *r;
      token.resize(open);
    }
    const FieldSpec* f = findField(token, row);
    if (!f) {
      const std::string shown = row < 0 ? token : token + "[" + std::to_string(row) + "]";
      err(p.pos, "form " + std::to_string(formNumber_) + " (" + form_->path + ") has no field '" + shown + "'");
      return;
    }
    // The print file names a field by one byte, so a larger index would be cut down to that of
    // another field.
    if (f->index > 255) {
      err(p.pos, "field " + std::to_string(f->index) + " cannot be named in a print file");
      return;
    }
    if (checkedBy) {
      p.kind = PlacementKind::CheckBox;
      p.width = 1;
      p.bytes = {pf::kCheckBox, uint8_t(f->index), 0, *checkedBy};
    } else {
      p.kind = PlacementKind::Field;
      p.width = printedWidth(f->kind, f->width);
      p.bytes = {pf::kField, uint8_t(f->index)};
    }
  }

  const FieldSpec* findField(const std::string& name, int row) const {
    if (!form_) return nullptr;
    for (const FieldSpec& f : form_->fields) {
      if (f.name != name) continue;
      // A plain name matches only fields outside tables, and a name with a row only table fields
      // of that row. A table column written without its row is thus reported as missing.
      if (row < 0 ? f.table < 0 : (f.table >= 0 && f.tableRow == row)) return &f;
    }
    return nullptr;
  }

  // --- checks ----------------------------------------------------------

  void checkHeader() {
    const SourcePos top{path_, 1};
    const std::string stem = std::filesystem::path(path_).stem().string();
    if (!namePos_.line) {
      err(top, "the header has no 'print NAME'");
    } else {
      if (name_.empty() || name_.size() > 5 ||
          !std::all_of(name_.begin(), name_.end(), [](char c) { return std::isupper(uint8_t(c)) || std::isdigit(uint8_t(c)); }))
        err(namePos_, "a print name is 1 to 5 upper-case letters or digits (DOT and the name make an 8.3 name)");
      if (stem != name_) err(namePos_, "the print source of " + name_ + " belongs in print/" + name_ + ".prt");
    }
    if (!formPos_.line) {
      err(top, "the header has no 'form N'");
      return;
    }
    // Needed for a source without page lines, where nothing has looked up the form yet.
    if (!form_) resolveForm();
    if (!form_) return;
    // A form prints under the name its own source gives. Schedule SE is the exception, since one
    // form number has two print sources there.
    const std::string& catalogueName = form_->print.text;
    if (formNumber_ == kSeScheduleForm) {
      if (name_ != "SE1" && name_ != "SE2")
        err(namePos_, "Schedule SE prints as SE1 (short schedule) or SE2 (long schedule), not " + name_);
    } else if (namePos_.line && name_ != catalogueName) {
      err(namePos_, "form " + std::to_string(formNumber_) + " prints under its catalogue name " + catalogueName);
    }
    if (graphic_ && formNumber_ != 1 && formNumber_ != 37)
      err(graphicPos_, "only the main forms (1 and 37) print in graphic style");
    if (pages_.empty()) err(top, "a print source needs at least one page");
  }

  // Reports on the pages and also sorts their entries through checkRow, which is why it works on
  // the pages themselves and not on copies.
  void checkPages() {
    for (size_t i = 0; i < pages_.size(); ++i) {
      Page& p = pages_[i];
      if (p.number != int(i) + 1) err(p.pos, "pages count 1, 2, 3 ...; expected page " + std::to_string(i + 1));
      if (p.rows.size() > size_t(kPrintPageLines))
        err(p.pos, "a page prints at most " + std::to_string(kPrintPageLines) + " lines; this one has " +
                       std::to_string(p.rows.size()));
      if (!p.overlay.empty() && !validOverlayName(p.overlay))
        err(p.pos, "an overlay name is a file name of 1 to 8 upper-case letters or digits (NAME.HP)");
      // Images are stored by overlay name, so a second page with the same name would replace the
      // first page's image.
      for (size_t k = 0; k < i; ++k)
        if (!p.overlay.empty() && pages_[k].overlay == p.overlay)
          err(p.pos, "the overlay " + p.overlay + " is the image of page " + std::to_string(pages_[k].number) +
                         " already");
      for (Row& r : p.rows) {
        checkRow(r);
        if (!p.overlay.empty()) checkLaserColumns(r);
      }
    }
  }

  // Laser style prints the entries two columns left of the draft, onto the
  // image; an entry in column 1 or 2 would land in column 3 instead.
  void checkLaserColumns(const Row& r) {
    for (const Placement& p : r.placements)
      if (p.kind != PlacementKind::Code && p.column < kFirstLaserColumn)
        err(p.pos, "the entry at column " + std::to_string(p.column) + " of a page with an overlay prints at column " +
                       std::to_string(kFirstLaserColumn) + " in laser style; place it from column " +
                       std::to_string(kFirstLaserColumn));
  }

  void checkRow(Row& r) {
    // The sort is stable, so a mode and a field at the same column keep the order in which the
    // source gives them. drawnRow depends on this order when it merges entries with text.
    std::stable_sort(r.placements.begin(), r.placements.end(),
                     [](const Placement& a, const Placement& b) { return a.column < b.column; });
    int freeFrom = 1;
    for (const Placement& p : r.placements) {
      if (p.kind == PlacementKind::Code) continue;
      const std::string what = "the entry at column " + std::to_string(p.column);
      // An entry at column 10 with width 9 fills columns 10 to 18, so the next may start at 19.
      // From column 72 the same width ends exactly at 80; from 73 it runs over.
      if (p.column < freeFrom) err(p.pos, what + " overlaps the entry before it");
      if (p.column + p.width - 1 > kColumns)
        err(p.pos, what + " prints " + std::to_string(p.width) + " columns and runs past column 80");
      for (int c = p.column; c < p.column + p.width && c <= kColumns; ++c) {
        const uint8_t cell = r.cells[size_t(c - 1)];
        // Entries may lie on blanks and on underscores, the fill-in lines of a form. The loop
        // stops at the first other character, so an entry gives one such message at most.
        if (cell != ' ' && cell != '_') {
          err(p.pos, what + " prints " + std::to_string(p.width) + " columns, over the picture's text at column " +
                         std::to_string(c));
          break;
        }
      }
      freeFrom = p.column + p.width;
    }
  }

  static bool validOverlayName(const std::string& name) {
    return name.size() <= 8 && std::all_of(name.begin(), name.end(), [](char c) {
             return std::isupper(uint8_t(c)) || std::isdigit(uint8_t(c));
           });
  }

  // --- writing ---------------------------------------------------------

  // The form image: the drawn page's text without its entries.
  static Bytes overlayImage(const Page& page) {
    std::vector<Bytes> rows;
    for (const Row& r : page.rows) rows.push_back(r.cells);
    return laserOverlay(rows);
  }

  // Two literal slashes and a digit open a section, the pattern TextEncoder keeps out of the text
  // it writes.
  static void marker(Bytes& out, uint8_t section) { out.insert(out.end(), {'/', '/', section}); }

  static void moveTo(Bytes& out, int column) { out.insert(out.end(), {pf::kMoveToColumn, uint8_t(column)}); }

  static std::vector<std::pair<int, Bytes>> segments(const Row& r) { return printRowSegments(r.cells); }

  // The whole form: the picture's text with the entries over it, left to
  // right so that control bytes inserted into the line stay behind
  // everything placed before them.
  static void drawnRow(Bytes& out, const Row& r) {
    TextEncoder enc(out);
    const auto texts = segments(r);
    size_t t = 0, p = 0;
    int cursor = 1;  // where the next text lands without a move (0 = unknown)
    while (t < texts.size() || p < r.placements.size()) {
      // Of two pieces at the same column the entry goes first, so a mode placed where a text
      // begins is sent ahead of that text. A segment is written whole, even when an entry lies
      // inside it.
      const bool textFirst =
          t < texts.size() && (p >= r.placements.size() || texts[t].first < r.placements[p].column);
      if (textFirst) {
        const auto& [column, bytes] = texts[t++];
        // A move is written only when the cursor is elsewhere: after five bytes from column 3 it
        // stands at 8, and a piece starting there needs none.
        if (cursor != column) moveTo(out, column);
        enc.text(bytes);
        cursor = column + int(bytes.size());
      } else {
        const Placement& pl = r.placements[p++];
        if (cursor != pl.column) moveTo(out, pl.column);
        enc.command(pl.bytes);
        // A mode prints nothing and leaves the column as it was. After a field, box or item the
        // cursor is unknown; 0 matches no column, so the next piece is sure to get a move.
        cursor = pl.kind == PlacementKind::Code ? pl.column : 0;
      }
    }
  }

  static void drawnPage(Bytes& out, const Page& page) {
    out.insert(out.end(), {pf::kPageStart, uint8_t(page.number), pf::kPlainText});
    for (size_t i = 0; i < page.rows.size(); ++i) {
      drawnRow(out, page.rows[i]);
      // Rows are parted by end-of-line and the last one closes with end-of-page instead. A page
      // without rows still needs that closing byte, which the test after the loop adds.
      out.push_back(i + 1 < page.rows.size() ? pf::kEndOfLine : pf::kEndOfPage);
    }
    if (page.rows.empty()) out.push_back(pf::kEndOfPage);
  }

  // The entries alone, each where the drawn page puts it; the rows below
  // the last entry are not sent. A page with a form image names it instead
  // of switching to plain text: the plain-text codes wait in the line
  // buffer and would reach a laser printer after the image, and the reset
  // among them would eject the image alone. The image sets the printer up
  // itself.
  static void dataPage(Bytes& out, const Page& page) {
    out.insert(out.end(), {pf::kPageStart, uint8_t(page.number)});
    if (page.overlay.empty()) {
      out.push_back(pf::kPlainText);
    } else {
      out.push_back(pf::kOverlay);
      out.insert(out.end(), page.overlay.begin(), page.overlay.end());
      out.push_back(pf::kItemEnd);
    }
    size_t last = 0;
    // Rows holding only modes do not count, since modes are left out of this section.
    for (size_t i = 0; i < page.rows.size(); ++i)
      for (const Placement& pl : page.rows[i].placements)
        if (pl.kind != PlacementKind::Code) last = i + 1;
    // Rows without entries above the last one still send their end-of-line, which keeps later
    // entries on their lines. With entries on rows 5 and 12, twelve rows are sent and the twelfth
    // ends the page.
    for (size_t i = 0; i < last; ++i) {
      for (const Placement& pl : page.rows[i].placements) {
        if (pl.kind == PlacementKind::Code) continue;
        moveTo(out, pl.column);
        out.insert(out.end(), pl.bytes.begin(), pl.bytes.end());
      }
      out.push_back(i + 1 < last ? pf::kEndOfLine : pf::kEndOfPage);
    }
    if (last == 0) out.push_back(pf::kEndOfPage);
  }

  std::string path_;
  const std::map<int, const SourceFile*>& forms_;
  Diagnostics& diag_;
  std::string name_;
  SourcePos namePos_, formPos_, graphicPos_;
  int formNumber_ = -1;
  bool graphic_ = false;
  const SourceFile* form_ = nullptr;
  std::vector<Page> pages_;
};

}  // namespace

bool isNamedPrintItem(const std::string& name) {
  return std::any_of(std::begin(kNamedItems), std::end(kNamedItems), [&](const char* n) { return name == n; });
}

// Extends a segment while the gap since its last non-blank stays within two blanks. "AB  CD   EF"
// gives column 1 with "AB  CD" and column 10 with "EF". Trailing blanks are dropped, and a blank
// row gives an empty list.
std::vector<std::pair<int, Bytes>> printRowSegments(const Bytes& cells) {
  std::vector<std::pair<int, Bytes>> out;
  const int columns = int(cells.size());
  int c = 0;
  while (c < columns) {
    if (cells[size_t(c)] == ' ') {
      ++c;
      continue;
    }
    int end = c;
    for (int k = c; k < columns; ++k) {
      if (cells[size_t(k)] != ' ') {
        end = k;
      } else if (k - end > kJoinedBlanks) {
        break;
      }
    }
    out.emplace_back(c + 1, Bytes(cells.begin() + c, cells.begin() + end + 1));
    c = end + 1;
  }
  return out;
}

// Starts a new encoder on each call, so slashes are tracked only within one text; a text should
// not be split between two slashes.
void appendPrintText(Bytes& out, const Bytes& plain) { TextEncoder(out).text(plain); }

PrintFiles compilePrintSource(const std::string& path, const std::string& text, const std::map<int, const SourceFile*>& forms,
                              Diagnostics& diag) {
  return PrintSourceCompiler(path, forms, diag).run(text);
}

}  // namespace kevdata
