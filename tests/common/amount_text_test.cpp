/*
 * Runs formatAmount over a table of values, widths and decimal counts and compares the whole
 * padded string, so one blank too many or too few fails.
 */
#include <gtest/gtest.h>

#include "common/amount_text.h"

namespace {

TEST(AmountText, RightAlignedWithoutLeadingZero) {
  struct Case {
    int32_t value;
    int width, decimals;
    const char* text;
  };
  // The width counts sign and point: -5 with two decimals fills six columns as two blanks and
  // "-.05". Zero gives blanks only.
  const Case cases[] = {
      {0, 10, 2, "          "}, {-5, 6, 2, "  -.05"},      {5, 4, 2, " .05"},  {50, 4, 2, " .50"},
      {123456, 10, 2, "   1234.56"}, {-123456, 8, 2, "-1234.56"}, {280, 4, 1, "28.0"}, {1234, 6, 0, " 1234."},
      {-2147483647 - 1, 12, 2, "-21474836.48"}, {123456, 4, 2, "1234.56"},  // too wide: not cut
  };
  for (const Case& c : cases) EXPECT_EQ(common::formatAmount(c.value, c.width, c.decimals), c.text) << c.value;
}

}  // namespace
