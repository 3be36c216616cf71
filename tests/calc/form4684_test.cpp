#include <gtest/gtest.h>

#include <string>

#include "fields/f1040.h"
#include "fields/f4684.h"
#include "fields/f4797.h"
#include "fields/f4797Prop.h"
#include "fields/f8829.h"
#include "fields/schA.h"
#include "fields/schC.h"
#include "forms/form_values.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace c = forms::f4684;
namespace f = forms::f1040;
namespace p = forms::f4797;
namespace q = forms::f4797Prop;
using calc::Amount;

// One property as typed: cost or basis, reimbursement, values before and
// after; for Section B also the holding period and the use.
struct Property {
  Amount basis, insurance, before, after;
  char held = ' ', use = ' ';
};

class Form4684Test : public EnteredFormsTest {
 protected:
  int casualty = 0;
  const f::Values main{};

  // A single filer with a W-2 for the wages, Schedule A on line 34 and
  // Form 4684 on its line as F6 attaches them.
  void start(Amount wages) {
    type(f::filingStatus, '1');
    enterW2({.wages = wages});
    leave(supportOf(0, f::itemized.index));
    casualty = supportOf(0, f::supp4684.index);
  }
  static void personal(int column, const Property& k) {
    static const forms::AmountField<c::kFormNumber> lines[4][4] = {{c::line2A, c::line3A, c::line5A, c::line6A},
                                                                   {c::line2B, c::line3B, c::line5B, c::line6B},
                                                                   {c::line2C, c::line3C, c::line5C, c::line6C},
                                                                   {c::line2D, c::line3D, c::line5D, c::line6D}};
    const auto& l = lines[column];
    type(l[0], k.basis);
    type(l[1], k.insurance);
    type(l[2], k.before);
    type(l[3], k.after);
  }
  static void business(int column, const Property& k) {
    static const forms::AmountField<c::kFormNumber> lines[4][4] = {{c::line20A, c::line21A, c::line23A, c::line24A},
                                                                   {c::line20B, c::line21B, c::line23B, c::line24B},
                                                                   {c::line20C, c::line21C, c::line23C, c::line24C},
                                                                   {c::line20D, c::line21D, c::line23D, c::line24D}};
    static const forms::MarkField<c::kFormNumber> held[4] = {c::heldA, c::heldB, c::heldC, c::heldD};
    static const forms::MarkField<c::kFormNumber> use[4] = {c::useA, c::useB, c::useC, c::useD};
    const auto& l = lines[column];
    type(l[0], k.basis);
    type(l[1], k.insurance);
    type(l[2], k.before);
    type(l[3], k.after);
    type(held[column], k.held);
    type(use[column], k.use);
  }
  void recalculate() {
    edit(casualty);
    recalculateShown();
  }
  static Amount line(forms::AmountField<c::kFormNumber> l) { return c::Values{}.amount(l); }
};

TEST_F(Form4684Test, PersonalLossAboveTheFloorsIsItemizedOnScheduleA) {
  start(3000000);  // AGI $30,000: the 10 % floor is $3,000
  // A car: basis $20,000, worth $18,000 before and $5,000 after, $2,000 of
  // insurance: loss $11,000. A stolen ring insured above its basis: a $500 gain.
  personal(0, {2000000, 200000, 1800000, 500000});
  personal(1, {100000, 150000, 0, 0});
  recalculate();

  EXPECT_EQ(line(c::line7A), 1300000);
  EXPECT_EQ(line(c::line8A), 1300000);
  EXPECT_EQ(line(c::line9A), 1100000);
  EXPECT_EQ(line(c::line4B), 50000);
  EXPECT_EQ(line(c::line9B), 0);
  EXPECT_EQ(line(c::line10), 1100000);
  EXPECT_EQ(line(c::line11), 10000);
  EXPECT_EQ(line(c::line12), 1090000);
  EXPECT_EQ(line(c::line16), 1090000 - 50000);
  EXPECT_EQ(line(c::line17), 300000);
  EXPECT_EQ(line(c::line18), 1040000 - 300000);
  // Schedule A's casualty line, the itemized deductions and line 34.
  EXPECT_EQ(main.amount(f::itemized), 740000);
  EXPECT_EQ(main.amount(f::line34), 740000);
  EXPECT_EQ(main.mark(f::itemizedMark), 'X');
  EXPECT_EQ(main.amount(f::line15), 0);
}

TEST_F(Form4684Test, TheHundredDollarAndTenPercentFloors) {
  const struct {
    Amount loss, line11, line12, line18;
  } cases[] = {
      {8000, 8000, 0, 0},               // below $100: nothing is left
      {310000, 10000, 300000, 0},       // $3,000 left, not above 10 % of AGI
      {310100, 10000, 300100, 100},     // one dollar above it
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.loss);
    TearDown();
    SetUp();
    start(3000000);
    personal(2, {k.loss, 0, k.loss, 0});
    recalculate();
    EXPECT_EQ(line(c::line11), k.line11);
    EXPECT_EQ(line(c::line12), k.line12);
    EXPECT_EQ(line(c::line18), k.line18);
    EXPECT_EQ(main.amount(f::itemized), k.line18);
  }
}

