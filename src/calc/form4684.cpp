// Form 4684: casualties and thefts. Section A nets the personal-use gains
// against the losses that pass the $100 and 10 % of AGI floors (Schedule A);
// Section B and Part II sort the business and income-producing properties by
// holding period into the amounts for Form 4797 (or Form 1040 line 15
// without it), Schedule A and Form 8829.
#include <algorithm>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "fields/f1040.h"
#include "fields/f4684.h"
#include "fields/f4797.h"
#include "fields/f4797Prop.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace c = forms::f4684;
namespace f = forms::f1040;
namespace s = summary;
namespace fig = figures;

using Money = forms::AmountField<c::kFormNumber>;
using Mark = forms::MarkField<c::kFormNumber>;

Amount notBelowZero(Amount a) { return std::max<Amount>(a, 0); }

// The lines of one property column: its basis, reimbursement, the gain when
// the reimbursement is the larger, the values before and after and the loss.
struct Column {
  Money basis, insurance, gain, before, after, decrease, smaller, loss;
};
constexpr Column kSectionA[] = {
    {c::line2A, c::line3A, c::line4A, c::line5A, c::line6A, c::line7A, c::line8A, c::line9A},
    {c::line2B, c::line3B, c::line4B, c::line5B, c::line6B, c::line7B, c::line8B, c::line9B},
    {c::line2C, c::line3C, c::line4C, c::line5C, c::line6C, c::line7C, c::line8C, c::line9C},
    {c::line2D, c::line3D, c::line4D, c::line5D, c::line6D, c::line7D, c::line8D, c::line9D},
};
struct BusinessColumn {
  Mark held, use;
  Column lines;
};
constexpr BusinessColumn kSectionB[] = {
    {c::heldA, c::useA, {c::line20A, c::line21A, c::line22A, c::line23A, c::line24A, c::line25A, c::line26A, c::line27A}},
    {c::heldB, c::useB, {c::line20B, c::line21B, c::line22B, c::line23B, c::line24B, c::line25B, c::line26B, c::line27B}},
    {c::heldC, c::useC, {c::line20C, c::line21C, c::line22C, c::line23C, c::line24C, c::line25C, c::line26C, c::line27C}},
    {c::heldD, c::useD, {c::line20D, c::line21D, c::line22D, c::line23D, c::line24D, c::line25D, c::line26D, c::line27D}},
};

struct Outcome {
  Amount gain = 0, loss = 0;
};

// A reimbursement above the basis is a gain; otherwise the loss is the
// smaller of the basis and the decrease in value, less the reimbursement.
Outcome property(c::Values& form, const Column& p) {
  const Amount basis = form.amount(p.basis);
  const Amount insurance = form.amount(p.insurance);
  Outcome o;
  o.gain = form.computeAmount(p.gain, notBelowZero(insurance - basis));
  const Amount decrease = form.computeAmount(p.decrease, form.amount(p.before) - form.amount(p.after));
  const Amount smaller = form.computeAmount(p.smaller, std::min(basis, decrease));
  o.loss = form.computeAmount(p.loss, notBelowZero(smaller - insurance));
  return o;
}

// Section A, lines 1-18: the deductible personal casualty loss (line 18);
// `netGain` receives line 15.
Amount SectionA(c::Values& form, Amount& netGain) {
  Amount gains = 0, losses = 0;
  for (const Column& p : kSectionA) {
    const Outcome o = property(form, p);
    gains += o.gain;
    losses += o.loss;
  }
  const Amount line10 = form.computeAmount(c::line10, losses);
  const Amount line11 = form.computeAmount(c::line11, std::min(line10, fig::kCasualtyFloor));
  const Amount line12 = form.computeAmount(c::line12, line10 - line11);
  const Amount line13 = form.computeAmount(c::line13, gains);
  const Amount line14 = form.computeAmount(c::line14, line12);
  netGain = form.computeAmount(c::line15, notBelowZero(line13 - line14));
  const Amount line16 = form.computeAmount(c::line16, notBelowZero(line14 - line13));
  // A negative AGI raises no loss above what was lost.
  const Amount agi = notBelowZero(f::Values{}.amount(f::line31));
  const Amount line17 = form.computeAmount(c::line17, ApplyRate(agi, fig::kCasualtyAgiRate));
  return form.computeAmount(c::line18, notBelowZero(line16 - line17));
}

