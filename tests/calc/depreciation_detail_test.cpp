#include <gtest/gtest.h>

#include <string>

#include "fields/deprDetail.h"
#include "fields/f1040.h"
#include "fields/f8829.h"
#include "fields/schC.h"
#include "forms/form_values.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace d = forms::deprDetail;
namespace h = forms::f8829;
namespace c = forms::schC;
namespace f = forms::f1040;

class DepreciationDetailTest : public EnteredFormsTest {
 protected:
  int business = 0, home = 0, detail = 0;

  // Schedule C on line 12, its Form 8829 on the home-office line and the
  // detail view on Form 8829's depreciation line, each attached by F6; a 300 of 1,500 square-foot office in a $100,000 home on
  // $20,000 of land, placed in service in June 1991.
  void start() {
    type(f::filingStatus, '1');
    business = supportOf(0, f::line12.index);
    ASSERT_GT(business, 0);
    type(c::line1, 3000000);
    home = supportOf(business, c::line30.index);
    ASSERT_GT(home, 0);
    type(h::line1, 300);
    type(h::line2, 1500);
    type(h::dayCare, 'N');
    type(h::line36, 10000000);
    type(h::line37, 2000000);
    type(h::placedInService, "06-15-91");
    detail = supportOf(home, h::line41.index);
    ASSERT_GT(detail, 0);
  }
  void recalculate() {
    edit(detail);
    recalculateShown();
  }
};

TEST_F(DepreciationDetailTest, ShowsTheHomesBasisDepreciationAndDate) {
  start();
  type(d::description, "OFFICE, 12 ELM STREET");
  recalculate();
  // 20 % of the $80,000 building; 1.720 % for June: $275.20.
  const d::Values view;
  EXPECT_EQ(view.amount(d::basis), 1600000);
  EXPECT_EQ(view.amount(d::depreciation), 27520);
  EXPECT_EQ(std::string(view.text(d::placedInService)), "06-15-91");
  EXPECT_EQ(std::string(view.text(d::description)).substr(0, 21), "OFFICE, 12 ELM STREET");
  // Schedule C's profit less the home office reaches line 12.
  EXPECT_EQ(f::Values{}.amount(f::line12), 3000000 - 27520);

  // A later date placed in service shows at the next recalculation.
  edit(home);
  type(h::placedInService, "11-02-91");
  recalculate();
  EXPECT_EQ(std::string(d::Values{}.text(d::placedInService)), "11-02-91");
  EXPECT_EQ(d::Values{}.amount(d::depreciation), 6352);  // .397 % of $16,000
}

TEST_F(DepreciationDetailTest, AnOverriddenDepreciationIsKept) {
  start();
  overrideProtectedLine(d::depreciation, 50000);
  recalculate();
  EXPECT_EQ(d::Values{}.amount(d::depreciation), 50000);
  EXPECT_EQ(d::Values{}.amount(d::basis), 1600000);
}

}  // namespace
}  // namespace calctest
