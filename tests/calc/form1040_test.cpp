/*
 * Checks the lines that the Form 1040 calculation fills in from typed entries, W-2s and attached
 * forms. A test types its input through the shared fixture, shows the main form again so that it
 * is recalculated, and then compares lines read through an f::Values object. Amounts are whole
 * cents, so 3000000 is $30,000. The first group covers the main form's own arithmetic, the second
 * the results that other forms bring to it, and the last the preparer block copied from the
 * options.
 */
#include <gtest/gtest.h>

#include "calc/form_routines.h"
#include "calc/main_form_totals.h"
#include "calc/preparer_block.h"
#include "entered_forms_fixture.h"
#include "fields/f2106.h"
#include "fields/f4137.h"
#include "fields/f4972.h"
#include "fields/f5329.h"
#include "fields/f8814.h"
#include "fields/w2g.h"
#include "fields/w2p.h"

namespace calctest {
namespace {

namespace f = forms::f1040;
using calc::Amount;

class Form1040Test : public EnteredFormsTest {
 protected:
  // Declared before any entry is typed yet read after run(), so it has to show the current state
  // of the main form and not a snapshot. The loops below depend on this when they reuse it for
  // every case.
  f::Values lines;
  // The main form shown again after the entries.
  static void run() { showMain(); }
};

TEST_F(Form1040Test, SingleWageEarnerWithInterestAndIraGetsRefund) {
  type(f::filingStatus, '1');
  enterW2({.owner = '1', .wages = 3000000, .withheld = 450000, .ssTax = 186000, .medicareTax = 43500});
  type(f::line8a, 50000);
  type(f::line24a, 250000);  // above the $2,000 limit
  run();

  // Wages $30,000 + interest $500 = $30,500; IRA limited to $2,000.
  EXPECT_EQ(lines.amount(f::line7), 3000000);
  EXPECT_EQ(lines.amount(f::line23), 3050000);
  EXPECT_EQ(lines.amount(f::line24a), 200000);
  EXPECT_EQ(lines.amount(f::line30), 200000);
  EXPECT_EQ(lines.amount(f::line31), 2850000);
  EXPECT_EQ(lines.amount(f::earnedYou), 3000000);
  // Standard deduction $3,400; one exemption $2,150.
  EXPECT_EQ(lines.amount(f::standardDed), 340000);
  EXPECT_EQ(lines.amount(f::line34), 340000);
  EXPECT_EQ(lines.mark(f::itemizedMark), ' ');
  EXPECT_EQ(lines.amount(f::line35), 2850000 - 340000);
  EXPECT_EQ(lines.mark(f::line6a), 'X');
  EXPECT_EQ(lines.count(f::line6e), 1);
  EXPECT_EQ(lines.amount(f::line36), 215000);
  EXPECT_EQ(lines.amount(f::line37), 2295000);
  // Table row $22,950-$23,000, midpoint $22,975:
  // $3,052.50 + ($22,975 - $20,350) × 28 % = $3,787.50, to whole dollars $3,788.
  const Amount tax = 378800;
  EXPECT_EQ(lines.amount(f::taxTable), tax);
  EXPECT_EQ(lines.amount(f::line38), tax);
  EXPECT_EQ(lines.mark(f::line38a), 'X');
  EXPECT_EQ(lines.amount(f::line53), tax);
  // Withheld $4,500: refund $4,500 - $3,788 = $712.
  EXPECT_EQ(lines.amount(f::line54), 450000);
  // One W-2 with $1,860 of social security tax stays below the $3,310.80 maximum, so there is no
  // excess to credit.
  EXPECT_EQ(lines.amount(f::line58), 0);
  EXPECT_EQ(lines.amount(f::line60), 450000);
  EXPECT_EQ(lines.amount(f::line61), 450000 - tax);
  EXPECT_EQ(lines.amount(f::line62), 450000 - tax);
  EXPECT_EQ(lines.amount(f::line64), 0);
}

TEST_F(Form1040Test, JointReturnWithExcessSocialSecurityOwesTax) {
  type(f::filingStatus, '2');
  // The taxpayer's two W-2s withheld $3,000 of social security tax each.
  enterW2({.owner = '1', .wages = 2000000, .withheld = 200000, .ssTax = 300000});
  // The excess is figured per person. Only the taxpayer's two statements, $6,000 together, pass
  // the maximum; adding the spouse's $1,550 to them would give a credit that is too large.
  enterW2({.owner = '1', .wages = 2000000, .withheld = 200000, .ssTax = 300000});
  enterW2({.owner = '2', .wages = 2500000, .withheld = 150000, .ssTax = 155000});
  type(f::keoghYou, 100000);
  type(f::line29, 300000);
  type(f::line33aYou65, 'X');
  type(f::dep1Code, '1');
  // Typed with a trailing blank on purpose: the calculation rewrites the months as two digits, and
  // the test expects "09" back.
  type(f::dep1Months, "9 ");
  run();

  EXPECT_EQ(lines.amount(f::w2WagesYou), 4000000);
  EXPECT_EQ(lines.amount(f::w2WagesSpouse), 2500000);
  EXPECT_EQ(lines.amount(f::earnedSpouse), 2500000);
  EXPECT_EQ(lines.amount(f::line7), 6500000);
  // Adjustments: Keogh $1,000 + alimony $3,000.
  EXPECT_EQ(lines.amount(f::line27), 100000);
  EXPECT_EQ(lines.amount(f::line30), 400000);
  EXPECT_EQ(lines.amount(f::line31), 6100000);
  // $5,700 + one box × $650.
  EXPECT_EQ(lines.count(f::line33a), 1);
  EXPECT_EQ(lines.amount(f::line34), 635000);
  // Yourself, spouse and one child: 3 × $2,150.
  EXPECT_EQ(lines.text(f::dep1Months), "09");
  EXPECT_EQ(lines.mark(f::line6b), 'X');
  EXPECT_EQ(lines.count(f::line6ab), 2);
  EXPECT_EQ(lines.count(f::line6cLived), 1);
  EXPECT_EQ(lines.count(f::line6e), 3);
  EXPECT_EQ(lines.amount(f::line36), 645000);
  // $61,000 - $6,350 - $6,450 = $48,200, which selects the table row with the midpoint used below.
  EXPECT_EQ(lines.amount(f::line37), 6100000 - 635000 - 645000);
  // Joint table, midpoint $48,225: $5,100 + ($48,225 - $34,000) × 28 % = $9,083.
  const Amount tax = 908300;
  EXPECT_EQ(lines.amount(f::line53), tax);
  // Excess social security: $6,000 - $3,310.80 = $2,689.20.
  EXPECT_EQ(lines.amount(f::line58), 268920);
  EXPECT_EQ(lines.amount(f::line54), 550000);
  EXPECT_EQ(lines.amount(f::line60), 550000 + 268920);
  EXPECT_EQ(lines.amount(f::line61), 0);
  EXPECT_EQ(lines.amount(f::line62), 0);
  // $9,083 - $5,500 withheld - $2,689.20 excess social security = $893.80 still owed.
  EXPECT_EQ(lines.amount(f::line64), tax - 550000 - 268920);
}

TEST_F(Form1040Test, OverriddenLinesKeepTheirValueAndFeedLaterSteps) {
  type(f::filingStatus, '1');
  enterW2({.wages = 4000000, .withheld = 500000});
  // Entering the W-2 moves away from the main form, so copy 0 is made current again before its
  // lines are typed over.
  edit(0);
  overrideLine(f::standardDed, 500000);
  overrideLine(f::line54, 100000);
  run();
  // The second pass starts from lines that are already calculated. An override that survived only
  // one recalculation would be lost here.
  run();

  EXPECT_EQ(lines.amount(f::standardDed), 500000);
  EXPECT_EQ(lines.amount(f::line34), 500000);
  // $40,000 - $5,000 - $2,150 = $32,850.
  EXPECT_EQ(lines.amount(f::line37), 3285000);
  EXPECT_EQ(lines.amount(f::line54), 100000);
  EXPECT_EQ(lines.amount(f::line60), 100000);
}

TEST_F(Form1040Test, TaxTableBoxBelowFiftyThousandDollars) {
  struct Case {
    Amount taxableIncome;
    forms::MarkField<f::kFormNumber> box;
  };
  // The two cases are one cent apart, $49,999.99 and $50,000.00, so they pin the limit itself:
  // exactly $50,000 already belongs to the second box.
  for (const Case c : {Case{4999999, f::line38a}, Case{5000000, f::line38b}}) {
    SCOPED_TRACE(c.taxableIncome);
    // Typing over taxable income avoids having to build wages and deductions that come out at the
    // exact cent.
    overrideLine(f::line37, c.taxableIncome);
    run();
    EXPECT_EQ(lines.mark(c.box), 'X');
    EXPECT_EQ(lines.mark(c.box == f::line38a ? f::line38b : f::line38a), ' ');
  }
}

TEST_F(Form1040Test, StandardDeduction) {
  struct Case {
    const char* what;
    char status;
    bool dependent;
    Amount wages;
    int boxes;
    bool spouseItemizes;
    Amount expected;
  };
  // For a dependent the deduction follows earned income but has a floor: $300 earned still gives
  // $550, while $2,000 earned gives $2,000 plus $850 for one box. A joint return with four boxes
  // gets $5,700 + 4 × $650 = $8,300.
  const Case cases[] = {
      {"blank status is single", ' ', false, 0, 0, false, 340000},
      {"dependent with $300 earned", '1', true, 30000, 0, false, 55000},
      {"dependent with $2,000 earned, blind", '1', true, 200000, 1, false, 200000 + 85000},
      {"joint, both 65 and blind", '2', false, 0, 4, false, 570000 + 4 * 65000},
      {"head of household", '4', false, 0, 0, false, 500000},
      {"separate, spouse itemizes", '3', false, 0, 0, true, 0},
  };
  // The order matters because a case gives only a number of boxes: the loop marks that many from
  // the start of this array and blanks the rest.
  const forms::MarkField<f::kFormNumber> boxFields[] = {f::line33aYou65, f::line33aYouBlind, f::line33aSpouse65,
                                                        f::line33aSpouseBlind};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a new return; otherwise the W-2 of an earlier case would still count as
    // earned income in the next.
    fresh();
    // A blank status is the one a new return starts with.
    if (c.status != ' ') type(f::filingStatus, c.status);
    type(f::canBeClaimed, c.dependent ? 'Y' : 'N');
    if (c.wages) enterW2({.wages = c.wages});
    for (int i = 0; i < 4; ++i) type(boxFields[i], i < c.boxes ? 'X' : ' ');
    type(f::line33c, c.spouseItemizes ? 'X' : ' ');
    run();
    EXPECT_EQ(lines.amount(f::standardDed), c.expected);
    // A blank status is not just treated as single, it is also written back as '1'.
    EXPECT_EQ(lines.mark(f::filingStatus), c.status == ' ' ? '1' : c.status);
    EXPECT_EQ(lines.mark(f::line6a), c.dependent ? ' ' : 'X');
    EXPECT_EQ(lines.mark(f::line33b), c.dependent ? 'X' : ' ');
  }
}

TEST_F(Form1040Test, ItemizedDeductionsEqualToStandardAreUsed) {
  type(f::filingStatus, '1');
  type(f::itemized, 340000);
  run();
  EXPECT_EQ(lines.amount(f::line34), 340000);
  EXPECT_EQ(lines.mark(f::itemizedMark), 'X');
}

TEST_F(Form1040Test, PenaltyComesOutOfTheRefundOrIsOwed) {
  struct Case {
    Amount payments, penalty, refund, owed;
  };
  // No income, so the payments are all overpaid.
  const Case cases[] = {
      {6000, 10000, 0, 4000},  // $100 penalty, $60 refund: $40 owed
      {6000, 5000, 1000, 0},   // $50 penalty: $10 refunded
      {0, 5000, 0, 5000},
  };
  // The cases share one return. That works because each types both the payment and the penalty
  // again, including the zero payment of the last case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.penalty);
    type(f::estPay1, c.payments);
    type(f::line65, c.penalty);
    run();
    EXPECT_EQ(lines.amount(f::line61), c.payments);
    EXPECT_EQ(lines.amount(f::line62), c.refund);
    EXPECT_EQ(lines.amount(f::line64), c.owed);
  }
}

