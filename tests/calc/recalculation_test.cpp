#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "calc/arithmetic.h"
#include "calc/form_routines.h"
#include "calc/recalculation.h"
#include "form_fields.h"
#include "forms/copies.h"
#include "forms/form_storage.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/work_file.h"
#include "platform/dos_files.h"
#include "entered_forms_fixture.h"
#include "routine_fixture.h"

namespace calctest {
namespace {

namespace f = forms::f1040;
namespace lineWs = forms::lineWs;

// A Form 1040 return from the shipped library, its work file on drive W:,
// with amounts rounded to whole dollars.
class RecalculationTest : public RoutineTest {
 protected:
  void SetUp() override {
    RoutineTest::SetUp();
    rounding('Y');
  }

  // Appends a copy attached to line `line` of copy `parentSequence` of
  // `parentForm`, and marks the line with the new copy.
  static int addCopy(int form, int parentForm, int parentSequence, int line) {
    forms::Model& m = forms::model();
    const int n = ++m.lastCopyIndex;
    common::FormCopy& c = m.copies[n];
    c = common::FormCopy{};
    forms::FormCatalogEntry& e = forms::catalogEntry(form);
    c.form = uint8_t(form);
    c.sequence = ++e.copiesInUse;
    c.parentForm = uint8_t(parentForm);
    c.parentSequence = uint8_t(parentSequence);
    c.parentLine = c.parentLine2 = uint8_t(line);
    c.nextCopy = uint8_t(n);
    if (e.firstCopy == 0)
      e.firstCopy = uint8_t(n);
    else
      m.copies[e.lastCopy].nextCopy = uint8_t(n);
    e.lastCopy = uint8_t(n);
    return n;
  }

  // Makes a copy current, as the editor does before the user types into it.
  static void edit(int copy) {
    const int form = forms::model().copies[copy].form;
    ASSERT_EQ(forms::makeFormCurrent(form), 1);
    ASSERT_EQ(forms::activateCopy(form, copy), 1);
  }

  static lineWs::Values sheet() { return {}; }

  // A worksheet on Form 1040 line 10 and, on its first amount, another
  // worksheet: $100.00 typed on the first, $10.50 and $20.00 on the second.
  struct Sheets {
    int upper, lower;
  };
  static Sheets twoWorksheets() {
    const int upper = addCopy(lineWs::kFormNumber, f::kFormNumber, 1, f::line10.index);
    forms::catalogEntry(f::kFormNumber).lineLinks[f::line10.index] = uint8_t(upper);
    const int lower = addCopy(lineWs::kFormNumber, lineWs::kFormNumber, 1, lineWs::amount1(0).index);
    edit(upper);
    forms::catalogEntry(lineWs::kFormNumber).lineLinks[lineWs::amount1(0).index] = uint8_t(lower);
    sheet().setAmount(lineWs::amount1(1), 10000);
    edit(lower);
    sheet().setAmount(lineWs::amount1(0), 1050);
    sheet().setAmount(lineWs::amount3(14), 2000);
    return {upper, lower};
  }
};

TEST_F(RecalculationTest, ChainComputesTheCopyAndEachParentUpToTheMainForm) {
  const Sheets s = twoWorksheets();
  calc::RecalculateChain(s.lower);

  // The lower sheet keeps its cents ($30.50): the sheet above rounds. The
  // upper sheet's $130.50 becomes $131 on line 10, and the main form ran.
  EXPECT_EQ(form1040().amount(f::line10), 13100);
  EXPECT_EQ(form1040().amount(f::line23), 13100);
  EXPECT_EQ(form1040().amount(f::line31), 13100);
  // The copy the editor shows is current again.
  EXPECT_EQ(forms::catalogEntry(lineWs::kFormNumber).activeCopy, s.lower);
  EXPECT_EQ(forms::model().currentLayout, lineWs::kFormNumber);
  EXPECT_EQ(sheet().amount(lineWs::total), 3050);
  edit(s.upper);
  EXPECT_EQ(sheet().amount(lineWs::amount1(0)), 3050);
  EXPECT_EQ(sheet().amount(lineWs::total), 13100);
}

TEST_F(RecalculationTest, ChainFromTheMainFormComputesOnlyTheMainForm) {
  const Sheets s = twoWorksheets();
  calc::RecalculateChain(0);
  EXPECT_EQ(form1040().amount(f::line10), 0);   // no worksheet ran
  EXPECT_EQ(form1040().amount(f::line36), 215000);
  edit(s.lower);
  EXPECT_EQ(sheet().amount(lineWs::total), 0);
}

TEST_F(RecalculationTest, ChainWithADamagedParentLoopEnds) {
  const int a = addCopy(lineWs::kFormNumber, lineWs::kFormNumber, 2, lineWs::amount1(0).index);
  const int b = addCopy(lineWs::kFormNumber, lineWs::kFormNumber, 1, lineWs::amount1(0).index);
  edit(a);
  sheet().setAmount(lineWs::amount1(1), 500);
  calc::RecalculateChain(b);   // each names the other as its parent
  EXPECT_EQ(forms::catalogEntry(lineWs::kFormNumber).activeCopy, b);
}

// What a full run shows, in order.
class RecordedDisplay : public calc::Display {
 public:
  RecordedDisplay() { calc::installDisplay(this); }
  ~RecordedDisplay() override { calc::installDisplay(nullptr); }
  void recalculating() override { shown += "recalculating;"; }
  void recalculated() override { shown += "recalculated;"; }
  void taxStatus(const std::string& text) override { shown += text + ";"; }
  std::string shown;
};

TEST_F(RecalculationTest, FullRecalculationComputesSupportingCopiesBeforeTheMainForm) {
  const Sheets s = twoWorksheets();
  overrideLine(f::line35, 1000000);
  RecordedDisplay display;
  calc::RecalculateReturn();
  EXPECT_EQ(display.shown, "recalculating;recalculated;");

  EXPECT_EQ(form1040().amount(f::line10), 13100);
  EXPECT_EQ(form1040().amount(f::line23), 13100);
  // The overridden line 35 survives both passes and feeds line 37.
  EXPECT_EQ(form1040().amount(f::line35), 1000000);
  EXPECT_EQ(form1040().amount(f::line37), 1000000 - 215000);
  edit(s.upper);
  EXPECT_EQ(sheet().amount(lineWs::total), 13100);
}

TEST_F(RecalculationTest, TheMainFormsAndTheFormsTheyComputeRunTheMainRoutines) {
  EXPECT_EQ(calc::routineOf(f::kFormNumber), &calc::Form1040);
  EXPECT_EQ(calc::routineOf(forms::f1040A::kFormNumber), &calc::Form1040A);
  for (int form : {0, 49, 50, 51, 62, 63}) EXPECT_EQ(calc::routineOf(form), &calc::Form1040) << form;
  // Every supporting form has a routine of its own.
  for (int form = 2; form <= 61; ++form) EXPECT_NE(calc::routineOf(form), nullptr) << form;
}

}  // namespace
}  // namespace calctest

