/*
 * Turns the text of one data source into a SourceFile, line by line. run() splits the text and
 * handle() passes each line on according to state_, which goes from the header to a page's
 * settings, its picture, its fields and any tables, and back to the settings at the next 'page'
 * line. The methods append to src_ and work on its last page or table, so the order of the source
 * lines matters. Errors go to the Diagnostics and reading goes on, so the result may be partial.
 */
#include "kevdata/source_parser.h"
#include "kevdata/source_lines.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "kevdata/cp437.h"

namespace kevdata {
namespace {

constexpr int kColumns = 80;

// The end position lets a caller take the rest of the line as free text, with the blanks inside a
// description kept.
struct Token {
  std::string text;
  size_t end = 0;  // position after the token in the line
};

// Stops after maxTokens and leaves the rest of the line to Token::end. A caller that must notice
// surplus words asks for one more than it needs, as 'box' does with 5.
std::vector<Token> tokenize(const std::string& s, size_t maxTokens) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < s.size() && out.size() < maxTokens) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= s.size()) break;
    size_t b = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    out.push_back({s.substr(b, i - b), i});
  }
  return out;
}

// A letter, then letters and digits; an underscore is refused. The uint8_t casts matter because
// isalpha and isalnum are undefined for negative char values.
bool isPageName(const std::string& s) {
  if (s.empty() || !std::isalpha(uint8_t(s[0]))) return false;
  for (char c : s)
    if (!std::isalnum(uint8_t(c))) return false;
  return true;
}

// The whole string must be one number: "12a" stops early and fails the test of p, "-1" fails the
// test of v, and a value too large for int comes back as an error in ec.
std::optional<int> number(const std::string& s) {
  if (s.empty()) return std::nullopt;
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || v < 0) return std::nullopt;
  return v;
}

// Serves a single source: run() moves src_ out at the end, so a second call would start from an
// emptied model and an old state_.
class Parser {
 public:
  Parser(const std::string& path, Diagnostics& diag) : diag_(diag) {
    src_.path = path;
    // The suffix test is case-sensitive. Its result decides which header keys are accepted,
    // whether pages may have names and how fields may be numbered.
    src_.isLibrary = path.size() >= 4 && path.compare(path.size() - 4, 4, ".scr") == 0;
    src_.namespaceName = namespaceFromPath(path);
  }

  SourceFile run(const std::string& text) {
    size_t start = 0;
    int lineNo = 0;
    // The start may equal the text size after a final newline. That last empty piece is counted
    // but not handled, so "a\nb\n" gives two handled lines.
    while (start <= text.size()) {
      size_t nl = text.find('\n', start);
      std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      ++lineNo;
      // Set before handle(), because err() and the model's own positions are taken from pos_.
      pos_ = {src_.path, lineNo};
      if (!(nl == std::string::npos && line.empty())) handle(line);
      if (nl == std::string::npos) break;
      start = nl + 1;
    }
    if (state_ == State::Picture) err("the picture is not closed by 'end'");
    if (state_ == State::Table) err("the table is not closed by 'end'");
    // State::Page is set only once startPage() has added a page, so back() is valid here.
    if (state_ == State::Page) err("page " + std::to_string(src_.pages.back().number) + " has no 'screen'");
    // The last page has no following 'page' line to fill in its field count.
    closePage();
    return std::move(src_);
  }

 private:
  // Page collects settings until 'screen', Picture runs until 'end', and AfterPicture waits for
  // 'fields' or the next page. Fields and Table alternate as tables open and close.
  enum class State { Header, Page, Picture, AfterPicture, Fields, Table };

  void err(const std::string& m) { diag_.error(pos_, m); }

  void handle(const std::string& line) {
    // Picture lines go on untrimmed and before the test for blank lines and '#', because their
    // columns count and a '#' is no comment there.
    if (state_ == State::Picture) return pictureLine(line);
    std::string t = trim(line);
    if (t.empty() || t[0] == '#') return;
    std::string key = t.substr(0, t.find_first_of(" \t"));
    std::string rest = trim(t.substr(key.size()));
    // Tested before the state, so 'page' can end the header, a picture without fields or a field
    // list. It also means that a table column cannot be named 'page'.
    if (key == "page") return startPage(stripComment(rest));
    switch (state_) {
      case State::Header: return headerLine(key, rest);
      case State::Page: return pageLine(key, stripComment(rest));
      case State::AfterPicture:
        if (key == "fields" && stripComment(rest).empty()) {
          state_ = State::Fields;
          return;
        }
        return err("expected 'fields' or 'page' after the picture, found '" + key + "'");
      case State::Fields:
        if (key == "table") return startTable(stripComment(rest));
        // The whole line is passed with its comment uncut, since a description may contain '#'.
        return fieldLine(t);
      case State::Table:
        if (key == "end" && stripComment(rest).empty()) return endTable();
        return tableColumnLine(t);
      case State::Picture: break;
    }
  }