TEST_F(Form1040Test, AmountAppliedToNextYearComesOutOfTheOverpayment) {
  type(f::estPay1, 10000);
  type(f::line63, 25000);  // more than the overpayment
  run();
  // $250 is asked for but only $100 is overpaid, so the typed amount is cut to $100 and nothing is
  // left to refund.
  EXPECT_EQ(lines.amount(f::line63), 10000);
  EXPECT_EQ(lines.amount(f::line62), 0);
}

}  // namespace
}  // namespace calctest

namespace calctest {
namespace {

namespace f = forms::f1040;

// These tests fill in copies of other forms attached to lines of the main form. Each copy is left
// before the main form is shown, and the results are then read from the main form's lines.
class Form1040ResultsTest : public EnteredFormsTest {
 protected:
  f::Values lines;
};

TEST_F(Form1040ResultsTest, BusinessProfitAndWagesOfEachPersonMakeEarnedIncome) {
  type(f::filingStatus, '2');
  type(f::line19, 10000);  // farm profit without Schedule F: the taxpayer's
  // Codes 1 and 2 by their owners; 3 and 4, typed as the SE code, are not
  // subject to self-employment tax.
  enterBusiness('1', 1000000);
  enterBusiness('2', 300000);
  enterBusiness('1', 50000, '3');
  enterBusiness('2', 20000, '4');
  // The spouse's Form 2106: $400 reimbursed without expenses is wages.
  namespace e = forms::f2106;
  // The arguments are the form to add, the parent copy (0, the main form) and the parent's line it
  // supports. The following entries go to this new copy until it is left by the number returned
  // here.
  const int expenses = anotherCopy(e::kFormNumber, 0, f::otherWages.index);
  type(e::owner, '2');
  type(e::line7A, 40000);
  leave(expenses);
  // The taxpayer's $700 of tips, none reported to an employer.
  namespace t = forms::f4137;
  const int tips = anotherCopy(t::kFormNumber, 0, f::line50.index);
  type(t::owner, '1');
  type(t::line1a, 70000);
  leave(tips);
  enterW2({.owner = '2', .wages = 2000000});
  showMain();

  EXPECT_EQ(lines.amount(f::line12), 1000000 + 300000 + 50000 + 20000);
  EXPECT_EQ(lines.amount(f::otherWages), 40000);
  EXPECT_EQ(lines.amount(f::tips), 70000);
  EXPECT_EQ(lines.amount(f::line7), 40000 + 2000000 + 70000);
  // 6.2 % and 1.45 % of the $700.
  EXPECT_EQ(lines.amount(f::line50), 4340 + 1015);
  // Taxpayer: codes 1 and 3, farm, tips. Spouse: codes 2 and 4, Form 2106, W-2.
  EXPECT_EQ(lines.amount(f::earnedYou), 1000000 + 50000 + 10000 + 70000);
  EXPECT_EQ(lines.amount(f::earnedSpouse), 300000 + 20000 + 40000 + 2000000);
  // Earned income and self-employment income differ: codes 3 and 4, the tips and the wages count
  // for the first only, while the farm profit counts for both.
  EXPECT_EQ(calc::mainFormTotals().selfEmployment[calc::kTaxpayer], 1000000 + 10000);
  EXPECT_EQ(calc::mainFormTotals().selfEmployment[calc::kSpouse], 300000);
  // A Schedule SE for each: $10,100 x 92.35 % x 15.3 % = $1,427.08 and
  // $3,000 x 92.35 % x 15.3 % = $423.89.
  EXPECT_EQ(calc::copiesOf(forms::schSE::kFormNumber), 2);
  EXPECT_EQ(lines.amount(f::line47), 142708 + 42389);
  // One-half of self-employment tax.
  EXPECT_EQ(lines.amount(f::line25), 92549);
}

TEST_F(Form1040ResultsTest, StatementsAndOtherTaxesAddUp) {
  namespace p = forms::w2p;
  const int pension = anotherCopy(p::kFormNumber, 0, f::line17a.index);
  type(p::box1Gross, 800000);
  type(p::box2Taxable, 900000);  // more than the gross: limited by line 17a
  type(p::box4FederalTax, 60000);
  leave(pension);
  // Two W-2Gs on line 22; a third whose copy record names another parent
  // (not the main form) is withholding only.
  namespace g = forms::w2g;
  const struct {
    Amount winnings, withheld;
  } statements[] = {{100000, 30000}, {50000, 0}, {99900, 10000}};
  int last = 0;
  for (const auto& w : statements) {
    last = anotherCopy(g::kFormNumber, 0, f::line22W2g.index);
    type(g::box1Gross, w.winnings);
    type(g::box2FederalTax, w.withheld);
    leave(last);
  }
  forms::model().copies[last].parentForm = uint8_t(forms::schA::kFormNumber);
  // A child's $1,200 of interest: $200 on line 22, 15 % of $500 as tax.
  namespace k = forms::f8814;
  const int child = anotherCopy(k::kFormNumber, 0, f::line22F8814.index);
  type(k::line1a, 120000);
  leave(child);
  // A $615 lump sum, all capital gain taxed at 20 %.
  namespace l = forms::f4972;
  const int lumpSum = anotherCopy(l::kFormNumber, 0, f::line39.index);
  type(l::q1, 'Y');
  type(l::q2, 'N');
  type(l::electCapGain, 'X');
  type(l::distribution, 61500);
  type(l::line8, 61500);
  leave(lumpSum);
  // $450 of early distributions: 10 %.
  namespace r = forms::f5329;
  const int early = anotherCopy(r::kFormNumber, 0, f::line51.index);
  type(r::owner, '1');
  type(r::line9, 45000);
  leave(early);
  edit(0);
  type(f::line22Entered, 1000);
  showMain();

  EXPECT_EQ(lines.amount(f::line17a), 800000);
  EXPECT_EQ(lines.amount(f::line17b), 800000);
  EXPECT_EQ(lines.mark(f::line54Box), 'X');
  EXPECT_EQ(lines.amount(f::line22W2g), 150000);
  EXPECT_EQ(lines.amount(f::line22F8814), 20000);
  EXPECT_EQ(lines.amount(f::line22), 1000 + 150000 + 20000);
  EXPECT_EQ(lines.amount(f::line23), 800000 + 1000 + 150000 + 20000);
  EXPECT_EQ(lines.amount(f::tax8814), 7500);
  // Compared with the calculated table tax instead of a fixed amount, so this test checks only how
  // the extra taxes are added and not the table.
  EXPECT_EQ(lines.amount(f::line38), lines.amount(f::taxTable) + 7500);
  EXPECT_EQ(lines.amount(f::line39), 12300);
  EXPECT_EQ(lines.mark(f::line39b), 'X');
  EXPECT_EQ(lines.amount(f::line40), lines.amount(f::line38) + 12300);
  EXPECT_EQ(lines.amount(f::line51), 4500);
  EXPECT_EQ(lines.amount(f::line53), lines.amount(f::line40) + 4500);
  EXPECT_EQ(lines.amount(f::line54), 60000 + 30000 + 10000);
}

}  // namespace
}  // namespace calctest

