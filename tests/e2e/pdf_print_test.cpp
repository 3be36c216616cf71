// A print run of the return in memory drawn into a PDF file, through the
// real program, read back with poppler's tools.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "program_run.h"

namespace {

using e2e::ProgramDirectory;

const std::string kToWages = "<PGDN><PGDN><DOWN><DOWN><DOWN>";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The text with every run of blanks made one: the extracted layout spaces
// words by their position on the page, not by the characters between them.
std::string squeezed(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' || out.empty() || out.back() != ' ') out.push_back(c);
  return out;
}

// The output of a command line.
std::string commandOutput(const std::string& command, int& status) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) {
    status = -1;
    return out;
  }
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
  status = pclose(p);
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
  const std::string text = commandOutput("pdftotext -layout '" + dir.file("TAX.PDF") + "' - 2>&1", status);
  ASSERT_EQ(status, 0) << text;
  EXPECT_TRUE(contains(text, "ANNA"));
  EXPECT_TRUE(contains(text, "SAMPLE"));
  // Form 1040 line 7 with its thousands separator.
  EXPECT_TRUE(contains(text, "52,345.67"));
  EXPECT_TRUE(contains(squeezed(text), "(1991) W-2 Summary (Do not file this statement)")) << text;
  EXPECT_TRUE(contains(squeezed(text), "Employer Wages Fed W/H Soc Sec.")) << text;
  EXPECT_TRUE(contains(squeezed(text), "ACME TOOLS 52,345.67")) << text;

  // One PDF page per printed page: Form 1040's two and the summary's.
  const std::string info = commandOutput("pdfinfo '" + dir.file("TAX.PDF") + "' 2>&1", status);
  ASSERT_EQ(status, 0) << info;
  EXPECT_TRUE(contains(info, "Pages:           3")) << info;

  const std::string png = dir.file("PAGE");
  const std::string rendered = commandOutput("pdftoppm -f 1 -l 1 -r 50 -png '" + dir.file("TAX.PDF") + "' '" + png + "' 2>&1", status);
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

}  // namespace
