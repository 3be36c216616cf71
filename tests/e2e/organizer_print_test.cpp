// The tax organizer printed with a saved return from the main menu, through
// the real program, into the return's print file: after the return's forms
// once print menu choice 4 turned the organizer switch on, not at all once
// it turned it off.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "program_run.h"

namespace {

using e2e::contains;
using e2e::ProgramDirectory;

// Print to file on and the organizer switch off in the options the
// program wrote (flags 9 and 10 of the print settings line).
void printToFileWithoutOrganizer(const ProgramDirectory& dir) {
  std::istringstream in(dir.read("KEV91.OPT"));
  std::string text, line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == 'D' && line.size() >= 14) {
      line[9] = 'N';
      line[10] = 'Y';
    }
    text += line + "\n";
  }
  dir.write("KEV91.OPT", text);
}

const std::string kToPage3 = "<PGDN><PGDN>";
const std::string kToWages = kToPage3 + "<DOWN><DOWN><DOWN>";
// Enter moves on to the next line: back to the top of the page, then down.
const std::string kWagesToInterest = "<UP><UP><UP><UP><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN>";

TEST(PrintingTheOrganizer, FollowsTheReturnWhileTheSwitchIsOn) {
  ProgramDirectory dir;
  // Wages on Form 1040, and Schedule B from the interest line with the
  // interest on a seller-financed mortgage as its first entry.
  dir.run("11" + kToWages + "35000<ENTER>" + kWagesToInterest + "<F6>500<ENTER><ESC><F2><TAB>CLIENT1<TAB>ONE<F2><ESC>Q");
  ASSERT_TRUE(dir.exists("CLIENT1.R91"));

  printToFileWithoutOrganizer(dir);

  const auto on = dir.run("2+<ENTER>4Y5<DUMP>Q");
  ASSERT_FALSE(on.screens.empty());
  const std::string printed = dir.read("CLIENT1.LDT");
  const size_t organizer = printed.find("1992 TAX ORGANIZER");
  ASSERT_NE(organizer, std::string::npos) << "the organizer is printed";
  EXPECT_NE(printed.rfind("U.S. Individual Income Tax Return", organizer), std::string::npos)
      << "after the return's forms";
  EXPECT_TRUE(contains(printed.substr(organizer), "Page 6 of 6"));
  EXPECT_TRUE(contains(printed.substr(organizer), "Seller-financed mortgage interest received ... $     500.00"))
      << "this year's figure beside the client's column";

  // Choice 4 answered no: the return prints without its organizer.
  dir.remove("CLIENT1.LDT");
  dir.run("2+<ENTER>4N5<DUMP>Q");
  const std::string without = dir.read("CLIENT1.LDT");
  EXPECT_TRUE(contains(without, "U.S. Individual Income Tax Return"));
  EXPECT_FALSE(contains(without, "1992 TAX ORGANIZER"));
}

}  // namespace
