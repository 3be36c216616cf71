/*
 * Checks three small services of the form model: finding the nth copy of a form through the links
 * in the copy table, translating between field kind letters and codes, and packing a copy record
 * into its file bytes and back. The copy tests write the catalogue and links by hand after a
 * reset; the others need no model state.
 */
#include <cstring>
#include <gtest/gtest.h>

#include "common/form_copy.h"
#include "forms/copies.h"
#include "forms/kinds.h"
#include "forms/model.h"

namespace {

using forms::model;

// firstCopy is set to 4 to show that it is ignored for a main form.
TEST(NthCopy, MainFormsAreAlwaysCopyZero) {
  forms::resetModel();
  forms::catalogEntry(1).firstCopy = 4;
  for (int n : {1, 2, 7}) {
    EXPECT_EQ(forms::nthCopy(1, n), 0);
    EXPECT_EQ(forms::nthCopy(37, n), 0);
  }
}

TEST(NthCopy, FollowsTheChainFromTheFirstCopy) {
  forms::resetModel();
  // Form 5 copies at 2, 5, 3 in the order they were added; the last points to itself.
  forms::FormCatalogEntry& e = forms::catalogEntry(5);
  e.firstCopy = 2;
  e.lastCopy = 3;
  e.copiesInUse = 3;
  model().copies[2].nextCopy = 5;
  model().copies[5].nextCopy = 3;
  // A link to itself ends the chain, since 0 is a real index, the main form's.
  model().copies[3].nextCopy = 3;
  EXPECT_EQ(forms::nthCopy(5, 1), 2);
  EXPECT_EQ(forms::nthCopy(5, 2), 5);
  EXPECT_EQ(forms::nthCopy(5, 3), 3);
}

TEST(NthCopy, ADamagedLinkStaysInsideTheTable) {
  forms::resetModel();
  forms::catalogEntry(5).firstCopy = 2;
  // Index 200 must not be followed; the search gives 0 instead.
  model().copies[2].nextCopy = 200;
  EXPECT_EQ(forms::nthCopy(5, 3), 0);
}

TEST(Kinds, LettersAndCodes) {
  const char letters[] = "ABYIN$%Z@X";
  for (int code = 0; code < 10; ++code) {
    EXPECT_EQ(forms::kindLetter(uint8_t(code)), letters[code]);
    EXPECT_EQ(forms::kindCode(letters[code]), code);
  }
  // Codes 10 to 15 share the letter of code 9, so going from code to letter and back does not
  // restore them.
  for (int code = 10; code < 16; ++code) EXPECT_EQ(forms::kindLetter(uint8_t(code)), 'X');
  // The low four bits select the letter: 0x83 gives 3 and 0x45 gives 5.
  EXPECT_EQ(forms::kindLetter(0x83), 'I');   // protected I
  EXPECT_EQ(forms::kindLetter(0x45), '$');   // emphasised $
  // An unknown letter gives 0, the same as A, so the result cannot tell the two apart.
  for (char other : {'T', 'M', 'a', ' ', '\0'}) EXPECT_EQ(forms::kindCode(other), 0) << other;
}

TEST(FormCopyRecord, EncodesEveryByteInPlace) {
  common::FormCopy c;
  c.form = 5;
  c.sequence = 2;
  c.parentForm = 1;
  c.parentSequence = 1;
  c.parentLine = 88;
  c.parentLine2 = 89;
  // Four bytes, to bring the terminating zero along.
  std::memcpy(c.lineCode, "12A", 4);
  c.nextCopy = 7;
  c.level = 1;
  std::memcpy(c.description, "ACME HARDWARE       ", 20);
  c.workOffset = 0x01020304;
  uint8_t bytes[common::kFormCopyBytes];
  common::encodeFormCopy(c, bytes);
  const uint8_t head[] = {5, 2, 1, 1, 88, 89, '1', '2', 'A', 0, 7, 1};
  EXPECT_EQ(std::memcmp(bytes, head, sizeof head), 0);
  EXPECT_EQ(std::memcmp(bytes + 12, "ACME HARDWARE       ", 20), 0);
  EXPECT_EQ(bytes[32], 0);
  EXPECT_EQ(bytes[33], 0);
  // The offset is stored low byte first.
  const uint8_t offset[] = {4, 3, 2, 1};
  EXPECT_EQ(std::memcmp(bytes + 34, offset, 4), 0);

  const common::FormCopy back = common::decodeFormCopy(bytes);
  EXPECT_EQ(back.parentLine2, 89);
  EXPECT_STREQ(back.lineCode, "12A");
  EXPECT_EQ(std::memcmp(back.description, c.description, 20), 0);
  EXPECT_EQ(back.workOffset, 0x01020304);
}

TEST(FormCopyRecord, NoWorkSlotAndDamagedLineCode) {
  common::FormCopy c;
  uint8_t bytes[common::kFormCopyBytes];
  common::encodeFormCopy(c, bytes);
  // An offset of -1 means no slot and is stored as four 0xFF bytes.
  for (int i = 34; i < 38; ++i) EXPECT_EQ(bytes[i], 0xFF);
  EXPECT_EQ(std::memcmp(bytes + 6, "   \0", 4), 0);
  std::memcpy(bytes + 6, "ABCD", 4);   // no terminator in the file
  bytes[33] = 9;                       // reserved: ignored
  const common::FormCopy back = common::decodeFormCopy(bytes);
  EXPECT_EQ(back.workOffset, -1);
  // The fourth byte is forced to zero on reading, so a damaged code cannot run into the next
  // member.
  EXPECT_STREQ(back.lineCode, "ABC");
  EXPECT_EQ(back.reserved, 0);
}

}  // namespace
