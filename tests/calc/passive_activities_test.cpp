#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "calc/main_form_totals.h"
#include "entered_forms_fixture.h"
#include "fields/f4835.h"
#include "fields/f8582.h"
#include "fields/iraWs.h"
#include "fields/schB.h"
#include "fields/schE.h"
#include "fields/schEPart.h"
#include "fields/schERent.h"
#include "fields/schSE.h"
#include "fields/ws8582b.h"
#include "fields/ws8582c.h"

namespace calctest {
namespace {

namespace f = forms::f1040;
namespace r = forms::schERent;
namespace e = forms::schE;
namespace p = forms::schEPart;
namespace l = forms::f8582;
namespace w2 = forms::ws8582b;
namespace w3 = forms::ws8582c;

// One property of a rental page: its answers, its rents and its expenses
// (mortgage interest, line 11), its prior-year unallowed loss.
struct Property {
  char passive = 'Y', active = 'Y';
  calc::Amount rents = 0, mortgageInterest = 0, priorUnallowed = 0;
};
struct Column {
  forms::YesNoField<r::kFormNumber> passive, active;
  forms::AmountField<r::kFormNumber> rents, interest, prior, line22, line23, net;
};
constexpr Column kColumns[] = {
    {r::passiveA, r::activeA, r::line3A, r::line11A, r::priorUnallowedA, r::line22A, r::line23A, r::netA},
    {r::passiveB, r::activeB, r::line3B, r::line11B, r::priorUnallowedB, r::line22B, r::line23B, r::netB},
    {r::passiveC, r::activeC, r::line3C, r::line11C, r::priorUnallowedC, r::line22C, r::line23C, r::netC},
};

class PassiveActivitiesTest : public EnteredFormsTest {
 protected:
  // The taxpayer's wages, typed on Form 1040, and the filing status.
  static void wagesAndStatus(Amount wages, char status = '1') {
    type(f::filingStatus, status);
    type(f::w2WagesYou, wages);
    showMain();
  }
  // A rental page of up to three properties, by F6 on line 18's rental line.
  static int rentalPage(std::initializer_list<Property> properties) {
    const int line = f::line18Rental.index;
    const int copy = calc::copiesOf(r::kFormNumber) == 0 ? supportOf(0, line) : anotherCopy(r::kFormNumber, 0, line);
    int column = 0;
    for (const Property& property : properties) {
      const Column& c = kColumns[column++];
      type(c.passive, property.passive);
      type(c.active, property.active);
      type(c.rents, property.rents);
      type(c.interest, property.mortgageInterest);
      type(c.prior, property.priorUnallowed);
    }
    leave(copy);
    return copy;
  }
  static r::Values page(int copy) {
    edit(copy);
    return {};
  }
  static l::Values form8582() {
    edit(forms::nthCopy(l::kFormNumber, 1));
    return {};
  }
  // The Schedule E summary page, by F6 on line 18's partnership line.
  static int summaryPage() {
    const int line = f::line18SchE.index;
    return calc::present(e::kFormNumber)
               ? (edit(forms::nthCopy(e::kFormNumber, 1)), forms::nthCopy(e::kFormNumber, 1))
               : supportOf(0, line);
  }
};

TEST_F(PassiveActivitiesTest, SpecialAllowanceByModifiedAgiAndFilingStatus) {
  // A $30,000 rental loss ($12,000 of rents, $42,000 of interest).
  const struct {
    char status;
    Amount wages;
    char active;
    Amount line5, line9;
    char livedApart = ' ', realEstate = ' ';
  } cases[] = {
      {'1', 9000000, 'Y', 15000000, 2500000},   // $90,000: the full $25,000
      {'1', 10000000, 'Y', 15000000, 2500000},  // $100,000: still $25,000
      {'1', 12000000, 'Y', 15000000, 1500000},  // $120,000: $25,000 - 50 % of $20,000
      {'1', 14999900, 'Y', 15000000, 50},       // $149,999: 50 cents
      {'1', 15000000, 'Y', 15000000, 0},        // $150,000: none
      {'1', 20000000, 'Y', 15000000, 0},
      // Married filing separately, apart from the spouse all year: at most
      // $12,500; 50 % of $75,000 - $60,000.
      {'3', 2000000, 'Y', 7500000, 1250000, 'Y'},
      {'3', 6000000, 'Y', 7500000, 750000, 'Y'},
      // Living with the spouse, or not said to have lived apart: none.
      {'3', 2000000, 'Y', 0, 0, 'N'},
      {'3', 2000000, 'Y', 0, 0},
      {'1', 5000000, 'N', 0, 0},  // no active participation: no allowance
      // Royalty property is no rental real estate: no allowance.
      {'1', 5000000, 'Y', 0, 0, ' ', 'N'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "status " << c.status << " wages " << c.wages << " active " << c.active
                                    << " lived apart '" << c.livedApart << "' real estate '" << c.realEstate << "'");
    fresh();
    wagesAndStatus(c.wages, c.status);
    const int rental = rentalPage({{'Y', c.active, 1200000, 4200000}});
    if (c.realEstate != ' ') {
      edit(rental);
      type(r::realEstateA, c.realEstate);
      leave(rental);
    }
    if (c.livedApart != ' ') {
      const int form = forms::nthCopy(l::kFormNumber, 1);
      edit(form);
      type(l::livedApart, c.livedApart);
      leave(form);
    }
    showMain();

    ASSERT_TRUE(calc::present(l::kFormNumber)) << "a passive property attaches Form 8582";
    EXPECT_EQ(form8582().amount(l::line5), c.line5);
    EXPECT_EQ(form8582().amount(l::line9), c.line9);
    EXPECT_EQ(form8582().amount(l::line11), c.line9);
    EXPECT_EQ(page(rental).amount(r::line22A), -3000000);
    EXPECT_EQ(page(rental).amount(r::line23A), -c.line9);
    EXPECT_EQ(form1040().amount(f::line18), -c.line9);
    // A full recalculation comes to the same.
    recalculateReturn();
    EXPECT_EQ(form1040().amount(f::line18), -c.line9);
  }
}

TEST_F(PassiveActivitiesTest, ModifiedAgiCountsWhatIsNotPassiveAndNoPassiveResult) {
  // $130,000 of wages and a $30,000 loss of a rental with active
  // participation (property A); line 6 takes the Keogh deduction and what
  // Schedule E reports of activities that are not passive, and leaves out
  // the passive ones, their income as well.
  const struct {
    const char* what;
    Amount keogh = 0, writeIn = 0;
    Property b{'N', 'Y'};
    Amount royaltiesB = 0, estateIncome = 0, partnershipIncome = 0, sec179 = 0, interest = 0, excludable = 0;
    Amount wages = 13000000;
    Amount line6, line9, line18;
  } cases[] = {
      {.what = "Keogh deduction", .keogh = 1000000, .line6 = 12000000, .line9 = 1500000, .line18 = -1500000},
      {.what = "write-in adjustment", .writeIn = 1000000, .line6 = 12000000, .line9 = 1500000, .line18 = -1500000},
      {.what = "royalties", .royaltiesB = 1000000, .line6 = 14000000, .line9 = 500000, .line18 = 500000},
      {.what = "nonpassive rental loss",
       .b = {'N', 'Y', 0, 2000000},
       .line6 = 11000000,
       .line9 = 2000000,
       .line18 = -4000000},
      {.what = "nonpassive estate", .estateIncome = 1000000, .line6 = 14000000, .line9 = 500000, .line18 = 500000},
      {.what = "nonpassive partnership less its section 179 expense",
       .partnershipIncome = 1200000,
       .sec179 = 200000,
       .line6 = 14000000,
       .line9 = 500000,
       .line18 = 500000},
      // $10,000 of interest, $4,000 of it excluded for series EE bonds.
      {.what = "excludable savings bond interest",
       .interest = 1000000,
       .excludable = 400000,
       .line6 = 14000000,
       .line9 = 500000,
       .line18 = -500000},
      // $10,000 of passive income offsets the loss; the allowance is 50 % of
      // $20,000 on wages alone.
      {.what = "passive income",
       .b = {'Y', 'Y', 1000000},
       .line6 = 13000000,
       .line9 = 1000000,
       .line18 = -1000000},
      // A loss larger than the wages: line 6 is not below zero.
      {.what = "below zero",
       .b = {'N', 'Y', 0, 5000000},
       .wages = 2000000,
       .line6 = 0,
       .line9 = 2500000,
       .line18 = -7500000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    wagesAndStatus(c.wages);
    type(f::keoghYou, c.keogh);
    if (c.writeIn) {
      type(f::otherAdjDesc, "FORESTATN");
      type(f::otherAdj, c.writeIn);
    }
    const int rental = rentalPage({{'Y', 'Y', 1200000, 4200000}, c.b});
    if (c.royaltiesB) {
      edit(rental);
      type(r::realEstateB, 'N');
      type(r::line4B, c.royaltiesB);
      leave(rental);
    }
    if (c.estateIncome) {
      const int summary = summaryPage();
      type(e::estatePassiveA, 'N');
      type(e::estateK1A, c.estateIncome);
      leave(summary);
    }
    if (c.interest) {
      const int interest = supportOf(0, f::line8a.index);
      type(forms::schB::payer1, "FIRST BANK");
      type(forms::schB::interest1, c.interest);
      type(forms::schB::line3, c.excludable);
      leave(interest);
    }
    if (c.partnershipIncome) {
      const int summary = summaryPage();
      leave(summary);
      const int sheet = supportOf(summary, e::line31.index);
      type(p::name(0), "ELM LLC");
      type(p::passive(0), 'N');
      type(p::nonpassiveIncome(0), c.partnershipIncome);
      type(p::sec179(0), c.sec179);
      leave(sheet);
    }
    showMain();
    EXPECT_EQ(form8582().amount(l::line6), c.line6);
    EXPECT_EQ(form8582().amount(l::line9), c.line9);
    EXPECT_EQ(form1040().amount(f::line18), c.line18);
    recalculateReturn();
    EXPECT_EQ(form8582().amount(l::line6), c.line6) << "after a full recalculation";
    EXPECT_EQ(form1040().amount(f::line18), c.line18) << "after a full recalculation";
  }
}

TEST_F(PassiveActivitiesTest, NetPassiveIncomeAllowsEveryLossAndPriorYearLosses) {
  const struct {
    Property a, b;
    Amount line3, line11, line18;
  } cases[] = {
      // $10,000 of income; a $4,000 loss with $1,000 of earlier losses.
      {{'Y', 'Y', 1000000, 0}, {'Y', 'N', 0, 400000, 100000}, 500000, 500000, 500000},
      // $2,000 of income with $5,000 of earlier losses, no allowance above
      // $150,000: the earlier losses up to the income are allowed.
      {{'Y', 'Y', 200000, 0, 500000}, {'N', 'Y', 0, 0}, -300000, 200000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "line 3 " << c.line3);
    fresh();
    wagesAndStatus(16000000);
    const int rental = rentalPage({c.a, c.b});
    showMain();
    EXPECT_EQ(form8582().amount(l::line3), c.line3);
    EXPECT_EQ(form8582().amount(l::line9), 0);
    EXPECT_EQ(form8582().amount(l::line11), c.line11);
    const Amount allowedA = page(rental).amount(r::line23A), allowedB = page(rental).amount(r::line23B);
    EXPECT_EQ(-(allowedA + allowedB), c.line11);
    EXPECT_EQ(page(rental).amount(r::line26), c.line18);
    EXPECT_EQ(form1040().amount(f::line18), c.line18);
  }
}

TEST_F(PassiveActivitiesTest, SpecialAllowanceSharedByTheRentalLossesWithTheRemainderToTheLast) {
  // Losses of $6,000 and $3,000, no rental income, modified AGI $141,000:
  // an allowance of $4,500, shared 6667 : 3333.
  wagesAndStatus(14100000);
  const int rental = rentalPage({{'Y', 'Y', 0, 600000}, {'Y', 'Y', 0, 300000}});
  showMain();
  ASSERT_EQ(form8582().amount(l::line9), 450000);

  edit(forms::nthCopy(w2::kFormNumber, 1));
  const w2::Values allowance;
  EXPECT_EQ(allowance.amount(w2::ratio1(0)), 6667);
  EXPECT_EQ(allowance.amount(w2::ratio1(1)), 3333);
  EXPECT_EQ(allowance.amount(w2::allowance1(0)), -300015);  // ApplyRate($4,500, 6667)
  EXPECT_EQ(allowance.amount(w2::allowance1(1)), -149985);  // what is left
  EXPECT_EQ(allowance.amount(w2::allowanceTotal), -450000);
  edit(forms::nthCopy(w3::kFormNumber, 1));
  const w3::Values unallowed;
  EXPECT_EQ(unallowed.amount(w3::remaining1(0)), -299985);
  EXPECT_EQ(unallowed.amount(w3::unallowed1(0)), 299985);  // ApplyRate($4,500, 6666), within $5 of the loss
  EXPECT_EQ(unallowed.amount(w3::unallowed1(1)), 150015);
  EXPECT_EQ(unallowed.amount(w3::unallowedTotal), 450000);

  EXPECT_EQ(page(rental).amount(r::line23A), -300015);
  EXPECT_EQ(page(rental).amount(r::line23B), -149985);
  EXPECT_EQ(form1040().amount(f::line18), -450000);
}

TEST_F(PassiveActivitiesTest, AShareWithinFiveDollarsOfTheLossIsTheLoss) {
  // Losses of $3,000 and $6,000 and modified AGI of $132,020: an allowance
  // of $8,990. A third of it by the ratio is $2,996.37; it becomes the
  // $3,000 loss, and the last loss takes what is left.
  wagesAndStatus(13202000);
  const int rental = rentalPage({{'Y', 'Y', 0, 300000}, {'Y', 'Y', 0, 600000}});
  showMain();
  EXPECT_EQ(form8582().amount(l::line9), 899000);
  EXPECT_EQ(page(rental).amount(r::line23A), -300000);
  EXPECT_EQ(page(rental).amount(r::line23B), -599000);
  EXPECT_EQ(form1040().amount(f::line18), -899000);
}

TEST_F(PassiveActivitiesTest, PassiveIncomeOffsetsEveryPassiveLossInProportion) {
  // A rental with $10,000 of net income and one with a $20,000 loss, both
  // with active participation; a $5,000 loss of a rental without it. The
  // special allowance goes to the active rental's loss; the income, like
  // the unallowed losses, is shared by all losses after the allowance.
  const struct {
    Amount wages;
    Amount line9, allowedB, allowedC;
  } cases[] = {
      // No allowance: $15,000 unallowed, shared 20 : 5.
      {16000000, 0, 800000, 200000},
      // $5,000 of allowance; $10,000 unallowed, shared 15 : 5.
      {14000000, 500000, 1250000, 250000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "wages " << c.wages);
    fresh();
    wagesAndStatus(c.wages);
    const int rental = rentalPage({{'Y', 'Y', 1000000}, {'Y', 'Y', 0, 2000000}, {'Y', 'N', 0, 500000}});
    showMain();
    EXPECT_EQ(form8582().amount(l::line9), c.line9);
    EXPECT_EQ(form8582().amount(l::line11), 1000000 + c.line9);
    EXPECT_EQ(page(rental).amount(r::line23B), -c.allowedB);
    EXPECT_EQ(page(rental).amount(r::line23C), -c.allowedC);
    edit(forms::nthCopy(w2::kFormNumber, 1));
    EXPECT_EQ(w2::Values().amount(w2::allowanceTotal), -c.line9);
    EXPECT_EQ(form1040().amount(f::line18), -c.line9);
  }
}

TEST_F(PassiveActivitiesTest, ANonpassivePropertyKeepsItsWholeLossAndNeedsNoForm8582) {
  wagesAndStatus(20000000);
  const int rental = rentalPage({{'N', 'Y', 1200000, 4200000}, {'N', 'N', 500000, 100000}});
  showMain();
  EXPECT_FALSE(calc::present(l::kFormNumber));
  EXPECT_EQ(page(rental).amount(r::line23A), -3000000);
  EXPECT_EQ(page(rental).amount(r::line24), 400000);
  EXPECT_EQ(form1040().amount(f::line18), -2600000);
  EXPECT_EQ(calc::copyAmount(summary::schERentNet, 1), -2600000);
}

TEST_F(PassiveActivitiesTest, RentalPagesOfSeveralCopiesRegisterTheirOwnEntries) {
  // Two pages: a $20,000 loss on the first, a $10,000 loss on the second's
  // property B; $90,000 of wages allow $25,000, shared 2 : 1.
  wagesAndStatus(9000000);
  const int first = rentalPage({{'Y', 'Y', 0, 2000000}});
  const int second = rentalPage({{'N', 'Y', 0, 0}, {'Y', 'Y', 0, 1000000}});
  showMain();
  EXPECT_EQ(form8582().amount(l::line1b), 3000000);
  EXPECT_EQ(form8582().amount(l::line9), 2500000);
  EXPECT_EQ(page(first).amount(r::line23A), -1666750);  // ApplyRate($25,000, 6667)
  EXPECT_EQ(page(second).amount(r::line23B), -833250);
  EXPECT_EQ(page(second).text(r::letters), "D, E, F    ");
  EXPECT_EQ(form1040().amount(f::line18), -2500000);
}

TEST_F(PassiveActivitiesTest, PartnershipSheetsFeedTheSummaryPageAndSelfEmploymentTax) {
  wagesAndStatus(4000000, '2');
  const int summary = summaryPage();
  leave(summary);
  const int sheet = supportOf(summary, e::line31.index);
  // A passive partnership loss with nothing passive to offset it.
  type(p::name(0), "OAK PARTNERS");
  type(p::passive(0), 'Y');
  type(p::rental(0), 'N');
  type(p::passiveLoss(0), 800000);
  type(p::nonpassiveIncome(0), 300000);
  type(p::seEarnings(0), 2000000);  // owner never typed: the taxpayer's
  // A nonpassive one with the spouse's earnings.
  type(p::name(1), "ELM LLC");
  type(p::passive(1), 'N');
  type(p::nonpassiveIncome(1), 100000);
  type(p::seEarnings(1), 1000000);
  type(p::seOwner(1), '2');
  leave(sheet);
  showMain();

  ASSERT_TRUE(calc::present(l::kFormNumber));
  EXPECT_EQ(form8582().amount(l::line2b), 800000);
  EXPECT_EQ(form8582().amount(l::line11), 0);
  edit(summary);
  const e::Values schedule;
  EXPECT_EQ(schedule.count(e::entries), 2);
  EXPECT_EQ(schedule.amount(e::line28aK), 400000);
  EXPECT_EQ(schedule.amount(e::line28bG), 0);
  EXPECT_EQ(schedule.amount(e::line31), 400000);
  EXPECT_EQ(schedule.amount(e::line40), 400000);
  EXPECT_EQ(form1040().amount(f::line18SchE), 400000);
  EXPECT_EQ(form1040().amount(f::line18), 400000);

  // Schedule SE for each person: $20,000 and $10,000 x 92.35 % x 15.3 %.
  EXPECT_EQ(calc::copiesOf(forms::schSE::kFormNumber), 2);
  EXPECT_EQ(form1040().amount(f::line47), 282591 + 141296);
  EXPECT_EQ(form1040().amount(f::earnedYou), 4000000 + 2000000);
  EXPECT_EQ(form1040().amount(f::earnedSpouse), 1000000);
}

TEST_F(PassiveActivitiesTest, APubliclyTradedPartnershipLossOffsetsOnlyItsOwnIncome) {
  // A passive publicly traded partnership beside a rental property with
  // $10,000 of net income (active participation) or a $3,000 loss (none).
  const struct {
    const char* what;
    Property rental;
    Amount income, loss, prior;
    Amount allowed, line3, line18;
  } cases[] = {
      // $3,000 of its income allows $3,000 of its $9,000 of losses; the
      // rental's income offsets none of the rest.
      {"net loss", {'Y', 'Y', 1000000}, 300000, 800000, 100000, 300000, 1000000, 1000000},
      // Its $3,000 of net income offsets no other passive loss.
      {"net income", {'Y', 'N', 0, 300000}, 500000, 200000, 0, 200000, -300000, 300000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    wagesAndStatus(4000000);
    rentalPage({c.rental});
    const int summary = summaryPage();
    leave(summary);
    const int sheet = supportOf(summary, e::line31.index);
    type(p::name(0), "RIVER LP");
    type(p::passive(0), 'Y');
    type(p::ptp(0), 'Y');
    type(p::passiveIncome(0), c.income);
    type(p::passiveLoss(0), c.loss);
    type(p::priorUnallowed(0), c.prior);
    leave(sheet);
    showMain();

    EXPECT_EQ(form8582().amount(l::line2a), 0);
    EXPECT_EQ(form8582().amount(l::line2b), c.rental.active == 'N' ? c.rental.mortgageInterest : 0);
    EXPECT_EQ(form8582().amount(l::line2c), 0);
    EXPECT_EQ(form8582().amount(l::line3), c.line3);
    edit(summary);
    const e::Values schedule;
    EXPECT_EQ(schedule.amount(e::line28aH), c.income);
    EXPECT_EQ(schedule.amount(e::line28bG), c.allowed);
    EXPECT_EQ(form1040().amount(f::line18), c.line18);
  }
}

TEST_F(PassiveActivitiesTest, AFinalScheduleK1ReleasesTheActivitysLosses) {
  // A passive partnership whose final Schedule K-1 shows a $5,000 loss, with
  // $4,000 of earlier unallowed losses, beside a rental's $3,000 loss (no
  // active participation).
  const struct {
    const char* what;
    char ptp;
    Amount income;
    Amount line2a, line2b, line2c, line28bG, line18;
  } cases[] = {
      // The interest is gone with a net loss: both losses are deducted in
      // full and stay off Form 8582; the rental's loss keeps waiting.
      {"net loss", 'N', 0, 0, 300000, 0, 900000, -900000},
      {"publicly traded, net loss", 'Y', 0, 0, 300000, 0, 900000, -900000},
      // With $10,000 of income the disposition is a net gain, passive
      // income that allows $1,000 of the rental's loss.
      {"net gain", 'N', 1000000, 1000000, 800000, 400000, 900000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    wagesAndStatus(4000000);
    rentalPage({{'Y', 'N', 0, 300000}});
    const int summary = summaryPage();
    leave(summary);
    const int sheet = supportOf(summary, e::line31.index);
    type(p::name(0), "OAK PARTNERS");
    type(p::passive(0), 'Y');
    type(p::ptp(0), c.ptp);
    type(p::final(0), 'Y');
    type(p::passiveIncome(0), c.income);
    type(p::passiveLoss(0), 500000);
    type(p::priorUnallowed(0), 400000);
    leave(sheet);
    showMain();

    EXPECT_EQ(form8582().amount(l::line2a), c.line2a);
    EXPECT_EQ(form8582().amount(l::line2b), c.line2b);
    EXPECT_EQ(form8582().amount(l::line2c), c.line2c);
    edit(summary);
    const e::Values schedule;
    EXPECT_EQ(schedule.amount(e::line28bG), c.line28bG);
    EXPECT_EQ(form1040().amount(f::line18), c.line18);
  }
}

TEST_F(PassiveActivitiesTest, SummaryPageCombinesEstatesRemicsAndFarmRental) {
  wagesAndStatus(5000000);
  const int summary = summaryPage();
  e::Values schedule;
  type(e::estateNameA, "SMITH TR");
  type(e::estatePassiveA, 'Y');
  type(e::estateK1A, -500000);  // a passive loss, nothing to offset it
  type(e::estatePassiveB, 'N');
  type(e::estateK1B, 200000);
  type(e::remicTaxable, 30000);
  type(e::remicIncome, 20000);
  type(e::remicExcess, 99900);  // not combined
  leave(summary);
  const int farm = supportOf(summary, e::line39.index);
  type(forms::f4835::line1, 1000000);
  type(forms::f4835::line23, 200000);
  leave(farm);
  showMain();

  edit(summary);
  EXPECT_EQ(schedule.amount(e::line33aD), 0);
  EXPECT_EQ(schedule.amount(e::line33bC), 0);  // the $5,000 loss is not allowed
  EXPECT_EQ(schedule.amount(e::line33aF), 200000);
  EXPECT_EQ(schedule.amount(e::line36), 200000);
  EXPECT_EQ(schedule.amount(e::line38), 50000);
  EXPECT_EQ(schedule.amount(e::line39), 800000);
  EXPECT_EQ(schedule.amount(e::line40), 1050000);
  EXPECT_EQ(form8582().amount(l::line2b), 500000);
  EXPECT_EQ(form1040().amount(f::line18), 1050000);
}

}  // namespace
}  // namespace calctest

namespace calctest {
namespace {

// Form 8582 runs before the main form's income is complete, and the IRA
// deduction worksheet before its adjustments and line 23: new wages reach
// both in the same recalculation, whether the W-2 is left or F4 is pressed.
TEST_F(PassiveActivitiesTest, NewWagesReachForm8582AndTheIraWorksheetInOneRecalculation) {
  namespace ira = forms::iraWs;
  struct Figures {
    Amount line6, line9, line18, line23, line24a, line31, line37, line38;
    bool operator==(const Figures&) const = default;
  };
  const auto figures = [] {
    const l::Values allowance = form8582();
    const f::Values main = form1040();
    return Figures{allowance.amount(l::line6), allowance.amount(l::line9), main.amount(f::line18),
                   main.amount(f::line23),     main.amount(f::line24a),  main.amount(f::line31),
                   main.amount(f::line37),     main.amount(f::line38)};
  };
  for (const bool pressF4 : {false, true}) {
    SCOPED_TRACE(pressF4 ? "F4" : "leaving the W-2");
    fresh();
    type(f::filingStatus, '1');
    const int w2 = enterW2({.wages = 11600000});
    // A $70,000 loss of a property that is not passive, a $20,000 loss of a
    // rental with active participation.
    rentalPage({{'N', 'Y', 0, 7000000}, {'Y', 'Y', 0, 2000000}});
    const int worksheet = supportOf(0, f::line24a.index);
    type(ira::coveredYou, 'Y');
    type(ira::contribYou, 200000);
    leave(worksheet);
    showMain();
    // $116,000 less the $70,000 loss: the rental loss is allowed in full;
    // income of $26,000 leaves $9,000 of the phase-out range: $1,800
    // deductible.
    EXPECT_EQ(form8582().amount(l::line6), 4600000);
    EXPECT_EQ(form8582().amount(l::line9), 2000000);
    EXPECT_EQ(form1040().amount(f::line24a), 180000);

    edit(w2);
    type(forms::w2::box10Wages, 11800000);
    if (pressF4)
      recalculateReturn();
    else
      leave(w2);
    // $118,000: modified AGI $48,000, income $28,000, $1,400 deductible.
    const Figures once = figures();
    EXPECT_EQ(once.line6, 4800000);
    EXPECT_EQ(once.line9, 2000000);
    EXPECT_EQ(once.line18, -7000000 - 2000000);
    EXPECT_EQ(once.line23, 11800000 - 9000000);
    EXPECT_EQ(once.line24a, 140000);
    EXPECT_EQ(once.line31, 2800000 - 140000);
    recalculateReturn();
    EXPECT_TRUE(figures() == once) << "a second recalculation changed the return";
  }
}

}  // namespace
}  // namespace calctest
