// A print run of the return in memory drawn into a PDF file, through the
// real program, read back with poppler's tools.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/command_output.h"
#include "program_run.h"

namespace {

using test_support::commandOutput;

using e2e::ProgramDirectory;

const std::string kToWages = "<PGDN><PGDN><DOWN><DOWN><DOWN>";

using e2e::contains;

// The text with every run of blanks made one: the extracted layout spaces
// words by their position on the page, not by the characters between them.
std::string squeezed(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' || out.empty() || out.back() != ' ') out.push_back(c);
  return out;
}

TEST(PrintingToPdf, TheReturnInMemoryBecomesAPdfOfItsPrintedPages) {
  ProgramDirectory dir;
  // A name, a W-2 on the wages line, then F7 and "print all forms"; the
  // dump stops the poll for Esc from taking the quitting key.
  const auto run = dir.run("11ANNA<ENTER>SAMPLE<ENTER>" + kToWages +
                               "<F6>ACME TOOLS<ENTER>52345.67<ENTER><ESC><F7>5<DUMP>",
                           {}, {{"KEV91_LPT1", "pdf"}});
  ASSERT_FALSE(run.screens.empty());
  // A return never saved prints as TAX, into the returns directory.
  ASSERT_TRUE(dir.exists("TAX.PDF"));
  EXPECT_FALSE(dir.exists("TAX.PD$"));
  int status = 0;
  const std::string text = commandOutput("pdftotext -layout '" + dir.file("TAX.PDF") + "' - 2>&1", &status);
  ASSERT_EQ(status, 0) << text;
  EXPECT_TRUE(contains(text, "ANNA"));
  EXPECT_TRUE(contains(text, "SAMPLE"));
  // Form 1040 line 7 with its thousands separator.
  EXPECT_TRUE(contains(text, "52,345.67"));
  EXPECT_TRUE(contains(squeezed(text), "(1991) W-2 Summary (Do not file this statement)")) << text;
  EXPECT_TRUE(contains(squeezed(text), "Employer Wages Fed W/H Soc Sec.")) << text;
  EXPECT_TRUE(contains(squeezed(text), "ACME TOOLS 52,345.67")) << text;

  // The 1992 organizer after the return, the W-2 on its wages table.
  EXPECT_TRUE(contains(squeezed(text), "1992 TAX ORGANIZER Page 6 of 6")) << text;
  EXPECT_TRUE(contains(squeezed(text), "ACME TOOLS | $ 52,345.67|")) << text;

  // One PDF page per printed page: Form 1040's two, the summary's and the
  // organizer's six.
  const std::string info = commandOutput("pdfinfo '" + dir.file("TAX.PDF") + "' 2>&1", &status);
  ASSERT_EQ(status, 0) << info;
  EXPECT_TRUE(contains(info, "Pages:           9")) << info;

  const std::string png = dir.file("PAGE");
  const std::string rendered = commandOutput("pdftoppm -f 1 -l 1 -r 50 -png '" + dir.file("TAX.PDF") + "' '" + png + "' 2>&1", &status);
  EXPECT_EQ(status, 0) << rendered;
  EXPECT_TRUE(dir.exists("PAGE-1.png"));
}

TEST(PrintingToPdf, APdfFileThatCannotBeMadeEndsTheRunWithoutAFile) {
  ProgramDirectory dir;
  const auto run = dir.run("11" + kToWages + "100<ENTER><F7>5<DUMP>", {},
                           {{"KEV91_LPT1", "pdf:/nonexistent-directory/OUT.PDF"}});
  ASSERT_FALSE(run.screens.empty());
  // The program goes on with the form on screen and leaves no file.
  EXPECT_TRUE(contains(run.lastScreen(), "Wages, salaries, tips")) << run.lastScreen();
  EXPECT_FALSE(dir.exists("TAX.PDF"));
  EXPECT_FALSE(dir.exists("TAX.PD$"));
}

// The line of KEV91.OPT with this tag, without its line end.
std::string optionsLine(const ProgramDirectory& dir, char tag) {
  const std::string text = dir.read("KEV91.OPT");
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    if (text[at] == tag) return text.substr(at, end - at);
    at = end + 2;
  }
  return {};
}

// F7, the print options: the PDF switch (the field before the last) and
// the PDF file; F2 back to the print menu.
std::string pdfOptions(const std::string& file) { return "<F7>2<END><UP>Y" + file + "<F2>"; }
const std::string kLeaveUnsaved = "<ESC>Y<ESC>Q";   // the editor, the quit question, the return menu, the main menu
constexpr int kMessageRow = 24;

