#include <gtest/gtest.h>

#include "editor/amount_entry.h"

namespace {

struct AmountCase {
  const char* text;
  char kind;
  int32_t cents;
};

TEST(ReadAmount, ConvertsTypedTextByKind) {
  const AmountCase cases[] = {
      {"     12.345", '$', 1234},   // decimals past the second are cut
      {"      50.00", '$', 5000},
      {" 50.00", '$', 5000},
      {"12", '$', 1200},
      {"12.", '$', 1200},
      {"12.5", '$', 1250},
      {"-9.50", '$', -950},
      {"(5.00)", '$', -500},
      {"$1,234.56", '$', 123456},  // other characters are skipped
      {"7", 'X', 700},
      {"7.", 'Z', 700},
      {"12.5", 'N', 125},          // no scaling: every digit counts
      {"  300", 'I', 300},
      {"", '$', 0},
  };
  for (const auto& c : cases) EXPECT_EQ(editor::readAmount(c.text, c.kind), c.cents) << c.text << " " << c.kind;
}

}  // namespace
