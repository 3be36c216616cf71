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

std::string description(int copyIndex) { return std::string(model().copies[copyIndex].description, 20); }

std::string padded(const std::string& text) { return (text + std::string(20, ' ')).substr(0, 20); }

struct OwnFieldCase {
  int form;
  FieldPlace source;
  const char* value;      // written at the source place
  const char* expected;   // the description after the refresh
};

class OwnFieldTest : public SupportTest, public ::testing::WithParamInterface<OwnFieldCase> {};

TEST_P(OwnFieldTest, DescriptionComesFromTheFormsSourceField) {
  const OwnFieldCase& c = GetParam();
  const int n = addRequiredCopy(c.form);
  ASSERT_GT(n, 0);
  putText(place(c.form, n, c.source), c.value);
  refreshDescription(c.form, n);
  EXPECT_EQ(description(n), padded(c.expected));
  EXPECT_EQ(copy(n).descriptionEnd, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, OwnFieldTest,
    ::testing::Values(OwnFieldCase{schC::kFormNumber, schC::lineC.place, "CORNER BAKERY", "CORNER BAKERY"},
                      OwnFieldCase{w2::kFormNumber, w2::employer.place, "ACME TOOLS", "ACME TOOLS"},
                      OwnFieldCase{w2g::kFormNumber, w2g::payer.place, "RIVER CASINO", "RIVER CASINO"},
                      OwnFieldCase{f8814::kFormNumber, f8814::childName.place, "ANNA", "ANNA"},
                      // Only the first 15 characters of the property.
                      OwnFieldCase{schERent::kFormNumber, schERent::kindA.place, "DUPLEX MAIN STREET",
                                   "DUPLEX MAIN STR"}));

TEST_F(SupportTest, PerPersonFormsShowTheOwnersFirstName) {
  putText(place(kForm1040, 0, f1040::firstName.place), "JOHN");
  putText(place(kForm1040, 0, f1040::spouseFirstName.place), "MARY");
  const int first = addRequiredCopy(f2106::kFormNumber);
  const int second = addRequiredCopy(f2106::kFormNumber);
  *place(f2106::kFormNumber, first, f2106::owner.place) = '1';
  refreshDescription(f2106::kFormNumber, first);
  *place(f2106::kFormNumber, second, f2106::owner.place) = '2';
  refreshDescription(f2106::kFormNumber, second);
  EXPECT_EQ(description(first), padded("JOHN"));
  EXPECT_EQ(description(second), padded("MARY"));
}

TEST_F(SupportTest, NoncashGiftsFallBackToTheSectionBDoneeWhenTheFirstDoneeIsBlank) {
  const int n = addRequiredCopy(f8283::kFormNumber);
  ASSERT_GT(n, 0);
  putText(place(f8283::kFormNumber, n, f8283::sbDonee.place), "CITY MUSEUM");
  refreshDescription(f8283::kFormNumber, n);
  EXPECT_EQ(description(n), padded("CITY MUSEUM"));
  putText(place(f8283::kFormNumber, n, f8283::donee(0).place), "RED CROSS");
  refreshDescription(f8283::kFormNumber, n);
  EXPECT_EQ(description(n), padded("RED CROSS"));
}

TEST_F(SupportTest, HomeOfficeFormTakesItsScheduleCsDescription) {
  addRequiredCopy(schC::kFormNumber);
  const int second = addRequiredCopy(schC::kFormNumber);
  std::memcpy(copy(1).description, "FIRST SHOP          ", 20);
  std::memcpy(copy(second).description, "SECOND SHOP         ", 20);
  makeFormCurrent(schC::kFormNumber);
  activateCopy(schC::kFormNumber, second);
  const int office = addSupportingCopy(f8829::kFormNumber, second, schC::line30);
  ASSERT_GT(office, 0);
  refreshDescription(f8829::kFormNumber, office);
  EXPECT_EQ(description(office), padded("SECOND SHOP"));
}

TEST_F(SupportTest, SingleCopyFormsKeepTheirDescription) {
  const int n = addRequiredCopy(schB::kFormNumber);
  std::memcpy(copy(n).description, "KEPT AS IT WAS      ", 20);
  refreshDescription(schB::kFormNumber, n);
  EXPECT_EQ(description(n), padded("KEPT AS IT WAS"));
}

}  // namespace
