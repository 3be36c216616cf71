// The tax organizer's source compiled into the organizer print file.
#include <gtest/gtest.h>

#include <string>

#include "compile_helpers.h"
#include "kevdata/organizer_source.h"

namespace {

using kevdata::Bytes;

// Compiles organizer sources held in strings, then compares the print bytes or looks for a refusal
// at its file and line. compiled() passes kPath as the source's name, so the same path opens each
// expected message. bytes() and the two + operators let an expected output mix control codes with
// readable text.
const std::string kPath = "organizer/KEV92ORG.org";

Bytes compiled(const std::string& text, kevdata::Diagnostics& diag) {
  return kevdata::compileOrganizerSource(kPath, text, diag);
}

// Narrows each int to one byte. A chain of + must begin with a Bytes value, since two string
// literals cannot be added.
Bytes bytes(std::initializer_list<int> values) {
  Bytes b;
  for (int v : values) b.push_back(uint8_t(v));
  return b;
}
Bytes operator+(Bytes a, const std::string& s) {
  a.insert(a.end(), s.begin(), s.end());
  return a;
}
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(OrganizerSource, RowsCompileIntoTextWordsAndListRows) {
  const std::string source = "# a comment\norganizer KEV92ORG\n\npage 1\n" +
                             pictureRow({{1, "Name"}, {10, "______"}}) + ":         %JNAME\n" + "|\n" +
                             ":%W201\n" + pictureRow({{3, "Refunds"}}) + ":           %INC1\nend\n" + "page 2\n|A\nend\n";
  kevdata::Diagnostics diag;
  const Bytes out = compiled(source, diag);
  ASSERT_TRUE(diag.ok()) << allMessages(diag);
  // 223 is followed by a column and 242 by a character and its count less one, so six underscores
  // become 242, '_', 5. 227 opens a word that '*' ends; the list row %W201 splits into W2, '*' and
  // its row number 01. 221 parts the rows and 240 ends a page.
  const Bytes expected = bytes({223, 1}) + "Name" + bytes({223, 10, 242, '_', 5, 223, 10, 227}) + "JNAME*" +
                         bytes({221, 227}) + "W2*01" + bytes({221, 223, 3}) + "Refunds" + bytes({223, 12, 227}) +
                         "INC1*" + bytes({240, 223, 1}) + "A" + bytes({240});
  EXPECT_EQ(out, expected);
}

TEST(OrganizerSource, RefusesWhatThePrintOutCannotHold) {
  struct Case {
    const char* what;
    std::string body;  // the first page's rows
    int line;          // of the message, from the page's first row
    const char* message;
  };
  // The mark %INC1 is five characters long, so at column 76 it still ends on column 80, and at
  // column 1 it stays clear of the 1991 at column 8. Both are refused because the printed amount
  // is wider than its mark.
  const Case cases[] = {
      {"an unknown word", "|\n:%NOSUCH\n", 2, "neither a letter code word nor an organizer word"},
      {"the invoice's list", "|\n:%CONTENTS\n", 2, "CONTENTS"},
      {"a list row without its number", "|\n:%MED\n", 2, "two-digit row number"},
      {"a list row over text", "|Text\n:%MED01\n", 1, "picture row stays empty"},
      {"a list row beside a word", "|\n:%MED01    %JNAME\n", 1, "no other mark"},
      {"rows out of order", "|\n:%INT01\n|\n:%INT03\n", 4, "a list's rows run 01, 02"},
      {"an amount over text", "|" + std::string(7, ' ') + "1991\n:%INC1\n", 2, "over the picture's text"},
      {"a word past column 80", "|\n:" + std::string(75, ' ') + "%INC1\n", 2, "past column 80"},
      {"a mode the organizer has not", "|\n:!bold\n", 2, "a mark is"},
  };
  const int firstRow = 4;
  for (const Case& c : cases) {
    kevdata::Diagnostics diag;
    compiled("organizer KEV92ORG\n\npage 1\n" + c.body + "end\n", diag);
    EXPECT_TRUE(hasMessage(diag, kPath + ":" + std::to_string(firstRow + c.line - 1), c.message))
        << c.what << "\n" << allMessages(diag);
  }
  kevdata::Diagnostics diag;
  compiled("page 1\n|\nend\n", diag);
  std::string tooLong = "organizer KEV92ORG\npage 1\n";
  // One row more than the 66 allowed; the message names the page line, 2, not the row that is too
  // many.
  for (int i = 0; i < 67; ++i) tooLong += "|\n";
  kevdata::Diagnostics pageDiag;
  compiled(tooLong + "end\n", pageDiag);
  EXPECT_TRUE(hasMessage(pageDiag, kPath + ":2", "at most 66 lines")) << allMessages(pageDiag);
  EXPECT_TRUE(hasMessage(diag, kPath + ":1", "organizer KEV92ORG")) << allMessages(diag);
}

}  // namespace
