// The less-used forms line by line against the 1991 rules: recapture of
// investment credit, the elderly credit's disability income, and the
// holding period of installment sales and sold business property.
#include <gtest/gtest.h>

#include "entered_forms_fixture.h"
#include "fields/f4255.h"
#include "fields/f4684.h"
#include "fields/f4797.h"
#include "fields/f4797Prop.h"
#include "fields/iraWs.h"
#include "fields/schD.h"
#include "fields/schR.h"
#include "fields/w2p.h"
#include "forms/copies.h"

namespace calctest {
namespace {

namespace f = forms::f1040;

class AuditOtherFormsTest : public EnteredFormsTest {
 protected:
  // The first copy of `Form`, current for reading.
  template <int Form>
  static forms::FormValues<Form> firstCopy() {
    edit(forms::nthCopy(Form, 1));
    return {};
  }
};

// Form 4255 line 14: the part of the original credit that never offset tax
// (line 13) is subtracted from the recapture, not added to it.
TEST_F(AuditOtherFormsTest, Form4255UnusedCreditReducesTheRecapture) {
  namespace r = forms::f4255;
  const struct {
    Amount unused, line14, line49;
  } cases[] = {
      {0, 60000, 65000},        // 60 % of a $1,000 credit, $50 of other recapture
      {20000, 40000, 45000},    // $200 of the credit never used
      {90000, 0, 5000},         // more unused than recaptured: none of it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unused);
    fresh();
    type(f::filingStatus, '1');
    enterW2({.wages = 3000000});
    const int copy = supportOf(0, f::line49.index);
    type(r::line1A, 1000);     // 10 % credit
    type(r::line3A, 1000000);  // on $10,000
    type(r::line5A, 10000);    // all of it qualified
    type(r::line10A, 6000);    // 60 % recaptured
    type(r::line13, c.unused);
    type(r::line15, 5000);
    leave(copy);
    showMain();
    EXPECT_EQ(firstCopy<r::kFormNumber>().amount(r::line12), 60000);
    EXPECT_EQ(firstCopy<r::kFormNumber>().amount(r::line14), c.line14);
    EXPECT_EQ(form1040().amount(f::line49), c.line49);
  }
}

// Schedule R line 11: disability income limits the initial amount only for
// the boxes of someone under 65 retired on disability (2, 4, 5, 6, 9); with
// box 6 it is the disability income of the spouse under 65 and $5,000.
TEST_F(AuditOtherFormsTest, ScheduleRDisabilityIncomeOnlyForTheDisabledBoxes) {
  namespace r = forms::schR;
  const struct {
    const char* name;
    char status;
    forms::MarkField<r::kFormNumber> box;
    bool you65, spouse65;
    Amount line11, line12;
  } cases[] = {
      {"box 1, single and 65", '1', r::box1, true, false, 0, 500000},
      {"box 3, both 65", '2', r::box3, true, true, 0, 750000},
      {"box 2, single and disabled", '1', r::box2, false, false, 200000, 200000},
      // The pension is the 65-year-old's: the disabled spouse has only the
      // $5,000 added for the one who is 65.
      {"box 6, one 65, one disabled", '2', r::box6, true, false, 500000, 500000},
  };
  // Disabled without disability income: no credit.
  fresh();
  type(f::filingStatus, '1');
  enterW2({.wages = 200000});
  const int disabled = supportOf(0, f::line42.index);
  type(r::box2, 'X');
  leave(disabled);
  showMain();
  EXPECT_EQ(firstCopy<r::kFormNumber>().amount(r::line11), 0);
  EXPECT_EQ(firstCopy<r::kFormNumber>().amount(r::line12), 0);

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    type(f::filingStatus, c.status);
    if (c.you65) type(f::line33aYou65, 'X');
    if (c.spouse65) type(f::line33aSpouse65, 'X');
    // A pension the payer reported as disability income, fully taxable.
    const int pension = supportOf(0, f::line17a.index);
    type(forms::w2p::owner, '1');
    type(forms::w2p::box1Gross, 200000);
    type(forms::w2p::box2Taxable, 200000);
    type(forms::w2p::disability, 'Y');
    leave(pension);
    const int schedule = supportOf(0, f::line42.index);
    type(c.box, 'X');
    leave(schedule);
    showMain();
    const r::Values sched = firstCopy<r::kFormNumber>();
    EXPECT_EQ(sched.amount(r::line11), c.line11);
    EXPECT_EQ(sched.amount(r::line12), c.line12);
    // AGI $2,000 is below every threshold and the pension all taxable:
    // nothing reduces line 12.
    EXPECT_EQ(sched.amount(r::line17), c.line12);
  }
}

// The spousal IRA limit of a joint return whose spouse had no compensation,
// $2,250 for both, is phased out with the taxpayer's own $2,000 when a plan
// covers either of them: 22.5 % of the room, rounded up to $10, at least $200.
TEST_F(AuditOtherFormsTest, SpousalIraLimitIsPhasedOutWhenCovered) {
  namespace ira = forms::iraWs;
  const struct {
    Amount wages, ownLimit, spousalLimit;
  } cases[] = {
      {4000000, 200000, 225000},  // $10,000 of room: both whole
      {4500000, 100000, 113000},  // $5,000 of room: $1,125 rounded up
      {4623400, 76000, 85000},    // $3,766: $753.20 and $847.35 rounded up
      {4950000, 20000, 20000},    // $500: both at least $200
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wages);
    fresh();
    type(f::filingStatus, '2');
    enterW2({.owner = '1', .wages = c.wages});
    const int copy = supportOf(0, f::line24a.index);
    type(ira::coveredYou, 'Y');
    type(ira::coveredSpouse, 'N');
    type(ira::contribYou, 200000);
    type(ira::contribSpouse, 200000);
    leave(copy);
    showMain();
    const ira::Values worksheet = firstCopy<ira::kFormNumber>();
    EXPECT_EQ(worksheet.mark(ira::spousal), 'Y');
    EXPECT_EQ(worksheet.amount(ira::line10), c.ownLimit);
    EXPECT_EQ(worksheet.amount(ira::line14), c.spousalLimit);
    EXPECT_EQ(form1040().amount(f::line24a), c.ownLimit);
    EXPECT_EQ(form1040().amount(f::line24b), c.spousalLimit - c.ownLimit);
  }
}