  // The value counts as given before its number is checked. A bad number thus leaves present set
  // and number at 0, and a second line with the same key is reported as a repeat.
  void setHeader(HeaderValue& h, const std::string& key, const std::string& value, bool numeric) {
    if (h.present) return err("'" + key + "' is given twice");
    h.present = true;
    h.pos = pos_;
    h.text = value;
    if (numeric) {
      auto n = number(value);
      if (!n) return err("'" + key + "' needs a decimal number, found '" + value + "'");
      h.number = *n;
    }
  }

  void headerLine(const std::string& key, const std::string& rest) {
    if (src_.isLibrary) {
      if (key != "library") return err("a screen library starts with 'library NAME', found '" + key + "'");
      if (!src_.libraryName.empty()) return err("'library' is given twice");
      src_.libraryName = stripComment(rest);
      src_.libraryPos = pos_;
      return;
    }
    if (key == "reserve") return reserveLine(rest);
    // A title may contain a blank followed by '#', so it alone keeps the full text; the other
    // values lose their comment.
    std::string v = key == "title" ? rest : stripComment(rest);
    if (key == "form") return setHeader(src_.form, key, v, true);
    if (key == "print") return setHeader(src_.print, key, v, false);
    if (key == "title") return setHeader(src_.title, key, v, false);
    if (key == "plain") return setHeader(src_.plain, key, v, false);
    if (key == "limit") return setHeader(src_.limit, key, v, true);
    if (key == "block") return setHeader(src_.block, key, v, true);
    if (key == "fields") return setHeader(src_.fieldCount, key, v, true);
    err("unknown header key '" + key + "'");
  }

  // "reserve OFFSET SIZE NAME description": may be given several times.
  void reserveLine(const std::string& rest) {
    // Only the first three words are split off; the description is cut from the line after the
    // third, at tk[2].end.
    auto tk = tokenize(rest, 3);
    if (tk.size() < 3) return err("a reserved range is: reserve OFFSET SIZE NAME [description]");
    ReservedSpec r;
    r.pos = pos_;
    auto offset = number(tk[0].text);
    auto size = number(tk[1].text);
    if (!offset || !size || *size < 1) return err("a reserved range needs a decimal offset and a size above 0");
    r.offset = *offset;
    r.size = *size;
    r.name = tk[2].text;
    r.description = trim(rest.substr(tk[2].end));
    // The description may be written as a comment: "reserve 10 4 spare # not shown" stores "not
    // shown".
    if (!r.description.empty() && r.description[0] == '#') r.description = trim(r.description.substr(1));
    src_.reserves.push_back(std::move(r));
  }

  // The count comes from the fields added since the page was opened: with firstField 12 and 20
  // fields in all it is 8. It must run before the next page is added, as it works on the last one.
  // Before the first page it does nothing.
  void closePage() {
    if (src_.pages.empty()) return;
    PageSpec& p = src_.pages.back();
    p.fieldCount = int(src_.fields.size()) - p.firstField;
  }

  void startPage(const std::string& rest) {
    // The line is dropped and the table stays open, so its columns are still read up to 'end'.
    if (state_ == State::Picture || state_ == State::Table) return err("'page' inside a picture or table");
    if (state_ == State::Page) err("page " + std::to_string(src_.pages.back().number) + " has no 'screen'");
    closePage();
    // A screen library's page may carry its name in code: "page 2 mainMenu".
    const size_t blank = rest.find(' ');
    const std::string numberText = rest.substr(0, blank);
    // The text arrives trimmed, so a blank is always followed by something and find_first_not_of
    // cannot fail. In "2  mainMenu" the blank is at 1, the number is "2" and the name starts at 3.
    std::string name = blank == std::string::npos ? "" : rest.substr(rest.find_first_not_of(' ', blank));
    auto n = number(numberText);
    if (!n || *n > 25) err("'page' needs a page number 0..25, found '" + rest + "'");
    if (!name.empty() && (!src_.isLibrary || !isPageName(name)))
      err("'page' takes a name only in a screen library, a C++ identifier: '" + name + "'");
    PageSpec p;
    p.pos = pos_;
    // A page with a bad number is still added, as number 0, so that the lines after it have a page
    // to belong to and are not all reported as well.
    p.number = n.value_or(0);
    p.name = name;
    p.firstField = int(src_.fields.size());
    src_.pages.push_back(p);
    state_ = State::Page;
  }

