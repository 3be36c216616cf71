// The client letter of a return, created with F3 in the form editor and
// shown in the letter editor, through the real program.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>
#include <string>

#include "program_run.h"

namespace {

using e2e::ProgramDirectory;

using e2e::contains;

// A new Form 1040 return with the taxpayer's names typed on its first lines.
constexpr const char* kNewReturn = "11ANN<TAB>LEE<ENTER>";

// Row r (from 1) of a dumped screen.
std::string rowOf(const std::string& screen, int r) {
  size_t start = 0;
  for (int i = 1; i < r; ++i) start = screen.find('\n', start) + 1;
  return screen.substr(start, screen.find('\n', start) - start);
}

TEST(ClientLetter, F3CreatesTheLetterFromTheSectionsAndShowsIt) {
  ProgramDirectory dir;
  dir.write("KEV91LTR.B", "Opening-Mailed Return    \nDear %YNAME:\n\nYour return is enclosed.\n");
  const auto run = dir.run(std::string(kNewReturn) + "<F3>21<DUMP><PGDN><DUMP>");
  ASSERT_EQ(run.screens.size(), 3u);
  const std::string& first = run.screens[0];
  EXPECT_TRUE(contains(first, "Client Instruction Letter")) << first;
  EXPECT_TRUE(contains(first, "Dear ANN LEE:")) << first;
  EXPECT_TRUE(contains(first, "Your return is enclosed.")) << first;
  EXPECT_TRUE(contains(first, "DEL Ln")) << first;
  EXPECT_TRUE(contains(run.screens[1], "16  ")) << "PgDn shows lines 16 to 30:\n" << run.screens[1];
}

TEST(ClientLetter, ViewingWithoutALetterSaysSo) {
  ProgramDirectory dir;
  const auto run = dir.run(std::string(kNewReturn) + "<F3>22<DUMP>");
  EXPECT_TRUE(contains(run.lastScreen(), "Letter must first be created")) << run.lastScreen();
}

TEST(ClientLetter, ADeletedLetterOrInvoiceIsGoneFromTheSavedReturn) {
  ProgramDirectory dir;
  // Create both, delete both, then ask to view each; saved and loaded
  // again, neither is back.
  const auto run = dir.run(std::string(kNewReturn) +
                           "<F3>21<ESC>4<ESC>3<DUMP>2<DUMP>6<DUMP>5<DUMP><ESC><ESC><F2><TAB>LEE<TAB>ANN<F2><ESC>Q");
  ASSERT_GE(run.screens.size(), 4u);
  EXPECT_FALSE(contains(run.screens[0], "Letter must first be created")) << "the letter was there to delete";
  EXPECT_TRUE(contains(run.screens[1], "Letter must first be created")) << run.screens[1];
  EXPECT_FALSE(contains(run.screens[2], "Letter must first be created")) << "the invoice was there to delete";
  EXPECT_TRUE(contains(run.screens[3], "Letter must first be created")) << run.screens[3];
  ASSERT_TRUE(dir.exists("LEE.R91"));
  const auto loaded = dir.run("12<ENTER><F3>22<DUMP>5<DUMP><ESC><ESC><ESC>Q");
  ASSERT_GE(loaded.screens.size(), 2u);
  for (size_t i : {0u, 1u}) EXPECT_TRUE(contains(loaded.screens[i], "Letter must first be created")) << loaded.screens[i];
}

TEST(ClientLetter, EditedSectionIsSavedWithF2) {
  ProgramDirectory dir;
  // Set-up, edit letter sections, section I: type a line, save, leave.
  const auto run = dir.run(std::string(kNewReturn) + "<F3>139Goodbye now<ENTER><F2><ESC><ESC><ESC><ESC><DUMP>");
  const std::string section = dir.read("KEV91LTR.I");
  EXPECT_EQ(section.substr(0, section.find('\n')), "Closing Paragraph        ");
  EXPECT_TRUE(contains(section, "\nGoodbye now")) << section;
  EXPECT_TRUE(contains(run.lastScreen(), "Form 1040")) << "back in the form editor:\n" << run.lastScreen();
}

TEST(ClientLetter, InsertAndDeleteLineMoveTheSectionsFifteenLines) {
  ProgramDirectory dir;
  std::string section = "Closing Paragraph        \n";
  for (int n = 1; n <= 15; ++n) section += "LINE " + std::to_string(n) + "\n";
  dir.write("KEV91LTR.I", section);
  // F4 on line 1 pushes line 15 out; F3 there pulls the rest up again and
  // leaves line 15 blank; F2 writes what is shown.
  const auto run = dir.run(std::string(kNewReturn) + "<F3>139<F4><DUMP><F3><DUMP><F2><ESC>");
  ASSERT_GE(run.screens.size(), 2u);
  // The section's lines are rows 5 to 19, the text from column 9.
  auto lineText = [](const std::string& screen, int line) {
    std::string text = rowOf(screen, 4 + line).substr(8, 65);
    return text.erase(text.find_last_not_of(' ') + 1);
  };
  EXPECT_EQ(lineText(run.screens[0], 1), "");
  EXPECT_EQ(lineText(run.screens[0], 2), "LINE 1");
  EXPECT_EQ(lineText(run.screens[0], 15), "LINE 14") << run.screens[0];
  EXPECT_EQ(lineText(run.screens[1], 1), "LINE 1");
  EXPECT_EQ(lineText(run.screens[1], 14), "LINE 14");
  EXPECT_EQ(lineText(run.screens[1], 15), "") << "line 15 went with the insert:\n" << run.screens[1];
  std::string saved = "Closing Paragraph        \n";
  for (int n = 1; n <= 14; ++n) saved += "LINE " + std::to_string(n) + "\n";
  EXPECT_EQ(dir.read("KEV91LTR.I"), saved + "\n");
}

TEST(ClientLetter, TypingAtTheStartOfALineKeepsTheRestOfIt) {
  ProgramDirectory dir;
  dir.write("KEV91LTR.I", "Closing Paragraph        \nkeep a copy.\n");
  // End, Home, then a capital over the first letter.
  const auto run = dir.run(std::string(kNewReturn) + "<F3>139<END><HOME>K<DUMP>");
  ASSERT_GE(run.screens.size(), 1u);
  EXPECT_EQ(rowOf(run.screens[0], 5).substr(0, 22), "    01  Keep a copy.  ") << run.screens[0];
}

TEST(ClientLetter, ASectionThatCouldNotBeWrittenIsNotTakenForSaved) {
  ProgramDirectory dir;
  // A directory where the section's new file is made first: the file
  // cannot be created, the old one stays.
  const std::string before = dir.read("KEV91LTR.C");
  ASSERT_EQ(mkdir(dir.file("KEV91LTR.$$$").c_str(), 0755), 0);
  const auto run = dir.run(std::string(kNewReturn) + "<F3>133<DOWN>Typed<F2><ESC><DUMP>N<DUMP>");
  ASSERT_GE(run.screens.size(), 2u);
  EXPECT_TRUE(contains(run.screens[0], "OK to quit without saving changes?")) << run.screens[0];
  EXPECT_TRUE(contains(run.screens[1], "02  Typed")) << "the edit is still there:\n" << run.screens[1];
  EXPECT_EQ(dir.read("KEV91LTR.C"), before);
}

TEST(ClientLetter, FeesAndStateReturnsAreKeptInTheOptions) {
  ProgramDirectory dir;
  dir.run(std::string(kNewReturn) + "<F3>1225.00<ESC>1az<TAB><ESC><ESC><ESC><ESC>YQQ");
  const std::string options = dir.read("KEV91.OPT");
  EXPECT_TRUE(contains(options, "\r\n1AZ\r\n")) << options;
  // Line 5 holds the fees by form number: form 0 first, then Form 1040.
  EXPECT_TRUE(contains(options, "\r\n5  0.00 25.00  0.00")) << options;
}

TEST(ClientLetter, TheCodeWordListLeavesTheEditorsFrameAsItWas) {
  ProgramDirectory dir;
  // Section I in the editor, F5 and a key for each of the two lists.
  const auto run = dir.run(std::string(kNewReturn) + "<F3>139<DUMP><F5><DUMP>xy<DUMP>");
  ASSERT_EQ(run.screens.size(), 4u);
  EXPECT_TRUE(contains(run.screens[1], "CODE WORDS (1 of 2)")) << run.screens[1];
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(rowOf(run.screens[2], r), rowOf(run.screens[0], r)) << "row " << r;
}

TEST(ClientLetter, TheFeeScheduleNamesEveryFormApart) {
  ProgramDirectory dir;
  const auto run = dir.run(std::string(kNewReturn) + "<F3>12<DUMP>");
  ASSERT_GE(run.screens.size(), 1u);
  // Four columns of 20: the name, then the fee field from the 14th column.
  std::set<std::string> names;
  int fees = 0;
  for (int r = 5; r <= 20; ++r)
    for (int c = 0; c < 4; ++c) {
      std::string name = rowOf(run.screens[0], r).substr(size_t(c) * 20, 13);
      name.erase(name.find_last_not_of(' ') + 1);
      if (name.empty()) continue;
      ++fees;
      names.insert(name);
    }
  EXPECT_EQ(fees, 63) << run.screens[0];
  EXPECT_EQ(names.size(), 63u) << "two fees under one name:\n" << run.screens[0];
  for (const char* name : {"Schedule SE", "Sch D Short", "1040A Sch 1", "1040A Sch 3", "State 2"})
    EXPECT_EQ(names.count(name), 1u) << name << "\n" << run.screens[0];
}

TEST(ClientLetter, RowTwentyFourCarriesOnlyTheLettersOwnMessages) {
  ProgramDirectory dir;
  // Letters of the (unsaved) return: view with no letter, then a key that
  // takes the message away, then back to the form.
  const auto run = dir.run(std::string(kNewReturn) + "<F3>2<DUMP>2<DUMP><DOWN><DUMP><ESC><ESC><DUMP>");
  ASSERT_GE(run.screens.size(), 4u);
  const std::string blank(80, ' ');
  EXPECT_EQ(rowOf(run.screens[0], 24), blank) << "no page counter of the form:\n" << run.screens[0];
  EXPECT_EQ(rowOf(run.screens[0], 6).find("Return"), std::string::npos) << "a return without a name yet";
  EXPECT_TRUE(contains(rowOf(run.screens[1], 24), "Letter must first be created")) << run.screens[1];
  EXPECT_EQ(rowOf(run.screens[2], 24), blank) << "no tax status once the message is gone:\n" << run.screens[2];
  const std::string form = rowOf(run.screens[3], 24);
  EXPECT_TRUE(contains(form, "TAX =") && contains(form, "PG  1 of  9")) << "the form's row 24 again:\n" << form;
}

}  // namespace
