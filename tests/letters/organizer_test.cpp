// The tax organizer printed at the end of a print run, over returns entered
// into their own copies; the organizer file is either the shipped one or a
// small one written by the test into the work drive.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fields/f2106.h"
#include "kevdata/organizer_source.h"
#include "fields/lineWs.h"
#include "fields/schB.h"
#include "fields/w2.h"
#include "letters/organizer.h"
#include "platform/dos_files.h"
#include "print/return_print_fixture.h"
#include "ui/screen.h"

namespace letterstest {
namespace {

namespace fs = std::filesystem;
namespace m = forms::f1040;
namespace a = forms::schA;
namespace ws = forms::lineWs;
using Bytes = std::vector<uint8_t>;

// These tests run the tax organizer printer over entered returns and check the printed text column
// by column. Most build a small organizer file from bytes with word() and listRows(), and
// printedWith() puts it on the work drive and runs the print with that drive current; linesOf()
// then cuts the output into lines. SetUp hooks the organizer into the print run's table of parts
// and switches it on. Forms have to be entered and left, and the main form shown, before printing.
// The last test prints the shipped file and compares it with a stored print-out.
constexpr uint8_t kColumn = 223, kWord = 227, kEndOfLine = 221, kEndOfPage = 240;

// A code word of the organizer file, with the row number of a list row.
Bytes word(const std::string& name, int row = 0) {
  // word("W2", 3) gives byte 227, then "W2*", then "03". The row takes two digits, so it may run
  // from 1 to 99; row 0 stands for a word without a row and adds no digits.
  std::string text = char(kWord) + name + '*';
  Bytes b(text.begin(), text.end());
  if (row > 0) {
    b.push_back(uint8_t('0' + row / 10));
    b.push_back(uint8_t('0' + row % 10));
  }
  return b;
}
// Takes the left side by value and appends to that copy, so a chain of pieces builds a file from
// left to right and leaves the named pieces unchanged.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Rows 1..n of a list, each a line of its own.
Bytes listRows(const std::string& name, int rows) {
  Bytes b;
  for (int row = 1; row <= rows; ++row) b = b + word(name, row) + Bytes{kEndOfLine};
  return b;
}

// The printed lines (each sent line ends in CR LF).
std::vector<std::string> linesOf(const std::string& printed) {
  // Whatever follows the last CR LF is dropped, such as the form feed of an end of page; tests
  // that care about it look at the raw output.
  std::vector<std::string> lines;
  size_t at = 0;
  for (size_t end; (end = printed.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(printed.substr(at, end - at));
  return lines;
}

class OrganizerTest : public print_test::ReturnPrintTest {
 protected:
  void SetUp() override {
    ReturnPrintTest::SetUp();
    // The print run reaches the organizer only through this entry. TearDown clears it again so
    // that other tests in the same program print without it.
    print::printParts().organizer = letters::PrintOrganizer;
    settings_.formSelection = '3';
    settings_.taxOrganizers = 'Y';
  }
  void TearDown() override {
    print::printParts().organizer = nullptr;
    ReturnPrintTest::TearDown();
  }

  fs::path workDrive() const { return std::getenv("KEV91_DRIVE_W"); }

  // The run with the organizer file `file` of the work drive (made the
  // current directory while it prints); no file when it is empty.
  std::string printedWith(const Bytes& file) {
    // An empty file means that none may exist, so one left by an earlier call in the same test is
    // removed rather than printed again.
    if (!file.empty())
      std::ofstream(workDrive() / letters::kOrganizerFileName, std::ios::binary)
          .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    else
      fs::remove(workDrive() / letters::kOrganizerFileName);
    // The organizer file is found on the current drive, hence the switch to W for the run and back
    // to P afterwards. The checks are EXPECT because ASSERT can only be used in functions that
    // return nothing.
    EXPECT_TRUE(platform::dos::setCurrentDrive('W'));
    const std::string out = printed();
    EXPECT_TRUE(platform::dos::setCurrentDrive('P'));
    return out;
  }

  // A W-2 typed into its own copy: the employer and the wages.
  int enterEmployer(const std::string& employer, Amount wages) {
    // enterW2 makes the copy with its wages; the copy is then opened again to add the employer and
    // left once more.
    W2 w;
    w.wages = wages;
    const int copy = enterW2(w);
    edit(copy);
    type(forms::w2::employer, employer);
    leave(copy);
    return copy;
  }

  // Schedule A with the medical expenses itemized on the line's detail list.
  void enterMedicalList(int items) {
    const int schA = supportOf(0, m::itemized.index);
    const int sheet = supportOf(schA, a::line1.index);
    for (int i = 0; i < items; ++i) {
      type(ws::desc1(i), "DOCTOR " + std::to_string(i + 1));
      type(ws::amount1(i), 1000 * (i + 1));
    }
    leave(sheet);
    leave(schA);
    showMain();
  }
};

// Row 12 serves two purposes. With exactly twelve forms it shows the twelfth by name; with
// thirteen it becomes a collecting row for the rest, $12,000.00 + $13,000.00 = $25,000.00.
TEST_F(OrganizerTest, WageRowTwelveShowsTheTwelfthFormOrTheRestOfThirteen) {
  for (int forms : {12, 13}) {
    SCOPED_TRACE(forms);
    // Starts an empty return, as the second pass would otherwise add its thirteen forms to the
    // twelve of the first.
    fresh();
    for (int k = 1; k <= forms; ++k) enterEmployer("EMPLOYER " + std::to_string(k), 100000 * k);
    showMain();
    const std::vector<std::string> lines = linesOf(printedWith(listRows("W2", 12)));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].substr(8, 10), "EMPLOYER 1");
    // The separator stands at column 50 and the amount, 12 characters wide, at column 52.
    EXPECT_EQ(lines[0].substr(50, 15), "| $   1,000.00|");
    EXPECT_EQ(lines[10].substr(8, 11), "EMPLOYER 11");
    if (forms == 12) {
      EXPECT_EQ(lines[11].substr(8, 11), "EMPLOYER 12");
      EXPECT_EQ(lines[11].substr(52, 12), "$  12,000.00");
    } else {
      EXPECT_EQ(lines[11].substr(8, 25), "Other Wage/Pension Income");
      EXPECT_EQ(lines[11].substr(52, 12), "$  25,000.00") << "the twelfth and thirteenth wages";
    }
  }
}

// Unlike the wage rows, the twelfth medical row is a collecting row even when it holds a single
// item: it shows the general title and $120.00, not "DOCTOR 12".
TEST_F(OrganizerTest, MedicalListOfTwelveItemsEndsInTheOverflowRow) {
  enterMedicalList(12);
  const std::vector<std::string> lines = linesOf(printedWith(listRows("MED", 12)));
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0].substr(12, 8), "DOCTOR 1");
  EXPECT_EQ(lines[0].substr(53, 14), "|$      10.00|");
  EXPECT_EQ(lines[10].substr(12, 9), "DOCTOR 11");
  EXPECT_EQ(lines[11].substr(12, 22), "Other Medical Expenses");
  EXPECT_EQ(lines[11].substr(54, 12), "$     120.00") << "the twelfth item's amount";
  // Eleven items fit: row 12 has nothing left to show but its separators.
  fresh();
  enterMedicalList(11);
  const std::vector<std::string> eleven = linesOf(printedWith(listRows("MED", 12)));
  ASSERT_EQ(eleven.size(), 12u);
  EXPECT_EQ(eleven[10].substr(12, 9), "DOCTOR 11");
  // An unused row still fills the 80 columns: 53 blanks, a separator, 12 blanks, a separator and
  // 13 blanks.
  EXPECT_EQ(eleven[11], std::string(53, ' ') + "|" + std::string(12, ' ') + "|" + std::string(13, ' '));
}

