// The credit for the elderly or the disabled: Schedule R on Form 1040 and
// Schedule 3 on Form 1040A, one computation on the same lines (Form 1040
// line 42, Form 1040A line 23b).
#include <algorithm>
#include <optional>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "fields/sch3A.h"
#include "fields/schR.h"
#include "fields/w2p.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace fig = figures;
namespace f = forms::f1040;
namespace s = summary;

// The lines read from the main form are in the same places on Form 1040A
// (lines 13a, 13b, 16 and the 17a boxes).
static_assert(f::line21a.place.offset == forms::f1040A::line13a.place.offset &&
              f::line21b.place.offset == forms::f1040A::line13b.place.offset &&
              f::line31.place.offset == forms::f1040A::line16.place.offset &&
              f::line33aYou65.place.offset == forms::f1040A::line17aYou65.place.offset &&
              f::line33aSpouse65.place.offset == forms::f1040A::line17aSpouse65.place.offset);

constexpr Amount notBelowZero(Amount a) { return std::max<Amount>(a, 0); }

template <int Form>
struct CreditLines {
  forms::MarkField<Form> box1, box2, box3, box4, box5, box6, box7, box8, box9;
  forms::AmountField<Form> line10, line11, line12, line13a, line13b, line13c, agi, threshold, line14, line15,
      line16, line17, line18;
};

#define CREDIT_LINES(N)                                                                                          \
  {N::box1,   N::box2,   N::box3,    N::box4,    N::box5,    N::box6,   N::box7,      N::box8,   N::box9,       \
   N::line10, N::line11, N::line12,  N::line13a, N::line13b, N::line13c, N::agi,      N::threshold, N::line14, \
   N::line15, N::line16, N::line17,  N::line18}
constexpr CreditLines<forms::schR::kFormNumber> kScheduleR = CREDIT_LINES(forms::schR);
constexpr CreditLines<forms::sch3A::kFormNumber> kSchedule3 = CREDIT_LINES(forms::sch3A);
#undef CREDIT_LINES

struct BoxFigures {
  Amount initial, threshold;
};

// The initial amount and the AGI threshold of the checked box; none when no
// box is checked.
template <int Form>
std::optional<BoxFigures> figuresOfBox(const forms::FormValues<Form>& form, const CreditLines<Form>& l) {
  const auto checked = [&](forms::MarkField<Form> box) { return form.mark(box) == 'X'; };
  if (checked(l.box1) || checked(l.box2)) return BoxFigures{fig::kElderlyInitialSingle, fig::kElderlyThresholdSingle};
  if (checked(l.box3) || checked(l.box5) || checked(l.box6))
    return BoxFigures{fig::kElderlyInitialJoint, fig::kElderlyThresholdJoint};
  if (checked(l.box4) || checked(l.box7)) return BoxFigures{fig::kElderlyInitialSingle, fig::kElderlyThresholdJoint};
  if (checked(l.box8) || checked(l.box9))
    return BoxFigures{fig::kElderlyInitialSeparate, fig::kElderlyThresholdSeparate};
  return std::nullopt;
}

// The taxable amounts of the W-2P copies flagged as disability income. With
// box 6 only the spouse under 65 has disability income, and $5,000 is added
// to it for the spouse who is 65.
Amount DisabilityIncome(bool box6) {
  const f::Values main;
  Amount total = 0;
  for (int k = 1, n = copiesOf(forms::w2p::kFormNumber, s::w2pTaxableCount); k <= n; ++k) {
    if (copyMark(s::w2pDisability, k) != 'Y') continue;
    const auto box65 = copyMark(s::w2pOwner, k) == '1' ? f::line33aYou65 : f::line33aSpouse65;
    if (box6 && main.mark(box65) == 'X') continue;
    total += copyAmount(s::w2pTaxable, k);
  }
  if (box6) total += fig::kElderlyDisabledSpouseAddition;
  return total;
}

template <int Form>
void ElderlyCredit(const CreditLines<Form>& l) {
  forms::swapValueBlock(Form);
  forms::FormValues<Form> form;
  const f::Values main;

  if (const std::optional<BoxFigures> box = figuresOfBox(form, l)) {
    form.computeAmount(l.line10, box->initial);
    form.computeAmount(l.threshold, box->threshold);
  }
  const Amount initial = form.amount(l.line10);
  // Only a box of someone under 65 and retired on disability limits the
  // amount by the disability income (boxes 2, 4, 5, 6 and 9).
  const auto checked = [&](forms::MarkField<Form> box) { return form.mark(box) == 'X'; };
  const bool anyBox = checked(l.box1) || checked(l.box2) || checked(l.box3) || checked(l.box4) || checked(l.box5) ||
                      checked(l.box6) || checked(l.box7) || checked(l.box8) || checked(l.box9);
  const bool disabledBox = checked(l.box2) || checked(l.box4) || checked(l.box5) || checked(l.box6) || checked(l.box9);
  const Amount disability =
      form.computeAmount(l.line11, anyBox && !disabledBox ? 0 : DisabilityIncome(checked(l.box6)));
  // Under 65, the credit is only for the disability income; without a box
  // the income the user gave limits the amount.
  const bool limited = disabledBox || (!anyBox && disability > 0);
  const Amount base = form.computeAmount(l.line12, limited ? std::min(initial, disability) : initial);

  // Nontaxable social security benefits and pensions.
  const Amount benefits =
      form.computeAmount(l.line13a, notBelowZero(main.amount(f::line21a) - main.amount(f::line21b)));
  // Only pensions excluded by other law (veterans' pensions) count, which the
  // user enters; the part of line 17a that is a return of cost never does.
  const Amount pensions = form.computeAmount(l.line13b, 0);
  const Amount nontaxable = form.computeAmount(l.line13c, benefits + pensions);

  // One-half of the AGI above the threshold.
  const Amount agi = form.computeAmount(l.agi, main.amount(f::line31));
  const Amount over = form.computeAmount(l.line14, notBelowZero(agi - form.amount(l.threshold)));
  const Amount half = form.computeAmount(l.line15, ApplyRate(over, fig::kHalf));

  const Amount reductions = form.computeAmount(l.line16, nontaxable + half);
  const Amount remaining = form.computeAmount(l.line17, notBelowZero(base - reductions));
  // Line 18's place is the main form's credit line.
  form.computeAmount(l.line18, ApplyRate(remaining, fig::kElderlyCreditRate));
}

}  // namespace

void ScheduleR(int) { ElderlyCredit(kScheduleR); }

void Schedule3(int) { ElderlyCredit(kSchedule3); }

}  // namespace calc