namespace calctest {
namespace {

// A return typed through the editor, amounts rounded to whole dollars.
class EnteredReturnTest : public EnteredFormsTest {
 protected:
  void SetUp() override {
    EnteredFormsTest::SetUp();
    rounding('Y');
  }
};

// The forms the main form needs are attached and computed in the same run.
class RequiredFormsTest : public EnteredReturnTest {
 protected:
  static bool attached(int form) { return forms::catalogEntry(form).copiesInUse > 0; }
};

TEST_F(RequiredFormsTest, ExemptionsArePhasedOutAboveTheThreshold) {
  struct Case {
    calc::Amount excess;  // adjusted gross income over $100,000, single
    calc::Amount line36;
    const char* percent;
  };
  const Case cases[] = {
      {260000, 215000 - 2 * 4300, "   .04"},   // $2,600: two units of 2 % of $2,150
      {250000, 215000 - 4300, "   .02"},       // exactly $2,500: one unit
      {12250000, 215000 - 49 * 4300, "   .98"},  // $122,500: 49 units
      {12250001, 0, "      "},                   // beyond: nothing left
  };
  type(f::filingStatus, '1');
  const int w2 = enterW2({.wages = 10000000});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.excess);
    type(forms::w2::box10Wages, 10000000 + c.excess);
    leave(w2);
    showMain();
    ASSERT_TRUE(attached(forms::exemptWs::kFormNumber));
    EXPECT_EQ(form1040().amount(f::line36), c.line36);
    const forms::exemptWs::Values ws;
    EXPECT_EQ(ws.amount(forms::exemptWs::line7), c.line36);
    EXPECT_EQ(ws.text(forms::exemptWs::percent), c.percent);
  }
}

TEST_F(RequiredFormsTest, NoPhaseOutWorksheetUpToTheThreshold) {
  type(f::filingStatus, '2');
  enterW2({.wages = 15000000});   // joint threshold $150,000
  showMain();
  EXPECT_FALSE(attached(forms::exemptWs::kFormNumber));
  EXPECT_EQ(form1040().amount(f::line36), 2 * 215000);
}