// Thirteen payers of $100.00 each: eleven get rows of their own and the last two share row 12 as
// $200.00. The payer typed on the schedule itself must not push the names of the detail list out
// of their rows.
TEST_F(OrganizerTest, InterestPayersComeFromTheDetailListOfScheduleBLine1) {
  const int schB = supportOf(0, m::line8a.index);
  type(forms::schB::payer2, "NOT ON THE LIST");
  const int sheet = supportOf(schB, forms::schB::interest1.index);
  for (int i = 0; i < 13; ++i) {
    type(ws::desc1(i), "BANK " + std::to_string(i + 1));
    type(ws::amount1(i), 10000);
  }
  leave(sheet);
  leave(schB);
  showMain();
  const std::vector<std::string> lines = linesOf(printedWith(listRows("INT", 12)));
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0].substr(12, 6), "BANK 1");
  EXPECT_EQ(lines[0].substr(46, 24), "|$     100.00|         |");
  EXPECT_EQ(lines[10].substr(12, 7), "BANK 11");
  EXPECT_EQ(lines[11].substr(12, 21), "Other Interest Payers");
  EXPECT_EQ(lines[11].substr(47, 12), "$     200.00") << "the twelfth and thirteenth";
}

// The words depend on their order in the file: MISC1 forms the sums that MISC2 prints, so the same
// MISC2 is blank before it and filled after it.
TEST_F(OrganizerTest, EmployeeExpensesAreTheFormsTotalsOnceMisc1HasSummedThem) {
  namespace e = forms::f2106;
  type(m::filingStatus, '2');  // joint: the second form is the spouse's
  for (int k = 1; k <= 2; ++k) {
    const int form = k == 1 ? supportOf(0, m::otherWages.index) : anotherCopy(e::kFormNumber, 0, m::otherWages.index);
    type(e::owner, char('0' + k));
    type(e::line2, 10000);
    type(e::line3, 20000 * k);
    type(e::line4, 5000);
    type(e::line5, 40000);
    leave(form);
  }
  const int schA = supportOf(0, m::itemized.index);
  leave(schA);
  showMain();
  // Columns in the file count from 1, so the word placed at 40 is found at index 39 of the printed
  // line.
  const Bytes file = word("MISC2") + Bytes{kColumn, 20} + word("MISC1") + Bytes{kColumn, 40} + word("MISC2") +
                     Bytes{kColumn, 60} + word("MISC4") + Bytes{kEndOfLine};
  const std::vector<std::string> lines = linesOf(printedWith(file));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 19), std::string(19, ' ')) << "MISC2 before MISC1 has nothing summed";
  EXPECT_EQ(lines[0].substr(39, 12), "$     800.00") << "parking and travel of both forms";
  EXPECT_EQ(lines[0].substr(59, 12), "$     800.00") << "meals and entertainment of both forms";
}