  void pageLine(const std::string& key, const std::string& rest) {
    PageSpec& p = src_.pages.back();
    if (key == "box") {
      if (p.hasBox) return err("'box' is given twice");
      // Asks for five words so that a surplus one makes the count differ from 4. Words that are no
      // numbers are left out of v, which then comes out too short.
      auto tk = tokenize(rest, 5);
      std::vector<int> v;
      for (auto& t : tk)
        if (auto n = number(t.text)) v.push_back(*n);
      if (tk.size() != 4 || v.size() != 4) return err("'box' needs four numbers: top left bottom right");
      p.hasBox = true;
      p.box = {v[0], v[1], v[2], v[3]};
      p.boxPos = pos_;
      // The box is kept even when this fails; only the error tells. "box 3 1 20 80" passes, while
      // "box 3 1 3 80" does not, because top must be less than bottom.
      if (!(v[0] >= 1 && v[0] < v[2] && v[2] <= 25 && v[1] >= 1 && v[1] < v[3] && v[3] <= kColumns))
        err("the box must lie on the screen, top above bottom and left of right");
      return;
    }
    if (key == "down") {
      auto n = number(rest);
      if (!n || *n < 1 || *n > 25) return err("'down' takes the first row ordered by columns, 1..25");
      p.downFrom = *n;
      return;
    }
    if (key == "screen") {
      if (!rest.empty()) {
        auto n = number(rest);
        if (!n || *n < 1 || *n > 25) return err("'screen' takes a starting row 1..25, found '" + rest + "'");
        p.screenRow = *n;
      }
      // Without a number the page's default row 3 stands. After "screen 5" the first picture line
      // gets row 5, the next one row 6.
      nextRow_ = p.screenRow;
      state_ = State::Picture;
      return;
    }
    err("expected 'box', 'down' or 'screen' after 'page', found '" + key + "'");
  }

  // The characters of a picture or style line after its first character,
  // columns 1..80; a closing '|' in column 81 or 82 is dropped.
  std::optional<std::u32string> lineColumns(const std::string& line) {
    // Decoded before anything is counted, so that a column is one character and not one byte. The
    // first character, '|' or ':', is dropped; the caller has checked that it is there.
    auto cps = decodeUtf8(line.substr(1));
    if (!cps) {
      err("the line is not valid UTF-8");
      return std::nullopt;
    }
    // The closing '|' may stand in column 81 or 82; nothing is shown there.
    if ((cps->size() == 81 || cps->size() == 82) && cps->back() == U'|') cps->pop_back();
    // Blanks beyond column 80 are accepted and cut off below; anything else there is an error. The
    // result may be shorter than 80, and the callers' blank-filled rows make up the rest.
    for (size_t i = kColumns; i < cps->size(); ++i)
      if ((*cps)[i] != U' ') {
        err("the picture is wider than 80 columns (a closing '|' belongs in column 81 or 82)");
        return std::nullopt;
      }
    if (cps->size() > size_t(kColumns)) cps->resize(kColumns);
    return cps;
  }

