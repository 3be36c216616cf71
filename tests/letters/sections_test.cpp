// Section definition files: what the compiler makes of a source, what it
// refuses, and how the program reads and writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kevdata/compiler.h"
#include "kevdata/letter_sections.h"
#include "letters/code_words.h"
#include "letters/letter_sections.h"
#include "letters_fixture.h"

namespace letterstest {
namespace {

// Section files are tested from both sides. The compiler tests pass source text to kevdata and
// check either the bytes produced, a name line and fifteen text lines, or the messages collected
// in the Diagnostics object. The Sections tests write files into the fixture's program directory
// and check what ReadSection and WriteSection make of them. One test joins the two sides by
// comparing their tables of code words.
std::string compiled(const std::string& path, const std::string& text, kevdata::Diagnostics& diag) {
  const kevdata::Bytes b = kevdata::compileLetterSource(path, text, diag);
  return std::string(b.begin(), b.end());
}

// Puts each message on a line of its own in one string, which can be searched or shown when a
// check fails; it is empty when there are no messages.
std::string messages(const kevdata::Diagnostics& diag) {
  std::string s;
  for (const std::string& m : diag.messages()) s += m + "\n";
  return s;
}

TEST(LetterSource, CompilesToTheNameLineAndFifteenLines) {
  kevdata::Diagnostics diag;
  const std::string out = compiled("letters/D.ltr",
                                   "# the summary\n"
                                   "section D\n"
                                   "text\n"
                                   "|Refund:   %REFUND   \n"
                                   "|\n"
                                   "|   indented\r\n"
                                   "end\n",
                                   diag);
  ASSERT_TRUE(diag.ok()) << messages(diag);
  // The name is filled up to 25 characters. Blanks at the end of a text line and the CR are
  // dropped, while blanks after the bar are kept. Three lines were given, so twelve empty ones
  // bring the section to fifteen.
  EXPECT_EQ(out, "Tax Summary              \nRefund:   %REFUND\n\n   indented\n" + std::string(12, '\n'));
}

TEST(LetterSource, RefusalsNameFileAndLine) {
  struct Case {
    std::string path;
    std::string text;
    int line;
    std::string message;
  };
  // 66 characters, one more than a letter line holds; the bar itself does not count.
  const std::string longLine = "|" + std::string(66, 'x') + "\n";
  std::string sixteen;
  for (int i = 0; i < 16; ++i) sixteen += "|line\n";
  const std::vector<Case> cases = {
      {"letters/A.ltr", "section A\ntext\n|Dear %YNAM:\nend\n", 3, "'%YNAM' is not a code word"},
      {"letters/A.ltr", "section A\ntext\n|5% interest\nend\n", 3, "without one would vanish"},
      {"letters/A.ltr", "section A\ntext\n" + longLine + "end\n", 3, "a letter line holds 65"},
      {"letters/A.ltr", "section A\ntext\n" + sixteen + "end\n", 18, "a section holds 15 lines"},
      {"letters/A.ltr", "section A\ntext\n|tab\there\nend\n", 3, "cannot show"},
      {"letters/A.ltr", "section B\ntext\nend\n", 1, "this file holds section A"},
      {"letters/A.ltr", "section A\ntext\nno bar\nend\n", 3, "starts with '|'"},
      {"letters/A.ltr", "section A\ntext\n|open\n", 3, "has no 'end'"},
      {"letters/A.ltr", "words\n", 1, "expected 'section'"},
      {"letters/K.ltr", "section K\n", 1, "A.ltr to J.ltr"},
  };
  for (const Case& c : cases) {
    kevdata::Diagnostics diag;
    compiled(c.path, c.text, diag);
    const std::string want = c.path + ":" + std::to_string(c.line) + ": ";
    bool found = false;
    // rfind from position 0 matches only at the start of a message, so file and line have to lead
    // it. Further messages about the same source are allowed.
    for (const std::string& m : diag.messages())
      found |= m.rfind(want, 0) == 0 && m.find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << c.text << "\nwanted " << want << c.message << "\ngot:\n" << messages(diag);
  }
}

// The second source for A is reported, but A still counts as present: only sections without any
// source, such as B, are named as missing.
TEST(LetterSource, TheBuildNeedsEverySectionOnce) {
  kevdata::Diagnostics diag;
  const std::string a = "section A\ntext\n|x\nend\n";
  kevdata::compileSources({{"letters/A.ltr", a}, {"letters/A.ltr", a}}, true, diag);
  const std::string all = messages(diag);
  EXPECT_NE(all.find("letters/A.ltr:1: section A has two sources"), std::string::npos) << all;
  EXPECT_NE(all.find("no source for the letter section B"), std::string::npos) << all;
  EXPECT_EQ(all.find("no source for the letter section A"), std::string::npos) << all;
}

TEST(LetterSource, CompilerAndProgramKnowTheSameCodeWords) {
  // Stops the test when the counts differ, since the loop would otherwise read past the end of the
  // shorter table. The words must also stand in the same order.
  ASSERT_EQ(kevdata::kLetterWordCount, letters::kLetterCodeWordCount);
  for (int i = 0; i < kevdata::kLetterWordCount; ++i)
    EXPECT_STREQ(kevdata::kLetterWords[i], letters::kLetterCodeWords[i]);
}

using Sections = LettersTest;

TEST_F(Sections, ReadGivesTheLinesUsedAndOneBlank) {
  writeSection('A', {"one", "two", "", "four", "five", "", ""});
  letters::LetterText text;
  // The last line in use is the fifth, and the blank after it makes 6; the empty line between
  // "two" and "four" is kept. A section of blanks only counts 1, and a missing file counts as
  // fifteen full lines and the blank, 16.
  EXPECT_EQ(letters::ReadSection(1, 'A', text), 6);
  EXPECT_EQ(std::string(text.line(4)), "four" + std::string(61, ' '));

  writeSection('B', {"", "", ""});
  EXPECT_EQ(letters::ReadSection(1, 'B', text), 1) << "all blank";
  removeProgramFile("KEV91LTR.C");
  EXPECT_EQ(letters::ReadSection(1, 'C', text), 16) << "no file";
}

TEST_F(Sections, ReadingStopsAtLine60AndDropsALastLineWithoutEnd) {
  writeProgramFile("KEV91LTR.E", "name\r\nfirst\r\nsecond\r\nno line feed");
  letters::LetterText text;
  EXPECT_EQ(letters::ReadSection(59, 'E', text), 3);
  EXPECT_EQ(std::string(text.line(60)).substr(0, 6), "second");
  letters::LetterText again;
  EXPECT_EQ(letters::ReadSection(1, 'E', again), 3) << "the unended line does not count";
  EXPECT_EQ(std::string(again.line(3)), std::string(65, ' '));
}

TEST_F(Sections, WriteKeepsFifteenLinesAndReadsBack) {
  letters::LetterText text;
  for (int n = 1; n <= 5; ++n) text.setLine(n, "line " + std::to_string(n) + "   ");
  // Lies past the fifteen lines of a section, so it must not reach the file.
  text.setLine(20, "beyond the section");
  ASSERT_TRUE(letters::WriteSection('A', text));
  std::string want = "Letterhead Section       \n";
  for (int n = 1; n <= 5; ++n) want += "line " + std::to_string(n) + "\n";
  // Five lines of text and ten empty ones make fifteen. The blanks typed after each line are not
  // written.
  want += std::string(10, '\n');
  EXPECT_EQ(programFile("KEV91LTR.A"), want);
  letters::LetterText back;
  EXPECT_EQ(letters::ReadSection(1, 'A', back), 6);
  EXPECT_EQ(std::string(back.line(5)).substr(0, 6), "line 5");
}

}  // namespace
}  // namespace letterstest
