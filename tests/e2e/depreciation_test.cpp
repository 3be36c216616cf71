#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "program_run.h"

namespace {

using e2e::contains;

using e2e::ProgramDirectory;

// The row of dump `screen` whose text contains `label`.
std::string rowWith(const e2e::RunResult& result, size_t screen, const std::string& label) {
  if (screen >= result.screens.size()) return {};
  std::istringstream rows(result.screens[screen]);
  for (std::string row; std::getline(rows, row);)
    if (contains(row, label)) return row;
  return {};
}

std::string repeat(const std::string& key, int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += key;
  return keys;
}

// Form 1040 page 3, line 12; Schedule C page 2, line 13; Form 4562's asset
// line; then the asset sheet, typed field by field (fields filled to their
// width move on by themselves).
const std::string kToLine12 = "11<PGDN><PGDN>" + repeat("<DOWN>", 12);
const std::string kToDepreciation = "<PGDN>" + repeat("<DOWN>", 7);
const std::string kAssetSheet = "<F6><DOWN><F6>";
const std::string kFiveYearAssetOfJune = "LATHE<ENTER>06-15-91NN<ENTER>2<ENTER>2N<ENTER>10000<ENTER>";

TEST(Depreciation, AFiveYearAssetOfJuneOnScheduleCMovesLine12ByTheHalfYearDeduction) {
  ProgramDirectory dir;
  const auto result = dir.run(kToLine12 + "<DUMP><F6>" + kToDepreciation + kAssetSheet + kFiveYearAssetOfJune +
                              "<F4><DUMP><ESC><PGDN><DUMP><ESC><DUMP><ESC><DUMP>");
  ASSERT_GE(result.screens.size(), 5u);
  const std::string line12 = "12  Business income";
  EXPECT_FALSE(contains(rowWith(result, 0, line12), ".00")) << rowWith(result, 0, line12);

  // The sheet: 200 % declining balance, half-year, 20 % of $10,000.
  EXPECT_TRUE(contains(rowWith(result, 1, "Method     "), "200 DB")) << result.screens[1];
  EXPECT_TRUE(contains(rowWith(result, 1, "Convention"), "HY"));
  EXPECT_TRUE(contains(rowWith(result, 1, "Depreciation rate"), "20.00"));
  EXPECT_TRUE(contains(rowWith(result, 1, "Depreciation deduction"), "2000.00"));

  // Form 4562's 5-year row (line 14b).
  const std::string row14b = rowWith(result, 2, "14b");
  EXPECT_TRUE(contains(row14b, "LATHE")) << result.screens[2];
  EXPECT_TRUE(contains(row14b, "06-15-91"));
  EXPECT_TRUE(contains(row14b, "200 DB"));
  EXPECT_TRUE(contains(result.screens[2], "2000.00"));

  // Schedule C line 13 and the total expenses.
  EXPECT_TRUE(contains(rowWith(result, 3, "13  Depreciation"), "2000.00")) << result.screens[3];
  EXPECT_TRUE(contains(rowWith(result, 3, "28  Total expenses"), "2000.00"));

  // Form 1040 line 12 has moved by the deduction.
  EXPECT_TRUE(contains(rowWith(result, 4, line12), "-2000.00")) << result.screens[4];
}

}  // namespace
