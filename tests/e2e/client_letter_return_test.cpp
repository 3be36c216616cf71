// A married couple's joint return with a refund, its client letter and
// invoice made with F3 from the shipped sections, kept with the return and
// printed after it with the next year's organizer, through the real program.
// The state results come from a state return file written here as the
// state program would leave it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_output.h"
#include "program_run.h"

namespace {

using test_support::commandOutput;

using e2e::contains;
using e2e::ProgramDirectory;

std::string repeated(const std::string& key, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += key;
  return out;
}

// Main menu 4, 3: the paid preparer, whose firm heads the letter.
const std::string kPreparer =
    "43<TAB>DOROTHY A. KELLER<TAB>KELLER TAX SERVICE<TAB>201 WEST MONROE STREET<TAB>SPRINGFIELD<TAB>IL62701"
    "<TAB><TAB><TAB>217-555-0142<ESC>Q";

// Robert and Ellen Harris, married filing jointly, one W-2 each. A field
// filled to its width moves on by itself.
const std::string kJointReturn =
    "11ROBERT<TAB>HARRIS<TAB>123-45-6789ENGINEER<TAB>ELLEN<TAB>HARRIS<TAB>987-65-4321TEACHER<TAB>"
    "418 MAPLE AVENUE<TAB>SPRINGFIELD<TAB>IL62704<TAB>NN2<ENTER>"
    "<PGDN><PGDN><DOWN><DOWN><DOWN><F6>1MIDWEST POWER COMPANY<TAB>38500<ENTER>6400<ENTER><ESC>"
    "<DOWN><F6><DOWN><ENTER>2SPRINGFIELD SCHOOL DISTRICT<TAB>21300<ENTER>4300<ENTER><ESC>";

// 1991, married filing jointly: wages $38,500 + $21,300 = $59,800 (line 7
// = AGI); standard deduction $5,700 and two exemptions of $2,150 leave
// taxable income $49,800. Tax Table row $49,800-$49,850, midpoint $49,825:
// $5,100 + 28 % of $15,825 = $9,531. Withheld $6,400 + $4,300 = $10,700:
// overpaid and refunded $1,169.00.
constexpr const char* kRefund = "$ 1,169.00";
// The state return: Illinois form 1, overpaid (field 67) and refund (69).
constexpr int32_t kStateRefundCents = 21240;
constexpr const char* kStateRefund = "$   212.40";
// Fees: Form 1040 $150, each W-2 $5, the state 1 return $40.
constexpr const char* kFeeTotal = "$   200.00";

const std::string kLoadHarris = "12<ENTER>";

// F7, the print menu: choice 3 answers the client-letter question, 4 the
// organizer's, 2 sets the print options (draft, substitute forms, no
// underline, the copies and their grouping, print to a file, pause before
// each page), then 7 prints no forms: the run holds the letter, the
// invoice and the organizer alone.
std::string printWithoutForms(char letters, char organizer, char copies, char grouped, char toFile, char pause) {
  return std::string("<F7>3") + letters + "4" + organizer + "211N" + copies + grouped + toFile + pause + "<ESC>7";
}

// F3, letter set-up: state 1 is Illinois in `stateDirectory`; the fees of
// Form 1040 (field 1), Form W-2 (field 43) and state 1 (field 62).
std::string letterSetup(const std::string& stateDirectory) {
  return "<F3>11IL" + stateDirectory + "<ESC>2150<TAB>" + repeated("<TAB>", 41) + "5<TAB>" + repeated("<TAB>", 18) +
         "40<ESC><ESC>";
}

// A state return file as the state programs frame it: header, a copy of
// form 1 and two amount records, then the summary record.
std::string illinoisReturn() {
  std::string bytes;
  auto record = [&](char type, const std::string& body) {
    const size_t length = 3 + body.size();
    bytes += char(length & 0xFF);
    bytes += char(length >> 8);
    bytes += type;
    bytes += body;
  };
  auto amount = [&](int field, int32_t cents) {
    std::string b{char(field), char(field >> 8), char(5), char(0)};
    for (int i = 0; i < 4; ++i) b += char((uint32_t(cents) >> (8 * i)) & 0xFF);
    record('D', b);
  };
  record('H', std::string(38, ' '));
  record('F', std::string(1, char(1)) + std::string(39, '\0'));
  amount(67, kStateRefundCents);
  amount(69, kStateRefundCents);
  record('S', "");
  return bytes;
}

// The rows of the letter editor's text (the title down to line 15 of the page).
std::string editorText(const std::string& screen) {
  std::istringstream in(screen);
  std::string line, out;
  for (int row = 1; std::getline(in, line); ++row)
    if (row >= 3 && row <= 19) out += line + "\n";
  return out;
}

// The expected print-outs are written by the program once, looked at, and
// kept: set KEV91_WRITE_GOLDEN to write them again after a section changed.
void compareWithGolden(const std::string& printed, const std::string& name) {
  const std::string path = std::string(KEV91_SOURCE_DIR) + "/tests/e2e/data/" + name;
  if (std::getenv("KEV91_WRITE_GOLDEN")) {
    std::ofstream(path, std::ios::binary) << printed;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(expected.empty()) << name << " is missing";
  EXPECT_TRUE(printed == expected) << name << " differs from the print-out:\n" << printed;
}

class JointReturnLetters : public ::testing::Test {
 protected:
  // The return keyed in and saved, the state program's file beside it, the
  // letter and the invoice created and the return saved again.
  static void SetUpTestSuite() {
    dir_ = std::make_unique<ProgramDirectory>();
    dir_->run(kPreparer + kJointReturn + "<F2><TAB>HARRIS<TAB>ROBERT AND ELLEN<F2><ESC>Q");
    ASSERT_TRUE(dir_->exists("HARRIS.R91"));
    ASSERT_EQ(mkdir(dir_->file("STATE").c_str(), 0755), 0);
    dir_->write("STATE/HARRIS.IL1", illinoisReturn());
    // Letters of this return: 1 creates the letter, 4 the invoice; each
    // opens in the letter editor, two pages of it dumped.
    created_ = dir_->run(kLoadHarris + letterSetup(e2e::dosPath(dir_->path()) + "\\STATE") +
                         "21<DUMP><PGDN><DUMP><ESC>4<DUMP><PGDN><DUMP><ESC><ESC><ESC><F2><F2>2<ESC>Q");
  }
  static void TearDownTestSuite() { dir_.reset(); }

  static std::unique_ptr<ProgramDirectory> dir_;
  static e2e::RunResult created_;
};

std::unique_ptr<ProgramDirectory> JointReturnLetters::dir_;
e2e::RunResult JointReturnLetters::created_;

TEST_F(JointReturnLetters, LetterAndInvoiceShowTheCouplesFiguresAndComeBackWithTheReturn) {
  // Four dumps, then the screen the program ends with.
  ASSERT_GE(created_.screens.size(), 4u);
  const std::string& letterTop = created_.screens[0];
  const std::string& letterRest = created_.screens[1];
  const std::string& invoiceRest = created_.screens[3];
  EXPECT_TRUE(contains(letterTop, "Client Instruction Letter")) << letterTop;
  EXPECT_TRUE(contains(letterTop, "KELLER TAX SERVICE")) << letterTop;
  EXPECT_TRUE(contains(letterTop, "05  04/10/92")) << "the date of the program's clock:\n" << letterTop;
  EXPECT_TRUE(contains(letterTop, "ROBERT & ELLEN HARRIS")) << letterTop;
  EXPECT_TRUE(contains(letterTop, "Dear ROBERT & ELLEN HARRIS:")) << letterTop;
  // The summary: federal and Illinois columns side by side.
  EXPECT_TRUE(contains(letterRest, "Your 1991 returns show:      Federal      Illinois")) << letterRest;
  EXPECT_TRUE(contains(letterRest, std::string("Refund to you              ") + kRefund + "   " + kStateRefund))
      << letterRest;
  EXPECT_TRUE(contains(created_.screens[2], "ROBERT & ELLEN HARRIS")) << created_.screens[2];
  EXPECT_TRUE(contains(invoiceRest, std::string("Total amount due") + std::string(33, ' ') + kFeeTotal)) << invoiceRest;
  EXPECT_TRUE(contains(invoiceRest, "Form 1040                     Form W-2")) << invoiceRest;
  EXPECT_TRUE(contains(invoiceRest, "Illinois")) << invoiceRest;

  // Loaded again: view the letter (2) and the invoice (5).
  const auto viewed =
      dir_->run(kLoadHarris + "<F3>22<DUMP><PGDN><DUMP><ESC>5<DUMP><PGDN><DUMP><ESC><ESC><ESC><ESC>Q");
  ASSERT_GE(viewed.screens.size(), 4u);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(editorText(viewed.screens[i]), editorText(created_.screens[i])) << "page " << i;
}

// The pages of a print-out, each ended by its form feed, line ends as
// printed.
std::vector<std::string> pagesOf(const std::string& printed) {
  std::vector<std::string> pages;
  for (size_t start = 0, end; (end = printed.find('\f', start)) != std::string::npos; start = end + 1)
    pages.push_back(printed.substr(start, end + 1 - start));
  return pages;
}

std::vector<std::string> linesOf(const std::string& page) {
  std::vector<std::string> lines;
  std::istringstream in(page);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
  for (const auto& l : lines)
    if (l == line) return true;
  return false;
}

TEST_F(JointReturnLetters, ALineDeletedOrInsertedInTheLetterIsAChangeTheReturnAsksToSave) {
  // View the letter, F3 on its first line or F4, back to the form, Esc:
  // the changed letter is not lost without the question.
  for (const char* key : {"<F3>", "<F4>"}) {
    const auto run = dir_->run(kLoadHarris + "<F3>22" + key + "<ESC><ESC><ESC><ESC><DUMP>YQ");
    ASSERT_GE(run.screens.size(), 1u);
    EXPECT_TRUE(contains(run.screens[0], "OK to quit without saving tax return?")) << key << "\n" << run.screens[0];
  }
}

const std::string kGoldenPrintOut = "harris_letters_organizer.ldt";

TEST_F(JointReturnLetters, ALineInsertedAtTheFootOfAPageMovesOnToTheNextPage) {
  // View the letter, Up to line 15, F4: its text is line 16 now, at the
  // top of the second page.
  const auto run = dir_->run(kLoadHarris + "<F3>22<DUMP><UP><F4><DUMP><PGDN><DUMP><ESC><ESC><ESC><ESC>YQ");
  ASSERT_GE(run.screens.size(), 3u);
  const std::string line15 = run.row(size_t(0), 19).substr(8);
  ASSERT_NE(line15.find_first_not_of(' '), std::string::npos) << run.screens[0];
  EXPECT_EQ(run.row(size_t(1), 19), "    15  " + std::string(72, ' ')) << run.screens[1];
  EXPECT_EQ(run.row(size_t(2), 5), "    16  " + line15) << run.screens[2];
}

TEST_F(JointReturnLetters, PrintedToAFileTheLetterInvoiceAndOrganizerMatchTheCheckedInPrintOut) {
  // To a file, pausing before each page: once before the (empty)
  // statements, then after each text; the organizer's six pages follow
  // without a pause.
  dir_->remove("HARRIS.LDT");
  const auto run =
      dir_->run(kLoadHarris + printWithoutForms('Y', 'Y', '1', 'Y', 'Y', 'Y') + "<DUMP>x<DUMP>y<DUMP>z<DUMP><ESC>Q");
  ASSERT_GE(run.screens.size(), 4u);
  const std::string changePaper = std::string(25, ' ') + "Change paper...";
  const std::string strikeAKey = std::string(25, ' ') + "Strike any when when ready...";
  for (size_t screen : {1u, 2u}) {
    EXPECT_EQ(run.row(screen, 11), changePaper + std::string(80 - changePaper.size(), ' ')) << run.screens[screen];
    EXPECT_EQ(run.row(screen, 13), strikeAKey + std::string(80 - strikeAKey.size(), ' ')) << run.screens[screen];
  }
  EXPECT_TRUE(contains(run.screens[3], "Form 1040")) << "the form again after the run:\n" << run.screens[3];
  ASSERT_TRUE(dir_->exists("HARRIS.LDT"));
  const std::string printed = dir_->read("HARRIS.LDT");

  // The letter, the invoice, then the organizer's pages: the couple, this
  // year's wages by employer between the column separators and an empty
  // column for the new year.
  const auto pages = pagesOf(printed);
  ASSERT_EQ(pages.size(), 8u) << printed;
  const auto personal = linesOf(pages[2]);
  EXPECT_TRUE(contains(personal[0], "1992 TAX ORGANIZER")) << pages[2];
  EXPECT_TRUE(contains(personal[0], "Page 1 of 6")) << pages[2];
  EXPECT_TRUE(hasLine(personal, "Prepared for: ROBERT & ELLEN HARRIS" + std::string(45, ' '))) << pages[2];
  EXPECT_TRUE(contains(pages[2], "  Your name              ROBERT HARRIS                   SSN 123-45-6789"));
  EXPECT_TRUE(contains(pages[2], "  Spouse's name          ELLEN HARRIS                    SSN 987-65-4321"));
  EXPECT_TRUE(contains(pages[2], "                         SPRINGFIELD, IL   62704"));
  const auto wages = linesOf(pages[3]);
  const std::string employer = std::string(8, ' ') + "MIDWEST POWER COMPANY" + std::string(21, ' ');
  EXPECT_TRUE(hasLine(wages, employer + "| $  38,500.00|" + std::string(15, ' '))) << pages[3];
  const std::string district = std::string(8, ' ') + "SPRINGFIELD SCHOOL DISTRICT" + std::string(15, ' ');
  EXPECT_TRUE(hasLine(wages, district + "| $  21,300.00|" + std::string(15, ' '))) << pages[3];
  EXPECT_TRUE(hasLine(wages, std::string(50, ' ') + "|" + std::string(13, ' ') + "|" + std::string(15, ' ')))
      << "the wage rows without a form:\n" << pages[3];
  EXPECT_TRUE(contains(pages[7], "  Return this organizer to:  KELLER TAX SERVICE")) << pages[7];
  compareWithGolden(printed, kGoldenPrintOut);
}

TEST_F(JointReturnLetters, PrintedToPdfTheLetterInvoiceAndOrganizerAreEightPagesOfTheCheckedInText) {
  dir_->remove("HARRIS.PDF");
  const auto run = dir_->run(kLoadHarris + printWithoutForms('Y', 'Y', '1', 'Y', 'N', 'N') + "<DUMP><ESC>Q", {},
                             {{"KEV91_LPT1", "pdf"}});
  ASSERT_FALSE(run.screens.empty());
  ASSERT_TRUE(dir_->exists("HARRIS.PDF"));
  int status = 0;
  const std::string info = commandOutput("pdfinfo '" + dir_->file("HARRIS.PDF") + "' 2>&1", &status);
  ASSERT_EQ(status, 0) << info;
  EXPECT_TRUE(contains(info, "Pages:           8")) << info;
  const std::string text = commandOutput("pdftotext -layout '" + dir_->file("HARRIS.PDF") + "' - 2>&1", &status);
  ASSERT_EQ(status, 0) << text;
  compareWithGolden(text, "harris_letters_organizer.pdf.txt");
}

TEST_F(JointReturnLetters, EachTextPrintsOncePerCopyAndEscStopsOnlyTheCopyBeingPrinted) {
  // Two copies, not grouped, no organizer; Esc is waiting when the
  // letter's first copy starts.
  dir_->remove("HARRIS.LDT");
  dir_->run(kLoadHarris + printWithoutForms('Y', 'N', '2', 'N', 'Y', 'N') + "<ESC><DUMP><ESC>Q");
  const std::string printed = dir_->read("HARRIS.LDT");
  // The golden print-out starts with one letter page and one invoice page.
  std::ifstream in(std::string(KEV91_SOURCE_DIR) + "/tests/e2e/data/" + kGoldenPrintOut, std::ios::binary);
  const auto pages = pagesOf(std::string((std::istreambuf_iterator<char>(in)), {}));
  ASSERT_GE(pages.size(), 2u);
  const std::string& letter = pages[0];
  const std::string& invoice = pages[1];
  // The stopped copy leaves its two blank lines and fresh paper.
  EXPECT_TRUE(printed == "\r\n\r\n\f" + letter + invoice + invoice) << printed;
}

TEST_F(JointReturnLetters, EachSwitchOfThePrintMenuPrintsItsOwnPagesOnly) {
  std::ifstream in(std::string(KEV91_SOURCE_DIR) + "/tests/e2e/data/" + kGoldenPrintOut, std::ios::binary);
  const auto pages = pagesOf(std::string((std::istreambuf_iterator<char>(in)), {}));
  ASSERT_EQ(pages.size(), 8u);
  std::string organizer;
  for (size_t p = 2; p < pages.size(); ++p) organizer += pages[p];
  const struct {
    char letters, organizer;
    std::string printed;
  } cases[] = {
      {'Y', 'N', pages[0] + pages[1]},
      {'N', 'Y', organizer},
      {'N', 'N', ""},
  };
  for (const auto& c : cases) {
    dir_->remove("HARRIS.LDT");
    dir_->run(kLoadHarris + printWithoutForms(c.letters, c.organizer, '1', 'Y', 'Y', 'N') + "<DUMP><ESC>Q");
    ASSERT_TRUE(dir_->exists("HARRIS.LDT"));
    EXPECT_TRUE(dir_->read("HARRIS.LDT") == c.printed)
        << "letters " << c.letters << ", organizer " << c.organizer << ":\n" << dir_->read("HARRIS.LDT");
  }
}

}  // namespace
