// The Schedule E summary page: partnerships and S corporations (the sheets
// and rows A to C), estates and trusts (passive ones registered with Form
// 8582), REMICs and the farm rental of Form 4835, combined into the amount
// Form 1040 line 18 adds to the rental pages' results.
#include <iterator>
#include <string_view>

#include "calc/form_routines.h"
#include "calc/passive_activities.h"
#include "calc/per_copy_results.h"
#include "calc/recalculation.h"
#include "fields/f1040.h"
#include "fields/f4835.h"
#include "fields/f8582.h"
#include "fields/schE.h"
#include "fields/schEPart.h"
#include "forms/add_copies.h"
#include "forms/copies.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace e = forms::schE;
namespace s = summary;
using passive::lossMagnitude;

constexpr int kSheet = forms::schEPart::kFormNumber;

// The amount is signed: a positive one is income, a negative one a loss.
struct Entity {
  forms::TextField<e::kFormNumber> name;
  forms::AmountField<e::kFormNumber> amount;
};
struct Estate {
  forms::TextField<e::kFormNumber> name;
  forms::YesNoField<e::kFormNumber> passive;
  forms::AmountField<e::kFormNumber> priorUnallowed, amount;
};
constexpr Entity kEntities[] = {
    {e::partNameA, e::partAmountA}, {e::partNameB, e::partAmountB}, {e::partNameC, e::partAmountC}};
// The position in this table selects the Form 8582 entry of the row, so reordering the rows would
// move their registrations.
constexpr Estate kEstates[] = {
    {e::estateNameA, e::estatePassiveA, e::estatePriorA, e::estateK1A},
    {e::estateNameB, e::estatePassiveB, e::estatePriorB, e::estateK1B},
    {e::estateNameC, e::estatePassiveC, e::estatePriorC, e::estateK1C},
};

// A line the supporting copies fill whatever it held; without them it is
// computed unless typed over.
Amount supplied(e::Values& page, forms::AmountField<e::kFormNumber> line, bool fromCopies, Amount value) {
  if (!fromCopies) return page.computeAmount(line, value);
  page.setAmount(line, value);
  return value;
}

// Part II, line 31.
Amount Partnerships(e::Values& page) {
  const int sheets = copiesOf(kSheet, s::schEPartPassiveIncomeCount);
  Amount nonpassiveIncome = copiesTotal(s::schEPartNonpassiveIncome, kSheet, sheets);
  Amount nonpassiveLoss = copiesTotal(s::schEPartNonpassiveLoss, kSheet, sheets);
  for (const Entity& row : kEntities) {
    // Each row goes to one side only: 5,000, -2,000 and 0 add 5,000 to the income and 2,000 to the
    // loss, which is kept as a positive figure.
    const Amount amount = page.amount(row.amount);
    (amount > 0 ? nonpassiveIncome : nonpassiveLoss) += amount > 0 ? amount : -amount;
  }
  Amount entries = 0;
  for (int k = 1; k <= sheets; ++k) entries += copyCount(s::schEPartEntries, k);
  page.computeCount(e::entries, int16_t(entries));
  const Amount h = page.computeAmount(e::line28aH, copiesTotal(s::schEPartPassiveIncome, kSheet, sheets));
  const Amount k = page.computeAmount(e::line28aK, nonpassiveIncome);
  // The sheets have already applied the passive loss limits to their entries, so no limit is
  // applied again here.
  const Amount g = page.computeAmount(e::line28bG, copiesTotal(s::schEPartPassiveLoss, kSheet, sheets));
  const Amount i = page.computeAmount(e::line28bI, nonpassiveLoss);
  const Amount j = page.computeAmount(e::line28bJ, copiesTotal(s::schEPartSec179, kSheet, sheets));
  const Amount line29 = page.computeAmount(e::line29, h + k);
  const Amount line30 = page.computeAmount(e::line30, g + i + j);
  return supplied(page, e::line31, sheets > 0, line29 - line30);
}

// Part III, line 36: a passive estate or trust deducts only the loss Form
// 8582 allows it.
Amount EstatesAndTrusts(e::Values& page) {
  Amount passiveIncome = 0, passiveLoss = 0, otherIncome = 0, otherLoss = 0;
  for (int row = 0; row < int(std::size(kEstates)); ++row) {
    const Estate& estate = kEstates[row];
    const int entry = passive::estateEntry(row);
    const Amount amount = page.amount(estate.amount);
    const Amount income = amount > 0 ? amount : 0;
    const Amount loss = amount < 0 ? -amount : 0;
    if (page.mark(estate.passive) == 'Y') {
      const Amount prior = lossMagnitude(page.amount(estate.priorUnallowed));
      // Income alone does not call for Form 8582; a current loss or an unallowed one from earlier
      // years does.
      if ((loss > 0 || prior > 0) && !present(forms::f8582::kFormNumber))
        forms::addRequiredCopy(forms::f8582::kFormNumber);
      // Registration has to come before allowedLoss, which looks the loss up by the same entry.
      passive::registerActivity(entry, {page.text(estate.name), passive::kOtherPassive, income, loss, prior});
      passiveIncome += income;
      passiveLoss += passive::allowedLoss(entry);
    } else {
      // A row no longer marked passive would otherwise leave its earlier registration behind.
      passive::clearActivity(entry);
      otherIncome += income;
      otherLoss += loss;
    }
  }
  const Amount d = page.computeAmount(e::line33aD, passiveIncome);
  const Amount f = page.computeAmount(e::line33aF, otherIncome);
  const Amount c = page.computeAmount(e::line33bC, passiveLoss);
  const Amount ee = page.computeAmount(e::line33bE, otherLoss);
  const Amount line34 = page.computeAmount(e::line34, d + f);
  const Amount line35 = page.computeAmount(e::line35, c + ee);
  return page.computeAmount(e::line36, line34 - line35);
}

}  // namespace

void ScheduleE(int) {
  // Form 4835 is computed first; its result is line 39.
  const bool farmRental = present(forms::f4835::kFormNumber);
  RunSupportingForm(forms::f4835::kFormNumber);
  // Form 4835 ran in between, so the Schedule E copy and its value block are selected again before
  // the page is read.
  makeCopyCurrent(forms::nthCopy(e::kFormNumber, 1));
  forms::swapValueBlock(e::kFormNumber);
  e::Values page;

  const Amount line31 = Partnerships(page);
  const Amount line36 = EstatesAndTrusts(page);
  const Amount line38 = page.computeAmount(e::line38, page.amount(e::remicTaxable) + page.amount(e::remicIncome));
  const Amount line39 = supplied(page, e::line39, farmRental, farmRental ? copyAmount(s::f4835NetResult, 1) : 0);
  const Amount line40 = page.computeAmount(e::line40, line31 + line36 + line38 + line39);
  forms::f1040::Values().setAmount(forms::f1040::line18SchE, line40);
}

}  // namespace calc