  void pictureLine(const std::string& line) {
    PageSpec& p = src_.pages.back();
    if (!line.empty() && line[0] == '|') {
      PictureRow r;
      r.pos = pos_;
      // Counts up even if the line turns out bad, so that the rows after it keep their places on
      // the screen.
      r.row = nextRow_++;
      // Filled with blanks first: this pads a short line, and a character that is refused below
      // leaves a blank in its column.
      r.cells.assign(kColumns, ' ');
      r.style.assign(kColumns, ' ');
      if (r.row > 25) err("the picture runs below row 25");
      if (auto cps = lineColumns(line)) {
        for (size_t i = 0; i < cps->size(); ++i) {
          char32_t cp = (*cps)[i];
          auto b = unicodeToCp437(cp);
          // Tested ahead of the general case to give the advice to use blanks instead of a
          // character code.
          if (cp == U'\t') {
            err("tab in the picture at column " + std::to_string(i + 1) + ": use blanks");
          } else if (!b || *b < 32) {
            err("character U+" + hex(cp) + " at column " + std::to_string(i + 1) + " has no place in the PC character set");
          } else {
            r.cells[i] = *b;
          }
        }
      }
      p.rows.push_back(std::move(r));
      return;
    }
    if (!line.empty() && line[0] == ':') {
      // Lines are counted from 1, so a line other than 0 in stylePos means that the row already
      // has its style line.
      if (p.rows.empty() || p.rows.back().stylePos.line) return err("a style line must follow a picture line");
      PictureRow& r = p.rows.back();
      r.stylePos = pos_;
      if (auto cps = lineColumns(line)) {
        for (size_t i = 0; i < cps->size(); ++i) {
          char32_t c = (*cps)[i];
          // A blank means no mark, which the style string already holds.
          if (c == U' ') continue;
          if ((c >= U'0' && c <= U'3') || (c >= U'A' && c <= U'D'))
            r.style[i] = char(c);
          else
            err("style mark '" + cp437ToUtf8({unicodeToCp437(c).value_or('?')}) + "' at column " + std::to_string(i + 1) +
                ": marks are 0-3 and A-D");
        }
      }
      return;
    }
    // Unlike '|' and ':', which must be the first character of the line, 'end' may be indented and
    // followed by a comment.
    if (stripComment(line) == "end") {
      state_ = State::AfterPicture;
      return;
    }
    err("picture lines start with '|' (style lines with ':'); 'end' closes the picture");
  }

  // At least four digits, as in U+0007. The buffer has room for the eight digits of a 32-bit value
  // and the closing zero.
  static std::string hex(char32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04X", unsigned(cp));
    return buf;
  }

  // Reads the letters one by one, in any order and without separators. On failure the flags read
  // so far stay set in f, so the caller must drop it.
  bool parseFlags(const std::string& s, FieldSpec& f, bool inTable) {
    if (s == "-") return true;
    for (size_t i = 0; i < s.size(); ++i) {
      char c = s[i];
      if (c == 'P') {
        f.isProtected = true;
      } else if (c == 'E') {
        f.emphasised = true;
      } else if (c == 'C') {
        // The position is refused in a table, where each row is a copy of its column and would get
        // the same one.
        f.computed = true;
      } else if (c == '@' && !inTable) {
        // In "P@12,40E" the '@' is at 1 and the comma at 4. The digits after it end at j = 7,
        // which gives row 12 and column 40.
        size_t comma = s.find(',', i);
        size_t j = comma == std::string::npos ? s.size() : comma + 1;
        while (j < s.size() && std::isdigit(uint8_t(s[j]))) ++j;
        auto r = comma == std::string::npos ? std::nullopt : number(s.substr(i + 1, comma - i - 1));
        auto col = comma == std::string::npos ? std::nullopt : number(s.substr(comma + 1, j - comma - 1));
        if (!r || !col) {
          err("flag '@' needs a position @row,col");
          return false;
        }
        f.hasAt = true;
        f.atRow = *r;
        f.atColumn = *col;
        // Set to the last digit, because the loop's own ++i then moves on to the next flag; in the
        // example that is 'E' at 7.
        i = j - 1;
      } else {
        err(std::string("unknown flag '") + c + "' (flags are P, E, C" + (inTable ? "" : " and @row,col") + ")");
        return false;
      }
    }
    return true;
  }

  // Only the form of the place is read here. A field named after '=' is kept as text in ref and
  // not looked up, so it may stand later in the source.
  bool parsePlace(const std::string& s, PlaceSpec& p, bool inTable) {
    p.text = s;
    // In a table both parts are required: "100+4" gives value 100 and step 4. Outside a table the
    // body must be a plain number, so the same text is refused there.
    auto withStep = [&](const std::string& body, PlaceType type) {
      p.type = type;
      size_t plus = body.find('+');
      if (inTable) {
        auto base = plus == std::string::npos ? std::nullopt : number(body.substr(0, plus));
        auto step = plus == std::string::npos ? std::nullopt : number(body.substr(plus + 1));
        if (!base || !step) {
          err("a table column's place is BASE+STEP (row i at BASE + STEP i), found '" + s + "'");
          return false;
        }
        p.value = *base;
        p.step = *step;
        return true;
      }
      auto n = number(body);
      if (!n) {
        err("place '" + s + "' needs a decimal offset");
        return false;
      }
      p.value = *n;
      return true;
    };
    if (s == "-") {
      p.type = PlaceType::None;
      return true;
    }
    if (s.rfind("sum@", 0) == 0) return withStep(s.substr(4), PlaceType::SumAt);
    if (s.rfind("main@", 0) == 0) return withStep(s.substr(5), PlaceType::MainAt);
    // These forms have no step, so table rows could not be told apart by them; in a table they end
    // as an unknown place.
    if (!inTable) {
      if (s == "+") {
        p.type = PlaceType::Next;
        return true;
      }
      // Tokens are never empty, so s[0] exists.
      if (s[0] == '=') {
        p.type = PlaceType::Same;
        p.ref = s.substr(1);
        if (p.ref.empty()) {
          err("place '=' needs a field name");
          return false;
        }
        return true;
      }
      if (s.rfind("main:", 0) == 0) {
        p.type = PlaceType::MainField;
        auto n = number(s.substr(5));
        if (!n) {
          err("place 'main:N' needs a Form 1040 field number, found '" + s + "'");
          return false;
        }
        p.value = *n;
        return true;
      }
    }
    if (std::isdigit(uint8_t(s[0]))) return withStep(s, PlaceType::Own);
    err("unknown place '" + s + "'");
    return false;
  }

