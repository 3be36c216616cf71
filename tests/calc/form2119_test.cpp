#include <gtest/gtest.h>

#include "calc/form_routines.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace h = forms::f2119;
namespace d = forms::schD;
namespace f = forms::f1040;
using calc::Amount;

class Form2119Test : public EnteredFormsTest {
 protected:
  int home = 0;
  static h::Values form() { return {}; }
};

TEST_F(Form2119Test, GainExcludedPostponedOrTaxedOnScheduleD) {
  struct Case {
    const char* name;
    char status, replaced, planned, over55;
    Amount fixingUp, newHomeCost;
    Amount exclusion, postponed, newHomeBasis, taxable;
  };
  // Each sale: price $200,000, selling expenses $12,000, basis $100,000:
  // amount realized $188,000, gain $88,000.
  const Case cases[] = {
      // Not replaced: all $88,000 is taxed.
      {"not replaced", '1', 'N', 'N', 'N', 0, 0, 0, 0, 0, 8800000},
      // New home $150,000, fixing-up $3,000: adjusted sales price $185,000,
      // taxable $35,000, postponed $53,000, new basis $97,000.
      {"replaced", '1', 'Y', ' ', 'N', 300000, 15000000, 0, 5300000, 9700000, 3500000},
      // A new home yet to be bought: nothing is taxed yet, and without its
      // cost no postponed gain or new basis is figured.
      {"replacement planned", '1', 'N', 'Y', 'N', 0, 0, 0, 0, 0, 0},
      // Over 55 on a separate return: $62,500 excluded, $25,500 taxed.
      {"over 55 separate", '3', 'N', 'N', 'Y', 0, 0, 6250000, 0, 0, 2550000},
      // Over 55 on a joint return: the whole gain is below $125,000.
      {"over 55 joint", '2', 'N', 'N', 'Y', 0, 0, 8800000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    type(f::filingStatus, c.status);
    enterW2({.wages = 3000000});
    const int schedule = supportOf(0, f::line13.index);
    leave(schedule);
    home = anotherCopy(h::kFormNumber, 0, f::supp2119.index);
    type(h::line4, 20000000);
    type(h::line5, 1200000);
    type(h::line7, 10000000);
    type(h::line2a, c.replaced);
    type(h::line9b, c.planned);
    type(h::elect55, c.over55);
    type(h::longTerm, 'Y');
    type(h::line13, c.fixingUp);
    type(h::line15, c.newHomeCost);
    recalculateShown();
    EXPECT_EQ(form().amount(h::line8), 8800000);
    EXPECT_EQ(form().amount(h::line11), c.exclusion);
    EXPECT_EQ(form().amount(h::line18), c.postponed);
    EXPECT_EQ(form().amount(h::line19), c.newHomeBasis);
    EXPECT_EQ(form().amount(h::gainSchD), c.taxable);
    edit(schedule);
    EXPECT_EQ(d::Values{}.amount(d::line10), c.taxable);
    EXPECT_EQ(form1040().amount(f::line13), c.taxable);
  }
}

TEST_F(Form2119Test, AnOverriddenExclusionIsKept) {
  type(f::filingStatus, '1');
  home = anotherCopy(h::kFormNumber, 0, f::supp2119.index);
  type(h::line4, 20000000);
  type(h::line7, 10000000);
  type(h::line2a, 'N');
  type(h::line9b, 'N');
  type(h::elect55, 'Y');
  overrideLine(h::line11, 4000000);
  recalculateShown();
  EXPECT_EQ(form().amount(h::line11), 4000000);
  EXPECT_EQ(form().amount(h::gainSchD), 10000000 - 4000000);
}

}  // namespace
}  // namespace calctest
