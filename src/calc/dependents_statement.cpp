// The dependents statement: more than six dependents. The main form's six
// rows give way to "See Statement" and the 6c counts come from the
// statement's 15 rows.
#include "calc/form_routines.h"
#include "calc/main_form_lines.h"
#include "calc/main_form_steps.h"
#include "form_fields.h"
#include "forms/attach.h"
#include "forms/model.h"
#include "forms/value_blocks.h"

namespace calc {
namespace {

namespace depends = forms::depends;

constexpr int kNameWidth = 20;
constexpr int kSsnWidth = 11;
constexpr int kRelationWidth = 11;
constexpr int kMonthsWidth = 2;

}  // namespace

void DependentsStatement(int) {
  forms::swapValueBlock(depends::kFormNumber);
  const FormLines statement(depends::kFormNumber);
  const int mainForm = forms::returnMainForm();
  const MainFormFields& f = mainForm == forms::kForm1040A ? k1040AFields : k1040Fields;
  FormLines lines(mainForm);

  for (int row = 0; row < 6; ++row) {
    lines.setMark(f.dependentCode[row], ' ');
    lines.setText(f.dependentName[row], "", kNameWidth);
    lines.setMark(f.dependentUnder1[row], ' ');
    lines.setText(f.dependentSsn[row], "", kSsnWidth);
    lines.setText(f.dependentRelation[row], "", kRelationWidth);
    lines.setText(f.dependentMonths[row], "", kMonthsWidth);
  }
  lines.setText(f.dependentName[0], "See Statement", kNameWidth);

  int counts[3] = {};
  for (int row = 0; row < depends::codeRows; ++row) {
    const char code = statement.mark(depends::code(row));
    if (code >= '1' && code <= '3') ++counts[code - '1'];
  }
  lines.setCount(f.lived, int16_t(counts[0]));
  lines.setCount(f.apart, int16_t(counts[1]));
  lines.setCount(f.other, int16_t(counts[2]));
}

}  // namespace calc
