// The deduction for exemptions worksheet: 2 % of the exemptions is lost for
// each $2,500 ($1,250 married filing separately), or part of it, by which
// adjusted gross income exceeds the threshold of the filing status.
#include <algorithm>
#include <cstdint>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/main_form_steps.h"
#include "fields/exemptWs.h"
#include "fields/f1040.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"

namespace calc {

namespace ws = forms::exemptWs;
namespace f = forms::f1040;
namespace fig = figures;

void ExemptionsWorksheet(int) {
  forms::swapValueBlock(ws::kFormNumber);
  ws::Values sheet;
  f::Values main;
  const char status = main.mark(f::filingStatus);
  const bool separate = status == '3';
  sheet.setMark(ws::status, status);

  // Line 1 = 6e × $2,150; line 4 = line 2 - line 3, not below 0.
  const Amount line1 = sheet.computeAmount(ws::line1, main.count(f::line6e) * fig::kExemptionAmount);
  const Amount line2 = sheet.computeAmount(ws::line2, main.amount(f::line31));
  const Amount line3 = sheet.computeAmount(ws::line3, statusFigures(status).phaseOutThreshold);
  const Amount line4 = sheet.computeAmount(ws::line4, std::max(line2 - line3, 0));

  // Fully phased out above the range; the units of line 5 in hundredths.
  const bool phasedOut = line4 > (separate ? fig::kPhaseOutRangeSeparate : fig::kPhaseOutRange);
  Amount units = 0;
  if (!phasedOut && line4 != 0) {
    // Every part of a step counts as a step, even a few cents of it.
    const Amount step = separate ? fig::kPhaseOutStepSeparate : fig::kPhaseOutStep;
    units = line4 / step + (line4 % step != 0 ? 1 : 0);
  }
  units = sheet.computeAmount(ws::line5, units * 100) / 100;
  sheet.setText(ws::percent, FormatAmount(units * fig::kPhaseOutPercentPerStep, ws::percent.width, 2));
  // $2,150 × 2 % is $43: the loss is always whole dollars.
  const Amount line6 = sheet.computeAmount(
      ws::line6, phasedOut ? 0 : Amount(int64_t(line1) * fig::kPhaseOutPercentPerStep * units / 100));
  const Amount line7 = sheet.computeAmount(ws::line7, phasedOut ? 0 : std::max(line1 - line6, 0));

  main.setAmount(f::line36, line7);
}

}  // namespace calc