struct SelfEmploymentCase {
  calc::Amount profit;  // line 12 without Schedule C: the taxpayer's
  char exempt;          // Form 4361
  bool attaches;
  const char* note;
};

class ScheduleSeTest : public RequiredFormsTest, public ::testing::WithParamInterface<SelfEmploymentCase> {};

TEST_P(ScheduleSeTest, AttachedAboveFourHundredDollarsUnlessExempt) {
  const SelfEmploymentCase& c = GetParam();
  // The answer first: a schedule attached by the profit stays when the
  // exemption is answered after it.
  type(f::f4361You, c.exempt);
  type(f::line12, c.profit);
  showMain();
  EXPECT_EQ(attached(forms::schSE::kFormNumber), c.attaches);
  EXPECT_EQ(form1040().text(f::line47Note), c.note);
}

INSTANTIATE_TEST_SUITE_P(Earnings, ScheduleSeTest,
                         ::testing::Values(SelfEmploymentCase{40000, 'N', false, "            "},
                                           SelfEmploymentCase{40001, 'N', true, "            "},
                                           SelfEmploymentCase{40001, 'Y', false, "Exempt F4361"}));

TEST_F(RequiredFormsTest, SocialSecurityWorksheetTakesLine21aAndGivesLine21bInTheSameRun) {
  namespace ws = forms::ssWs;
  struct Case {
    char status;
    char livedWithSpouse;  // as typed; a separate return answers 'Y' unless 'N'
    calc::Amount line21b;
    const char* note;
  };
  // Wages $28,000 and benefits $7,200: $28,000 + $3,600 = $31,600.
  const Case cases[] = {
      {'1', ' ', 330000, " "},  // over the $25,000 base: one-half of $6,600
      {'3', ' ', 360000, " "},  // base 0: one-half of $31,600, at most $3,600
      {'3', 'N', 330000, "D"},
  };
  enterW2({.wages = 2800000});
  type(f::line21a, 720000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    SCOPED_TRACE(c.livedWithSpouse);
    type(f::filingStatus, c.status);
    if (c.livedWithSpouse != ' ') type(ws::livedWithSpouse, c.livedWithSpouse);
    showMain();
    ASSERT_TRUE(attached(ws::kFormNumber));
    const ws::Values sheet;
    EXPECT_EQ(sheet.amount(ws::line1), 720000);
    EXPECT_EQ(sheet.amount(ws::line5), 2800000);
    EXPECT_EQ(form1040().amount(f::line21b), c.line21b);
    EXPECT_EQ(std::string(1, form1040().mark(f::line21Note)), c.note);
    EXPECT_EQ(form1040().amount(f::line23), 2800000 + c.line21b);
  }
}

}  // namespace
}  // namespace calctest

namespace calctest {
namespace {

TEST_F(EnteredReturnTest, ScheduleDCapsTheTaxOnTheNetCapitalGain) {
  namespace schD = forms::schD;
  type(f::filingStatus, '1');
  const int d = supportOf(0, f::line13.index);
  // One long-term sale, sold for $10,000 with no basis: the net long-term
  // gain and the combined gain the maximum-rate step works on.
  type(schD::line9aDesc1, "STOCK");
  type(schD::line9aSales1, 1000000);
  leave(d);
  typeOver(f::line37, 6000000);
  showMain();

  // $60,000 less the $10,000 gain: from $50,000 the rate schedule,
  // $11,158.50 + $700 × 31 % = $11,375.50, to $11,376; plus 28 % of the gain.
  edit(d);
  const schD::Values schedule;
  EXPECT_EQ(schedule.amount(schD::line17), 1000000);
  EXPECT_EQ(schedule.amount(schD::line18), 1000000);
  EXPECT_EQ(schedule.amount(schD::line23), 5000000);
  EXPECT_EQ(schedule.amount(schD::line25), 1137600);
  EXPECT_EQ(schedule.amount(schD::line26), 280000);
  EXPECT_EQ(form1040().amount(f::taxSchD), 1137600 + 280000);
  EXPECT_EQ(form1040().amount(f::line38), 1137600 + 280000);
  EXPECT_EQ(form1040().mark(f::line38c), 'X');
  EXPECT_EQ(form1040().mark(f::line38a), ' ');
  EXPECT_EQ(form1040().mark(f::line38b), ' ');
}

}  // namespace
}  // namespace calctest

namespace calctest {
namespace {

class EarnedIncomeCreditTest : public EnteredReturnTest {
 protected:
  static constexpr int kWorksheet = forms::eicWs::kFormNumber;
  static bool attached() { return forms::catalogEntry(kWorksheet).copiesInUse > 0; }
  int w2 = 0;

