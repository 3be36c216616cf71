// The entry helper reports what the editor refuses and types into the copy
// the user sees: a calculation test built on it cannot pass on an entry that
// never happened.
#include <gtest/gtest.h>

#include <string>

#include "fields/f1040.h"
#include "fields/asset.h"
#include "fields/f4562.h"
#include "fields/schB.h"
#include "fields/schC.h"
#include "fields/ssWs.h"
#include "fields/w2.h"
#include "forms/copies.h"
#include "forms/model.h"
#include "support/return_entry.h"

namespace {

using test_support::ReturnEntry;
namespace f = forms::f1040;
namespace w2 = forms::w2;

// Looks for a part of the message, so the tests do not depend on the rest of its wording.
bool says(const testing::AssertionResult& r, const std::string& text) {
  return std::string(r.message()).find(text) != std::string::npos;
}

// Covers three kinds of refusal: a value out of range, a protected field and a line that a
// supporting form fills. Each is checked by its message as well, since a failure for another
// reason would otherwise pass.
TEST(ReturnEntry, WhatTheEditorRefusesIsAFailureWithItsReason) {
  {
    ReturnEntry entry;
    ASSERT_TRUE(entry.newForm1040());
    const testing::AssertionResult badStatus = entry.type(f::filingStatus, "7");
    EXPECT_FALSE(badStatus);
    EXPECT_TRUE(says(badStatus, "Invalid value")) << badStatus.message();
  }
  ReturnEntry entry;
  ASSERT_TRUE(entry.newForm1040());
  ASSERT_TRUE(entry.type(f::filingStatus, "1"));
  ASSERT_TRUE(entry.attach(f::w2WagesSpouse));
  const testing::AssertionResult spouseOwner = entry.type(w2::owner, "2");
  EXPECT_FALSE(spouseOwner) << "a single return's W-2 belongs to the taxpayer";
  EXPECT_TRUE(says(spouseOwner, "protected")) << spouseOwner.message();
  ASSERT_TRUE(entry.type(w2::box10Wages, "100"));
  ASSERT_TRUE(entry.leave());
  // The leave has to come first, because this line is on Form 1040. It is refused although the W-2
  // was attached from the spouse's line.
  const testing::AssertionResult overSupport = entry.type(f::w2WagesYou, "5");
  EXPECT_FALSE(overSupport);
  EXPECT_TRUE(says(overSupport, "Entry not permitted. Supporting form present.")) << overSupport.message();
}

TEST(ReturnEntry, EachAttachOfAFormWithSeveralCopiesOpensANewOne) {
  ReturnEntry entry;
  ASSERT_TRUE(entry.newForm1040());
  ASSERT_TRUE(entry.type(f::filingStatus, "2"));
  for (const char* wages : {"100.00", "200.00", "300.00"}) {
    ASSERT_TRUE(entry.attach(f::w2WagesYou));
    // If the second attach reopened the first copy, this would read 10000 from the "100.00" typed
    // before.
    EXPECT_EQ(entry.amount(w2::box10Wages), 0) << "an empty copy, not one typed before";
    ASSERT_TRUE(entry.type(w2::box10Wages, wages));
    ASSERT_TRUE(entry.leave());
  }
  EXPECT_EQ(forms::catalogEntry(w2::kFormNumber).copiesInUse, 3);
}

// Schedule B is filled and left, then a W-2, then Schedule B is shown again. This makes the copy
// on show differ from the one computed last, which is the case where typing could land in the
// wrong place.
TEST(ReturnEntry, AfterTheFullRecalculationTypingGoesOnInTheCopyShown) {
  namespace b = forms::schB;
  ReturnEntry entry;
  ASSERT_TRUE(entry.newForm1040());
  ASSERT_TRUE(entry.attach(f::line8a));
  ASSERT_TRUE(entry.type(b::interest1, "500"));
  ASSERT_TRUE(entry.leave());
  ASSERT_TRUE(entry.attach(f::w2WagesYou));
  ASSERT_TRUE(entry.type(w2::box10Wages, "35000"));
  ASSERT_TRUE(entry.leave());
  // Schedule B again, while the W-2 is the copy the full recalculation
  // computes last.
  ASSERT_TRUE(entry.attach(f::line8a));
  ASSERT_TRUE(entry.recalculateReturn());
  ASSERT_TRUE(entry.type(b::interest2, "250"));
  // The first amount still being there shows that the second went into the same copy.
  EXPECT_EQ(entry.amount(b::interest1), 50000);
  EXPECT_EQ(entry.amount(b::interest2), 25000);
  ASSERT_TRUE(entry.leave());
  ASSERT_TRUE(entry.recalculate());
  EXPECT_EQ(entry.amount(f::line8a), 75000);
}

TEST(ReturnEntry, TypingOverTakesF9OnAComputedLineOnly) {
  namespace ws = forms::ssWs;
  ReturnEntry entry;
  ASSERT_TRUE(entry.newForm1040());
  ASSERT_TRUE(entry.attach(f::line21a));
  ASSERT_TRUE(entry.type(ws::line1, "10000"));
  const testing::AssertionResult notComputed = entry.typeOver(ws::line1, "5");
  EXPECT_FALSE(notComputed);
  EXPECT_TRUE(says(notComputed, "not computed")) << notComputed.message();
  ASSERT_TRUE(entry.typeOver(ws::line12, "1234"));
  EXPECT_EQ(entry.amount(ws::line12), 123400);
  // The top bit of the line's entry in lineLinks marks the override.
  EXPECT_TRUE(forms::catalogEntry(ws::kFormNumber).lineLinks[ws::line12.index] & 0x80) << "the line is overridden";
  ASSERT_TRUE(entry.leave());
  ASSERT_TRUE(entry.recalculate());
  EXPECT_EQ(entry.amount(f::line21b), 123400);
}

// Builds a chain of four forms, Form 1040, Schedule C, Form 4562 and an asset sheet, and a second
// Schedule C beside it. open() must then find each copy from wherever the entry stands.
TEST(ReturnEntry, OpenReachesACopyThroughTheLinesAboveIt) {
  namespace c = forms::schC;
  ReturnEntry entry;
  ASSERT_TRUE(entry.newForm1040());
  ASSERT_TRUE(entry.attach(f::line12));
  ASSERT_TRUE(entry.type(c::line1, "1000"));
  ASSERT_TRUE(entry.attach(c::line13));
  ASSERT_TRUE(entry.attach(forms::f4562::assetSheets));
  // The copy number is taken while the sheet is on show, since open() needs it after the three
  // leaves below.
  const int sheet = entry.shownCopy();
  ASSERT_TRUE(entry.type(forms::asset::cost, "500"));
  ASSERT_TRUE(entry.leave());
  ASSERT_TRUE(entry.leave());
  ASSERT_TRUE(entry.leave());
  // A second business: its copy is the list's second row.
  ASSERT_TRUE(entry.attach(f::line12));
  const int second = entry.shownCopy();
  ASSERT_TRUE(entry.type(c::line1, "2000"));

  ASSERT_TRUE(entry.open(sheet));
  EXPECT_EQ(entry.shownForm(), forms::asset::kFormNumber);
  EXPECT_EQ(entry.depth(), 4);
  EXPECT_EQ(entry.amount(forms::asset::cost), 50000);
  // Goes from depth 4 straight to the other business. The 200000 cents tell it from the first one,
  // which holds 100000.
  ASSERT_TRUE(entry.open(second));
  EXPECT_EQ(entry.depth(), 2);
  EXPECT_EQ(entry.amount(c::line1), 200000);
  ASSERT_TRUE(entry.open(0));
  EXPECT_EQ(entry.depth(), 1);
  EXPECT_EQ(entry.shownCopy(), 0);
}

}  // namespace
