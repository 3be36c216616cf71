// A rental property the owner also used, entered on the Schedule E rental
// page (days on page 3, depreciation on a Form 4562 of line 20): the rental
// share of its expenses by days, the limits of a home, and what reaches
// Form 1040 line 18.
#include <gtest/gtest.h>

#include <string>

#include "entered_forms_fixture.h"
#include "fields/f8582.h"
#include "fields/schERent.h"

namespace calctest {
namespace {

namespace f = forms::f1040;
namespace r = forms::schERent;
using calc::Amount;

struct Entered {
  const char* what;
  int16_t daysRented = 0, personalDays = 0;
  char personalUse = 'N', passive = 'N';
  Amount rents = 0, mortgageInterest = 0, taxes = 0, insurance = 0, utilities = 0, depreciation = 0;
};
struct Expected {
  Amount line19 = 0, line20 = 0, line22 = 0, line23 = 0, rentsReported = 0;
};

class RentalHomeUseTest : public EnteredFormsTest {
 protected:
  int enterProperty(const Entered& e) {
    type(f::filingStatus, '1');
    const int page = supportOf(0, f::line18Rental.index);
    // The days first: a recalculation while the property is still answered
    // passive without them would attach a Form 8582 that then stays.
    type(r::daysRentedA, e.daysRented);
    type(r::personalDaysA, e.personalDays);
    type(r::kindA, "Cottage");
    type(r::line2A, e.personalUse);
    type(r::passiveA, e.passive);
    type(r::activeA, 'Y');
    type(r::line3A, e.rents);
    type(r::line11A, e.mortgageInterest);
    type(r::line15A, e.taxes);
    type(r::line9A, e.insurance);
    type(r::line16A, e.utilities);
    leave(page);
    if (e.depreciation) enterDepreciation(page, r::line20A.index, e.depreciation);
    showMain();
    return page;
  }
};

TEST_F(RentalHomeUseTest, RentalShareAndTheLimitsOfAHome) {
  const struct {
    Entered entered;
    Expected expected;
  } cases[] = {
      // 30 personal days of 120: a home, 75 % rental. Interest and taxes
      // $3,900 in full, operating expenses $1,500 of the $2,100 the rent
      // leaves, depreciation the last $600 of $3,000; no passive activity.
      {{"home", 90, 30, 'N', 'Y', 600000, 400000, 120000, 80000, 120000, 400000},
       {540000, 60000, 0, 0, 600000}},
      // The same home rented for $2,000: interest and taxes alone give a loss.
      {{"home, interest above rent", 90, 30, 'N', 'N', 200000, 400000, 120000, 80000, 120000, 400000},
       {390000, 0, -190000, -190000, 200000}},
      // Rented 10 days: neither the rent nor the expenses are reported.
      {{"home rented 10 days", 10, 60, 'N', 'N', 300000, 400000, 120000, 80000, 120000, 400000}, {0, 0, 0, 0, 0}},
      // 10 personal days: no home, the rental share (95 %) of everything,
      // the loss in full.
      {{"10 personal days", 190, 10, 'Y', 'N', 600000, 400000, 120000, 80000, 120000, 400000},
       {684000, 380000, -464000, -464000, 600000}},
      // 15 personal days are more than 14 but not more than 10 % of 285.
      {{"15 of 285 days", 285, 15, 'N', 'N', 600000, 400000, 120000, 80000, 120000, 400000},
       {684000, 380000, -464000, -464000, 600000}},
      // No days entered but the personal use answered: the amounts are the
      // rental part already; the home's limit takes $1,000 of $2,000.
      {{"home without days", 0, 0, 'Y', 'N', 300000, 200000, 0, 80000, 120000, 400000},
       {300000, 0, 0, 0, 300000}},
      // Days rented only: no personal use, nothing shared.
      {{"no personal use", 300, 0, 'N', 'N', 600000, 400000, 120000, 80000, 120000, 400000},
       {720000, 400000, -520000, -520000, 600000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entered.what);
    fresh();
    const int page = enterProperty(c.entered);
    edit(page);
    const r::Values form;
    EXPECT_EQ(form.amount(r::line19A), c.expected.line19);
    EXPECT_EQ(form.amount(r::line20A), c.expected.line20);
    EXPECT_EQ(form.amount(r::line21A), c.expected.line19 + c.expected.line20);
    EXPECT_EQ(form.amount(r::line22A), c.expected.line22);
    EXPECT_EQ(form.amount(r::line23A), c.expected.line23);
    EXPECT_EQ(form.amount(r::totalRents), c.expected.rentsReported);
    EXPECT_EQ(form1040().amount(f::line18), c.expected.line22);
    EXPECT_FALSE(calc::present(forms::f8582::kFormNumber));
  }
}

// A home's days decide over its answer, and a passive home rental is not
// Form 8582's: its loss of interest and taxes stands in full while another
// passive rental waits for the allowance.
TEST_F(RentalHomeUseTest, AHomeLeavesForm8582ToTheOtherRentals) {
  const int page = enterProperty({"home", 90, 30, 'N', 'Y', 200000, 400000, 120000, 0, 0, 0});
  edit(page);
  type(r::kindB, "Duplex");
  type(r::passiveB, 'Y');
  type(r::activeB, 'N');
  type(r::line3B, 100000);
  type(r::line9B, 400000);
  leave(page);
  showMain();

  ASSERT_TRUE(calc::present(forms::f8582::kFormNumber));
  edit(page);
  const r::Values after;
  // Interest and taxes: 75 % of $5,200 against $2,000 of rent.
  EXPECT_EQ(after.amount(r::line22A), 200000 - 390000);
  EXPECT_EQ(after.amount(r::line23A), 200000 - 390000);
  // The duplex's $3,000 loss is another passive activity's: none allowed.
  EXPECT_EQ(after.amount(r::line22B), -300000);
  EXPECT_EQ(after.amount(r::line23B), 0);
  EXPECT_EQ(after.text(r::line23Note), "See Form 8582");
  edit(forms::nthCopy(forms::f8582::kFormNumber, 1));
  EXPECT_EQ(forms::f8582::Values().amount(forms::f8582::line2b), 300000);
  EXPECT_EQ(forms::f8582::Values().amount(forms::f8582::line1b), 0);
  EXPECT_EQ(form1040().amount(f::line18), 200000 - 390000);
}

}  // namespace
}  // namespace calctest