// Form 4684's casualty results reach Form 4797 in the part that fits them:
// a long-term net casualty loss is ordinary (Part II line 14) and does not
// reduce the other section 1231 gains; and any Form 4684 leaves a business
// installment sale its Form 4797.
TEST_F(AuditOtherFormsTest, CasualtyResultsReachForm4797InTheirPart) {
  namespace c = forms::f4684;
  namespace p = forms::f4797;
  type(f::filingStatus, '1');
  enterW2({.wages = 3000000});
  // Land held for years sold at a $10,000 section 1231 gain.
  const int sales = supportOf(0, f::supp4797.index);
  type(p::descI(0), "Land");
  type(p::gainI(0), 1000000);
  leave(sales);
  // A business machine destroyed: basis $3,000, no value left, uninsured.
  const int casualty = supportOf(0, f::supp4684.index);
  type(c::line19A, "Machine");
  type(c::heldA, 'L');
  type(c::useA, 'B');
  type(c::line20A, 300000);
  type(c::line23A, 300000);
  leave(casualty);
  showMain();
  const p::Values form4797 = firstCopy<p::kFormNumber>();
  EXPECT_EQ(form4797.amount(p::line2), 0);
  EXPECT_EQ(form4797.amount(p::line7), 1000000);
  EXPECT_EQ(form4797.amount(p::line14), -300000);
  EXPECT_EQ(form1040().amount(f::line13), 1000000);
  EXPECT_EQ(form1040().amount(f::line15), -300000);

  // Only a personal casualty, and a business installment sale held long.
  fresh();
  type(f::filingStatus, '1');
  enterW2({.wages = 3000000});
  const int personal = supportOf(0, f::supp4684.index);
  type(c::line1A, "Car");
  type(c::line2A, 500000);
  type(c::line5A, 400000);
  type(c::line6A, 100000);
  leave(personal);
  enterInstallmentSale(500000, 'Y', 'L');
  // Form 4797 comes with this recalculation, Schedule D with the next,
  // once Form 4797 reports its gain.
  showMain();
  showMain();
  ASSERT_EQ(calc::copiesOf(p::kFormNumber), 1);
  EXPECT_EQ(firstCopy<p::kFormNumber>().amount(p::line3), 500000);
  EXPECT_EQ(form1040().amount(f::line13), 500000);
}

