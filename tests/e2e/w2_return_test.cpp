// A single filer's return with one W-2, keyed in as a preparer does.
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

using e2e::contains;

// New Form 1040; filing status 1 (seven rows down from the name); page 3,
// three rows down to the taxpayer's W-2 wages; F6 opens a W-2 on its
// employer line (the owner is fixed on a single return); Tab to box 10.
const std::string kSingleW2Return =
    "11<DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN>1<ENTER>"
    "<PGDN><PGDN><DOWN><DOWN><DOWN><F6>"
    "<TAB>35000<ENTER>4000<ENTER><ESC><F4><DUMP><A-8><DUMP>";
constexpr int kLine7Row = 11;
constexpr int kLine54Row = 5;
constexpr int kStatusRow = 24;

// 1991, single: wages $35,000.00 = line 7 = line 23 = adjusted gross income
// (line 31). Standard deduction $3,400 leaves $31,600.00 (line 35); one
// exemption $2,150 gives taxable income $29,450.00 (line 37). Tax Table row
// $29,450-$29,500, midpoint $29,475: $3,052.50 + 28 % of ($29,475 - $20,350)
// = $3,052.50 + $2,555.00 = $5,607.50, shown in whole dollars as $5,608
// (lines 38, 40, 46, 53). Withheld $4,000.00 (lines 54, 60): no refund, the
// amount owed (line 64) is $5,608 - $4,000 = $1,608.00, in the 28 % bracket.
constexpr const char* kStatusLine = "TAX =    5608.00 OWE =    1608.00 BRACKET = 28.0%";

TEST(W2Return, WagesAndWithholdingOfAW2ReachForm1040AndTheTaxStatus) {
  e2e::ProgramDirectory dir;
  const auto result = dir.run(kSingleW2Return);
  ASSERT_GE(result.screens.size(), 2u);
  EXPECT_TRUE(contains(result.row(0, 1), "Form 1040")) << "Esc leaves the W-2 for the form it supports";
  EXPECT_TRUE(contains(result.row(0, kLine7Row), "35000.00")) << result.row(0, kLine7Row);
  EXPECT_TRUE(contains(result.row(1, kLine54Row), "4000.00")) << result.row(1, kLine54Row);
  for (size_t screen : {0u, 1u})
    EXPECT_TRUE(contains(result.row(screen, kStatusRow), kStatusLine)) << result.row(screen, kStatusRow);
}

}  // namespace
