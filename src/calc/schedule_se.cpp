// Schedule SE: the self-employment tax of one person, by the short or the
// long schedule, for Form 1040 line 47.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/main_form_totals.h"
#include "calc/per_copy_results.h"
#include "fields/f1040.h"
#include "fields/f4137.h"
#include "fields/schSE.h"
#include "fields/w2.h"
#include "forms/copies.h"
#include "forms/copy_description.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace se = forms::schSE;
namespace f = forms::f1040;
namespace s = summary;

namespace fig = figures;

// Computes one person's self-employment tax per Schedule SE copy. ScheduleSE first settles whose
// copy it is, since the exemption, wages and profit all depend on the owner, then clears the lines
// of the schedule not used and fills the other. Figures come from the main form totals and from
// the results saved per Form W-2 and Form 4137 copy, so those must be computed before. The owner
// and the tax are saved per copy at the end, and settleOwner reads the owners saved for the other
// copies to keep two copies on different people.
char otherPerson(char owner) { return owner == '1' ? '2' : '1'; }

// Whether a Schedule SE copy other than copy k belongs to the person.
bool otherCopyOwnedBy(int person, int k) {
  for (int j = 1, n = copiesOf(se::kFormNumber, s::schSEOwnerCount); j <= n; ++j)
    if (j != k && personOf(copyMark(s::schSEOwner, j)) == person) return true;
  return false;
}

// The mark on the form stands unless a person with self-employment income, no other copy and no
// Form 4361 exemption claims this one, the taxpayer first. With several copies the opposite of the
// reference copy's owner wins over both: if copy 1 belongs to '1', copy 2 gets '2'. A reference
// copy with no owner saved yet gives '1'.
char settleOwner(se::Values& form, int k) {
  const MainFormTotals& t = mainFormTotals();
  const f::Values main;
  char owner = form.mark(se::owner);
  if (t.selfEmployment[kTaxpayer] > 0 && !otherCopyOwnedBy(kTaxpayer, k) && main.mark(f::f4361You) != 'Y')
    owner = '1';
  else if (t.selfEmployment[kSpouse] > 0 && !otherCopyOwnedBy(kSpouse, k) && main.mark(f::f4361Spouse) != 'Y')
    owner = '2';
  // Copy 1 looks at copy 2, every other copy at copy 1.
  if (copiesOf(se::kFormNumber, s::schSEOwnerCount) > 1) owner = otherPerson(copyMark(s::schSEOwner, k == 1 ? 2 : 1));
  form.setMark(se::owner, owner);
  return owner;
}

constexpr forms::AmountField<se::kFormNumber> kShortLines[] = {se::shortLine1, se::shortLine2, se::shortLine3,
                                                               se::shortLine4, se::shortLine5};
// A line added to the long schedule belongs here too, or its old figure stays after a change to
// the short one.
constexpr forms::AmountField<se::kFormNumber> kLongLines[] = {
    se::line1,  se::line2,  se::line3,  se::line4a, se::farmOptional, se::nonfarmOptional, se::farmOptionalAllowed,
    se::nonfarmOptionalAllowed, se::line4b, se::line4c, se::line5a, se::line5b, se::line6, se::line7, se::line8a,
    se::line8b, se::line8c, se::line9, se::line10, se::line11, se::line12a, se::line12b, se::line12c, se::line13,
    se::line14, se::line15};

// The entered amounts among them are cleared too; a line the user typed
// over keeps its figure.
template <size_t N>
void clearLines(se::Values& form, const forms::AmountField<se::kFormNumber> (&lines)[N]) {
  for (const auto line : lines) form.computeAmount(line, 0);
}

// The owner's W-2 amounts and Form 4137 tips.
struct OwnerWages {
  // Tips stay apart from wages: they have lines of their own, and only wages can force the long
  // schedule.
  Amount socialSecurity = 0, medicare = 0, tipsSocialSecurity = 0, tipsMedicare = 0;
};
OwnerWages ownerWages(char owner) {
  OwnerWages w;
  const int person = personOf(owner);
  for (int k = 1, n = copiesOf(forms::w2::kFormNumber, s::w2OwnerCount); k <= n; ++k) {
    if (personOf(copyMark(s::w2Owner, k)) != person) continue;
    w.socialSecurity += copyAmount(s::w2SsWages, k);
    w.medicare += copyAmount(s::w2MedicareWages, k);
  }
  for (int k = 1, n = copiesOf(forms::f4137::kFormNumber, s::f4137OwnerCount); k <= n; ++k) {
    if (personOf(copyMark(s::f4137Owner, k)) != person) continue;
    w.tipsSocialSecurity += copyAmount(s::f4137TipsSs, k);
    w.tipsMedicare += copyAmount(s::f4137TipsMedicare, k);
  }
  return w;
}

// Profit subject to the tax: farm and business profit (with the
// partnership earnings) of the person.
struct OwnerProfit {
  Amount farm = 0, business = 0;
};
OwnerProfit ownerProfit(char owner) {
  const MainFormTotals& t = mainFormTotals();
  const int person = personOf(owner);
  return {t.farmProfit[person],
          t.businessProfit[person == kTaxpayer ? 0 : 1] + t.partnershipEarnings[person]};
}

Amount netEarnings(Amount combined) { return combined > 0 ? ApplyRate(combined, fig::kNetEarningsFactor) : 0; }

