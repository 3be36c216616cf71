// The one-character line 21 note (Form 1040A line 13) sits just before line
// 22's description in the main block: writing the note leaves the
// description as typed, with or without the social security worksheet. A
// detail list behind line 22's entered amount makes the description "See
// Statement".
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calc/recalculation.h"
#include "entered_forms_fixture.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "fields/lineWs.h"
#include "fields/ssWs.h"
#include "forms/form_storage.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "routine_fixture.h"

namespace calctest {
namespace {

namespace f = forms::f1040;
namespace a = forms::f1040A;

struct NoteCase {
  const char* what;
  int mainForm;
  calc::Amount benefits;  // line 21a (13a): above 0 the worksheet is attached and run
};
void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.what; }

class LineNoteTest : public RoutineTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(LineNoteTest, RecalculationKeepsLine22Description) {
  const NoteCase& c = GetParam();
  forms::model().copies[0].form = uint8_t(c.mainForm);
  ASSERT_EQ(forms::makeFormCurrent(c.mainForm), 1);
  f::Values form1040;
  form1040.setText(f::line22Desc, "Jury duty");
  if (c.mainForm == a::kFormNumber)
    a::Values().setAmount(a::line13a, c.benefits);
  else
    form1040.setAmount(f::line21a, c.benefits);

  calc::RecalculateChain(0);
  calc::RecalculateChain(0);

  EXPECT_EQ(forms::catalogEntry(forms::ssWs::kFormNumber).copiesInUse > 0, c.benefits > 0);
  EXPECT_EQ(form1040.text(f::line22Desc), "Jury duty      ");
  EXPECT_EQ(form1040.mark(f::line21Note), ' ');
}

INSTANTIATE_TEST_SUITE_P(MainForms, LineNoteTest,
                         ::testing::Values(NoteCase{"Form1040", f::kFormNumber, 0},
                                           NoteCase{"Form1040Benefits", f::kFormNumber, 720000},
                                           NoteCase{"Form1040A", a::kFormNumber, 0},
                                           NoteCase{"Form1040ABenefits", a::kFormNumber, 720000}),
                         [](const ::testing::TestParamInfo<NoteCase>& info) { return std::string(info.param.what); });

class Line22StatementTest : public EnteredFormsTest {};

TEST_F(Line22StatementTest, ADetailListOnTheEnteredAmountShowsSeeStatement) {
  namespace ws = forms::lineWs;
  type(f::filingStatus, '1');
  type(f::line22Desc, "Jury duty");
  const int copy = supportOf(0, f::line22Entered.index);
  type(ws::amount1(0), 20000);
  type(ws::amount1(1), 5000);
  leave(copy);
  showMain();

  EXPECT_EQ(form1040().text(f::line22Desc), "See Statement  ");
  EXPECT_EQ(form1040().amount(f::line22Entered), 25000);
  EXPECT_EQ(form1040().amount(f::line22), 25000);
}

}  // namespace
}  // namespace calctest
