// The deduction for exemptions worksheet: 2 % of the exemptions is lost for
// each $2,500 ($1,250 married filing separately), or part of it, by which
// adjusted gross income exceeds the threshold of the filing status.
#include <algorithm>
#include <cstdint>

#include "calc/form_routines.h"
#include "calc/main_form_lines.h"
#include "calc/main_form_steps.h"
#include "form_fields.h"
#include "forms/value_blocks.h"

namespace calc {
namespace {

namespace ws = forms::exemptWs;
namespace f = forms::f1040;

constexpr Amount kExemptionAmount = 215000;   // $2,150 per exemption
constexpr Amount kFullPhaseOut = 12250000;    // $122,500 of excess: nothing left
constexpr Amount kFullPhaseOutSeparate = 6125000;
constexpr Amount kUnit = 250000;              // $2,500
constexpr Amount kUnitSeparate = 125000;
constexpr int kPercentPerUnit = 2;
constexpr Rate kWholeUnit = 10000;            // a ratio of 1 in 1/10000
constexpr int kPercentWidth = 6;

}  // namespace

void ExemptionsWorksheet(int) {
  forms::swapValueBlock(ws::kFormNumber);
  FormLines sheet(ws::kFormNumber);
  FormLines main(f::kFormNumber);
  const char status = main.mark(f::filingStatus);
  const bool separate = status == '3';
  sheet.setMark(ws::status, status);

  // Line 1 = 6e × $2,150; line 4 = line 2 - line 3, not below 0.
  const Amount line1 = main.count(f::line6e) * kExemptionAmount;
  const Amount line2 = main.amount(f::line31);
  const Amount line3 = statusFigures(status).phaseOutThreshold;
  const Amount line4 = std::max(line2 - line3, 0);
  sheet.setAmount(ws::line1, line1);
  sheet.setAmount(ws::line2, line2);
  sheet.setAmount(ws::line3, line3);
  sheet.setAmount(ws::line4, line4);

  Amount units = 0, line6 = 0, line7 = 0;
  if (line4 > (separate ? kFullPhaseOutSeparate : kFullPhaseOut)) {
    line7 = 0;
  } else if (line4 == 0) {
    line7 = line1;
  } else {
    const Rate ratio = RatioBasisPoints(line4, separate ? kUnitSeparate : kUnit);
    units = ratio / kWholeUnit + (ratio % kWholeUnit != 0 ? 1 : 0);
    // $2,150 × 2 % is $43: the loss is always whole dollars.
    line6 = Amount(int64_t(line1) * kPercentPerUnit * units / 100);
    line7 = std::max(line1 - line6, 0);
  }
  sheet.setAmount(ws::line5, units * 100);
  sheet.setText(ws::percent, FormatAmount(units * kPercentPerUnit, kPercentWidth, 2), kPercentWidth);
  sheet.setAmount(ws::line6, line6);
  sheet.setAmount(ws::line7, line7);

  main.setAmount(f::line36, line7);
}

}  // namespace calc
