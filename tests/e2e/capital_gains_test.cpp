// A single filer with $30,000 of wages and one long-term sale on Schedule
// D, keyed in as a preparer does: F6 on line 13, the sale on the first row
// of Part II, Esc back to Form 1040 and F4.
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

// New Form 1040, filing status 1; page 3: the taxpayer's W-2 wages typed on
// their line, nine rows down to line 13, F6 opens Schedule D; page 3 of the
// schedule is Part II. The dates fill their fields and move on by
// themselves; the amounts are left with Enter.
std::string saleKeys(const std::string& price, const std::string& cost) {
  std::string keys = "11<DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN>1<ENTER><PGDN><PGDN><DOWN><DOWN><DOWN>30000<ENTER>";
  for (int i = 0; i < 9; ++i) keys += "<DOWN>";
  return keys + "<F6><PGDN><PGDN>XYZ STOCK<TAB>01-05-8506-10-91" + price + "<ENTER>" + cost + "<ENTER><ESC><F4><DUMP>";
}

constexpr int kLine13Row = 19;
constexpr int kStatusRow = 24;

TEST(CapitalGains, ScheduleDResultsReachLine13AndTheTax) {
  struct Case {
    const char* name;
    const char* price;
    const char* cost;
    const char* line13;
    const char* status;
  };
  const Case cases[] = {
      // A $5,000 long-term gain: taxable income $35,000 - $3,400 - $2,150 =
      // $29,450; table row midpoint $29,475: $3,052.50 + 28 % of $9,125 =
      // $5,607.50, $5,608 (the gain is not above the 31 % bracket, so the
      // maximum-rate computation does not apply).
      {"gain", "10000", "5000", "5000.00", "TAX =    5608.00 OWE =    5608.00 BRACKET = 28.0%"},
      // A $10,000 loss: only $3,000 offsets the wages. Taxable income
      // $21,450, midpoint $21,475: $3,052.50 + 28 % of $1,125 = $3,367.50.
      {"loss beyond $3,000", "10000", "20000", "-3000.00", "TAX =    3368.00 OWE =    3368.00 BRACKET = 28.0%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e2e::ProgramDirectory dir;
    const e2e::RunResult result = dir.run(saleKeys(c.price, c.cost));
    ASSERT_FALSE(result.screens.empty());
    EXPECT_NE(result.row(1).find("Form 1040"), std::string::npos);
    const std::string line13 = result.row(kLine13Row);
    EXPECT_NE(line13.find("13  Capital gain"), std::string::npos) << line13;
    EXPECT_NE(line13.find(c.line13), std::string::npos) << line13;
    EXPECT_NE(result.row(kStatusRow).find(c.status), std::string::npos) << result.row(kStatusRow);
  }
}

}  // namespace
