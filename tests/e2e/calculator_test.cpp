// The calculator from the form editor: '+' on a line, a computation, and the
// result in the line (Save R) or not (NoSave); the limit message.
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

using e2e::contains;

using e2e::ProgramDirectory;

// New Form 1040, page 3, the taxpayer's W-2 wages (line 7 adds them up).
const std::string kToWages = "11<PGDN><PGDN><DOWN><DOWN><DOWN>";
// Rows count from 1, as RunResult::row takes them. Both rows belong to page 3, so they hold only
// while that page is shown.
constexpr int kWagesRow = 7;
constexpr int kLine7Row = 11;

TEST(Calculator, SaveRPutsTheResultIntoTheWageLine) {
  ProgramDirectory dir;
  // The dumps stand before the sum, after = and after F9, so 3600.00 is seen first in the
  // calculator and then in the line.
  const auto result = dir.run(kToWages + "+<DUMP>1200*3=<DUMP><F9><DUMP>");
  ASSERT_GE(result.screens.size(), 3u);
  EXPECT_TRUE(contains(result.screens[0], "CALCULATOR"));
  EXPECT_TRUE(contains(result.row(0, 25), "F9Save RF0NoSave")) << result.row(0, 25);
  EXPECT_TRUE(contains(result.screens[1], "Result       3600.00")) << result.screens[1];
  EXPECT_FALSE(contains(result.screens[2], "CALCULATOR")) << "the form is shown again";
  EXPECT_TRUE(contains(result.row(2, kWagesRow), "3600.00")) << result.row(2, kWagesRow);
  // The keys hold no F4, so the total has to follow from the transfer alone.
  EXPECT_TRUE(contains(result.row(2, kLine7Row), "3600.00")) << "line 7 is recalculated from it";
  EXPECT_TRUE(contains(result.row(2, 25), "F9Ovride")) << "the editor's keys again";
}

TEST(Calculator, NoSaveAndEscLeaveTheLineAsItWas) {
  ProgramDirectory dir;
  for (const std::string leave : {"<F10>", "<ESC>"}) {
    // Enter leaves the wage line, so Up goes back to the 500 before + opens the calculator.
    const auto result = dir.run(kToWages + "500<ENTER><UP>+77=" + leave + "<DUMP>");
    ASSERT_FALSE(result.screens.empty()) << leave;
    EXPECT_FALSE(contains(result.lastScreen(), "CALCULATOR")) << leave;
    EXPECT_TRUE(contains(result.row(0, kWagesRow), "500.00")) << leave << result.row(0, kWagesRow);
    // A sum added to the old amount would be caught too, since 577.00 also contains 77.00.
    EXPECT_FALSE(contains(result.row(0, kWagesRow), "77.00")) << leave;
  }
}

TEST(Calculator, ItemFiveOfTheEditorMenuOpensIt) {
  ProgramDirectory dir;
  // 100/3 does not come out even, so the line must show it cut to cents, 33.33.
  const auto result = dir.run(kToWages + "<F5>5<DUMP>100/3=<F9><DUMP>");
  ASSERT_GE(result.screens.size(), 2u);
  EXPECT_TRUE(contains(result.screens[0], "CALCULATOR"));
  EXPECT_TRUE(contains(result.row(1, kWagesRow), "33.33")) << result.row(1, kWagesRow);
}

TEST(Calculator, AResultPastTheLimitIsRefusedWithItsMessage) {
  ProgramDirectory dir;
  // The sum would be 1000000.00. The calculator keeps 999999.99 instead, and F9 then transfers
  // that.
  const auto result = dir.run(kToWages + "+999999.99+.01=<DUMP><F9><DUMP>");
  ASSERT_GE(result.screens.size(), 2u);
  EXPECT_TRUE(contains(result.row(0, 24), "Calculator result exceeds Fennick limits")) << result.row(0, 24);
  EXPECT_TRUE(contains(result.screens[0], "Result     999999.99"));
  EXPECT_TRUE(contains(result.row(1, kWagesRow), "999999.99")) << "the kept result is transferred";
}

}  // namespace
