// Typed amount texts brought into the form readAmount converts, with and
// without rounding to whole dollars.
#include <gtest/gtest.h>

#include <string>

#include "editor/amount_entry.h"
#include "editor/amount_text.h"
#include "editor/entry_settings.h"

namespace {

// One case: the text typed, and what both steps make of it. "12.345" of kind $ in 11 columns
// becomes "12.34" right-aligned, which readAmount stores as 1234.
struct Typed {
  const char* typed;   // as the edit buffer holds it, left-aligned
  int width;
  char kind;
  const char* shown;   // the normalised text
  int32_t cents;       // what readAmount then stores
};

// Lends the address of its own flag to the amount code for the length of one test. TearDown must
// take it back, or the code would keep a pointer to a destroyed fixture.
class AmountText : public ::testing::Test {
 protected:
  void SetUp() override { editor::useRoundToDollarsFlag(&roundToDollars); }
  void TearDown() override { editor::useRoundToDollarsFlag(nullptr); }

  void expectAll(const std::vector<Typed>& cases) {
    for (const Typed& c : cases) {
      std::string buffer = c.typed;
      // The text is edited in place over the full width, so the buffer must hold exactly that many
      // characters, padded with blanks.
      buffer.resize(size_t(c.width), ' ');
      editor::normaliseAmountText(buffer.data(), c.width, c.kind);
      EXPECT_EQ(buffer, c.shown) << "typed \"" << c.typed << "\" kind " << c.kind;
      EXPECT_EQ(editor::readAmount(buffer.c_str(), c.kind), c.cents) << "typed \"" << c.typed << "\"";
    }
  }

  char roundToDollars = 'N';
};

TEST_F(AmountText, KeepsTwoDecimalsCuttingTheRest) {
  expectAll({
      {"12.345", 11, '$', "      12.34", 1234},
      {"12", 11, '$', "      12.00", 1200},
      {"12.", 11, '$', "      12.00", 1200},
      {"12.5", 11, '$', "      12.50", 1250},
      {"-9.50", 11, '$', "      -9.50", -950},
      {"12.345", 6, '%', " 12.34", 1234},
      {"3", 6, '@', "  3.00", 300},
      {"12.50", 11, 'Z', "      12.50", 1250},
  });
}

// Decimals are dropped, not rounded, so 7.999 gives 7 and is still stored as 700 cents. They go
// before the width matters: "99.5" fits four columns as " 99.".
TEST_F(AmountText, WholeUnitsEndInThePoint) {
  expectAll({
      {"7", 11, 'X', "         7.", 700},
      {"7.", 11, 'X', "         7.", 700},
      {"7.25", 11, 'X', "         7.", 700},
      {"7.999", 11, 'X', "         7.", 700},
      {"99.5", 4, 'X', " 99.", 9900},
  });
}

TEST_F(AmountText, EmptyFieldsStayEmptyExceptTheZeroShowingKinds) {
  expectAll({
      {"", 11, '$', "           ", 0},
      {"", 6, '%', "      ", 0},
      {"", 11, 'X', "           ", 0},
      {"", 11, 'Z', "        .00", 0},
      {"", 6, '@', "   .00", 0},
  });
}

// "1234" would need seven columns as "1234.00", and "1234567" an eighth for its point. The stars
// hold no digits, so readAmount gives 0.
TEST_F(AmountText, TextWithoutRoomToMoveLeftBecomesStars) {
  expectAll({
      {"1234", 4, '$', "****", 0},
      {"123.4", 5, '$', "*****", 0},
      {"1234567", 7, 'X', "*******", 0},
  });
}

// The first decimal decides: 12.49 goes down and 12.50 up, while -9.50 moves away from zero to
// -10.00. A carry may need one more column: "9.99" just fits five as "10.00", but "99.50" would
// need six.
TEST_F(AmountText, RoundsDollarAmountsHalfAwayFromZero) {
  roundToDollars = 'Y';
  expectAll({
      {"12.50", 11, '$', "      13.00", 1300},
      {"12.49", 11, '$', "      12.00", 1200},
      {"12.345", 11, '$', "      12.00", 1200},
      {"-9.50", 11, '$', "     -10.00", -1000},
      {"9.99", 5, 'Z', "10.00", 1000},
      {"99.5", 11, '$', "     100.00", 10000},
      {".5", 11, '$', "       1.00", 100},
      {"-.5", 11, '$', "      -1.00", -100},
      {"$9.50", 11, '$', "     $10.00", 1000},
      {"12", 11, '$', "      12.00", 1200},
      {"", 11, 'Z', "        .00", 0},
      {"99.50", 5, '$', "*****", 0},     // the carry has no room
      {"-9.50", 5, 'Z', "*****", 0},
  });
}

TEST_F(AmountText, RoundingLeavesOtherKindsAlone) {
  roundToDollars = 'Y';
  expectAll({
      {"12.50", 11, '%', "      12.50", 1250},
      {"12.50", 11, '@', "      12.50", 1250},
      {"7.75", 11, 'X', "         7.", 700},
  });
}

// Backspace can leave a gap inside the digits; the carry passes it by
// instead of turning it into a digit.
TEST_F(AmountText, CarryPassesAGapBetweenDigits) {
  // In "1 9.50" the 9 becomes 0, and the carry skips the blank and turns the 1 into 2. readAmount
  // ignores the gap and reads 20.00.
  roundToDollars = 'Y';
  expectAll({
      {"1 .50", 11, '$', "      2 .00", 200},
      {"1 9.50", 11, '$', "     2 0.00", 2000},
  });
}

// The flag changes without being registered again, so it must be read at each call and not copied
// once.
TEST_F(AmountText, FollowsTheOptionFlagAsItChanges) {
  std::string buffer = "12.50      ";
  editor::normaliseAmountText(buffer.data(), 11, '$');
  EXPECT_EQ(buffer, "      12.50");
  roundToDollars = 'Y';
  buffer = "12.50      ";
  editor::normaliseAmountText(buffer.data(), 11, '$');
  EXPECT_EQ(buffer, "      13.00");
}

}  // namespace