// Part II columns of one holding period: losses of business and of
// income-producing property, and the gains.
struct Columns {
  Amount business = 0, income = 0, gains = 0;
};

// The casualty results of the Form 4797 property sheets of the first Form
// 4797 copy: their section 1231 gain and their recapture.
Amount sheetsTotal(int entry) {
  return SumAttachedResults(forms::f4797Prop::kFormNumber, forms::f4797::kFormNumber, 1,
                            forms::model().summaryArea + entry);
}

}  // namespace

void Form4684(int) {
  forms::swapValueBlock(c::kFormNumber);
  c::Values form;

  Amount sectionANetGain = 0;
  const Amount line18 = SectionA(form, sectionANetGain);

  // Section B, lines 19-28, each property by its holding period ('S' one
  // year or less) and use ('I' income-producing, else business).
  Columns shortTerm, longTerm;
  Amount losses = 0;
  for (const BusinessColumn& p : kSectionB) {
    const Outcome o = property(form, p.lines);
    losses += o.loss;
    Columns& period = form.mark(p.held) == 'S' ? shortTerm : longTerm;
    (form.mark(p.use) == 'I' ? period.income : period.business) += o.loss;
    period.gains += o.gain;
  }
  const Amount line28 = form.computeAmount(c::line28, losses);

  // Part II, held one year or less: business losses net with the gains for
  // Form 4797 Part II, income-producing losses go to Schedule A.
  const Amount line29a = form.computeAmount(c::line29a, shortTerm.business);
  const Amount line29b = form.computeAmount(c::line29b, shortTerm.income);
  const Amount line29c = form.computeAmount(c::line29c, shortTerm.gains);
  form.computeAmount(c::line30, line29c - line29a - line29b);
  const Amount line31a = form.computeAmount(c::line31a, line29c - line29a);
  const Amount line31b = form.computeAmount(c::line31b, line29b);

  // Held more than one year, with Section A's net gain and the section 1231
  // gain of the property sheets' casualties. Their recapture is shown but not
  // added: Form 4797 already takes it as ordinary income.
  const Amount line32a = form.computeAmount(c::line32a, longTerm.business);
  const Amount line32b = form.computeAmount(c::line32b, longTerm.income);
  const Amount line32c = form.computeAmount(c::line32c, longTerm.gains);
  const Amount line33 = form.computeAmount(c::line33, sectionANetGain);
  const Amount line34a = form.computeAmount(c::line34a, sheetsTotal(s::f4797PCasualtyGain));
  form.computeAmount(c::line34b, sheetsTotal(s::f4797PCasualtyOrdinary));
  const Amount line35a = form.computeAmount(c::line35a, line32a);
  const Amount line35b = form.computeAmount(c::line35b, line32b);
  const Amount line35c = form.computeAmount(c::line35c, line32c + line33 + line34a);
  const Amount line36 = form.computeAmount(c::line36, line35c - line35a - line35b);
  // Gains at least the losses: the net is a section 1231 gain (Form 4797
  // Part I). Otherwise the business losses net with the gains as ordinary
  // (Form 4797 Part II) and the income-producing losses go to Schedule A.
  const bool netGain = line36 >= 0;
  const Amount line37a = form.computeAmount(c::line37a, netGain ? line36 : line35c - line35a);
  const Amount line37b = form.computeAmount(c::line37b, netGain ? 0 : line35b);

  // The results for the other forms: a net loss never nets with the other
  // section 1231 gains.
  form.computeAmount(c::toScheduleA, line18 + line31b + line37b);
  form.computeAmount(c::to4797, netGain ? line37a : 0);
  form.computeAmount(c::line15First, line31a);
  form.computeAmount(c::line15Second, netGain ? 0 : line37a);
  // Form 8829 line 28: the casualty loss of Section B less its
  // income-producing part.
  setCopyAmount(s::f4684F8829a, 1, line28);
  setCopyAmount(s::f4684F8829b, 1, line29b + line32b);
}

}  // namespace calc
