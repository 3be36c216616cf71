// A table whose rows go on over a later page keeps one numbering and one
// place rule for all its rows.
#include <gtest/gtest.h>

#include "compile_helpers.h"

namespace {

// Compiles a two-page form whose table has two rows on page 1 and may go on over page 2. sheet()
// builds the part both tests share and appends the page 2 field lines that each test supplies. One
// test then reads places, page numbers and the generated row count, the other looks for a refusal.
const std::string kFile = "forms/53_f4952.frm";

std::string sheet(const std::string& pageTwoFields) {
  std::string s = "form 53\nprint 4952\ntitle Form 4952\nplain N\nlimit 1\nblock 24\nfields 6\n\npage 1\nscreen 3\n";
  s += pictureRow({{4, "1"}, {8, "___"}, {16, "_________"}});
  s += pictureRow({{4, "2"}, {8, "___"}, {16, "_________"}});
  s += "end\nfields\ntable 2\n  code A 3 - - - 0+4\n  amount $ 9 - - - 12+4\nend\n\npage 2\nscreen 3\n";
  s += pictureRow({{4, "3"}, {8, "___"}, {16, "_________"}});
  return s + "end\nfields\n" + pageTwoFields;
}

// The third row has index 2, so its code lies at 0 + 2*4 = 8 and its amount at 12 + 2*4 = 20,
// which fills the 24-byte block.
TEST(ContinuedTable, RowsOnTheNextPageContinueNumberingAndPlaces) {
  kevdata::Diagnostics diag;
  const kevdata::Compilation c = compileSet({{kFile, sheet("table 1 continued\n")}}, diag);
  ASSERT_TRUE(diag.ok()) << allMessages(diag);
  const kevdata::CompiledSource& form = c.forms.at(53);
  ASSERT_EQ(form.places.size(), 6u);
  EXPECT_EQ(form.places[4].offset, 8);    // code of row 2
  EXPECT_EQ(form.places[5].offset, 20);   // amount of row 2
  EXPECT_EQ(form.src.fields[4].page, 2);
  EXPECT_NE(c.generated.at("fields/f4952.h").find("constexpr int codeRows = 3;"), std::string::npos);
}

// Field 4 stands between the table and its continuation, so the rows no longer adjoin.
TEST(ContinuedTable, NeedsTheTableJustBefore) {
  kevdata::Diagnostics diag;
  compileSet({{kFile, sheet("  4 extra A 3 - - - 8\ntable 1 continued\n")}}, diag);
  EXPECT_TRUE(hasMessage(diag, kFile, "must follow the rows of the table it continues")) << allMessages(diag);
}

}  // namespace
