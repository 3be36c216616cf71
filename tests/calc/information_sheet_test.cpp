/*
 * Checks a sheet on Form 8453 fields that is filled from two sources: names, address and figures
 * from the main form, and the preparer block from an array of option strings. SetUp binds that
 * array, then start() types a joint return, attaches the sheet and recalculates. Tests then change
 * an answer or override a figure and recalculate to see what survives.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc/preparer_block.h"
#include "fields/f1040.h"
#include "fields/f8453.h"
#include "forms/form_values.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace e = forms::f8453;
namespace f = forms::f1040;

// Drops trailing blanks so padded fields compare with plain literals; a field of blanks gives an
// empty string. Leading blanks stay.
std::string trimmed(std::string_view text) {
  const size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

class InformationSheetTest : public EnteredFormsTest {
 protected:
  // Each row holds up to 30 characters and a terminator. Rows 1 to 11 follow the order in which
  // the preparer test checks the fields, from the 'X' mark to the phone, with the last row left
  // unchecked.
  char options[12][31] = {"", "X", "ANN PREPARER OF SPRINGFIELD", "PREPARER & CO", "1 MAIN ST", "SPRINGFIELD", "IL",
                          "62701", "123-45-6789", "36-1234567", "217-555-0100", "P12345"};
  int sheet = 0;

  void SetUp() override {
    EnteredFormsTest::SetUp();
    calc::bindPreparerFields(options);
  }
  // Unbinds first, since the options array goes away with this test object.
  void TearDown() override {
    calc::bindPreparerFields(nullptr);
    EnteredFormsTest::TearDown();
  }

  // A joint return typed on the main form with a W-2 for the wages and
  // withholding, the sheet attached to its line by F6.
  void start() {
    type(f::filingStatus, '2');
    type(f::firstName, "JOHN Q");
    type(f::lastName, "PUBLIC");
    type(f::ssn, "111-22-3333");
    // The second given name and the doubled blank check that only the A of ANN becomes the
    // initial.
    type(f::spouseFirstName, "MARY ANN  B");
    type(f::spouseLastName, "PUBLIC-SMITH");
    type(f::spouseSsn, "444-55-6666");
    type(f::street, "12 ELM STREET");
    type(f::aptNo, "4B");
    type(f::city, "SPRINGFIELD");
    type(f::state, "IL");
    type(f::zip, "62704");
    enterW2({.wages = 4000000, .withheld = 600000});
    sheet = supportOf(0, f::supp8453.index);
    // A failure here leaves start() only; the calling test still runs on.
    ASSERT_GT(sheet, 0);
    recalculate();
  }
  void recalculate() {
    edit(sheet);
    recalculateShown();
  }
  static std::string text(forms::TextField<e::kFormNumber> line) { return trimmed(e::Values{}.text(line)); }
};

TEST_F(InformationSheetTest, NamesAddressAndFiguresComeFromTheMainForm) {
  start();
  EXPECT_EQ(text(e::firstName), "JOHN");
  EXPECT_EQ(text(e::initial), "Q");
  EXPECT_EQ(text(e::lastName), "PUBLIC");
  EXPECT_EQ(text(e::ssn), "111-22-3333");
  // The name ends at the first blank; the initial is the first letter after it.
  EXPECT_EQ(text(e::spouseFirstName), "MARY");
  EXPECT_EQ(text(e::spouseInitial), "A");
  EXPECT_EQ(text(e::spouseLastName), "PUBLIC-SMITH");
  EXPECT_EQ(text(e::spouseSsn), "444-55-6666");
  EXPECT_EQ(text(e::address), "12 ELM STREET 4B");
  EXPECT_EQ(text(e::city), "SPRINGFIELD, IL 62704");
  // The main form keeps its own first-name field whole.
  EXPECT_EQ(trimmed(f::Values{}.text(f::firstName)), "JOHN Q");

  const f::Values main;
  const e::Values form;
  EXPECT_GT(main.amount(f::line37), 0);
  EXPECT_EQ(form.amount(e::line1), main.amount(f::line23));
  EXPECT_EQ(form.amount(e::line2), main.amount(f::line37));
  EXPECT_EQ(form.amount(e::line3), main.amount(f::line53));
  EXPECT_EQ(form.amount(e::line4), 600000);
  EXPECT_GT(main.amount(f::line61), 0);
  EXPECT_EQ(form.amount(e::line5), main.amount(f::line62));
  EXPECT_EQ(form.amount(e::line6), 0);
}

TEST_F(InformationSheetTest, PreparerBlockFromTheOptionsUnlessTheAnswerIsN) {
  start();
  EXPECT_EQ(e::Values{}.mark(e::preparerSelf), 'X');
  EXPECT_EQ(text(e::preparerName), "ANN PREPARER OF SPRI");  // cut to the line
  EXPECT_EQ(text(e::preparerFirm), "PREPARER & CO");
  EXPECT_EQ(text(e::preparerAddress), "1 MAIN ST");
  EXPECT_EQ(text(e::preparerCity), "SPRINGFIELD");
  EXPECT_EQ(text(e::preparerState), "IL");
  EXPECT_EQ(text(e::preparerZip), "62701");
  EXPECT_EQ(text(e::preparerSsn), "123-45-6789");
  EXPECT_EQ(text(e::preparerEin), "36-1234567");
  EXPECT_EQ(text(e::preparerPhone), "217-555-0100");

  // The copy answer was untouched until now, and the options were still used. N keeps the typed
  // name through a recalculation; Y lets the options overwrite it again.
  type(e::preparerCopy, 'N');
  type(e::preparerName, "BOB OTHER");
  recalculate();
  EXPECT_EQ(text(e::preparerName), "BOB OTHER");
  type(e::preparerCopy, 'Y');
  recalculate();
  EXPECT_EQ(text(e::preparerName), "ANN PREPARER OF SPRI");
}

TEST_F(InformationSheetTest, AnOverriddenFigureIsKept) {
  start();
  overrideProtectedLine(e::line2, 123400);
  recalculate();
  EXPECT_EQ(e::Values{}.amount(e::line2), 123400);
  EXPECT_EQ(e::Values{}.amount(e::line5), f::Values{}.amount(f::line62));
}

}  // namespace
}  // namespace calctest