TEST_F(OrganizerTest, ZeroAmountPrintsNothingButItsSeparators) {
  enterEmployer("VOLUNTEER WORK", 0);
  showMain();
  // The '<' right after INC1 shows how wide the word came out: a zero amount takes no columns at
  // all, so the mark lands at column 11, index 10.
  const Bytes file = listRows("W2", 2) + Bytes{kColumn, 11} + word("INC1") + Bytes{'<', kEndOfLine};
  const std::vector<std::string> lines = linesOf(printedWith(file));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string(8, ' ') + "VOLUNTEER WORK" + std::string(28, ' ') + "|" + std::string(13, ' ') + "|" +
                          std::string(15, ' '));
  EXPECT_EQ(lines[1], std::string(50, ' ') + "|" + std::string(13, ' ') + "|" + std::string(15, ' '));
  EXPECT_EQ(lines[2], std::string(10, ' ') + "<" + std::string(69, ' ')) << "INC1 of nothing";
}

// Thirteen employers make the lists run into the collecting row. If the second copy went on where
// the first had stopped, its rows would differ and the output would not be the single print-out
// twice.
TEST_F(OrganizerTest, EachCopyReadsTheFileAgainAndStartsItsListsAfresh) {
  for (int k = 1; k <= 13; ++k) enterEmployer("EMPLOYER " + std::to_string(k), 100000);
  showMain();
  const Bytes file = Bytes{'A'} + listRows("W2", 12) + Bytes{kEndOfPage};
  const std::string once = printedWith(file);
  ASSERT_FALSE(once.empty());
  EXPECT_EQ(once.back(), '\f');
  settings_.copies = '2';
  EXPECT_TRUE(printedWith(file) == once + once);
  // A letter left in the copies field of the print options is one copy.
  settings_.copies = 'N';
  EXPECT_TRUE(printedWith(file) == once);
  settings_.copies = '2';
  // Esc typed while the first copy prints ends that copy only.
  keys_->keys.push_back(platform::key::Esc);
  // Of the two copies asked for, the first is broken off before it has sent anything, so the
  // output is exactly one whole organizer.
  EXPECT_TRUE(printedWith(file) == once);
  // The laser-forms data file (after the W-2 summary of the statements)
  // holds the organizer once, whatever the copies.
  settings_.laserDataFile = 'Y';
  const std::string laser = printedWith(file);
  // Keeps the subtraction below from wrapping around when the laser output is the shorter of the
  // two.
  ASSERT_GE(laser.size(), once.size());
  // find gives the first place where the organizer occurs. If that place is already the very end
  // of the output, there is no second copy before it.
  EXPECT_EQ(laser.find(once), laser.size() - once.size());
}

