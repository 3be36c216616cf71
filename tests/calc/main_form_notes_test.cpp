// The one-character line 21 note (Form 1040A line 13) sits just before line
// 22's description in the main block: writing the note leaves the
// description as typed, with or without the social security worksheet. A
// detail list behind line 22's entered amount makes the description "See
// Statement".
#include <gtest/gtest.h>

#include <string>

#include "entered_forms_fixture.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "fields/lineWs.h"
#include "fields/ssWs.h"
#include "forms/form_values.h"
#include "forms/model.h"

namespace calctest {
namespace {

namespace f = forms::f1040;
namespace a = forms::f1040A;

class LineNoteTest : public EnteredFormsTest {};

TEST_F(LineNoteTest, RecalculationKeepsLine22Description) {
  for (const bool on1040A : {false, true}) {
    for (const calc::Amount benefits : {0, 720000}) {  // above 0 the worksheet is attached and run
      SCOPED_TRACE(testing::Message() << (on1040A ? "Form 1040A " : "Form 1040 ") << benefits);
      if (on1040A) {
        onForm1040A();
        // Form 1040A has no line 22: its place in the shared main block
        // holds what a Form 1040 left there, which no key reaches.
        f::Values().setText(f::line22Desc, "Jury duty");
        type(a::line13a, benefits);
      } else {
        fresh();
        type(f::line22Desc, "Jury duty");
        type(f::line21a, benefits);
      }
      showMain();
      showMain();

      EXPECT_EQ(forms::catalogEntry(forms::ssWs::kFormNumber).copiesInUse > 0, benefits > 0);
      EXPECT_EQ(form1040().text(f::line22Desc), "Jury duty      ");
      EXPECT_EQ(form1040().mark(f::line21Note), ' ');
    }
  }
}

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
