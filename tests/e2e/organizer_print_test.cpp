// The tax organizer printed with a saved return from the main menu, through
// the real program, to the printer port's sink: after the return's forms
// when the organizer switch is on, not at all when print menu choice 4
// turned it off.
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

using e2e::contains;
using e2e::ProgramDirectory;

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

  const auto on = dir.run("2+<ENTER>5<DUMP>Q", {}, {{"KEV91_LPT1", dir.file("PRINTER.OUT")}});
  ASSERT_FALSE(on.screens.empty());
  const std::string printed = dir.read("PRINTER.OUT");
  const size_t organizer = printed.find("1992 TAX ORGANIZER");
  ASSERT_NE(organizer, std::string::npos) << "the organizer is printed";
  EXPECT_NE(printed.rfind("U.S. Individual Income Tax Return", organizer), std::string::npos)
      << "after the return's forms";
  EXPECT_TRUE(contains(printed.substr(organizer), "Page 6 of 6"));
  EXPECT_TRUE(contains(printed.substr(organizer), "Seller-financed mortgage interest received ... $     500.00"))
      << "this year's figure beside the client's column";

  // Choice 4 answered no: the return prints without its organizer.
  dir.remove("PRINTER.OUT");
  dir.run("2+<ENTER>4N5<DUMP>Q", {}, {{"KEV91_LPT1", dir.file("PRINTER.OUT")}});
  const std::string without = dir.read("PRINTER.OUT");
  EXPECT_TRUE(contains(without, "U.S. Individual Income Tax Return"));
  EXPECT_FALSE(contains(without, "1992 TAX ORGANIZER"));
}

}  // namespace
