// Reference returns that do not compute right yet: each row names the result
// lines that are off and why. The test checks that exactly these lines are
// off, so a row must shrink or go when the routine it waits for lands; the
// failure message of a changed return gives its new row.
#pragma once
#include <vector>

namespace reference_test {

struct KnownFailure {
  int id;
  const char* lines;  // the reference keys that are off, separated by blanks
  std::vector<const char*> reasons;
};

// By hand, Schedule D Part IV: tax on $114,694.76 (line 23) is $31,430.88,
// plus 28 % of the net capital gain $22,795.00 (line 24) $6,382.60, line 27
// $37,813.48. The calculator's $38,210.65 taxes only $9,556 at 28 %.
constexpr const char* kReturn38Tax =
    "the calculator's tax disagrees with Schedule D Part IV worked by hand ($37,813.48, what the program shows)";

inline const std::vector<KnownFailure> kKnownFailures = {
    {38, "amount_owed_or_refund_negative income_tax_after_credits_and_amt tax", {kReturn38Tax}},
};

}  // namespace reference_test
