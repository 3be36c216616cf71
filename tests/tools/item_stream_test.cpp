// The bytes of a small form's item stream, and the library file around it.
#include <gtest/gtest.h>

#include "compile_helpers.h"
#include "stream_reader.h"

namespace {

using kevdata::Bytes;

// Checks compiled item streams in two ways: byte by byte against a written-out list, and through
// readStream, which gives back pages, texts and fields. smallForm() is the source of both form
// tests, so a change in it moves the expected bytes and the expected indexes together. The last
// test compiles a screen library instead, whose stream is read from byte 0, while the form library
// puts a table of offsets first.
std::string smallForm() {
  return "form 53\nprint 4952\ntitle Form 4952\nplain N\nlimit 1\nblock 24\nfields 6\n\n"
         "page 1\nscreen 5\n" +
         pictureRow({{4, "Kind"}, {11, "______"}}) + ":   1\n" +
         pictureRow({{4, "C  _____"}, {15, "Hot"}}) + ":              C\n" +
         "end\nfields\n"
         "  0 name   A 6 E   -  - 0    the name\n"
         "  1 line1  $ 5 PC  ab 2 +    computed, supported by form 2 with line code ab\n"
         "page 2\nbox 3 4 20 76\nscreen 3\n" +
         pictureRow({{10, "a<b@c"}, {18, "=========="}}) + pictureRow({{10, "__"}, {20, "___"}}) +
         "end\nfields\n"
         "  2 flag   Y 1 -   -  7 11\n"
         "  3 code   B 1 -   Q  - 12   a line code without a supporting form\n"
         "  4 hidden N 0 -   -  - 13\n"
         "  5 count  I 3 P@4,20 - - 17\n";
}

TEST(ItemStream, SmallFormBytes) {
  kevdata::Diagnostics diag;
  auto c = compileSet({{"forms/53_f4952.frm", smallForm()}}, diag);
  ASSERT_TRUE(diag.ok()) << allMessages(diag);
  // Each page lists its texts before its fields, and 0xFF ends each text and field. A field is
  // row, column, kind and width, then a support form and line code where it has them. Protection
  // adds 0x80 to the width, so width 5 becomes 0x85.
  const Bytes expected = {
      '-', 1,
      5, 4, 0x1A, 'K', 140, 'd', 0xFF,                 // "Kind": 'in' is a dictionary word; colour class 1
      6, 4, 0x0A, 'C', 0xFF,                           // the computed-line mark
      6, 15, 0x2B, 'H', 'o', 't', 0xFF,                // selectable, class 2
      5, 11, 0x10, 6, 0xFF,                            // emphasised text field, no support
      6, 7, 0x05, 0x85, 2, 'a', 'b', 0xFF,             // protected amount, form 2, line code ab
      '-', 2,
      3, 4, 0x0A, '@', ',', '0', '3', ',', '0', '4', ',', '2', '0', ',', '7', '6', 0xFF,  // the box
      3, 10, 0x0A, 'a', '<', 1, '<', 'b', '<', 1, '@', 'c', 0xFF,                          // literal < and @
      3, 18, 0x0A, '<', 10, '=', 0xFF,                                                     // a run
      4, 10, 0x02, 1, 7, 0xFF,                         // support form 7, no line code
      4, 11, 0x01, 1, 0, 'Q', 0xFF,                    // line code, no support form
      0, 0, 0x04, 0, 0xFF,                             // width 0: no spot
      4, 20, 0x03, 0x83, 0xFF,                         // explicit position, protected
      '~',
  };
  EXPECT_EQ(c.forms.at(53).stream, expected);
}

TEST(ItemStream, LoaderSeesPagesFlagsAndSupport) {
  kevdata::Diagnostics diag;
  auto c = compileSet({{"forms/53_f4952.frm", smallForm()}}, diag);
  ASSERT_TRUE(diag.ok()) << allMessages(diag);
  const Bytes& lib = c.dataFiles.at("KEV91.S91");
  ASSERT_GE(lib.size(), 252u);
  // Each form has a four-byte offset, low byte first, so form 53 owns bytes 208 to 211. The 63
  // entries take 252 bytes, which is where the stream begins. The cast keeps the shift by 24 out
  // of signed int.
  uint32_t at = lib[52 * 4] | lib[52 * 4 + 1] << 8 | lib[52 * 4 + 2] << 16 | uint32_t(lib[52 * 4 + 3]) << 24;
  EXPECT_EQ(at, 252u);
  for (int form = 1; form <= 63; ++form) {
    if (form == 53) continue;
    EXPECT_EQ(lib[size_t(form - 1) * 4], 0) << form;
  }
  ReadLayout l = readStream(lib, at);
  // Form 53 is the sole form compiled, so its stream must run to the end of the library.
  EXPECT_EQ(l.end, lib.size());
  EXPECT_EQ(l.lastPage, 2);
  EXPECT_EQ(l.pageFirstField[1], 0);
  EXPECT_EQ(l.pageFirstField[2], 2);
  // The entry after the last page holds the field total, which closes page 2's range: fields 2 to
  // 5.
  EXPECT_EQ(l.pageFirstField[3], 6);
  EXPECT_EQ(l.pageFirstText[2], 3);
  ASSERT_EQ(l.fields.size(), 6u);
  EXPECT_EQ(l.texts[2].rowAndFlags, 6 + 32 + 128);
  EXPECT_EQ(l.fields[0].typeCode, 0x40);
  // The type code joins the kind with the protection bit of the width byte: 0x05 + 0x80 = 0x85.
  EXPECT_EQ(l.fields[1].typeCode, 0x85);
  EXPECT_EQ(l.fields[1].lineCode, "ab");
  EXPECT_EQ(l.fields[2].supportForm, 7);
  EXPECT_FALSE(l.fields[2].hasLineCode);
  EXPECT_EQ(l.fields[3].supportForm, 0);
  EXPECT_EQ(l.fields[3].lineCode, "Q");
  EXPECT_EQ(l.fields[5].typeCode, 0x83);
}

TEST(ItemStream, ScreenLibraryFillsSkippedPages) {
  const std::string lib = "library SCREEN2.S91\npage 0\nscreen 1\n" + pictureRow({{1, "Help"}}) +
                          "end\npage 3\nscreen 2\n" + pictureRow({{5, "___"}}) +
                          "end\nfields\n  0 quality A 3 - DIR - -\n";
  kevdata::Diagnostics diag;
  auto c = compileSet({{"screens/SCREEN2.scr", lib}}, diag);
  ASSERT_TRUE(diag.ok()) << allMessages(diag);
  ReadLayout l = readStream(c.dataFiles.at("SCREEN2.S91"), 0);
  EXPECT_EQ(l.lastPage, 3);
  // Pages 1 and 2 have no source. Their text index is 1, just after page 0's single text, and the
  // field index stays 0 up to page 3, which holds the first field.
  for (int p : {1, 2}) {
    EXPECT_EQ(l.pageFirstField[p], 0) << p;
    EXPECT_EQ(l.pageFirstField[p + 1], 0) << p;
    EXPECT_EQ(l.pageFirstText[p], 1) << p;
  }
  ASSERT_EQ(l.fields.size(), 1u);
  EXPECT_EQ(l.fields[0].row, 2);
  EXPECT_EQ(l.fields[0].column, 5);
  EXPECT_EQ(l.fields[0].lineCode, "DIR");
}

}  // namespace
