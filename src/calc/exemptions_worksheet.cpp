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
  const Amount line1 = main.count(f::line6e) * fig::kExemptionAmount;
  const Amount line2 = main.amount(f::line31);
  const Amount line3 = statusFigures(status).phaseOutThreshold;
  const Amount line4 = std::max(line2 - line3, 0);
  sheet.setAmount(ws::line1, line1);
  sheet.setAmount(ws::line2, line2);
  sheet.setAmount(ws::line3, line3);
  sheet.setAmount(ws::line4, line4);

  Amount units = 0, line6 = 0, line7 = 0;
  if (line4 > (separate ? fig::kPhaseOutRangeSeparate : fig::kPhaseOutRange)) {
    line7 = 0;
  } else if (line4 == 0) {
    line7 = line1;
  } else {
    const Rate ratio = RatioBasisPoints(line4, separate ? fig::kPhaseOutStepSeparate : fig::kPhaseOutStep);
    units = ratio / fig::kWhole + (ratio % fig::kWhole != 0 ? 1 : 0);
    // $2,150 × 2 % is $43: the loss is always whole dollars.
    line6 = Amount(int64_t(line1) * fig::kPhaseOutPercentPerStep * units / 100);
    line7 = std::max(line1 - line6, 0);
  }
  sheet.setAmount(ws::line5, units * 100);
  sheet.setText(ws::percent, FormatAmount(units * fig::kPhaseOutPercentPerStep, ws::percent.width, 2));
  sheet.setAmount(ws::line6, line6);
  sheet.setAmount(ws::line7, line7);

  main.setAmount(f::line36, line7);
}

}  // namespace calc