TEST_F(OrganizerTest, MissingOrganizerFilePrintsNothing) {
  EXPECT_EQ(printedWith({}), "");
  std::string shown;
  // The message, 29 characters from column 26 of row 11, is on the screen even though the file
  // could not be found.
  for (int column = 26; column < 26 + 29; ++column) shown.push_back(char(ui::readScreenChar(11, column)));
  EXPECT_EQ(shown, "   Printing Tax Organizer    ");
  settings_.taxOrganizers = 'N';
  EXPECT_EQ(printedWith(Bytes{'A', kEndOfLine}), "") << "the switch is off";
}

TEST_F(OrganizerTest, BytesOfTheFile) {
  // The offset is added to column moves only: 'B' sent to column 5 lands at index 4 + 2 = 6, while
  // text at the start of a line stays at index 0.
  settings_.horizontalOffset = 2;
  settings_.underlineCodes = 'Y';
  struct Case {
    const char* what;
    Bytes file;
    std::string printed;
  };
  const std::string blank80(80, ' ');
  // A line is printed at its full width of 80 columns, so the expected text is filled up with
  // blanks before its CR LF.
  auto line = [&](const std::string& start) { return start + blank80.substr(start.size()) + "\r\n"; };
  // Byte 220 goes back to the line's start, so 'C' replaces 'A' and "AB" becomes "CB". Byte 242
  // prints its character once and then as often again as the count says: '-' with 3 gives four
  // dashes. Byte 255 leaves no trace, while 241 goes to the printer ahead of the line still being
  // built. An unknown word disappears without a gap.
  const Case cases[] = {
      {"text and a column with the offset", {'A', kColumn, 5, 'B', kEndOfLine}, line("A     B")},
      {"column 0", {'A', 'B', 220, 'C', kEndOfLine}, line("CB")},
      {"repeat", {242, '-', 3, kEndOfLine}, line("----")},
      {"underlined blanks on a dot-matrix printer", {238, 242, ' ', 2, 239, kEndOfLine}, line("___")},
      {"ignored and sent at once", {'A', 255, 241, kEndOfLine}, "\xf1" + line("A")},
      {"end of page", {'A', kEndOfPage}, line("A") + "\f"},
      {"an unknown word", Bytes{'A'} + word("NOSUCH") + Bytes{'B', kEndOfLine}, line("AB")},
  };
  for (const Case& c : cases) {
    std::string out = printedWith(c.file);
    // Underline codes of the Epson driver go into the line at their place.
    if (std::string(c.what).find("underlined") != std::string::npos) {
      // The driver's codes stand in the same line, so only the run of three underscores is looked
      // for, not the whole line.
      EXPECT_NE(out.find("___"), std::string::npos) << c.what;
      continue;
    }
    EXPECT_EQ(out, c.printed) << c.what;
  }
}

TEST_F(OrganizerTest, AmountAndLetterWordsOfTheReturn) {
  type(m::firstName, "ANN");
  type(m::lastName, "CLIENT");
  type(m::line10, 123456);
  type(m::line29, 500000);
  type(m::alimonySsn, "555-44-3333");
  const int schA = supportOf(0, m::itemized.index);
  type(a::line6, 234500);
  leave(schA);
  showMain();
  struct Case {
    const char* word;
    std::string text;
  };
  const Case cases[] = {
      {"INC1", "$   1,234.56"}, {"ALIM", "$   5,000.00"}, {"ALIMSSN", "555-44-3333"}, {"TAX2", "$   2,345.00"},
      {"YNAME", "ANN CLIENT"},    {"INTPD1", ""},              {"MORT", ""} /* no Schedule B */,
  };
  for (const Case& c : cases) {
    // The brackets make the width of a word visible: one with no value leaves "[]", and an amount
    // fills exactly 12 columns between them.
    const std::vector<std::string> lines = linesOf(printedWith(Bytes{'['} + word(c.word) + Bytes{']', kEndOfLine}));
    ASSERT_EQ(lines.size(), 1u) << c.word;
    EXPECT_EQ(lines[0].substr(0, c.text.size() + 2), "[" + c.text + "]") << c.word;
  }
}

