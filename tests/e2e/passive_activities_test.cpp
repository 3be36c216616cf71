#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

using e2e::contains;

using e2e::ProgramDirectory;

// The line of dump `screen` that starts with `start` (after its blanks).
std::string lineOf(const e2e::RunResult& result, size_t screen, const std::string& start) {
  if (screen >= result.screens.size()) return {};
  const std::string& s = result.screens[screen];
  for (size_t at = 0; at < s.size();) {
    const size_t end = s.find('\n', at);
    const std::string row = s.substr(at, end == std::string::npos ? std::string::npos : end - at);
    const size_t first = row.find_first_not_of(' ');
    if (first != std::string::npos && row.compare(first, start.size(), start) == 0) return row;
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return {};
}

// $120,000 of W-2 wages on Form 1040 page 3, then F6 on the rental line of
// line 18 (page 4): a duplex, no personal use, passive with active
// participation, $12,000 of rents and $42,000 of mortgage interest (rental
// page 2, line 11).
const std::string kWages = "11<PGDN><PGDN><DOWN><DOWN><DOWN>120000<ENTER><F4>";
const std::string kRentalPage = "<PGDN><DOWN><DOWN><DOWN><DOWN><F6>";
const std::string kDuplex = "DUPLEX<ENTER><DOWN><DOWN>N<DOWN>Y<DOWN>Y<DOWN>12000<ENTER>";
const std::string kMortgageInterest = "<PGDN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN>42000<ENTER>";
// From Form 1040 page 4: page 3's field of Form 8582 (beside Form 8453), F6.
const std::string kForm8582 = "<PGUP><DOWN><DOWN><ENTER><F6>";

TEST(PassiveActivities, ARentalLossAtModifiedAgiOf120000KeepsWhatThePhaseOutAllows) {
  ProgramDirectory dir;
  const auto result = dir.run(kWages + kRentalPage + kDuplex + kMortgageInterest +
                              "<F4><PGDN><DUMP><PGDN><DUMP><ESC><DUMP>" + kForm8582 + "<DUMP><F6><DUMP>");
  ASSERT_GE(result.screens.size(), 5u);

  // Rental page 3: a $30,000 loss, of which $25,000 - 50 % of $20,000 is
  // deductible.
  EXPECT_TRUE(contains(lineOf(result, 0, "22  Income or (loss)"), "-30000.00")) << result.screens[0];
  EXPECT_TRUE(contains(lineOf(result, 0, "23  Deductible loss"), "-15000.00")) << result.screens[0];
  EXPECT_TRUE(contains(result.screens[0], "See Form 8582"));
  // Rental page 4: the page's result for Form 1040.
  EXPECT_TRUE(contains(lineOf(result, 1, "26  Total rental"), "-15000.00")) << result.screens[1];

  // Form 1040 line 18 and the total income.
  EXPECT_TRUE(contains(lineOf(result, 2, "18  Rents, royalties, partnerships"), "-15000.00")) << result.screens[2];
  EXPECT_TRUE(contains(lineOf(result, 2, "23  Add lines 7 through 22"), "105000.00")) << result.screens[2];

  // Form 8582: the whole loss on line 1b, the special allowance on line 9,
  // the losses allowed on line 11; the other $15,000 stays unallowed.
  const size_t f8582 = 3;
  EXPECT_TRUE(contains(lineOf(result, f8582, "1b Activities with net loss"), "30000.00")) << result.screens[f8582];
  EXPECT_TRUE(contains(lineOf(result, f8582, "3 Combine lines 1d and 2d"), "-30000.00"));
  const std::string line6 = lineOf(result, f8582, "6 Modified AGI");
  EXPECT_TRUE(contains(line6, "120000.00")) << line6;
  EXPECT_TRUE(contains(line6, "30000.00")) << "line 7: $150,000 less modified AGI";
  const std::string line8 = lineOf(result, f8582, "8 50% of 7");
  EXPECT_TRUE(contains(line8, "C     15000.00  9 Smaller of 4 or 8 ... C     15000.00")) << line8;
  EXPECT_TRUE(contains(lineOf(result, f8582, "10 Add lines 1a and 2a"), "Total losses allowed C     15000.00"));

  // F6 on its worksheet 1 line: the rental by its name, its loss in columns
  // (b) and (e).
  EXPECT_TRUE(contains(result.screens[4], "FORM 8582 WORKSHEET 1")) << result.screens[4];
  const std::string rental = lineOf(result, 4, "RENTAL");
  EXPECT_NE(rental.find("30000.00"), rental.rfind("30000.00")) << rental;
}

TEST(PassiveActivities, ANonpassiveRentalLossIsDeductedInFull) {
  ProgramDirectory dir;
  const std::string notPassive = "DUPLEX<ENTER><DOWN><DOWN>N<DOWN>N<DOWN>N<DOWN>12000<ENTER>";
  const auto result = dir.run(kWages + kRentalPage + notPassive + kMortgageInterest + "<ESC><DUMP>");
  ASSERT_FALSE(result.screens.empty());
  EXPECT_TRUE(contains(lineOf(result, 0, "18  Rents, royalties, partnerships"), "-30000.00")) << result.screens[0];
}

// A cottage the owner also used: $6,000 of rents, $4,000 of mortgage
// interest and $6,000 of repairs (rental page 2), rented 90 days and used 30
// (page 3). A home: 75 % of the expenses, the repairs only up to the $3,000
// the rent leaves after the interest; nothing reaches Form 1040 line 18.
TEST(PassiveActivities, AHomeRentedOutDeductsNoMoreThanItsRent) {
  ProgramDirectory dir;
  const std::string cottage = "COTTAGE<ENTER><DOWN><DOWN>N<DOWN>N<DOWN>Y<DOWN>6000<ENTER>";
  const std::string expenses = "<PGDN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN>4000<ENTER><DOWN><DOWN>6000<ENTER>";
  const std::string days = "<PGDN>90<ENTER><DOWN>30<ENTER>";
  const auto result = dir.run(kWages + kRentalPage + cottage + expenses + days + "<F4><DUMP><ESC><DUMP>");
  ASSERT_GE(result.screens.size(), 2u);
  EXPECT_TRUE(contains(lineOf(result, 0, "19  Add lines 5-18"), "6000.00")) << result.screens[0];
  EXPECT_TRUE(contains(lineOf(result, 0, "21  Total expenses"), "6000.00")) << result.screens[0];
  EXPECT_FALSE(contains(lineOf(result, 0, "22  Income or (loss)"), ".00")) << "line 22 is 0: " << result.screens[0];
  EXPECT_TRUE(contains(lineOf(result, 1, "23  Add lines 7 through 22"), "120000.00")) << result.screens[1];
}

}  // namespace
