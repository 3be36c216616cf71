// The Schedule E partnership and S corporation sheet, copy k: four entries
// of Schedules K-1. A passive entry is registered with Form 8582 and counts
// only the loss Form 8582 allows it; the sheet keeps its passive and
// nonpassive totals for the summary page and Form 8582, and the
// self-employment earnings of each person for Form 1040.
#include <algorithm>
#include <string_view>

#include "calc/form_routines.h"
#include "calc/main_form_totals.h"
#include "calc/passive_activities.h"
#include "calc/per_copy_results.h"
#include "fields/f8582.h"
#include "fields/schEPart.h"
#include "forms/add_copies.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace p = forms::schEPart;
namespace s = summary;
using passive::lossMagnitude;

// A text never typed holds blanks, or the zeros of a copy never cleared.
bool blank(std::string_view text) {
  return text.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// Rental real estate with active participation takes the special allowance.
char categoryOf(const p::Values& sheet, int j) {
  return sheet.mark(p::rental(j)) == 'Y' && sheet.mark(p::active(j)) != 'N' ? passive::kRentalActive
                                                                            : passive::kOtherPassive;
}

struct SheetTotals {
  int16_t entries = 0;
  Amount passiveIncome = 0, passiveLossAllowed = 0, nonpassiveIncome = 0, nonpassiveLoss = 0, sec179 = 0;
  Amount earnings[2] = {};
};

void PartnershipEntry(p::Values& sheet, int k, int j, SheetTotals& t) {
  const int entry = passive::partnershipEntry(k, j);
  if (!blank(sheet.text(p::name(j))) || sheet.amount(p::priorUnallowed(j)) != 0) ++t.entries;
  const Amount income = sheet.amount(p::passiveIncome(j));
  const Amount loss = lossMagnitude(sheet.amount(p::passiveLoss(j)));
  const Amount prior = lossMagnitude(sheet.amount(p::priorUnallowed(j)));
  const bool passiveActivity = sheet.mark(p::passive(j)) == 'Y';
  if (passiveActivity && sheet.mark(p::final(j)) == 'Y' && loss + prior > income) {
    // The final Schedule K-1: the interest is disposed of, and a net loss
    // of this and earlier years is no longer passive.
    passive::clearActivity(entry);
    t.passiveLossAllowed += loss + prior;
  } else if (passiveActivity && sheet.mark(p::ptp(j)) == 'Y') {
    // A publicly traded partnership stays off Form 8582: its losses offset
    // only its own income, the rest waits for a later year.
    passive::clearActivity(entry);
    t.passiveLossAllowed += std::min(loss + prior, income);
  } else if (passiveActivity) {
    if ((loss > 0 || prior > 0) && !present(forms::f8582::kFormNumber))
      forms::addRequiredCopy(forms::f8582::kFormNumber);
    passive::registerActivity(entry, {sheet.text(p::name(j)), categoryOf(sheet, j), income, loss, prior});
    t.passiveLossAllowed += passive::allowedLoss(entry);
  } else {
    passive::clearActivity(entry);
    t.passiveLossAllowed += loss;
  }
  t.passiveIncome += income;
  t.nonpassiveIncome += sheet.amount(p::nonpassiveIncome(j));
  t.nonpassiveLoss += lossMagnitude(sheet.amount(p::nonpassiveLoss(j)));
  t.sec179 += lossMagnitude(sheet.amount(p::sec179(j)));
  t.earnings[personOf(sheet.mark(p::seOwner(j)))] += sheet.amount(p::seEarnings(j));
}

}  // namespace

void ScheduleEPartnershipSheet(int k) {
  forms::swapValueBlock(p::kFormNumber);
  p::Values sheet;
  SheetTotals t;
  for (int j = 0; j < p::passiveRows; ++j) PartnershipEntry(sheet, k, j, t);
  setCopyCount(s::schEPartEntries, k, t.entries);
  setCopyAmount(s::schEPartPassiveIncome, k, t.passiveIncome);
  setCopyAmount(s::schEPartPassiveLoss, k, t.passiveLossAllowed);
  setCopyAmount(s::schEPartNonpassiveIncome, k, t.nonpassiveIncome);
  setCopyAmount(s::schEPartNonpassiveLoss, k, t.nonpassiveLoss);
  setCopyAmount(s::schEPartSec179, k, t.sec179);
  setCopyAmount(s::schEPartSeTaxpayer, k, t.earnings[kTaxpayer]);
  setCopyAmount(s::schEPartSeSpouse, k, t.earnings[kSpouse]);
}

}  // namespace calc