  // name kind width flags code sup place [description]
  bool parseColumns(const std::vector<Token>& tk, size_t first, FieldSpec& f, bool inTable) {
    // A field line starts with its index, so first is 1 there and 0 for a table column. Seven
    // tokens from first on must exist; both callers check this. When false is returned, f is half
    // filled and must not be stored.
    f.pos = pos_;
    f.name = tk[first].text;
    const std::string& kind = tk[first + 1].text;
    // The same letters as in kindCode(); a kind added only here would get code 0, the code of 'A'.
    static const std::string kKinds = "ABYIN$%Z@X";
    if (kind.size() != 1 || kKinds.find(kind[0]) == std::string::npos) {
      err("unknown kind '" + kind + "' (kinds are A B Y I N $ % Z @ X)");
      return false;
    }
    f.kind = kind[0];
    auto w = number(tk[first + 2].text);
    if (!w || *w > 127) {
      err("width must be 0..127, found '" + tk[first + 2].text + "'");
      return false;
    }
    f.width = *w;
    if ((f.kind == 'B' || f.kind == 'Y') && f.width > 1) {
      err("a " + kind + " field holds one character: width 0 or 1");
      return false;
    }
    if (!parseFlags(tk[first + 3].text, f, inTable)) return false;
    const std::string& code = tk[first + 4].text;
    if (code != "-") {
      if (code.size() > 3) {
        err("line code '" + code + "' is longer than 3 characters");
        return false;
      }
      // The range 33..126 leaves out control characters and the bytes of accented letters.
      for (char c : code)
        if (uint8_t(c) < 33 || uint8_t(c) > 126) {
          err("line code '" + code + "' must be printable ASCII");
          return false;
        }
      f.lineCode = code;
    }
    const std::string& sup = tk[first + 5].text;
    if (sup != "-") {
      auto n = number(sup);
      if (!n || *n < 1 || *n > 61) {
        err("supporting form must be a form number 1..61 or '-', found '" + sup + "'");
        return false;
      }
      f.supportForm = *n;
    }
    if (!parsePlace(tk[first + 6].text, f.place, inTable)) return false;
    return true;
  }

  void fieldLine(const std::string& t) {
    auto tk = tokenize(t, 8);
    if (tk.size() < 8) return err("a field line is: idx name kind width flags code sup place [description]");
    auto idx = number(tk[0].text);
    if (!idx) return err("field index '" + tk[0].text + "' is not a number");
    // Screen libraries may also count their fields from 0 on each page.
    int onPage = int(src_.fields.size()) - src_.pages.back().firstField;
    // The index as written is only checked; the stored one is the running count. On a library page
    // with firstField 12, the third field may be written as 14 or as 2.
    if (*idx != int(src_.fields.size()) && !(src_.isLibrary && *idx == onPage))
      err("field index " + tk[0].text + " out of order: expected " + std::to_string(src_.fields.size()) +
          (src_.isLibrary ? " (or " + std::to_string(onPage) + " on this page)" : ""));
    FieldSpec f;
    // A line that fails adds no field, so the indexes written on the following lines no longer
    // match the running count.
    if (!parseColumns(tk, 1, f, false)) return;
    f.index = int(src_.fields.size());
    f.description = trim(t.substr(tk[7].end));
    f.page = src_.pages.back().number;
    src_.fields.push_back(std::move(f));
  }

