// Form 2119: the gain on the sale of a main home, the over-55 exclusion, the
// gain postponed into a new home, and the taxable gain for Schedule D.
#include <algorithm>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/tax_function.h"
#include "fields/f2119.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"

namespace calc {

namespace h = forms::f2119;
namespace fig = figures;

void Form2119(int) {
  forms::swapValueBlock(h::kFormNumber);
  h::Values form;

  const Amount line6 = form.computeAmount(h::line6, std::max(form.amount(h::line4) - form.amount(h::line5), 0));
  const Amount line8 = form.computeAmount(h::line8, std::max(line6 - form.amount(h::line7), 0));

  // Part III: the one-time exclusion, half of it on a separate return.
  const Amount exclusionLimit = MainFilingStatus() == '3' ? fig::kHomeSaleExclusionSeparate : fig::kHomeSaleExclusion;
  const Amount line11 =
      form.computeAmount(h::line11, form.mark(h::elect55) == 'Y' ? std::min(line8, exclusionLimit) : 0);
  const Amount line12 = form.computeAmount(h::line12, std::max(line8 - line11, 0));

  // No new home bought and none planned: the whole gain is taxed now.
  const bool replacing = form.mark(h::line2a) == 'Y' || form.mark(h::line9b) != 'N';
  if (!replacing) {
    for (auto line : {h::line14a, h::line16, h::line17, h::line18, h::line19}) form.computeAmount(line, 0);
    form.computeAmount(h::gainSchD, line12);
    return;
  }

  // Part IV: the gain postponed into the new home.
  const Amount line14a = form.computeAmount(h::line14a, std::max(line6 - form.amount(h::line13), 0));
  const Amount newHomeCost = form.amount(h::line15);
  const Amount line16 = form.computeAmount(h::line16, line11 + newHomeCost);
  const Amount line17 = form.computeAmount(h::line17, std::min(std::max(line14a - line16, 0), line12));
  const Amount line18 = form.computeAmount(h::line18, std::max(line12 - line17, 0));
  form.computeAmount(h::line19, std::max(newHomeCost - line18, 0));
  // A home still to be bought within the replacement period: nothing taxed yet.
  form.computeAmount(h::gainSchD, newHomeCost != 0 ? line17 : 0);
}

}  // namespace calc
