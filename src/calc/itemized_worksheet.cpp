// The itemized deductions worksheet: the 1991 overall limitation of
// itemized deductions above $100,000 of adjusted gross income.
#include <algorithm>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "fields/f1040.h"
#include "fields/itemWs.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {

namespace iw = forms::itemWs;
namespace f = forms::f1040;
namespace s = summary;
namespace fig = figures;

// Only status '3' takes the separate threshold; a blank or any other mark falls to the general
// one.
Amount ItemizedLimitThreshold(char filingStatus) {
  return filingStatus == '3' ? fig::kItemizedThresholdSeparate : fig::kItemizedThreshold;
}

void ItemizedDeductionsWorksheet(int) {
  forms::swapValueBlock(iw::kFormNumber);
  iw::Values sheet;
  f::Values main;
  const char status = main.mark(f::filingStatus);
  sheet.setMark(iw::status, status);

  const Amount line1 = sheet.computeAmount(iw::line1, copyAmount(s::schATotalBeforeLimit, 1));
  const Amount line2 = sheet.computeAmount(iw::line2, copyAmount(s::schANotLimited, 1));
  const Amount line3 = sheet.computeAmount(iw::line3, std::max<Amount>(line1 - line2, 0));
  Amount line8 = 0;
  if (line3 == 0) {
    for (auto line : {iw::line4, iw::line5, iw::line6, iw::line7, iw::line7b}) sheet.computeAmount(line, 0);
    line8 = sheet.computeAmount(iw::line8, 0);
  } else {
    const Amount line4 = sheet.computeAmount(iw::line4, ApplyRate(line3, fig::kItemizedMostReduced));
    const Amount line5 = sheet.computeAmount(iw::line5, main.amount(f::line31));
    const Amount line6 = sheet.computeAmount(iw::line6, ItemizedLimitThreshold(status));
    const Amount line7 = sheet.computeAmount(iw::line7, std::max<Amount>(line5 - line6, 0));
    const Amount threePercent =
        sheet.computeAmount(iw::line7b, line7 == 0 ? 0 : ApplyRate(line7, fig::kItemizedReductionRate));
    // Its place is the summary area's reduction for Form 6251.
    line8 = sheet.computeAmount(iw::line8, line7 == 0 ? 0 : std::min(threePercent, line4));
  }
  const Amount line9 = sheet.computeAmount(iw::line9, line1 - line8);
  main.setAmount(f::itemized, line9);
}

}  // namespace calc
