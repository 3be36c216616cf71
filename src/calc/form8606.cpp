// Form 8606: one person's nondeductible IRA contributions, the basis in the
// IRAs and the nontaxable part of the year's distributions.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "calc/form_routines.h"
#include "calc/main_form_totals.h"
#include "calc/per_copy_results.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "fields/f8606.h"
#include "fields/iraWs.h"
#include "forms/copies.h"
#include "forms/copy_description.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace b = forms::f8606;
namespace f = forms::f1040;
namespace s = summary;

// Form 1040A keeps its IRA deductions (lines 15a, 15b) in Form 1040's places.
static_assert(f::line24a.place.offset == forms::f1040A::line15a.place.offset &&
              f::line24b.place.offset == forms::f1040A::line15b.place.offset);

constexpr Rate kAllOfIt = 10000;  // a ratio of 100 %

constexpr Amount notBelowZero(Amount a) { return std::max<Amount>(a, 0); }
char otherPerson(char owner) { return owner == '1' ? '2' : '1'; }

// The nondeductible contributions of a person on the IRA deduction worksheet.
Amount Nondeductible(int person) {
  if (!present(forms::iraWs::kFormNumber)) return 0;
  const forms::iraWs::Values sheet;
  return sheet.amount(person == kTaxpayer ? forms::iraWs::nondedYou : forms::iraWs::nondedSpouse);
}

bool otherCopyOwnedBy(int person, int k) {
  for (int j = 1, n = copiesOf(b::kFormNumber, s::f8606OwnerCount); j <= n; ++j)
    if (j != k && personOf(copyMark(s::f8606Owner, j)) == person) return true;
  return false;
}

// The person with nondeductible contributions and no other copy; a second
// copy is always the other person's.
char settleOwner(b::Values& form, int k) {
  char owner = form.mark(b::owner);
  if (Nondeductible(kTaxpayer) > 0 && !otherCopyOwnedBy(kTaxpayer, k))
    owner = '1';
  else if (Nondeductible(kSpouse) > 0 && !otherCopyOwnedBy(kSpouse, k))
    owner = '2';
  if (copiesOf(b::kFormNumber, s::f8606OwnerCount) > 1) owner = otherPerson(copyMark(s::f8606Owner, k == 1 ? 2 : 1));
  if (owner != '2') owner = '1';
  form.setMark(b::owner, owner);
  return owner;
}

// The ratio to whole percent, whatever the rounding option.
Rate WholePercent(Rate ratio) {
  const char option = roundingOption();
  roundingOption() = 'Y';
  const Rate rounded = RoundToDollars(ratio);
  roundingOption() = option;
  return rounded;
}

}  // namespace

void Form8606(int k) {
  if (k < 1 || k > s::f8606OwnerCount) return;
  forms::swapValueBlock(b::kFormNumber);
  b::Values form;
  const char owner = settleOwner(form, k);
  const int person = personOf(owner);
  setCopyMark(s::f8606Owner, k, owner);
  forms::setCopyDescription(b::kFormNumber, k, person == kTaxpayer ? "Your Form 8606" : "Spouse's Form 8606");

  const Amount contributions = form.computeAmount(b::line1, Nondeductible(person));
  const Amount basis = form.computeAmount(b::line3, contributions + form.amount(b::line2));
  const Amount basisForRatio = form.computeAmount(b::line5, notBelowZero(basis - form.amount(b::line4)));

  const Amount distributions = form.amount(b::line7);
  Amount nontaxable = 0;
  if (distributions > 0) {
    const Amount value = form.computeAmount(b::line8, form.amount(b::line6) + distributions);
    // The basis can never make more than the whole distribution nontaxable.
    const Rate exact = form.computeAmount(b::ratioExact, std::min(RatioBasisPoints(basisForRatio, value), kAllOfIt));
    const Rate ratio = form.computeAmount(b::line9, WholePercent(exact));
    nontaxable = form.computeAmount(b::line10, ApplyRate(distributions, ratio));
    form.computeAmount(b::line11, notBelowZero(distributions - nontaxable));
  } else {
    for (auto line : {b::line8, b::ratioExact, b::line9, b::line10, b::line11}) form.computeAmount(line, 0);
    nontaxable = form.amount(b::line10);
  }
  form.computeAmount(b::line12, notBelowZero(basis - nontaxable));

  // The owner's deductible contributions, as the main form shows them.
  const f::Values main;
  form.computeAmount(b::deducted, main.amount(person == kTaxpayer ? f::line24a : f::line24b));
}

}  // namespace calc
