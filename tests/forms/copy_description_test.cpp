// A copy's description from its description source.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "forms/add_copies.h"
#include "forms/copy_description.h"
#include "support_fixture.h"

namespace {

using namespace forms;
using support_test::SupportTest;

// The description has a fixed width of 20, so the length is given and no terminating zero is
// relied on.
std::string description(int copyIndex) { return std::string(model().copies[copyIndex].description, 20); }

// Blanks are added before the cut, so the result has 20 characters for short and long text alike:
// "ANNA" gets 16 blanks.
std::string padded(const std::string& text) { return (text + std::string(20, ' ')).substr(0, 20); }

using Write = void (*)(int copyIndex, const char* value);

// Types `value` into the text line `Line` of the copy.
template <auto Line>
void typeInto(int copyIndex, const char* value) {
  // With the line as a template argument, each instantiation is a plain function that fits Write,
  // and the form number comes from the line's own type.
  SupportTest::valuesOf<decltype(Line)::kForm>(copyIndex).setText(Line, value);
}

struct OwnFieldCase {
  int form;
  Write source;           // writes the value into the source line
  const char* value;
  const char* expected;   // the description after the refresh
};

class OwnFieldTest : public SupportTest, public ::testing::WithParamInterface<OwnFieldCase> {};

TEST_P(OwnFieldTest, DescriptionComesFromTheFormsSourceField) {
  const OwnFieldCase& c = GetParam();
  const int n = addRequiredCopy(c.form);
  ASSERT_GT(n, 0);
  // The value goes in after the copy exists, because it is written by copy index. The description
  // is then brought up to date by the explicit refresh.
  c.source(n, c.value);
  refreshDescription(c.form, n);
  EXPECT_EQ(description(n), padded(c.expected));
  EXPECT_EQ(copy(n).descriptionEnd, 0);
}

// The sources sit on different lines of different forms, yet all end in the same blank-filled
// field. The rental case types 18 characters, of which 15 are kept and 5 blanks follow.
INSTANTIATE_TEST_SUITE_P(
    Sources, OwnFieldTest,
    ::testing::Values(OwnFieldCase{schC::kFormNumber, typeInto<schC::lineC>, "CORNER BAKERY", "CORNER BAKERY"},
                      OwnFieldCase{w2::kFormNumber, typeInto<w2::employer>, "ACME TOOLS", "ACME TOOLS"},
                      OwnFieldCase{w2g::kFormNumber, typeInto<w2g::payer>, "RIVER CASINO", "RIVER CASINO"},
                      OwnFieldCase{f8814::kFormNumber, typeInto<f8814::childName>, "ANNA", "ANNA"},
                      // Only the first 15 characters of the property.
                      OwnFieldCase{schERent::kFormNumber, typeInto<schERent::kindA>, "DUPLEX MAIN STREET",
                                   "DUPLEX MAIN STR"}));

TEST_F(SupportTest, PerPersonFormsShowTheOwnersFirstName) {
  mainValues().setText(f1040::firstName, "JOHN");
  mainValues().setText(f1040::spouseFirstName, "MARY");
  const int first = addRequiredCopy(f2106::kFormNumber);
  const int second = addRequiredCopy(f2106::kFormNumber);
  // The owner mark belongs to the single copy: '1' selects the first name on the main form and '2'
  // the spouse's. Two copies of one form can therefore carry different names.
  valuesOf<f2106::kFormNumber>(first).setMark(f2106::owner, '1');
  refreshDescription(f2106::kFormNumber, first);
  valuesOf<f2106::kFormNumber>(second).setMark(f2106::owner, '2');
  refreshDescription(f2106::kFormNumber, second);
  EXPECT_EQ(description(first), padded("JOHN"));
  EXPECT_EQ(description(second), padded("MARY"));
}

TEST_F(SupportTest, NoncashGiftsFallBackToTheSectionBDoneeWhenTheFirstDoneeIsBlank) {
  const int n = addRequiredCopy(f8283::kFormNumber);
  ASSERT_GT(n, 0);
  valuesOf<f8283::kFormNumber>(n).setText(f8283::sbDonee, "CITY MUSEUM");
  refreshDescription(f8283::kFormNumber, n);
  EXPECT_EQ(description(n), padded("CITY MUSEUM"));
  // Section B's donee is still filled in at this point, so the second refresh shows that the first
  // donee takes precedence once it is present.
  valuesOf<f8283::kFormNumber>(n).setText(f8283::donee(0), "RED CROSS");
  refreshDescription(f8283::kFormNumber, n);
  EXPECT_EQ(description(n), padded("RED CROSS"));
}

TEST_F(SupportTest, HomeOfficeFormTakesItsScheduleCsDescription) {
  addRequiredCopy(schC::kFormNumber);
  const int second = addRequiredCopy(schC::kFormNumber);
  // The descriptions are written straight into the copies table, without going through the source
  // lines of Schedule C. They differ so that taking the first schedule instead of the parent would
  // be noticed.
  std::memcpy(copy(1).description, "FIRST SHOP          ", 20);
  std::memcpy(copy(second).description, "SECOND SHOP         ", 20);
  makeFormCurrent(schC::kFormNumber);
  activateCopy(schC::kFormNumber, second);
  // The form is attached to the second schedule, and that parent is where its description must
  // come from.
  const int office = addSupportingCopy(f8829::kFormNumber, second, schC::line30.index);
  ASSERT_GT(office, 0);
  refreshDescription(f8829::kFormNumber, office);
  EXPECT_EQ(description(office), padded("SECOND SHOP"));
}

TEST_F(SupportTest, SingleCopyFormsKeepTheirDescription) {
  const int n = addRequiredCopy(schB::kFormNumber);
  // The literal is padded to exactly 20 characters to fill the whole field. Schedule B has no
  // source line to replace it, so the refresh must leave it alone.
  std::memcpy(copy(n).description, "KEPT AS IT WAS      ", 20);
  refreshDescription(schB::kFormNumber, n);
  EXPECT_EQ(description(n), padded("KEPT AS IT WAS"));
}

}  // namespace