TEST_F(Form4684Test, LongTermBusinessNetLossIsOrdinaryOnLine15) {
  start(3000000);
  // A business machine destroyed: basis $6,000, no value left, $1,000 of
  // insurance: a $5,000 loss.
  business(0, {600000, 100000, 600000, 0, 'L', 'B'});
  recalculate();
  EXPECT_EQ(line(c::line27A), 500000);
  EXPECT_EQ(line(c::line28), 500000);
  EXPECT_EQ(line(c::line32a), 500000);
  EXPECT_EQ(line(c::line36), -500000);
  EXPECT_EQ(line(c::line37a), -500000);
  // A net casualty loss is ordinary, never a section 1231 amount: nothing
  // for Form 4797 Part I, and without Form 4797 it is line 15 with its note.
  EXPECT_EQ(line(c::to4797), 0);
  EXPECT_EQ(forms::catalogEntry(p::kFormNumber).copiesInUse, 0);
  EXPECT_EQ(main.amount(f::line15), -500000);
  EXPECT_EQ(main.text(f::line15Note).substr(0, 5), "F4684");
}

TEST_F(Form4684Test, ShortTermAmountsWithoutForm4797GoToLine15AndScheduleA) {
  start(3000000);
  // Held less than a year: a $2,000 business loss, a $1,500 loss of
  // income-producing property and an $800 gain.
  business(0, {200000, 0, 250000, 0, 'S', 'B'});
  business(1, {150000, 0, 150000, 0, 'S', 'I'});
  business(2, {100000, 180000, 0, 0, 'S', 'B'});
  recalculate();
  EXPECT_EQ(line(c::line22C), 80000);
  EXPECT_EQ(line(c::line29a), 200000);
  EXPECT_EQ(line(c::line29b), 150000);
  EXPECT_EQ(line(c::line29c), 80000);
  EXPECT_EQ(line(c::line30), 80000 - 350000);
  EXPECT_EQ(line(c::line31a), -120000);
  EXPECT_EQ(line(c::line31b), 150000);
  EXPECT_EQ(line(c::to4797), 0);
  // No Form 4797: the business net is line 15 with its note, and the
  // income-producing loss is itemized.
  EXPECT_EQ(forms::catalogEntry(p::kFormNumber).copiesInUse, 0);
  EXPECT_EQ(main.amount(f::line15), -120000);
  EXPECT_EQ(main.text(f::line15Note).substr(0, 5), "F4684");
  EXPECT_EQ(main.amount(f::itemized), 150000);

  // With a Form 4797 in the return, its line 14 takes the business net.
  const int sales = supportOf(0, f::supp4797.index);
  ASSERT_GT(sales, 0);
  recalculateShown();
  EXPECT_EQ(p::Values{}.amount(p::line14), -120000);
  EXPECT_EQ(main.amount(f::line15), -120000);
  EXPECT_EQ(main.text(f::line15Note).substr(0, 5), "     ");
}

TEST_F(Form4684Test, PropertySheetCasualtyGainReachesScheduleDThroughForm4797) {
  type(f::filingStatus, '1');
  const int sales = supportOf(0, f::supp4797.index);
  ASSERT_GT(sales, 0);
  const int sheet = supportOf(sales, p::sheets.index);
  ASSERT_GT(sheet, 0);
  // Equipment held four years, destroyed; $10,000 of insurance on a $6,000
  // cost less $1,000 of depreciation: a $5,000 gain, $1,000 of it recapture.
  type(q::descA, "PRESS");
  type(q::acquiredA, "03-01-87");
  type(q::soldA, "05-10-91");
  type(q::kindA, '5');
  type(q::casualtyA, 'Y');
  type(q::line20A, 1000000);
  type(q::line21A, 600000);
  type(q::line22A, 100000);
  // Each repaint recalculates: Form 1040 attaches Form 4684 after Form 4797
  // has run, and Schedule D once Form 4797 reports its gain.
  for (int repaint = 0; repaint < 3; ++repaint) recalculateShown();

  ASSERT_EQ(forms::catalogEntry(c::kFormNumber).copiesInUse, 1);
  edit(forms::nthCopy(c::kFormNumber, 1));
  EXPECT_EQ(line(c::line34a), 400000);
  EXPECT_EQ(line(c::line34b), 100000);
  EXPECT_EQ(line(c::line35c), 400000);
  EXPECT_EQ(line(c::to4797), 400000);
  edit(sales);
  EXPECT_EQ(p::Values{}.amount(p::line2), 400000);
  // The section 1231 gain is a capital gain, the recapture ordinary.
  EXPECT_EQ(main.amount(f::line13), 400000);
  EXPECT_EQ(main.amount(f::line15), 100000);
}

TEST_F(Form4684Test, BusinessCasualtyLossIsForm8829sExcessCasualtyLoss) {
  start(3000000);
  const int shop = anotherCopy(forms::schC::kFormNumber, 0, f::line12.index);
  ASSERT_GT(shop, 0);
  type(forms::schC::line1, 5000000);
  const int home = supportOf(shop, forms::schC::line30.index);
  ASSERT_GT(home, 0);
  edit(casualty);
  // A $900 loss of business property and a $400 loss of income-producing
  // property.
  business(0, {90000, 0, 90000, 0, 'L', 'B'});
  business(1, {40000, 0, 40000, 0, 'L', 'I'});
  recalculate();
  EXPECT_EQ(line(c::line28), 130000);
  edit(home);
  recalculateShown();
  EXPECT_EQ(forms::f8829::Values{}.amount(forms::f8829::line28), 90000);
}

}  // namespace
}  // namespace calctest
