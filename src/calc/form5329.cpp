// Form 5329: one person's additional taxes on IRAs and retirement plans
// (excess contributions, early distributions, excess distributions, excess
// accumulation), added into Form 1040 line 51.
#include <algorithm>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "fields/f5329.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace fig = figures;
namespace r = forms::f5329;
namespace s = summary;

constexpr Amount notBelowZero(Amount a) { return std::max<Amount>(a, 0); }

// Part I: 6 % of the excess contributions.
Amount ExcessContributions(r::Values& form) {
  const Amount credits = form.computeAmount(r::line5, form.amount(r::line3) + form.amount(r::line4));
  const Amount earlier = form.computeAmount(r::line6, notBelowZero(form.amount(r::line2) - credits));
  const Amount excess = form.computeAmount(r::line7, form.amount(r::line1) + earlier);
  return form.computeAmount(r::line8, ApplyRate(excess, fig::kExcessContributionRate));
}

// Part II: 10 % of the early distributions not excepted.
Amount EarlyDistributions(r::Values& form) {
  const Amount subject = form.computeAmount(r::line11, notBelowZero(form.amount(r::line9) - form.amount(r::line10)));
  return form.computeAmount(r::line12, ApplyRate(subject, fig::kEarlyDistributionRate));
}

// Part III: 15 % of the distributions above the threshold, and of a lump
// sum above five times it.
Amount ExcessDistributions(r::Values& form) {
  const Amount excluded = form.computeAmount(
      r::line18, form.amount(r::line14) + form.amount(r::line15) + form.amount(r::line16) + form.amount(r::line17));
  const Amount distributions = form.computeAmount(r::line19, notBelowZero(form.amount(r::line13) - excluded));
  const Amount threshold = form.computeAmount(r::line22, std::max(form.amount(r::line20), form.amount(r::line21)));
  const Amount excess = form.computeAmount(r::line23, notBelowZero(distributions - threshold));
  const Amount tax = form.computeAmount(r::line24, ApplyRate(excess, fig::kExcessDistributionRate));

  const Amount lumpSum = form.computeAmount(r::line27, notBelowZero(form.amount(r::line25) - form.amount(r::line26)));
  const Amount lumpThreshold = form.computeAmount(r::line28, threshold * fig::kLumpSumThresholdFactor);
  const Amount lumpExcess = form.computeAmount(r::line29, notBelowZero(lumpSum - lumpThreshold));
  const Amount lumpTax = form.computeAmount(r::line30, ApplyRate(lumpExcess, fig::kExcessDistributionRate));
  const Amount lumpNet = form.computeAmount(r::line32, notBelowZero(lumpTax - form.amount(r::line31)));

  // The grandfather amount that is left for later years.
  const Amount remaining = form.computeAmount(r::line37, notBelowZero(form.amount(r::line35) - form.amount(r::line36)));
  form.computeAmount(r::line39, notBelowZero(remaining - form.amount(r::line38)));

  return form.computeAmount(r::line34, notBelowZero(tax + lumpNet - form.amount(r::line33)));
}

// Part IV: 50 % of the required distribution not made.
Amount ExcessAccumulation(r::Values& form) {
  const Amount shortfall = form.computeAmount(r::line42, notBelowZero(form.amount(r::line40) - form.amount(r::line41)));
  return form.computeAmount(r::line43, ApplyRate(shortfall, fig::kExcessAccumulationRate));
}

}  // namespace

void Form5329(int k) {
  if (k < 1 || k > s::f5329OwnerCount) return;
  forms::swapValueBlock(r::kFormNumber);
  r::Values form;
  const Amount total = ExcessContributions(form) + EarlyDistributions(form) + ExcessDistributions(form) +
                       ExcessAccumulation(form);
  const Amount tax = form.computeAmount(r::line44, total);
  setCopyMark(s::f5329Owner, k, form.mark(r::owner) == '2' ? '2' : '1');
  setCopyAmount(s::f5329Tax, k, tax);
}

}  // namespace calc