TEST_F(OrganizerTest, OnTheShortFormTheLinesItSharesGiveAmounts) {
  // The change of form comes before the typing, since the fields typed below are those of Form
  // 1040A.
  onForm1040A();
  namespace s = forms::f1040A;
  type(s::line10a, 40000);
  type(s::line12, 250000);
  struct Case {
    const char* word;
    std::string text;
  };
  // IRA distributions and unemployment compensation stand on both forms.
  const Case cases[] = {{"INC5", "$     400.00"}, {"INC8", "$   2,500.00"}};
  for (const Case& c : cases) {
    const std::vector<std::string> lines = linesOf(printedWith(Bytes{'['} + word(c.word) + Bytes{']', kEndOfLine}));
    ASSERT_EQ(lines.size(), 1u) << c.word;
    EXPECT_EQ(lines[0].substr(0, c.text.size() + 2), "[" + c.text + "]") << c.word;
  }
}

TEST_F(OrganizerTest, DependentRowsShowNameNumberRelationshipAndCode) {
  buildGoldenReturn();
  const std::vector<std::string> lines = linesOf(printedWith(listRows("DEP", 2)));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 43), "   PETER TAXPAYER      |      |222-33-4444|");
  EXPECT_EQ(lines[0].substr(43, 37), "SON        |    |   X  |       |     ");
  std::string separators(80, ' ');
  // The same seven columns separate the filled row above. The golden return has one dependent, so
  // row 2 consists of separators alone.
  for (int column : {23, 30, 42, 54, 59, 66, 74}) separators[size_t(column)] = '|';
  EXPECT_EQ(lines[1], separators);
}

// The compiler lets the organizer's source name only the words the
// program prints.
TEST(OrganizerWords, TheCompilersWordsAreThePrograms) {
  // The check runs one way: each word the compiler accepts must be known to the program. A word
  // known to the program alone would not be noticed here.
  for (int i = 0; i < kevdata::kOrganizerWordCount; ++i)
    EXPECT_TRUE(letters::isOrganizerWord(kevdata::kOrganizerWords[i])) << kevdata::kOrganizerWords[i];
  for (int i = 0; i < kevdata::kOrganizerRowItemCount; ++i)
    EXPECT_TRUE(letters::isOrganizerWord(kevdata::kOrganizerRowItems[i])) << kevdata::kOrganizerRowItems[i];
  EXPECT_FALSE(letters::isOrganizerWord("JNAME")) << "a letter word";
}

// The shipped organizer for the golden return, written once, looked at and
// kept: set KEV91_WRITE_GOLDEN to write it again after the source changed.
TEST_F(OrganizerTest, ShippedOrganizerMatchesTheCheckedInPrintOut) {
  buildGoldenReturn();
  // Fixes the clock, so that the print-out does not depend on the day of the run; it is released
  // again right after printing.
  setenv("KEV91_CLOCK", "1992-04-10T09:30:00", 1);
  // Calls printed() directly, with drive P still current, so the shipped organizer is used and not
  // one from the work drive.
  const std::string out = printed();
  unsetenv("KEV91_CLOCK");
  const std::string path = std::string(KEV91_SOURCE_DIR) + "/tests/letters/data/golden_organizer.prn";
  // With the variable set, the file is written and the test ends without comparing anything; the
  // new print-out has to be looked at by eye.
  if (std::getenv("KEV91_WRITE_GOLDEN")) {
    std::ofstream(path, std::ios::binary) << out;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened reads as an empty string; this tells a missing file from one that
  // differs.
  ASSERT_FALSE(expected.empty()) << path << " is missing";
  EXPECT_TRUE(out == expected) << "the organizer differs from " << path;
}

}  // namespace
}  // namespace letterstest
