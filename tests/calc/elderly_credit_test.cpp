#include <algorithm>
// The credit for the elderly or the disabled: Schedule R on line 42 of Form
// 1040, Schedule 3 on line 23b of Form 1040A.
#include <gtest/gtest.h>

#include "entered_forms_fixture.h"
#include "fields/sch3A.h"
#include "fields/schR.h"
#include "fields/w2p.h"

namespace calctest {
namespace {

// A credit on the main form: never more than the tax it reduces.
calc::Amount creditWithin(calc::Amount credit, calc::Amount tax) { return std::min(credit, std::max<calc::Amount>(tax, 0)); }

namespace f = forms::f1040;
namespace r = forms::schR;

class ElderlyCreditTest : public EnteredFormsTest {
 protected:
  static r::Values scheduleR() { return {}; }
  // F6 on line 42 and the box of the filing situation.
  static int enterScheduleR(forms::MarkField<r::kFormNumber> box) {
    const int copy = supportOf(0, f::line42.index);
    type(box, 'X');
    leave(copy);
    return copy;
  }
  static void enterPension(char owner, Amount gross, Amount taxable, char disability) {
    namespace p = forms::w2p;
    const int copy = calc::copiesOf(p::kFormNumber) == 0 ? supportOf(0, f::line17a.index)
                                                         : anotherCopy(p::kFormNumber, 0, f::line17a.index);
    type(p::owner, owner);
    type(p::box1Gross, gross);
    type(p::box2Taxable, taxable);
    type(p::disability, disability);
    leave(copy);
  }
};

TEST_F(ElderlyCreditTest, HalfTheIncomeAboveTheThresholdReducesTheInitialAmount) {
  for (char rounding : {'N', 'Y'}) {
    SCOPED_TRACE(rounding);
    fresh();
    this->rounding(rounding);
    type(f::filingStatus, '1');
    type(f::line33aYou65, 'X');
    enterW2({.wages = 900000});
    enterScheduleR(r::box1);
    showMain();
    EXPECT_EQ(scheduleR().amount(r::line10), 500000);
    EXPECT_EQ(scheduleR().amount(r::threshold), 750000);
    EXPECT_EQ(scheduleR().amount(r::agi), 900000);
    EXPECT_EQ(scheduleR().amount(r::line14), 150000);
    EXPECT_EQ(scheduleR().amount(r::line15), 75000);
    EXPECT_EQ(scheduleR().amount(r::line17), 425000);
    // 15 % of $4,250.
    EXPECT_EQ(form1040().amount(f::line42), creditWithin(rounding == 'Y' ? 63800 : 63750, form1040().amount(f::line40) - form1040().amount(f::line41)));
    EXPECT_EQ(form1040().amount(f::line45), form1040().amount(f::line42));
  }
}

TEST_F(ElderlyCreditTest, EachBoxHasItsInitialAmountAndThreshold) {
  struct Case {
    forms::MarkField<r::kFormNumber> box;
    char status;
    Amount initial, threshold;
  };
  const Case cases[] = {
      {r::box1, '1', 500000, 750000},  {r::box2, '1', 500000, 750000},  {r::box3, '2', 750000, 1000000},
      {r::box4, '2', 500000, 1000000}, {r::box5, '2', 750000, 1000000}, {r::box6, '2', 750000, 1000000},
      {r::box7, '2', 500000, 1000000}, {r::box8, '3', 375000, 500000},  {r::box9, '3', 375000, 500000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box.index + 1);
    fresh();
    type(f::filingStatus, c.status);
    enterW2({.wages = 400000});
    enterScheduleR(c.box);
    showMain();
    EXPECT_EQ(scheduleR().amount(r::line10), c.initial);
    EXPECT_EQ(scheduleR().amount(r::threshold), c.threshold);
    // $4,000 of AGI is below every threshold: 15 % of the initial amount.
    EXPECT_EQ(scheduleR().amount(r::line14), 0);
    EXPECT_EQ(form1040().amount(f::line42), creditWithin(c.initial * 15 / 100, form1040().amount(f::line40) - form1040().amount(f::line41)));
  }

  // No box: the amounts the user typed stay.
  fresh();
  type(f::filingStatus, '1');
  enterW2({.wages = 400000});
  const int schedule = supportOf(0, f::line42.index);
  typeOver(r::line10, 600000);
  typeOver(r::threshold, 800000);
  leave(schedule);
  EXPECT_EQ(scheduleR().amount(r::line10), 600000);
  EXPECT_EQ(scheduleR().amount(r::threshold), 800000);
  EXPECT_EQ(form1040().amount(f::line42), creditWithin(90000, form1040().amount(f::line40) - form1040().amount(f::line41)));
}

TEST_F(ElderlyCreditTest, NontaxableBenefitsReduceTheAmountAReturnOfCostDoesNot) {
  type(f::filingStatus, '1');
  type(f::line33aYou65, 'X');
  enterW2({.wages = 800000});
  // Social security benefits of $3,000, not taxable at this income.
  type(f::line21a, 300000);
  showMain();
  // A pension of $2,000, $500 of it a return of the cost.
  enterPension('1', 200000, 150000, 'N');
  enterScheduleR(r::box1);
  showMain();
  EXPECT_EQ(form1040().amount(f::line21b), 0);
  EXPECT_EQ(scheduleR().amount(r::line11), 0);
  EXPECT_EQ(scheduleR().amount(r::line12), 500000);
  EXPECT_EQ(scheduleR().amount(r::line13a), 300000);
  EXPECT_EQ(scheduleR().amount(r::line13b), 0);
  EXPECT_EQ(scheduleR().amount(r::line13c), 300000);
  // AGI $9,500: half of $2,000 over $7,500.
  EXPECT_EQ(scheduleR().amount(r::line15), 100000);
  EXPECT_EQ(scheduleR().amount(r::line16), 400000);
  EXPECT_EQ(scheduleR().amount(r::line17), 100000);
  EXPECT_EQ(form1040().amount(f::line42), creditWithin(15000, form1040().amount(f::line40) - form1040().amount(f::line41)));

  // A veterans' pension of $500 the user enters does reduce it.
  const int schedule = supportOf(0, f::line42.index);
  typeOver(r::line13b, 50000);
  leave(schedule);
  EXPECT_EQ(scheduleR().amount(r::line13c), 350000);
  EXPECT_EQ(scheduleR().amount(r::line17), 50000);
  EXPECT_EQ(form1040().amount(f::line42), creditWithin(7500, form1040().amount(f::line40) - form1040().amount(f::line41)));
}

TEST_F(ElderlyCreditTest, DisabilityIncomeLimitsTheAmountOfADisabledPerson) {
  struct Case {
    const char* name;
    char status;
    forms::MarkField<r::kFormNumber> box;
    char owner;
    Amount disability, line11, line12;
  };
  const Case cases[] = {
      // Single, under 65 and disabled: $4,000 of disability income.
      {"box 2", '1', r::box2, '1', 400000, 400000, 400000},
      // The taxpayer is 65, the spouse under 65 and disabled: $5,000 more.
      {"box 6", '2', r::box6, '2', 100000, 600000, 600000},
      // The flagged pension is the taxpayer's, who is 65: it is no
      // disability income, and the spouse under 65 has none besides the
      // $5,000.
      {"box 6, pension of the one who is 65", '2', r::box6, '1', 100000, 500000, 500000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    type(f::filingStatus, c.status);
    if (c.status == '2') type(f::line33aYou65, 'X');
    enterPension(c.owner, c.disability, c.disability, 'Y');
    enterPension('1', 50000, 50000, 'N');
    enterScheduleR(c.box);
    showMain();
    EXPECT_EQ(scheduleR().amount(r::line11), c.line11);
    EXPECT_EQ(scheduleR().amount(r::line12), c.line12);
    EXPECT_EQ(form1040().amount(f::line42), creditWithin(c.line12 * 15 / 100, form1040().amount(f::line40) - form1040().amount(f::line41)));
  }

  // The user's own disability income is kept.
  const int schedule = supportOf(0, f::line42.index);
  typeOver(r::line11, 200000);
  leave(schedule);
  EXPECT_EQ(scheduleR().amount(r::line12), 200000);
  EXPECT_EQ(form1040().amount(f::line42), creditWithin(30000, form1040().amount(f::line40) - form1040().amount(f::line41)));
}

TEST_F(ElderlyCreditTest, Schedule3GivesForm1040ATheCredit) {
  onForm1040A();
  namespace a = forms::f1040A;
  namespace three = forms::sch3A;
  type(a::filingStatus, '1');
  type(a::line17aYou65, 'X');
  enterW2({.wages = 900000});
  const int schedule = supportOf(0, a::line23b.index);
  type(three::box1, 'X');
  leave(schedule);
  showMain();
  EXPECT_EQ(three::Values().amount(three::line17), 425000);
  EXPECT_EQ(form1040AValues().amount(a::line23b), creditWithin(63750, form1040AValues().amount(a::line22) - form1040AValues().amount(a::line23a)));
  EXPECT_EQ(form1040AValues().amount(a::line23c),
            form1040AValues().amount(a::line23a) + form1040AValues().amount(a::line23b));
}

TEST_F(ElderlyCreditTest, TheCreditIsAtMostTheTax) {
  // $637.50 of credit against the $392 tax on $9,000 of wages (single, 65):
  // the credit takes the tax and no more.
  type(f::filingStatus, '1');
  type(f::line33aYou65, 'X');
  enterW2({.wages = 900000});
  enterScheduleR(r::box1);
  showMain();
  EXPECT_EQ(scheduleR().amount(r::line17), 425000);
  EXPECT_EQ(form1040().amount(f::line40), 39200);
  EXPECT_EQ(form1040().amount(f::line42), 39200);
  EXPECT_EQ(form1040().amount(f::line46), 0);
}

}  // namespace
}  // namespace calctest