namespace calctest {
namespace {

namespace f = forms::f1040;

// The options' preparer set-up bound as the program binds it at start.
class PreparerBlockTest : public EnteredFormsTest {
 protected:
  // Each entry holds up to 30 characters and the terminating zero. The position of an entry
  // decides which preparer line it fills, so the order must stay as it is.
  char fields[12][31] = {"", "X", "ANN PREPARER", "PREPARER & CO", "1 MAIN ST", "SPRINGFIELD", "IL",
                         "62701", "123-45-6789", "36-1234567", "217-555-0100", "P12345"};
  void SetUp() override {
    EnteredFormsTest::SetUp();
    calc::bindPreparerFields(fields);
  }
  void TearDown() override {
    // The array is a member of this fixture and goes away with it, so the binding is removed
    // before later tests can calculate with it.
    calc::bindPreparerFields(nullptr);
    EnteredFormsTest::TearDown();
  }
};

TEST_F(PreparerBlockTest, CopiedFromTheOptionsUnlessTheAnswerIsN) {
  showMain();
  const f::Values lines;
  EXPECT_EQ(lines.mark(f::prepSelfEmployed), 'X');
  // Text lines come back padded with blanks to their own width, such as 30 for the name, 20 for
  // the city and 10 for the ZIP code.
  EXPECT_EQ(lines.text(f::prepName), "ANN PREPARER                  ");
  EXPECT_EQ(lines.text(f::prepFirm), "PREPARER & CO                 ");
  EXPECT_EQ(lines.text(f::prepAddress), "1 MAIN ST                     ");
  EXPECT_EQ(lines.text(f::prepCity), "SPRINGFIELD         ");
  EXPECT_EQ(lines.text(f::prepState), "IL");
  EXPECT_EQ(lines.text(f::prepZip), "62701     ");
  EXPECT_EQ(lines.text(f::prepSsn), "123-45-6789");
  EXPECT_EQ(lines.text(f::prepEin), "36-1234567 ");
  EXPECT_EQ(lines.text(f::prepPhone), "217-555-0100");

  // With the answer N the second showMain() must leave the block alone, so the typed name stays
  // where the options' name was copied before.
  type(f::preparerAnswer, 'N');
  type(f::prepName, "TYPED BY HAND");
  showMain();
  EXPECT_EQ(lines.text(f::prepName), "TYPED BY HAND                 ");
}

}  // namespace
}  // namespace calctest
