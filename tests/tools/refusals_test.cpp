// Sources the compiler must refuse, each error naming the file and line.
#include <gtest/gtest.h>

#include "compile_helpers.h"

namespace {

// Starts from a form source that compiles, spoils one thing at a time and expects a message at the
// right file and line. Form53 keeps the source in pieces, which a case edits before text() joins
// them. The line expected is found by searching the edited text, so a case that adds header lines
// needs no line number of its own. Two tests first show that the base source and a valid reserved
// range are accepted.
const std::string kFile = "forms/53_f4952.frm";

struct Form53 {
  std::string header = "form 53\nprint 4952\ntitle Form 4952\nplain N\nlimit 1\nblock 24\nfields 6\n";
  std::string screen = "screen 3\n";
  // With screen 3 these rows fall on screen rows 3 to 5. The C at column 37 stands three columns
  // left of the spot at 40, as line2's C flag demands. Fields take the spots in reading order.
  std::vector<std::string> rows = {
      pictureRow({{4, "1 Investment interest"}, {40, "_________"}}),
      pictureRow({{4, "2 Disallowed ........."}, {37, "C"}, {40, "_________"}}),
      pictureRow({{4, "Flags"}, {40, "_"}, {50, "_"}, {60, "______"}}),
  };
  // The amounts take bytes 0-3 and 4-7, the latter through '+', the next place. The flags sit at 8
  // and 9, note starts at 10 and count takes 17 and 18. Count has width 0 and so needs no spot in
  // the picture.
  std::vector<std::string> fields = {
      "  0 line1   $ 9 -  - - 0    line 1\n", "  1 line2   $ 9 PC - - +    line 2\n",
      "  2 flagA   Y 1 -  - - 8\n",           "  3 flagB   Y 1 -  - - 9\n",
      "  4 note    A 6 -  - - 10\n",          "  5 count   I 0 -  - - 17\n",
  };
  std::string text() const {
    std::string s = header + "\npage 1\n" + screen;
    for (const auto& r : rows) s += r;
    s += "end\nfields\n";
    for (const auto& f : fields) s += f;
    return s;
  }
};

// Keeps the refusals below meaningful: if the base source failed by itself, their messages might
// not come from the edit.
TEST(Refusals, TheBaseSourceCompiles) {
  kevdata::Diagnostics diag;
  compileSet({{kFile, Form53().text()}}, diag);
  EXPECT_TRUE(diag.ok()) << allMessages(diag);
}

// Bytes 19 to 23 lie after count and end exactly at the block size of 24.
TEST(Refusals, AReservedRangeInTheFreeBytesCompiles) {
  Form53 f;
  f.header += "reserve 19 5 extra values no field shows\n";
  kevdata::Diagnostics diag;
  compileSet({{kFile, f.text()}}, diag);
  EXPECT_TRUE(diag.ok()) << allMessages(diag);
}

TEST(Refusals, EachErrorNamesFileAndLine) {
  struct Case {
    const char* what;
    // The lambdas capture nothing, so they convert to plain function pointers.
    void (*edit)(Form53&);
    // lineOf takes the first match, so this text must not occur on an earlier line of the edited
    // source.
    const char* lineHolding;  // text of the line the error must name
    const char* message;
  };
  // An edit often works through a derived position. Screen 21 moves the third row to 23, so flagA
  // is the field that falls outside. Screen 2 with a heading put in front moves only the heading
  // out, as the old rows stay at 3 to 5. In the PC set é is 130, in the range of dictionary words,
  // and the no-break space is 255, the byte that ends an item.
  const Case cases[] = {
      {"wrong field count", [](Form53& f) { f.header.replace(f.header.find("fields 6"), 8, "fields 7"); },
       "fields 7", "has 6 fields, not 7"},
      {"wrong block size", [](Form53& f) { f.header.replace(f.header.find("block 24"), 8, "block 30"); }, "block 30",
       "value block of 24 bytes"},
      {"overlapping places", [](Form53& f) { f.fields[3] = "  3 flagB   Y 1 -  - - 2\n"; }, "3 flagB",
       "overlaps field line1"},
      {"place past the block", [](Form53& f) { f.fields[5] = "  5 count   I 0 -  - - 23\n"; }, "5 count",
       "runs past the end"},
      {"field outside the screen", [](Form53& f) { f.screen = "screen 21\n"; }, "2 flagA", "outside rows 3-22"},
      {"text outside the work area", [](Form53& f) { f.screen = "screen 2\n"; f.rows[0] = pictureRow({{4, "Heading"}}) + f.rows[0]; },
       "Heading", "a form's page lies in rows 3-22"},
      {"missing C", [](Form53& f) { f.rows[1] = pictureRow({{4, "2 Disallowed ........."}, {40, "_________"}}); },
       "1 line2", "no 'C' three columns left"},
      {"C without the flag", [](Form53& f) { f.fields[1] = "  1 line2   $ 9 P  - - +\n"; }, "1 line2",
       "flag the field C"},
      {"text in the mark column", [](Form53& f) { f.rows[2] = pictureRow({{4, "Flags"}, {40, "_"}, {47, "x"}, {50, "_"}, {60, "______"}}); },
       "3 flagB", "must stay free for the line mark"},
      {"unknown kind", [](Form53& f) { f.fields[4] = "  4 note    Q 6 -  - - 10\n"; }, "4 note", "unknown kind 'Q'"},
      {"one-character kind wider than 1", [](Form53& f) { f.fields[2] = "  2 flagA   Y 2 -  - - 8\n"; }, "2 flagA",
       "holds one character"},
      {"field index out of order", [](Form53& f) { f.fields[2] = "  3 flagA   Y 1 -  - - 8\n"; }, "3 flagA",
       "out of order"},
      {"name used twice", [](Form53& f) { f.fields[3] = "  3 flagA   Y 1 -  - - 9\n"; }, "3 flagA",
       "used twice"},
      {"name is a keyword", [](Form53& f) { f.fields[4] = "  4 return  A 6 -  - - 10\n"; }, "4 return",
       "C++ keyword"},
      {"spot not filled", [](Form53& f) { f.fields[4] = "  4 note    A 5 -  - - 10\n"; }, "Flags",
       "is not filled"},
      {"field without a spot", [](Form53& f) { f.fields[5] = "  5 count   I 2 -  - - 17\n"; }, "5 count",
       "no field spot left"},
      {"dictionary byte in a text", [](Form53& f) { f.rows[0] = pictureRow({{4, "1 Caf\xC3\xA9"}, {40, "_________"}}); },
       "1 Caf", "cannot be shown"},
      {"byte 255 in a text", [](Form53& f) { f.rows[0] = pictureRow({{4, "1 a\xC2\xA0" "b"}, {40, "_________"}}); },
       "1 a", "cannot be shown"},
      {"character outside the PC set", [](Form53& f) { f.rows[0] = pictureRow({{4, "1 \xE2\x82\xAC"}, {40, "_________"}}); },
       "1 \xE2\x82\xAC", "no place in the PC character set"},
      {"summary place not listed", [](Form53& f) { f.fields[0] = "  0 line1   $ 9 -  - - sum@100\n"; }, "0 line1",
       "in no entry of summary.lst"},
      {"reserved range over a field", [](Form53& f) { f.header += "reserve 8 2 extra values\n"; }, "reserve 8 2",
       "reserved extra overlaps field flagA"},
      {"reserved range past the block", [](Form53& f) { f.header += "reserve 20 8 extra values\n"; }, "reserve 20",
       "runs past the end of the block"},
      {"reserved ranges overlapping",
       [](Form53& f) { f.header += "reserve 19 3 first values\nreserve 21 2 second values\n"; }, "reserve 21",
       "reserved second overlaps reserved first"},
      {"main:N without Form 1040", [](Form53& f) { f.fields[0] = "  0 line1   $ 9 -  - - main:7\n"; }, "0 line1",
       "Form 1040, which has none yet"},
  };
  for (const Case& c : cases) {
    // A fresh form for each case, so no edit carries over to the next.
    Form53 f;
    c.edit(f);
    std::string text = f.text();
    kevdata::Diagnostics diag;
    compileSet({{kFile, text}}, diag);
    // Searched after the edit, because reserve lines in the header push all later lines down.
    int line = lineOf(text, c.lineHolding);
    // A result of -1 means the case's own search text is missing, so the test stops here and does
    // not blame the compiler.
    ASSERT_GT(line, 0) << c.what;
    EXPECT_TRUE(hasMessage(diag, kFile + ":" + std::to_string(line), c.message))
        << c.what << "\n" << allMessages(diag);
  }
}

}  // namespace
