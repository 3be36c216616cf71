// Texts as the screen libraries store them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "kevdata/text_codec.h"

namespace {

using kevdata::Bytes;

Bytes bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A frequent word becomes a single byte, and a run becomes '<', its length and the character. A
// lone '<' or '@' is also written as a run, of length 1, since the bare characters open a run and
// a box code.
TEST(TextCodec, EncodesWordsRunsAndLiteralCodes) {
  struct Case {
    std::string plain;
    bool selectable;
    Bytes stored;
  };
  const Case cases[] = {
      {"Total tax", false, {142, ' ', 131}},
      {"Schedule", false, {151}},
      {"instruction", false, {138}},         // the longest word wins over "in"
      {"=====", false, {'<', 5, '='}},
      {"===", false, {'=', '=', '='}},      // runs below four stay as they are
      {"a<b", false, {'a', '<', 1, '<', 'b'}},
      {"@", false, {'<', 1, '@'}},
      {"Add", false, {135}},
      {"Add", true, {'A', 'd', 'd'}},        // a menu item's hot key stays plain
      {"<<<<", false, {'<', 4, '<'}},
  };
  for (const Case& c : cases) EXPECT_EQ(kevdata::encodeText(bytes(c.plain), c.selectable), c.stored) << c.plain;
}

TEST(TextCodec, RoundTripsEveryText) {
  const std::string texts[] = {
      "Enter the amount from line 7 of Schedule C",
      "Check here if you are filing with your spouse ..........",
      "PART II  Total income through the year <and> @home",
      "Social security benefits of the child",
      "1 Tax return menu",
      "--------------------------------------------------------------------------------",
  };
  for (const std::string& t : texts)
    for (bool selectable : {false, true}) {
      Bytes stored = kevdata::encodeText(bytes(t), selectable);
      // Decoding as a first item is the stricter case, because there a leading '@' could be taken
      // for a box.
      EXPECT_EQ(kevdata::decodeText(stored, true), bytes(t)) << t;
      // Only '<' and '@' may make a text longer, by two bytes each; everything else must stay the
      // same size or shrink.
      EXPECT_LE(stored.size(), t.size() + 2 * std::count(t.begin(), t.end(), '<') + 2 * std::count(t.begin(), t.end(), '@'));
      // 0xFF ends a text in the item stream, so it must not occur inside one.
      for (uint8_t b : stored) EXPECT_NE(b, 0xFF);
    }
}

TEST(TextCodec, BoxCodeOnlyInTheFirstItem) {
  Bytes box = kevdata::encodeBox(3, 2, 22, 79);
  // The numbers are top, left, bottom and right, each padded to two digits, which gives the code
  // its constant 13 bytes.
  EXPECT_EQ(box, bytes("@,03,02,22,79"));
  std::optional<kevdata::Box> got;
  // A box yields no text of its own: the result is empty and the corners arrive through the
  // pointer.
  EXPECT_TRUE(kevdata::decodeText(box, true, &got).empty());
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->top, 3);
  EXPECT_EQ(got->left, 2);
  EXPECT_EQ(got->bottom, 22);
  EXPECT_EQ(got->right, 79);
  // In a later item the same bytes are ordinary text and come back unchanged.
  EXPECT_EQ(kevdata::decodeText(box, false), box);
}

}  // namespace
