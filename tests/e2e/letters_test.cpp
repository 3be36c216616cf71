// The client letter of a return, created with F3 in the form editor and
// shown in the letter editor, through the real program.
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

using e2e::ProgramDirectory;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A new Form 1040 return with the taxpayer's names typed on its first lines.
constexpr const char* kNewReturn = "11ANN<TAB>LEE<ENTER>";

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

TEST(ClientLetter, EditedSectionIsSavedWithF2) {
  ProgramDirectory dir;
  // Set-up, edit letter sections, section I: type a line, save, leave.
  const auto run = dir.run(std::string(kNewReturn) + "<F3>139Goodbye now<ENTER><F2><ESC><ESC><ESC><ESC><DUMP>");
  const std::string section = dir.read("KEV91LTR.I");
  EXPECT_EQ(section.substr(0, section.find('\n')), "Closing Paragraph        ");
  EXPECT_TRUE(contains(section, "\nGoodbye now")) << section;
  EXPECT_TRUE(contains(run.lastScreen(), "Form 1040")) << "back in the form editor:\n" << run.lastScreen();
}

TEST(ClientLetter, FeesAndStateReturnsAreKeptInTheOptions) {
  ProgramDirectory dir;
  dir.run(std::string(kNewReturn) + "<F3>1225.00<ESC>1az<TAB><ESC><ESC><ESC><ESC>YQQ");
  const std::string options = dir.read("KEV91.OPT");
  EXPECT_TRUE(contains(options, "\r\n1AZ\r\n")) << options;
  // Line 5 holds the fees by form number: form 0 first, then Form 1040.
  EXPECT_TRUE(contains(options, "\r\n5  0.00 25.00  0.00")) << options;
}

}  // namespace
