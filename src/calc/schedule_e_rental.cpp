// The Schedule E rental and royalty page, copy k: three properties, each
// totalled into income or loss; a property also used by the owner deducts
// the rental share of its expenses, within the limits of a home when it is
// one; a passive property is registered with Form 8582 and deducts only the
// loss Form 8582 allows it. The page's net result is kept for Form 1040
// line 18.
#include <string>
#include <string_view>

#include "calc/form_routines.h"
#include "calc/passive_activities.h"
#include "calc/per_copy_results.h"
#include "calc/rental_home_use.h"
#include "fields/f4562.h"
#include "fields/f8582.h"
#include "fields/schERent.h"
#include "forms/add_copies.h"
#include "forms/copies.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace r = forms::schERent;
namespace s = summary;
using passive::Activity;

constexpr int kPage = r::kFormNumber;
constexpr int kProperties = 3;
constexpr std::string_view kRentalName = "RENTAL";
constexpr std::string_view kSeeForm8582 = "See Form 8582";
static_assert(r::line23Note.width >= int(kSeeForm8582.size()), "the note fits its line");

struct Property {
  forms::TextField<kPage> kind;
  forms::YesNoField<kPage> personalUse, passive, active, realEstate;
  forms::CountField<kPage> daysRented, personalDays;
  forms::AmountField<kPage> rents, priorUnallowed, royalties;
  forms::AmountField<kPage> expenses[14];  // lines 5 to 18
  forms::AmountField<kPage> mortgageInterest, taxes;  // lines 11 and 15, among them
  forms::AmountField<kPage> line19, line20, depletion, line21, line22, line23, income, loss, net;
};

// clang-format off
constexpr Property kPropertyColumns[kProperties] = {
    {r::kindA, r::line2A, r::passiveA, r::activeA, r::realEstateA, r::daysRentedA, r::personalDaysA,
     r::line3A, r::priorUnallowedA, r::line4A,
     {r::line5A, r::line6A, r::line7A, r::line8A, r::line9A, r::line10A, r::line11A, r::line12A, r::line13A,
      r::line14A, r::line15A, r::line16A, r::line17A, r::line18A},
     r::line11A, r::line15A,
     r::line19A, r::line20A, r::depletionA, r::line21A, r::line22A, r::line23A, r::incomeA, r::lossA, r::netA},
    {r::kindB, r::line2B, r::passiveB, r::activeB, r::realEstateB, r::daysRentedB, r::personalDaysB,
     r::line3B, r::priorUnallowedB, r::line4B,
     {r::line5B, r::line6B, r::line7B, r::line8B, r::line9B, r::line10B, r::line11B, r::line12B, r::line13B,
      r::line14B, r::line15B, r::line16B, r::line17B, r::line18B},
     r::line11B, r::line15B,
     r::line19B, r::line20B, r::depletionB, r::line21B, r::line22B, r::line23B, r::incomeB, r::lossB, r::netB},
    {r::kindC, r::line2C, r::passiveC, r::activeC, r::realEstateC, r::daysRentedC, r::personalDaysC,
     r::line3C, r::priorUnallowedC, r::line4C,
     {r::line5C, r::line6C, r::line7C, r::line8C, r::line9C, r::line10C, r::line11C, r::line12C, r::line13C,
      r::line14C, r::line15C, r::line16C, r::line17C, r::line18C},
     r::line11C, r::line15C,
     r::line19C, r::line20C, r::depletionC, r::line21C, r::line22C, r::line23C, r::incomeC, r::lossC, r::netC},
};
// clang-format on

// Line 20 before the limits of a home: the Forms 4562 attached to this
// property's depreciation line, whatever the line held; without one the
// line as it stands (0 unless typed over).
struct Depreciation {
  bool attached = false;
  Amount total = 0;
};
Depreciation AttachedDepreciation(const r::Values& page, int k, forms::AmountField<kPage> line20) {
  const forms::Model& m = forms::model();
  Depreciation d;
  for (int j = 1, n = copiesOf(forms::f4562::kFormNumber, s::f4562TotalCount); j <= n; ++j) {
    const common::FormCopy& copy = m.copies[forms::nthCopy(forms::f4562::kFormNumber, j)];
    if (copy.parentForm != kPage || copy.parentSequence != k || copy.parentLine != line20.index) continue;
    d.attached = true;
    d.total += copyAmount(s::f4562Total, j);
  }
  if (!d.attached) d.total = page.overridden(line20) ? page.amount(line20) : 0;
  return d;
}

bool filled(const r::Values& page, const Property& p) {
  return page.text(p.kind).find_first_not_of(std::string_view(" \0", 2)) != std::string_view::npos ||
         page.amount(p.rents) != 0 || page.amount(p.royalties) != 0 || page.amount(p.line21) != 0;
}

// Form 8582 for a passive property; the page is current again afterwards.
void attachForm8582() {
  if (!present(forms::f8582::kFormNumber)) forms::addRequiredCopy(forms::f8582::kFormNumber);
}

