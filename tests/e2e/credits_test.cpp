// Returns keyed in as a preparer does, each with the supporting form of one
// credit or limit, F6 on its line: the IRA deduction worksheet, Form 2441,
// Schedule R and a child's Form 8615. Each ends on the Form 1040 page of
// the line after Esc and F4.
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

using e2e::contains;

std::string repeat(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += key;
  return keys;
}

// A new Form 1040, single; the taxpayer's W-2 wages typed on page 3.
std::string singleWithWages(const std::string& wages) {
  return "11" + repeat("<DOWN>", 7) + "1<ENTER><PGDN><PGDN><DOWN><DOWN><DOWN>" + wages + "<ENTER>";
}

constexpr int kStatusRow = 24;

TEST(Credits, AnIraDeductionPhasesOutForACoveredTaxpayer) {
  // Covered by a plan, wages $30,000: $5,000 below the $35,000 end of the
  // phase-out, so the limit is 20 % of it, $1,000, of the $2,000 paid.
  // Taxable income $29,000 - $3,400 - $2,150 = $23,450; table midpoint
  // $23,475: $3,052.50 + 28 % of $3,125 = $3,927.50.
  e2e::ProgramDirectory dir;
  const auto result =
      dir.run(singleWithWages("30000") + "<PGDN><PGDN><F6>Y<PGDN><TAB><TAB>2000<ENTER><ESC><F4><DUMP>");
  EXPECT_TRUE(contains(result.row(4), "24a Your IRA deduction") && contains(result.row(4), "1000.00")) << result.row(4);
  EXPECT_TRUE(contains(result.row(17), "29000.00")) << result.row(17);
  EXPECT_TRUE(contains(result.row(kStatusRow), "TAX =    3928.00")) << result.row(kStatusRow);
}

TEST(Credits, DependentCareExpensesGiveTheCreditOfTheirRate) {
  // One child, $3,000 paid: at most $2,400 counts. AGI $20,000 is five
  // $2,000 steps above $10,000: 25 %, a credit of $600 against the tax of
  // $2,171 ($14,450 taxable, midpoint $14,475 at 15 %).
  e2e::ProgramDirectory dir;
  const auto result = dir.run(singleWithWages("20000") + repeat("<PGDN>", 4) + "<F6><TAB>KIDS CARE" +
                              repeat("<TAB>", 4) + "3000" + repeat("<TAB>", 11) + "1<ENTER><ESC><F4><DUMP>");
  EXPECT_TRUE(contains(result.row(5), "41  Child and dependent care") && contains(result.row(5), "600.00"))
      << result.row(5);
  EXPECT_TRUE(contains(result.row(kStatusRow), "TAX =    1571.00")) << result.row(kStatusRow);
}

TEST(Credits, TheElderlyCreditTakesAtMostTheTax) {
  // Single, 65, wages $9,000: $5,000 less half the $1,500 above $7,500 is
  // $4,250, 15 % = $637.50; the tax on $2,600 ($9,000 - $4,250 - $2,150,
  // midpoint $2,612.50 at 15 %) is $392, and the credit takes all of it.
  e2e::ProgramDirectory dir;
  const auto result = dir.run(singleWithWages("9000") + "<PGDN><PGDN><PGDN>X<PGDN><DOWN><F6>X<ESC><F4><DUMP>");
  EXPECT_TRUE(contains(result.row(6), "42  Credit for the elderly") && contains(result.row(6), "392.00"))
      << result.row(6);
  EXPECT_TRUE(contains(result.row(kStatusRow), "TAX =            OWE =")) << result.row(kStatusRow);
}

TEST(Credits, AChildUnder14IsTaxedAtTheParentsRate) {
  // A dependent child with $3,000 of interest: taxable income $2,450, net
  // investment income $1,900. Parent: joint, $60,000 taxable, tax $12,380;
  // tax on $61,900 for the parent's status $12,912, the child's share $532,
  // plus $84 on the other $550: $616 on line 38, box d.
  e2e::ProgramDirectory dir;
  const std::string keys = "11" + repeat("<DOWN>", 7) + "1<ENTER><DOWN><DOWN>Y<PGDN><PGDN>" + repeat("<DOWN>", 7) +
                           "3000<ENTER>" + repeat("<PGDN>", 3) + repeat("<DOWN>", 9) +
                           "<F6>PAT PARENT<TAB><TAB>23<ENTER><TAB><TAB>60000<ENTER><TAB><TAB><TAB>12380<ENTER>"
                           "<ESC><F4><DUMP>";
  const auto result = dir.run(keys);
  EXPECT_TRUE(contains(result.row(19), "38  Tax") && contains(result.row(19), "616.00")) << result.row(19);
  EXPECT_TRUE(contains(result.row(19), "d 8615   X")) << result.row(19);
  EXPECT_TRUE(contains(result.row(kStatusRow), "TAX =     616.00")) << result.row(kStatusRow);
}

}  // namespace
