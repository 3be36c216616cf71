// The line worksheet: an adding sheet of 45 amounts whose total becomes the
// line it is attached to.
#include "calc/form_routines.h"
#include "calc/main_form_lines.h"
#include "calc/recalculation.h"
#include "form_fields.h"
#include "forms/copies.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "forms/work_file.h"

namespace calc {

namespace lineWs = forms::lineWs;

void LineWorksheet(int copy) {
  if (copy <= 0 || copy >= forms::kMaxCopies) return;
  forms::swapValueBlock(lineWs::kFormNumber);
  FormLines sheet(lineWs::kFormNumber);

  Amount total = 0;
  for (int row = 0; row < lineWs::amount1Rows; ++row) total += sheet.amount(lineWs::amount1(row));
  for (int row = 0; row < lineWs::amount2Rows; ++row) total += sheet.amount(lineWs::amount2(row));
  for (int row = 0; row < lineWs::amount3Rows; ++row) total += sheet.amount(lineWs::amount3(row));
  // A worksheet under another worksheet keeps its cents: the sheet above
  // rounds the whole.
  const common::FormCopy c = forms::model().copies[copy];
  if (c.parentForm != lineWs::kFormNumber) total = RoundToDollars(total);
  sheet.setAmount(lineWs::total, total);

  // The parent line is written whatever its link: it names this worksheet.
  const int parent = forms::nthCopy(c.parentForm, c.parentSequence);
  forms::selectFormStorage(c.parentForm);
  forms::activateCopy(c.parentForm, parent);
  FormLines(c.parentForm).setAmount(c.parentLine, total);

  forms::selectFormStorage(lineWs::kFormNumber);
  forms::activateCopy(lineWs::kFormNumber, copy);
}

}  // namespace calc