bool interestOrTaxes(const Property& p, int line) {
  return line == p.mortgageInterest.index || line == p.taxes.index;
}

// The rents and royalties a property reports; whether Form 8582 limits it.
struct Reported {
  Amount rents = 0, royalties = 0;
  bool passive = false;
};

// Lines 19 to 23 of one property and its income, loss and net result.
Reported ScheduleEProperty(r::Values& page, int k, int column) {
  const Property& p = kPropertyColumns[column];
  const int entry = passive::rentalEntry(k, column);
  homeuse::Expenses entered;
  for (const auto line : p.expenses)
    (interestOrTaxes(p, line.index) ? entered.interestAndTaxes : entered.operating) += page.amount(line);
  const Depreciation depreciation = AttachedDepreciation(page, k, p.line20);
  entered.depreciation = depreciation.total;
  entered.depletion = page.amount(p.depletion);

  const homeuse::Use use{page.count(p.daysRented), page.count(p.personalDays), page.mark(p.personalUse)};
  const Amount rents = page.amount(p.rents), royalties = page.amount(p.royalties);
  const homeuse::Deductions allowed = homeuse::RentalDeductions(use, rents + royalties, entered);

  const Amount line19 = page.computeAmount(p.line19, allowed.expenses);
  if (depreciation.attached) page.setAmount(p.line20, allowed.depreciation);
  const Amount line20 = page.computeAmount(p.line20, allowed.depreciation);
  const Amount line21 = page.computeAmount(p.line21, line19 + line20 + allowed.depletion);
  const Amount line22 = page.computeAmount(p.line22, allowed.reported ? rents + royalties - line21 : 0);
  const Amount income = line22 > 0 ? line22 : 0;

  Amount deductible = line22 < 0 ? line22 : 0;
  // A home's rental is no passive activity: its limits are the home's.
  const bool passiveActivity = page.mark(p.passive) == 'Y' && !allowed.home;
  if (passiveActivity) {
    attachForm8582();
    // Royalty property is no rental real estate: no special allowance.
    const bool rentalActive = page.mark(p.active) != 'N' && page.mark(p.realEstate) != 'N';
    const char category = rentalActive ? passive::kRentalActive : passive::kOtherPassive;
    passive::registerActivity(entry, Activity{kRentalName, category, income, line22 < 0 ? -line22 : 0,
                                              passive::lossMagnitude(page.amount(p.priorUnallowed))});
    deductible = -passive::allowedLoss(entry);
  } else {
    passive::clearActivity(entry);
  }
  const Amount line23 = page.computeAmount(p.line23, deductible);
  page.computeAmount(p.income, income);
  page.computeAmount(p.loss, line23);
  page.computeAmount(p.net, page.amount(p.income) + page.amount(p.loss));
  if (!allowed.reported) return {};
  return {rents, royalties, passiveActivity};
}

}  // namespace

void ScheduleERentalPage(int k) {
  forms::swapValueBlock(kPage);
  r::Values page;
  const char first = char('A' + (k - 1) * kProperties);
  page.setText(r::letters, std::string{first, ',', ' ', char(first + 1), ',', ' ', char(first + 2)});

  bool anyPassive = false;
  int16_t entries = 0;
  Amount rents = 0, royalties = 0, expenses = 0, depreciation = 0, income = 0, losses = 0, deductible = 0;
  for (int column = 0; column < kProperties; ++column) {
    const Property& p = kPropertyColumns[column];
    const Reported reported = ScheduleEProperty(page, k, column);
    anyPassive = anyPassive || reported.passive;
    entries = int16_t(entries + filled(page, p));
    rents += reported.rents;
    royalties += reported.royalties;
    expenses += page.amount(p.line19);
    depreciation += page.amount(p.line20) + page.amount(p.depletion);
    income += page.amount(p.income);
    losses += page.amount(p.loss);
    deductible += page.amount(p.line23);
  }
  page.setText(r::line23Note, anyPassive ? kSeeForm8582 : std::string_view{});
  page.computeAmount(r::copyExpenses, expenses);
  page.computeAmount(r::copyDepreciation, depreciation);
  page.computeAmount(r::totalRents, rents);
  page.computeAmount(r::totalRoyalties, royalties);
  const Amount line24 = page.computeAmount(r::line24, income);
  const Amount line25 = page.computeAmount(r::line25, losses);
  const Amount line26 = page.computeAmount(r::line26, line24 + line25);

  setCopyCount(s::schERentEntries, k, entries);
  setCopyAmount(s::schERentNet, k, line26);
  setCopyAmount(s::schERentRents, k, rents);
  setCopyAmount(s::schERentRoyalties, k, royalties);
  setCopyAmount(s::schERentExpenses, k, expenses);
  setCopyAmount(s::schERentDepreciation, k, depreciation);
  setCopyAmount(s::schERentIncome, k, line24);
  setCopyAmount(s::schERentLosses, k, line25);
  setCopyAmount(s::schERentLossLimited, k, deductible);
}

}  // namespace calc