// Taxable alimony is compensation for an IRA: someone living on alimony
// alone deducts the contribution.
TEST_F(AuditOtherFormsTest, AlimonyIsCompensationForAnIra) {
  namespace ira = forms::iraWs;
  type(f::filingStatus, '1');
  type(f::line11, 1200000);
  const int copy = supportOf(0, f::line24a.index);
  type(ira::coveredYou, 'N');
  type(ira::coveredSpouse, 'N');
  type(ira::contribYou, 200000);
  leave(copy);
  showMain();
  EXPECT_EQ(firstCopy<ira::kFormNumber>().amount(ira::compYou), 1200000);
  EXPECT_EQ(form1040().amount(f::line24a), 200000);
  EXPECT_EQ(form1040().amount(f::line31), 1000000);
}

// Long-term means held more than one year: a sale on the anniversary of the
// purchase is short-term, one a day later long-term.
TEST_F(AuditOtherFormsTest, HeldMoreThanAYearStartsTheDayAfterTheAnniversary) {
  const struct {
    const char *acquired, *sold;
    bool longTerm;
  } cases[] = {
      {"06-01-90", "06-01-91", false},
      {"06-01-90", "06-02-91", true},
      {"02-28-90", "02-28-91", false},
      {"02-28-90", "03-01-91", true},
      {"12-31-90", "12-31-91", false},
      {"09-01-85", "06-01-91", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.acquired) + " to " + c.sold);
    // An installment sale of stock: Schedule D line 4 or line 11.
    fresh();
    {
      namespace g = forms::f6252;
      const int copy = anotherCopy(g::kFormNumber, 0, f::supp6252.index);
      type(g::dateAcquired, c.acquired);
      type(g::dateSold, c.sold);
      type(g::business, 'N');
      type(g::yearOfSale, 'Y');
      type(g::line1, 400000);
      type(g::line17, 400000);
      leave(copy);
      showMain();
      EXPECT_EQ(firstCopy<g::kFormNumber>().mark(g::holding), c.longTerm ? 'L' : 'S');
      const forms::schD::Values schedule = firstCopy<forms::schD::kFormNumber>();
      EXPECT_EQ(schedule.amount(forms::schD::line4), c.longTerm ? 0 : 400000);
      EXPECT_EQ(schedule.amount(forms::schD::line11), c.longTerm ? 400000 : 0);
    }
    // A machine sold on a Form 4797 property sheet.
    fresh();
    {
      namespace q = forms::f4797Prop;
      const int form4797 = supportOf(0, f::supp4797.index);
      leave(form4797);
      const int sheet = supportOf(form4797, forms::f4797::sheets.index);
      type(q::descA, "Machine");
      type(q::acquiredA, c.acquired);
      type(q::soldA, c.sold);
      type(q::kindA, '5');
      type(q::line20A, 500000);
      type(q::line21A, 400000);
      leave(sheet);
      showMain();
      EXPECT_EQ(firstCopy<q::kFormNumber>().mark(q::longTermA), c.longTerm ? 'Y' : 'N');
    }
  }
}

}  // namespace
}  // namespace calctest