  void startTable(const std::string& rest) {
    // The suffix is tested first, because "5 continued" would fail as a row count. Its leading
    // blank keeps it a separate word.
    const std::string continued = " continued";
    if (rest.size() > continued.size() && rest.compare(rest.size() - continued.size(), continued.size(), continued) == 0)
      return continueTable(trim(rest.substr(0, rest.size() - continued.size())));
    auto n = number(rest);
    if (!n || *n < 1) return err("'table' needs a row count, found '" + rest + "'");
    TableSpec t;
    t.pos = pos_;
    t.rows = *n;
    t.firstIndex = int(src_.fields.size());
    src_.tables.push_back(t);
    // Cleared only when a new table starts. After 'end' the columns stay, for a later 'continued'
    // line to use.
    tableColumns_.clear();
    state_ = State::Table;
  }

  void tableColumnLine(const std::string& t) {
    auto tk = tokenize(t, 7);
    if (tk.size() < 7) return err("a table column is: name kind width flags code sup place [description]");
    FieldSpec f;
    if (!parseColumns(tk, 0, f, true)) return;
    std::string d = trim(t.substr(tk[6].end));
    // The '#' before a description is optional, as in a reserved range.
    if (!d.empty() && d[0] == '#') d = trim(d.substr(1));
    f.description = d;
    tableColumns_.push_back(std::move(f));
  }

  void endTable() {
    // Leaves the table state before the check for columns, so an empty table does not make the
    // following field lines read as columns.
    state_ = State::Fields;
    TableSpec& t = src_.tables.back();
    if (tableColumns_.empty()) return err("the table has no columns");
    for (auto& c : tableColumns_) t.columns.push_back(c.name);
    addTableRows(0, t.rows);
  }

  // "table N continued": N more rows of the table just before, on this page.
  void continueTable(const std::string& count) {
    auto n = number(count);
    if (!n || *n < 1) return err("'table ... continued' needs a row count, found '" + count + "'");
    if (src_.tables.empty() || tableColumns_.empty()) return err("there is no table to continue");
    TableSpec& t = src_.tables.back();
    // Ensures that the table's fields have no gap. With firstIndex 10, 4 rows and 3 columns, the
    // next field must be 22; a plain field in between would make it 23.
    if (t.firstIndex + t.rows * int(tableColumns_.size()) != int(src_.fields.size()))
      return err("a continued table must follow the rows of the table it continues");
    // Taken before the count grows, so the new rows go on from the old ones and their places
    // follow the same BASE+STEP rule.
    const int firstRow = t.rows;
    t.rows += *n;
    addTableRows(firstRow, *n, true);
  }

  // Continued rows answer for themselves at the line that continues the table.
  void addTableRows(int firstRow, int rows, bool continued = false) {
    // Goes row by row, so a field's index is firstIndex + row * columns + column.
    for (int r = firstRow; r < firstRow + rows; ++r)
      for (size_t c = 0; c < tableColumns_.size(); ++c) {
        // A copy, since the column is needed again for each row and for a continuation.
        FieldSpec f = tableColumns_[c];
        if (continued) f.pos = pos_;
        f.index = int(src_.fields.size());
        f.table = int(src_.tables.size()) - 1;
        f.tableRow = r;
        f.tableColumn = int(c);
        // Here the value is still the column's base: base 100 and step 4 put row 3 at 112. The row
        // counts from the start of the table, also in continued rows.
        f.place.value += f.place.step * r;
        f.page = src_.pages.back().number;
        src_.fields.push_back(std::move(f));
      }
  }

  Diagnostics& diag_;
  SourceFile src_;
  SourcePos pos_;
  State state_ = State::Header;
  int nextRow_ = 3;
  // The columns of the latest table, as patterns from which addTableRows() makes the fields.
  std::vector<FieldSpec> tableColumns_;
};

}  // namespace

std::string namespaceFromPath(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = base.rfind('.');
  if (dot != std::string::npos) base = base.substr(0, dot);
  size_t us = base.find('_');
  // The part up to the first '_' is cut only if the name starts with a digit: "forms/04_rent.frm"
  // gives "rent", while "my_rent.frm" gives "my_rent".
  if (us != std::string::npos && us > 0 && std::isdigit(uint8_t(base[0]))) base = base.substr(us + 1);
  return base;
}

SourceFile parseSource(const std::string& path, const std::string& text, Diagnostics& diag) {
  return Parser(path, diag).run(text);
}

}  // namespace kevdata