  // Head of household, $10,000 of wages, a child who lived at home: the
  // worksheet is attached and gives a credit.
  void SetUp() override {
    EnteredReturnTest::SetUp();
    type(f::filingStatus, '4');
    w2 = enterW2({.wages = 1000000});
    type(f::dep1Code, '1');
    showMain();
    ASSERT_TRUE(attached());
    ASSERT_GT(form1040().amount(f::line56), 0);
  }
};

TEST_F(EarnedIncomeCreditTest, WorksheetGoesWhenTheCreditNoLongerApplies) {
  type(f::eicAnswer, 'N');
  showMain();
  EXPECT_FALSE(attached());
  EXPECT_EQ(forms::model().lastCopyIndex, w2);   // its copy is gone, not only counted out
  EXPECT_EQ(form1040().amount(f::line56), 0);
}

TEST_F(EarnedIncomeCreditTest, WorksheetTheUserIsLookingAtStays) {
  // A business with a $2,000 loss and the wages raised to $22,000: adjusted
  // gross income $20,000, the credit still applies.
  const int business = anotherCopy(forms::schC::kFormNumber, 0, f::line12.index);
  type(forms::schC::owner, '1');
  type(forms::schC::line8, 200000);
  leave(business);
  type(forms::w2::box10Wages, 2200000);
  leave(w2);
  showMain();
  ASSERT_TRUE(attached());
  ASSERT_EQ(form1040().amount(f::line31), 2000000);
  // On the worksheet, Alt-D deletes the business: adjusted gross income
  // $22,000 is above $21,250 while the user is looking at the worksheet.
  const int worksheet = supportOf(0, f::line56.index);
  ASSERT_EQ(worksheet, forms::nthCopy(kWorksheet, 1));
  deleteCopyFromShown(business);
  EXPECT_EQ(form1040().amount(f::line31), 2200000);
  EXPECT_TRUE(attached());
  EXPECT_EQ(entry().shownForm(), kWorksheet);
  EXPECT_EQ(forms::catalogEntry(kWorksheet).activeCopy, entry().shownCopy());
  // The worksheet still runs: above the income limit its credit is 0.
  EXPECT_EQ(form1040().amount(f::line56), 0);
}

TEST_F(EarnedIncomeCreditTest, FullRecalculationGoesOverTheCopiesLeft) {
  type(f::filingStatus, '3');
  recalculateReturn();
  EXPECT_FALSE(attached());
  EXPECT_EQ(form1040().amount(f::line56), 0);
}

}  // namespace
}  // namespace calctest

namespace calctest {
namespace {

TEST_F(EnteredReturnTest, DependentsStatementCountsItsRowsInsteadOfTheSix) {
  namespace depends = forms::depends;
  type(f::dep1Code, '3');
  type(f::dep1Name, "LEFT ON THE FORM");
  const int statement = supportOf(0, f::moreDependents.index);
  const char codes[] = {'1', '1', '3', '2', '1', '1', '1', '2'};
  for (int row = 0; row < int(sizeof codes); ++row) type(depends::code(row), codes[row]);
  leave(statement);
  showMain();

  EXPECT_EQ(form1040().text(f::dep1Name), "See Statement       ");
  EXPECT_EQ(form1040().mark(f::dep1Code), ' ');
  EXPECT_EQ(form1040().count(f::line6cLived), 5);
  EXPECT_EQ(form1040().count(f::line6cApart), 2);
  EXPECT_EQ(form1040().count(f::line6cOther), 1);
  EXPECT_EQ(form1040().count(f::line6e), 1 + 8);
}

}  // namespace
}  // namespace calctest

