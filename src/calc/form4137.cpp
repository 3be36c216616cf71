// Form 4137: social security and Medicare tax on one person's tips not
// reported to the employer, for Form 1040 lines 7 and 50 and Schedule SE.
#include <algorithm>
#include <string>
#include <string_view>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/main_form_totals.h"
#include "calc/per_copy_results.h"
#include "fields/f1040.h"
#include "fields/f4137.h"
#include "fields/w2.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace t = forms::f4137;
namespace f = forms::f1040;
namespace s = summary;

namespace fig = figures;

Amount notBelowZero(Amount a) { return std::max<Amount>(a, 0); }

// A text line without its trailing blanks (an empty line may hold zero bytes).
std::string_view trimmed(std::string_view text) {
  const size_t end = text.find_last_not_of(std::string_view(" \0", 2));
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

struct OwnerW2 {
  Amount tipsReported = 0, socialSecurity = 0, medicare = 0;
};
OwnerW2 ownerW2(char owner) {
  OwnerW2 w;
  for (int k = 1, n = copiesOf(forms::w2::kFormNumber, s::w2OwnerCount); k <= n; ++k) {
    if (personOf(copyMark(s::w2Owner, k)) != personOf(owner)) continue;
    w.tipsReported += copyAmount(s::w2TipsReported, k);
    w.socialSecurity += copyAmount(s::w2SsWages, k);
    w.medicare += copyAmount(s::w2MedicareWages, k);
  }
  return w;
}

// The owner's name and address from the main form.
void fillNameBlock(t::Values& form, char owner) {
  const f::Values main;
  std::string name;
  if (personOf(owner) == kTaxpayer) {
    name = std::string(trimmed(main.text(f::firstName))) + ' ' + std::string(trimmed(main.text(f::lastName)));
  } else {
    std::string_view last = trimmed(main.text(f::spouseLastName));
    if (last.empty()) last = trimmed(main.text(f::lastName));
    name = std::string(trimmed(main.text(f::spouseFirstName))) + ' ' + std::string(last);
  }
  form.setText(t::name, trimmed(name));
  form.setText(t::ssn, trimmed(main.text(personOf(owner) == kTaxpayer ? f::ssn : f::spouseSsn)));
  form.setText(t::address, trimmed(main.text(f::street)));
  form.setText(t::city, trimmed(main.text(f::city)));
  form.setText(t::state, trimmed(main.text(f::state)));
  form.setText(t::zip, trimmed(main.text(f::zip)));
}

void blankNameBlock(t::Values& form) {
  for (const auto line : {t::name, t::ssn, t::address, t::city, t::state, t::zip}) form.setText(line, "");
}

}  // namespace

void Form4137(int k) {
  forms::swapValueBlock(t::kFormNumber);
  t::Values form;
  const char owner = form.mark(t::owner);
  const OwnerW2 w2 = ownerW2(owner);

  // Tips.
  const Amount reported = form.computeAmount(t::line2, w2.tipsReported);
  const Amount total = form.computeAmount(t::line1, notBelowZero(form.amount(t::line1a) - form.amount(t::line1b)));
  const Amount unreported = form.computeAmount(t::line3, notBelowZero(total - reported));
  // Tips under $20 a month need not be reported to the employer and are not
  // taxed here, but they are income like every other tip.
  const Amount income = unreported + notBelowZero(form.amount(t::line1a) - total);
  // The reported tips were taxed with the wages: only the unreported ones
  // are taxed here.
  const Amount subject = form.computeAmount(t::line5, notBelowZero(unreported - form.amount(t::line4)));

  // Social security part.
  const Amount ssWages = form.computeAmount(t::line6, w2.socialSecurity);
  form.computeAmount(t::line7, fig::kSocialSecurityBase);
  const Amount ssRoom = form.computeAmount(t::line8, notBelowZero(form.amount(t::line7) - ssWages));
  const Amount ssTips = form.computeAmount(t::line9, std::min(subject, ssRoom));
  const Amount ssTax = form.computeAmount(t::line10, ApplyRate(ssTips, fig::kSocialSecurityRate));

  // Medicare part.
  const Amount medicareWages = form.computeAmount(t::line11, w2.medicare);
  form.computeAmount(t::line12, fig::kMedicareBase);
  const Amount medicareRoom = form.computeAmount(t::line13, notBelowZero(form.amount(t::line12) - medicareWages));
  const Amount medicareTips = form.computeAmount(t::line14, std::min(subject, medicareRoom));
  const Amount medicareTax = form.computeAmount(t::line15, ApplyRate(medicareTips, fig::kMedicareRate));

  const Amount tax = form.computeAmount(t::line16, ssTax + medicareTax);
  if (tax > 0) {
    fillNameBlock(form, owner);
    form.computeAmount(t::ssTips, ssTips);
    form.computeAmount(t::medicareTips, medicareTips);
  } else {
    blankNameBlock(form);
    form.computeAmount(t::ssTips, 0);
    form.computeAmount(t::medicareTips, 0);
  }

  setCopyMark(s::f4137Owner, k, owner);
  setCopyAmount(s::f4137Unreported, k, income);
  setCopyAmount(s::f4137TipsSs, k, form.amount(t::ssTips));
  setCopyAmount(s::f4137TipsMedicare, k, form.amount(t::medicareTips));
  setCopyAmount(s::f4137Tax, k, tax);
}

}  // namespace calc
