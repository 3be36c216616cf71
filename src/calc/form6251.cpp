// Form 6251: the alternative minimum tax of Form 1040 line 48, and the
// tentative minimum tax that Form 3800 limits the business credit by.
#include <algorithm>
#include <cstdlib>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "fields/f1040.h"
#include "fields/f6251.h"
#include "fields/itemWs.h"
#include "fields/schA.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace amt = forms::f6251;
namespace f = forms::f1040;
namespace fig = figures;

constexpr int kAssetSheet = 48;
constexpr int kFirstYearOfPost1986Rules = 87;

struct Exemption {
  Amount amount;
  Amount phaseOutStart;
};

Exemption exemptionFor(char filingStatus) {
  switch (filingStatus) {
    case '2':
    case '5': return {fig::kAmtExemptionJoint, fig::kAmtPhaseOutJoint};
    case '3': return {fig::kAmtExemptionSeparate, fig::kAmtPhaseOutSeparate};
    default: return {fig::kAmtExemptionOther, fig::kAmtPhaseOutOther};
  }
}

// The alternative-depreciation differences of the asset sheets, for those
// placed in service under the post-1986 rules or before them.
Amount depreciationDifference(bool post1986) {
  Amount total = 0;
  const int sheets = copiesOf(kAssetSheet, summary::assetAltDeprDiffCount);
  for (int k = 1; k <= sheets; ++k) {
    const bool after = copyCount(summary::assetYearPlaced, k) >= kFirstYearOfPost1986Rules;
    if (after == post1986) total += copyAmount(summary::assetAltDeprDiff, k);
  }
  return total;
}

Amount notBelowZero(Amount a) { return std::max<Amount>(a, 0); }

}  // namespace

void Form6251(int) {
  forms::swapValueBlock(amt::kFormNumber);
  amt::Values form;
  const f::Values main;

  // Part I: taxable income before exemptions, the loss deduction made
  // positive, less the itemized deductions limitation (none reduced line 35
  // when the standard deduction was used).
  const bool itemizes = present(forms::schA::kFormNumber) && main.mark(f::itemizedMark) == 'X';
  const Amount line1 = form.computeAmount(amt::line1, main.amount(f::line35));
  const Amount line2 = form.computeAmount(amt::line2, std::abs(form.amount(amt::line2)));
  const Amount line3 =
      present(forms::itemWs::kFormNumber)
          ? form.computeAmount(amt::line3, itemizes ? forms::itemWs::Values{}.amount(forms::itemWs::line8) : 0)
          : form.amount(amt::line3);
  const Amount line4 = form.computeAmount(amt::line4, line1 + line2 - line3);

  // Adjustments from the deductions: Schedule A's figures when the return
  // itemizes, else the standard deduction.
  if (itemizes) {
    const forms::schA::Values scheduleA;
    form.computeAmount(amt::line5a, 0);
    form.computeAmount(amt::line5b, std::min(ApplyRate(notBelowZero(main.amount(f::line31)), fig::kAmtMedicalRate),
                                             scheduleA.amount(forms::schA::line4)));
    form.computeAmount(amt::line5c, scheduleA.amount(forms::schA::line24));
    form.computeAmount(amt::line5d, scheduleA.amount(forms::schA::line8));
  } else {
    form.computeAmount(amt::line5a, main.amount(f::standardDed));
    form.computeAmount(amt::line5b, 0);
    form.computeAmount(amt::line5c, 0);
    form.computeAmount(amt::line5d, 0);
  }
  form.computeAmount(amt::line5e, main.amount(f::line10));
  form.computeAmount(amt::line5f, depreciationDifference(true));

  Amount adjustments = 0;
  for (const auto line : {amt::line5a, amt::line5b, amt::line5c, amt::line5d, amt::line5e, amt::line5f, amt::line5g,
                          amt::line5h, amt::line5i, amt::line5j, amt::line5k, amt::line5l, amt::line5m, amt::line5n,
                          amt::line5o, amt::line5p})
    adjustments += form.amount(line);
  const Amount line5q = form.computeAmount(amt::line5q, adjustments);

  // Tax preference items.
  form.computeAmount(amt::line6d, depreciationDifference(false));
  Amount preferences = 0;
  for (const auto line :
       {amt::line6a, amt::line6b, amt::line6c, amt::line6d, amt::line6e, amt::line6f, amt::line6g})
    preferences += form.amount(line);
  const Amount line6h = form.computeAmount(amt::line6h, preferences);

  const Amount line7 = form.computeAmount(amt::line7, line4 + line5q + line6h);
  const Amount energyLimit = notBelowZero(ApplyRate(line5q + line6h, fig::kAmtEnergyDeductionRate));
  const Amount line8b = form.computeAmount(amt::line8b, std::min(form.amount(amt::line8a), energyLimit));
  const Amount line9 = form.computeAmount(amt::line9, line7 - line8b);
  const Amount lossLimit = notBelowZero(ApplyRate(line9, fig::kAmtLossDeductionRate));
  const Amount line10b = form.computeAmount(amt::line10b, std::min(form.amount(amt::line10a), lossLimit));
  const Amount line11 = form.computeAmount(amt::line11, notBelowZero(line9 - line10b));

  // Part II: the exemption, phased out by 25 % of the income above the
  // threshold of the filing status.
  const Exemption e = exemptionFor(main.mark(f::filingStatus));
  const Amount line12 = form.computeAmount(amt::line12, e.amount);
  const Amount line13 = form.computeAmount(amt::line13, e.phaseOutStart);
  const Amount line14 = form.computeAmount(amt::line14, ApplyRate(notBelowZero(line11 - line13), fig::kAmtPhaseOutRate));
  const Amount line15 = form.computeAmount(amt::line15, notBelowZero(line12 - line14));
  // A separate return adds 25 % of the income above $155,000, at most
  // $20,000: the exemption a joint return would have lost.
  const bool separate = main.mark(f::filingStatus) == '3';
  const Amount separateAddition =
      separate ? std::min(ApplyRate(notBelowZero(line11 - fig::kAmtSeparateAdditionStart), fig::kAmtPhaseOutRate),
                          fig::kAmtExemptionSeparate)
               : 0;
  const Amount line16 = form.computeAmount(amt::line16, notBelowZero(line11 - line15) + separateAddition);
  const Amount line17 = form.computeAmount(amt::line17, ApplyRate(line16, fig::kAmtRate));
  // Its place is the summary area's tentative minimum tax for Form 3800.
  const Amount line19 = form.computeAmount(amt::line19, notBelowZero(line17 - form.amount(amt::line18)));
  const Amount line20a = form.computeAmount(amt::line20a, main.amount(f::line38));
  const Amount line20b = form.computeAmount(amt::line20b, main.amount(f::line43));
  // Its place is Form 1040 line 48.
  form.computeAmount(amt::line21, notBelowZero(line19 - (line20a - line20b)));
}

}  // namespace calc
