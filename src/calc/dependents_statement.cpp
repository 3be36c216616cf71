// The dependents statement: more than six dependents. The main form's six
// rows give way to "See Statement" and the 6c counts come from the
// statement's 15 rows.
#include "calc/form_routines.h"
#include "fields/depends.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "forms/attach.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"

namespace calc {
namespace {

namespace depends = forms::depends;
namespace f1040 = forms::f1040;
namespace f1040A = forms::f1040A;

// The six dependent rows and the 6c counts of one main form.
template <int Form>
struct MainFormRow {
  forms::MarkField<Form> code;
  forms::TextField<Form> name;
  forms::MarkField<Form> under1;
  forms::TextField<Form> ssn, relation, months;
};
template <int Form>
struct MainFormDependents {
  MainFormRow<Form> rows[6];
  forms::CountField<Form> lived, apart, other;
};

#define DEPENDENT_ROW(ns, n) \
  { ns::dep##n##Code, ns::dep##n##Name, ns::dep##n##Under1, ns::dep##n##Ssn, ns::dep##n##Relation, ns::dep##n##Months }
#define MAIN_FORM_DEPENDENTS(ns)                                                                            \
  {{DEPENDENT_ROW(ns, 1), DEPENDENT_ROW(ns, 2), DEPENDENT_ROW(ns, 3), DEPENDENT_ROW(ns, 4), DEPENDENT_ROW(ns, 5), \
    DEPENDENT_ROW(ns, 6)},                                                                                  \
   ns::line6cLived, ns::line6cApart, ns::line6cOther}
constexpr MainFormDependents<f1040::kFormNumber> k1040Dependents = MAIN_FORM_DEPENDENTS(f1040);
constexpr MainFormDependents<f1040A::kFormNumber> k1040ADependents = MAIN_FORM_DEPENDENTS(f1040A);
#undef MAIN_FORM_DEPENDENTS
#undef DEPENDENT_ROW

template <int Form>
void onMainForm(const MainFormDependents<Form>& d, const depends::Values& statement) {
  forms::FormValues<Form> lines;
  for (const MainFormRow<Form>& row : d.rows) {
    lines.setMark(row.code, ' ');
    lines.setText(row.name, "");
    lines.setMark(row.under1, ' ');
    lines.setText(row.ssn, "");
    lines.setText(row.relation, "");
    lines.setText(row.months, "");
  }
  lines.setText(d.rows[0].name, "See Statement");

  int counts[3] = {};
  for (int row = 0; row < depends::codeRows; ++row) {
    const char code = statement.mark(depends::code(row));
    if (code >= '1' && code <= '3') ++counts[code - '1'];
  }
  lines.computeCount(d.lived, int16_t(counts[0]));
  lines.computeCount(d.apart, int16_t(counts[1]));
  lines.computeCount(d.other, int16_t(counts[2]));
}

}  // namespace

void DependentsStatement(int) {
  forms::swapValueBlock(depends::kFormNumber);
  const depends::Values statement;
  if (forms::returnMainForm() == forms::kForm1040A)
    onMainForm(k1040ADependents, statement);
  else
    onMainForm(k1040Dependents, statement);
}

}  // namespace calc
