#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

using e2e::contains;

using e2e::ProgramDirectory;

// The amount shown on a summary row: the row's text after its label.
std::string shown(const e2e::RunResult& result, size_t screen, int row) {
  const std::string text = result.row(screen, row);
  const size_t start = text.find_first_not_of(' ', 45);
  return start == std::string::npos ? std::string() : text.substr(start, text.find(' ', start) - start);
}

// Rows of the summary page.
constexpr int kTitleRow = 4, kTotalIncomeRow = 6, kAgiRow = 8, kDeductionRow = 9, kExemptionsRow = 10,
              kTaxableRow = 11, kTaxRow = 12, kTotalTaxRow = 15, kRefundRow = 17, kOwedRow = 18;

// Form 1040's page 3 with the taxpayer's W-2 wages; Form 1040A's page 3
// starts with them.
const std::string kTo1040Wages = "<PGDN><PGDN><DOWN><DOWN><DOWN>";
const std::string kTo1040AWages = "<PGDN><PGDN>";

TEST(SummaryScreen, AltTAndMenuItem6ShowTheReturnsTotalsAndAKeyGoesBack) {
  ProgramDirectory dir;
  // Single, $35,000 of wages: $3,400 standard deduction, one $2,150
  // exemption, tax $5,608 on $29,450 by the table, all of it owed.
  const auto result = dir.run("11" + kTo1040Wages + "35000<ENTER><A-T><DUMP><ESC><DUMP><F5>6<DUMP>");
  ASSERT_GE(result.screens.size(), 3u);
  for (size_t summary : {size_t(0), size_t(2)}) {
    SCOPED_TRACE(summary);
    EXPECT_TRUE(contains(result.row(summary, kTitleRow), "SUMMARY OF THE TAX RETURN")) << result.screens[summary];
    EXPECT_EQ(shown(result, summary, kTotalIncomeRow), "35000.00");
    EXPECT_EQ(shown(result, summary, kAgiRow), "35000.00");
    EXPECT_EQ(shown(result, summary, kDeductionRow), "3400.00");
    EXPECT_EQ(shown(result, summary, kExemptionsRow), "2150.00");
    EXPECT_EQ(shown(result, summary, kTaxableRow), "29450.00");
    EXPECT_EQ(shown(result, summary, kTaxRow), "5608.00");
    EXPECT_EQ(shown(result, summary, kTotalTaxRow), "5608.00");
    EXPECT_EQ(shown(result, summary, kRefundRow), "");
    EXPECT_EQ(shown(result, summary, kOwedRow), "5608.00");
    EXPECT_TRUE(contains(result.row(summary, 25), "F0Return"));
    EXPECT_FALSE(contains(result.row(summary, 25), "F2 Save")) << "only F10 is offered";
    EXPECT_FALSE(contains(result.row(summary, 24), "PG "));
  }
  // Back in the editor on the page it left, with its tax status.
  EXPECT_FALSE(contains(result.screens[1], "SUMMARY OF THE TAX RETURN"));
  EXPECT_TRUE(contains(result.row(1, 24), "PG  3 of ")) << result.row(1, 24);
  EXPECT_TRUE(contains(result.row(1, 24), "TAX =    5608.00"));
  EXPECT_TRUE(contains(result.row(1, 11), "35000.00"));
}

TEST(SummaryScreen, Form1040AShowsItsOwnLines) {
  ProgramDirectory dir;
  // $20,000 of wages: taxable $14,450, tax $2,171 by the table.
  const auto result = dir.run("1A" + kTo1040AWages + "20000<ENTER><A-T><DUMP>");
  ASSERT_GE(result.screens.size(), 1u);
  EXPECT_TRUE(contains(result.row(0, 1), "Form 1040A"));
  EXPECT_EQ(shown(result, 0, kTotalIncomeRow), "20000.00");
  EXPECT_EQ(shown(result, 0, kTaxableRow), "14450.00");
  EXPECT_EQ(shown(result, 0, kTaxRow), "2171.00");
  EXPECT_EQ(shown(result, 0, kTotalTaxRow), "2171.00");
  EXPECT_EQ(shown(result, 0, kOwedRow), "2171.00");
}

}  // namespace