TEST(PrintingToPdf, ThePrintOptionsSendARunToAPdfFileThatTheOptionsKeep) {
  ProgramDirectory dir;
  std::filesystem::create_directory(dir.file("OUT"));
  // No port sink: the run needs no printer. A directory ending in a
  // backslash takes the return's name.
  const auto run = dir.run("11ANNA<ENTER>SAMPLE<ENTER>" + kToWages + "<F6>ACME TOOLS<ENTER>52345.67<ENTER><ESC>" +
                           pdfOptions("OUT\\") + "5<DUMP>" + kLeaveUnsaved);
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_TRUE(dir.exists("OUT/TAX.PDF")) << run.lastScreen();
  EXPECT_TRUE(contains(run.row(0, kMessageRow), "Printed to " + e2e::dosPath(dir.path()) + "\\OUT\\TAX.PDF"))
      << run.row(0, kMessageRow);
  int status = 0;
  const std::string text = commandOutput("pdftotext -layout '" + dir.file("OUT/TAX.PDF") + "' - 2>&1", &status);
  ASSERT_EQ(status, 0) << text;
  EXPECT_TRUE(contains(text, "ANNA") && contains(text, "SAMPLE")) << text;
  EXPECT_TRUE(contains(text, "52,345.67")) << text;
  EXPECT_EQ(optionsLine(dir, '7'), "7YOUT\\");

  // The next run prints to the same place without being told.
  dir.remove("OUT/TAX.PDF");
  dir.run("11<F7>5<DUMP>");
  EXPECT_TRUE(dir.exists("OUT/TAX.PDF"));

  // A blank file: the saved return's name in the returns directory.
  std::string options = dir.read("KEV91.OPT");
  options.replace(options.find("\r\n7YOUT"), std::string("\r\n7YOUT\\").size(), "\r\n7Y");
  dir.write("KEV91.OPT", options);
  dir.run("11ANNA<ENTER><F2><TAB>CLIENT1<F2><F7>5<DUMP>");
  ASSERT_TRUE(dir.exists("CLIENT1.R91"));
  EXPECT_TRUE(dir.exists("CLIENT1.PDF"));
  EXPECT_FALSE(dir.exists("TAX.PDF"));
}

TEST(PrintingToPdf, APdfFileThatIsNoDosNameIsRefusedAndNothingIsWritten) {
  ProgramDirectory dir;
  for (const std::string typed : {"A*B", "CON", "OUT\\A B", "LONGERTHAN8.PDF", "X.PDFS", "A:B:C", "CLIENT1.R91"}) {
    const auto run = dir.run("11" + pdfOptions(typed) + "<DUMP>");
    ASSERT_FALSE(run.screens.empty()) << typed;
    EXPECT_TRUE(contains(run.row(0, kMessageRow), "Invalid filename")) << typed << "\n" << run.screens[0];
    EXPECT_TRUE(contains(run.screens[0], "PRINT OPTIONS")) << typed << ": the screen stays";
  }
  // A name put into the options file by hand is held to the same rules
  // when the run starts.
  dir.run("Q");
  std::string options = dir.read("KEV91.OPT");
  options.replace(options.find("\r\n7N"), 4, "\r\n7YA?.PDF");
  dir.write("KEV91.OPT", options);
  const auto run = dir.run("11<F7>5<DUMP>");
  EXPECT_TRUE(contains(run.row(0, kMessageRow), "Invalid filename")) << run.lastScreen();
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_NE(entry.path().extension(), ".PDF") << entry.path();
}

}  // namespace

namespace {

TEST(PrintingToPdf, ARunLeftWithEscKeepsThePdfOfTheLastCompleteRun) {
  ProgramDirectory dir;
  const std::string toPdf = "<F7>2<DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN>Y<ESC>5";
  dir.run("11ANNA<ENTER>SAMPLE<ENTER>" + toPdf + "<DUMP>");
  ASSERT_TRUE(dir.exists("TAX.PDF"));
  const std::string complete = dir.read("TAX.PDF");

  // Esc as the run starts: the poll between print-file bytes ends it.
  const auto run = dir.run("11BERT<ENTER>OTHER<ENTER>" + toPdf + "<ESC><DUMP>");
  ASSERT_FALSE(run.screens.empty());
  EXPECT_EQ(dir.read("TAX.PDF"), complete) << "the abandoned run replaced the PDF";
  EXPECT_FALSE(dir.exists("TAX.PD$"));
  EXPECT_FALSE(e2e::contains(run.row(24), "Printed to")) << run.row(24);
}

}  // namespace
