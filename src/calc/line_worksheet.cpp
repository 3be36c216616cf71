// The line worksheet: an adding sheet of 45 amounts whose total becomes the
// line it is attached to.
#include "calc/form_routines.h"
#include "calc/recalculation.h"
#include "common/little_endian.h"
#include "fields/lineWs.h"
#include "form_bindings.h"
#include "forms/copies.h"
#include "forms/form_storage.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "forms/work_file.h"

namespace calc {
namespace {

namespace lineWs = forms::lineWs;

// The parent line is named by the copy's record, so it is known only while
// the return runs: its place comes from the parent form's generated
// binding. A line the parent form does not have is left alone.
void setParentLine(int form, int line, Amount total) {
  const forms::FormBinding* binding = form > 0 && form < forms::kCatalogSize ? forms::generatedBinding(form) : nullptr;
  if (!binding || line < 0 || line >= binding->fieldCount) return;
  const int size = forms::storageSize(forms::Storage::Amount, 0);
  common::storeI32(forms::fieldBytes(form, line, binding->places[line], size), total);
}

}  // namespace

void LineWorksheet(int copy) {
  if (copy <= 0 || copy >= forms::kMaxCopies) return;
  forms::swapValueBlock(lineWs::kFormNumber);
  lineWs::Values sheet;

  Amount total = 0;
  for (int row = 0; row < lineWs::amount1Rows; ++row) total += sheet.amount(lineWs::amount1(row));
  for (int row = 0; row < lineWs::amount2Rows; ++row) total += sheet.amount(lineWs::amount2(row));
  for (int row = 0; row < lineWs::amount3Rows; ++row) total += sheet.amount(lineWs::amount3(row));
  // A worksheet under another worksheet keeps its cents: the sheet above
  // rounds the whole.
  const common::FormCopy c = forms::model().copies[copy];
  if (c.parentForm != lineWs::kFormNumber) total = RoundToDollars(total);
  // The total shows on each of the sheet's pages; typed over on any of them
  // it stays, and goes to the parent line as typed.
  if (!sheet.overridden(lineWs::total) && !sheet.overridden(lineWs::total2) && !sheet.overridden(lineWs::total3))
    sheet.setAmount(lineWs::total, total);
  total = sheet.amount(lineWs::total);

  // The parent line is written whatever its link: it names this worksheet.
  const int parent = forms::nthCopy(c.parentForm, c.parentSequence);
  forms::selectFormStorage(c.parentForm);
  forms::activateCopy(c.parentForm, parent);
  setParentLine(c.parentForm, c.parentLine, total);

  forms::selectFormStorage(lineWs::kFormNumber);
  forms::activateCopy(lineWs::kFormNumber, copy);
}

}  // namespace calc