Amount ShortSchedule(se::Values& form, const OwnerProfit& profit) {
  const Amount line1 = form.computeAmount(se::shortLine1, profit.farm);
  const Amount line2 = form.computeAmount(se::shortLine2, profit.business);
  const Amount line3 = form.computeAmount(se::shortLine3, line1 + line2);
  const Amount line4 = form.computeAmount(se::shortLine4, netEarnings(line3));
  Amount tax = 0;
  // The limits are tested in rising order. Above the social security base the tax at that base is
  // a fixed figure and only the excess bears the Medicare rate: 1,000 over the base adds that rate
  // on 1,000. From the Medicare base on, the tax no longer grows.
  if (line4 < fig::kSelfEmploymentThreshold)
    tax = 0;
  else if (line4 < fig::kSocialSecurityBase)
    tax = ApplyRate(line4, fig::kSelfEmploymentRate);
  else if (line4 < fig::kMedicareBase)
    tax = fig::kSelfEmploymentTaxAtWageBase +
          ApplyRate(line4 - fig::kSocialSecurityBase, fig::kSelfEmploymentMedicareRate);
  else
    tax = fig::kMaximumShortScheduleTax;
  return form.computeAmount(se::shortLine5, RoundToDollars(tax));
}

Amount LongSchedule(se::Values& form, const OwnerProfit& profit, const OwnerWages& wages) {
  if (form.mark(se::churchEmployee) != 'X') {
    form.computeAmount(se::line1, profit.farm);
    form.computeAmount(se::line2, profit.business);
  }
  const Amount line3 = form.computeAmount(se::line3, form.amount(se::line1) + form.amount(se::line2));
  const Amount line4a = form.computeAmount(se::line4a, netEarnings(line3));

  // Optional methods: together at most $1,600.
  Amount farmOptional = 0, nonfarmOptional = 0;
  if (form.mark(se::optionalMethod) == 'Y') {
    farmOptional = std::min(form.amount(se::farmOptional), fig::kOptionalMethodsLimit);
    // Farm takes its share first: with the limit of 1,600, entries of 1,000 and 900 become 1,000
    // and 600.
    nonfarmOptional = std::min(form.amount(se::nonfarmOptional), fig::kOptionalMethodsLimit - farmOptional);
  }
  farmOptional = form.computeAmount(se::farmOptionalAllowed, farmOptional);
  nonfarmOptional = form.computeAmount(se::nonfarmOptionalAllowed, nonfarmOptional);
  const Amount line4b = form.computeAmount(se::line4b, farmOptional + nonfarmOptional);
  Amount line4c = line4a + line4b;
  // Tested after the optional amounts are added, so they can lift small earnings over the
  // threshold.
  if (line4c < fig::kSelfEmploymentThreshold) line4c = 0;
  line4c = form.computeAmount(se::line4c, line4c);

  Amount line5b = RoundToDollars(ApplyRate(form.amount(se::line5a), fig::kNetEarningsFactor));
  if (line5b < fig::kChurchEmployeeThreshold) line5b = 0;
  line5b = form.computeAmount(se::line5b, line5b);
  const Amount line6 = form.computeAmount(se::line6, line4c + line5b);

  // Social security part.
  const Amount line7 = form.computeAmount(se::line7, fig::kSocialSecurityBase);
  const Amount line8a = form.computeAmount(se::line8a, wages.socialSecurity);
  const Amount line8b = form.computeAmount(se::line8b, wages.tipsSocialSecurity);
  form.computeAmount(se::line8c, line8a + line8b);
  const Amount line9 = form.computeAmount(se::line9, std::max<Amount>(line7 - line8b - line8a, 0));
  const Amount line10 =
      form.computeAmount(se::line10, ApplyRate(std::min(line6, line9), fig::kSelfEmploymentSocialSecurityRate));

  // Medicare part.
  const Amount line11 = form.computeAmount(se::line11, fig::kMedicareBase);
  const Amount line12a = form.computeAmount(se::line12a, wages.medicare);
  const Amount line12b = form.computeAmount(se::line12b, wages.tipsMedicare);
  form.computeAmount(se::line12c, line12a + line12b);
  const Amount line13 = form.computeAmount(se::line13, std::max<Amount>(line11 - line12b - line12a, 0));
  const Amount line14 =
      form.computeAmount(se::line14, ApplyRate(std::min(line6, line13), fig::kSelfEmploymentMedicareRate));

  return form.computeAmount(se::line15, line10 + line14);
}

}  // namespace

void ScheduleSE(int k) {
  forms::swapValueBlock(se::kFormNumber);
  se::Values form;
  const char owner = settleOwner(form, k);
  const f::Values main;
  const char exemption = main.mark(personOf(owner) == kTaxpayer ? f::f4361You : f::f4361Spouse);

  Amount tax = 0;
  // The church employee mark keeps the schedule in force despite the exemption.
  if (exemption == 'Y' && form.mark(se::churchEmployee) != 'X') {
    clearLines(form, kShortLines);
    clearLines(form, kLongLines);
  } else {
    forms::setCopyDescription(se::kFormNumber, k, personOf(owner) == kTaxpayer ? "Your SE" : "Spouse's SE");
    const OwnerWages wages = ownerWages(owner);
    const OwnerProfit profit = ownerProfit(owner);
    const bool anyWages = wages.socialSecurity > 0 || wages.medicare > 0;
    if (anyWages && profit.farm + profit.business + wages.socialSecurity + wages.medicare > fig::kSocialSecurityBase)
      form.setMark(se::longSchedule, 'Y');
    // A 'Y' already on the form leads here too, even where the wages do not require it.
    if (form.mark(se::longSchedule) == 'Y') {
      clearLines(form, kShortLines);
      tax = LongSchedule(form, profit, wages);
    } else {
      clearLines(form, kLongLines);
      tax = ShortSchedule(form, profit);
    }
  }
  // Saved for an exempt person too, so a tax of 0 replaces the result of an earlier run.
  setCopyMark(s::schSEOwner, k, owner);
  setCopyAmount(s::schSETax, k, tax);
}

}  // namespace calc