namespace calctest {
namespace {

namespace b = forms::schB;

// Schedule B typed into its copy on line 8a.
class ScheduleBTest : public EnteredFormsTest {
 protected:
  int schedule = 0;
  void SetUp() override {
    EnteredFormsTest::SetUp();
    schedule = supportOf(0, f::line8a.index);
    type(b::mortgageInterest, 10000);
    type(b::payer1, "FIRST BANK");
    type(b::interest1, 25000);
    type(b::payer2, "SECOND BANK");
    type(b::interest2, 15000);
    type(b::taxExempt, 5000);
    type(b::nominee, 2000);
    type(b::line3, 1000);
    type(b::dividend1, 40000);
    type(b::dividend2, 8000);
    type(b::divNominee, 500);
    type(b::line7, 3000);
    type(b::line8, 1000);
  }
  static b::Values sheet() { return {}; }
};

TEST_F(ScheduleBTest, InterestAndDividendsReachTheMainForm) {
  recalculateShown();
  // Interest $100 + $250 + $150 = $500, less $20 nominee and $50 tax-exempt,
  // less the $10 exclusion.
  EXPECT_EQ(sheet().amount(b::interestTotal), 50000);
  EXPECT_EQ(sheet().amount(b::line2), 43000);
  EXPECT_EQ(form1040().amount(f::line8a), 42000);
  EXPECT_EQ(form1040().amount(f::line8b), 5000);
  // Dividends $480 less $5 nominee, $30 capital gain and $10 nontaxable
  // distributions; the capital gain distributions go to line 14.
  EXPECT_EQ(sheet().amount(b::dividendTotal), 48000);
  EXPECT_EQ(form1040().amount(f::line9), 48000 - 500 - 3000 - 1000);
  EXPECT_EQ(form1040().amount(f::line14), 3000);
  EXPECT_EQ(form1040().amount(f::line23), 42000 + 43500 + 3000);
  EXPECT_EQ(sheet().mark(b::line11a), 'N');
  EXPECT_EQ(sheet().mark(b::line12), 'N');
}

TEST_F(ScheduleBTest, APayerListWithADetailListShowsSeeStatement) {
  // The first payer's detail list, its total the amount typed there.
  const int list = supportOf(schedule, b::interest1.index);
  type(lineWs::desc1(0), "FIRST BANK");
  type(lineWs::amount1(0), 25000);
  leave(list);
  recalculateShown();
  EXPECT_EQ(sheet().text(b::payer1).substr(0, 14), "See Statement ");
  EXPECT_EQ(sheet().text(b::payer2), std::string(b::payer2.width, ' '));
  EXPECT_EQ(sheet().amount(b::interest2), 0);
  // The first amount, the list's total, stays.
  EXPECT_EQ(sheet().amount(b::interestTotal), 10000 + 25000);
  EXPECT_EQ(form1040().amount(f::line8a), 35000 - 2000 - 5000 - 1000);
}

TEST_F(ScheduleBTest, OverriddenTaxExemptInterestStays) {
  typeOver(f::line8b, 7700);
  edit(schedule);
  recalculateShown();
  EXPECT_EQ(form1040().amount(f::line8b), 7700);
}

}  // namespace
}  // namespace calctest

namespace calctest {
namespace {

// Form 1040A's Schedule 1 typed into its copy.
class Schedule1Test : public EnteredFormsTest {};

TEST_F(Schedule1Test, Form1040AScheduleOneGivesLines8aAnd9) {
  namespace s1 = forms::sch1A;
  namespace a = forms::f1040A;
  onForm1040A();
  supportOf(0, a::line8a.index);
  type(s1::interest1, 30000);
  type(s1::taxExempt, 2000);
  type(s1::dividend1, 12000);
  type(s1::divNominee, 1000);
  recalculateShown();

  const a::Values form;
  EXPECT_EQ(form.amount(a::line8a), 30000 - 2000);
  EXPECT_EQ(form.amount(a::line8b), 2000);
  EXPECT_EQ(form.amount(a::line9), 12000 - 1000);
  EXPECT_EQ(form.amount(a::line14), 28000 + 11000);
}

// Schedule 1's payer names are wider than Schedule B's: a detail list on the
// first dividend blanks every name to its own width.
TEST_F(Schedule1Test, Form1040AScheduleOneSeeStatementFillsItsWholePayerLines) {
  namespace s1 = forms::sch1A;
  namespace a = forms::f1040A;
  onForm1040A();
  const int schedule1 = supportOf(0, a::line9.index);
  const s1::Values s;
  const std::string longName(s1::divPayer1.width, 'N');
  type(s1::divPayer1, longName);
  type(s1::divPayer2, longName);
  type(s1::dividend1, 12000);
  type(s1::dividend2, 3000);
  // The first dividend's detail list, its total the amount typed there.
  const int list = supportOf(schedule1, s1::dividend1.index);
  type(lineWs::amount1(0), 12000);
  leave(list);
  recalculateShown();

  EXPECT_EQ(s.text(s1::divPayer1), "See Statement" + std::string(s1::divPayer1.width - 13, ' '));
  EXPECT_EQ(s.text(s1::divPayer2), std::string(s1::divPayer2.width, ' '));
  EXPECT_EQ(s.bytes(s1::divPayer2)[s1::divPayer2.width], 0);
  EXPECT_EQ(a::Values{}.amount(a::line9), 12000);
}

}  // namespace
}  // namespace calctest
