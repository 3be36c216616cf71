// Form 8582: the passive activity losses allowed for 1991. Worksheet 1 totals
// the activity table by category, the form figures the special allowance
// for rental real estate with active participation, worksheet 2 shares the
// allowance among those rentals and worksheet 3 the unallowed losses among
// all passive activities; the pages that registered the activities are then
// computed again with their allowed losses.
#include <algorithm>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/passive_activities.h"
#include "calc/per_copy_results.h"
#include "calc/recalculation.h"
#include "fields/f1040.h"
#include "fields/f8582.h"
#include "fields/schB.h"
#include "fields/schE.h"
#include "fields/schEPart.h"
#include "fields/schERent.h"
#include "fields/ws8582a.h"
#include "fields/ws8582b.h"
#include "fields/ws8582c.h"
#include "forms/add_copies.h"
#include "forms/copies.h"
#include "forms/form_storage.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "forms/work_file.h"

namespace calc {
namespace {

namespace l = forms::f8582;
namespace f = forms::f1040;
namespace fig = figures;
using passive::Column;
using passive::kEntries;
using passive::kTotalsRow;

// The lines kept in the table's totals row for the worksheets.
constexpr Column kStoredLine1d = Column::PriorUnallowed;
constexpr Column kStoredLine3 = Column::NetGain;
constexpr Column kStoredLine9 = Column::NetLoss;

bool passiveEntry(int row) {
  const char c = passive::category(row);
  return c == passive::kRentalActive || c == passive::kOtherPassive;
}

// Worksheet 1: lines 1a to 2c from the table, and the table's totals.
void Worksheet1(l::Values& form) {
  Amount income[2] = {}, loss[2] = {}, prior[2] = {};
  Amount net = 0, incomeTotal = 0, lossTotal = 0;
  for (int row = 0; row < kEntries; ++row) {
    if (!passiveEntry(row)) continue;
    const int group = passive::category(row) == passive::kRentalActive ? 0 : 1;
    income[group] += passive::value(Column::Income, row);
    loss[group] += passive::lossMagnitude(passive::value(Column::Loss, row));
    prior[group] += passive::lossMagnitude(passive::value(Column::PriorUnallowed, row));
    net += passive::value(Column::Net, row);
  }
  form.computeAmount(l::line1a, income[0]);
  form.computeAmount(l::line1b, loss[0]);
  form.computeAmount(l::line1c, prior[0]);
  form.computeAmount(l::line2a, income[1]);
  form.computeAmount(l::line2b, loss[1]);
  form.computeAmount(l::line2c, prior[1]);
  incomeTotal = income[0] + income[1];
  lossTotal = loss[0] + loss[1];
  passive::setValue(Column::Net, kTotalsRow, net);
  passive::setValue(Column::Income, kTotalsRow, incomeTotal);
  passive::setValue(Column::Loss, kTotalsRow, lossTotal);
}

// What the passive activities of the table add to line 18: their income
// less the losses Form 8582 allows them.
Amount PassiveResultsOnLine18() {
  Amount result = 0;
  for (int row = 0; row < kEntries; ++row)
    if (passiveEntry(row)) result += passive::value(Column::Income, row) - passive::allowedLoss(row);
  return result;
}

// Line 6: adjusted gross income without the taxable social security
// benefits (line 21b), the IRA deductions (lines 24a and 24b; the other
// adjustments of line 30 stay), the series EE bond interest Schedule B
// excludes and any passive result, so that line 18 counts only what is not
// passive; not below 0.
Amount ModifiedAgi() {
  const f::Values main;
  Amount agi = 0;
  for (const auto line : {f::line7, f::line8a, f::line9, f::line10, f::line11, f::line12, f::line13, f::line14,
                          f::line15, f::line16b, f::line17b, f::line18, f::line19, f::line20, f::line22})
    agi += main.amount(line);
  if (present(forms::schB::kFormNumber)) agi += forms::schB::Values().amount(forms::schB::line3);
  agi -= PassiveResultsOnLine18();
  agi -= main.amount(f::line30) - main.amount(f::line24a) - main.amount(f::line24b);
  return std::max(agi, Amount(0));
}

// Married filing separately, the special allowance needs a year lived
// apart from the spouse.
bool LivedWithSpouse(const l::Values& form) {
  return f::Values().mark(f::filingStatus) == '3' && form.mark(l::livedApart) != 'Y';
}

// Part II: lines 4 to 9, the special allowance.
void SpecialAllowance(l::Values& form, Amount line1d, Amount line3) {
  if (line1d >= 0 || LivedWithSpouse(form)) {
    for (const auto line : {l::line4, l::line5, l::line6, l::line7, l::line8, l::line9}) form.computeAmount(line, 0);
    return;
  }
  form.computeAmount(l::line4, -std::max(line1d, line3));
  const char status = f::Values().mark(f::filingStatus);
  const Amount line5 =
      form.computeAmount(l::line5, status == '3' ? fig::kPassivePhaseOutBaseSeparate : fig::kPassivePhaseOutBase);
  const Amount line6 = form.computeAmount(l::line6, ModifiedAgi());
  const Amount line7 = form.computeAmount(l::line7, std::max(line5 - line6, 0));
  form.computeAmount(l::line8,
                     std::min(ApplyRate(line7, fig::kSpecialAllowanceRate), line5 / fig::kSpecialAllowanceDivisor));
  form.computeAmount(l::line9, std::min(form.amount(l::line4), form.amount(l::line8)));
}

// One activity's share of `amount`, shared by the magnitudes of `losses`
// (negative) over their total: the ratio rule of worksheets 2 and 3. A
// share within $5.00 of the loss is the loss; the last loss takes what is
// left, at most its loss.
template <typename Take>
void ShareByLosses(const int (&rows)[kEntries], int count, const Amount* losses, Amount amount, Column ratioColumn,
                   Take take) {
  Amount lossTotal = 0;
  for (int i = 0; i < count; ++i) lossTotal += losses[i];
  Amount left = amount;
  Rate ratios = 0;
  for (int i = 0; i < count; ++i) {
    const Amount magnitude = -losses[i];
    Rate ratio = 0;
    Amount share = 0;
    if (i == count - 1) {
      ratio = 10000 - ratios;
      share = std::clamp(left, 0, magnitude);
    } else {
      ratio = RatioBasisPoints(losses[i], lossTotal);
      share = ApplyRate(amount, ratio);
      if (share >= magnitude - fig::kPassiveShareSnap && share <= magnitude + fig::kPassiveShareSnap) share = magnitude;
    }
    ratios += ratio;
    left -= share;
    passive::setValue(ratioColumn, rows[i], ratio);
    take(rows[i], share);
  }
  passive::setValue(ratioColumn, kTotalsRow, count > 0 ? ratios : 0);
}

// Worksheet 2: the special allowance (line 9) shared among the net losses
// of the rentals with active participation. Their net income is passive
// income like any other: worksheet 3 shares it among all losses.
void Worksheet2(Amount line1d, Amount line9) {
  Amount remainingTotal = 0;
  for (int row = 0; row < kEntries; ++row) {
    const Amount net = passive::value(Column::Net, row);
    passive::setValue(Column::AllowanceRatio, row, 0);
    passive::setValue(Column::Allowance, row, 0);
    passive::setValue(Column::Remaining, row, passiveEntry(row) && net < 0 ? net : 0);
  }
  passive::setValue(Column::AllowanceRatio, kTotalsRow, 0);
  Amount allocated = 0;
  if (line1d < 0) {
    int rows[kEntries] = {};
    Amount losses[kEntries] = {};
    int count = 0;
    for (int row = 0; row < kEntries; ++row) {
      if (passive::category(row) != passive::kRentalActive) continue;
      const Amount net = passive::value(Column::Net, row);
      if (net < 0) {
        rows[count] = row;
        losses[count++] = net;
      }
    }
    ShareByLosses(rows, count, losses, line9, Column::AllowanceRatio, [&](int row, Amount share) {
      passive::setValue(Column::Allowance, row, -share);
      passive::setValue(Column::Remaining, row, passive::value(Column::Remaining, row) + share);
      allocated += share;
    });
  }
  for (int row = 0; row < kEntries; ++row) remainingTotal += passive::value(Column::Remaining, row);
  passive::setValue(Column::Allowance, kTotalsRow, -allocated);
  passive::setValue(Column::Remaining, kTotalsRow, remainingTotal);
}

// Worksheet 3: the losses line 3 leaves unallowed after the special
// allowance of line 9, shared among the remaining losses of all passive
// activities.
void Worksheet3(Amount line3, Amount line9) {
  for (int row = 0; row < kEntries; ++row) {
    passive::setValue(Column::UnallowedRatio, row, 0);
    passive::setValue(Column::Unallowed, row, 0);
  }
  passive::setValue(Column::UnallowedRatio, kTotalsRow, 0);
  Amount unallowedTotal = 0;
  const Amount unallowed = line3 < 0 ? std::max(-line3 - line9, 0) : 0;
  if (unallowed > 0) {
    int rows[kEntries] = {};
    Amount losses[kEntries] = {};
    int count = 0;
    for (int row = 0; row < kEntries; ++row) {
      const Amount remaining = passive::value(Column::Remaining, row);
      if (passiveEntry(row) && remaining < 0) {
        rows[count] = row;
        losses[count++] = remaining;
      }
    }
    ShareByLosses(rows, count, losses, unallowed, Column::UnallowedRatio, [&](int row, Amount share) {
      passive::setValue(Column::Unallowed, row, share);
      unallowedTotal += share;
    });
  }
  passive::setValue(Column::Unallowed, kTotalsRow, unallowedTotal);
}

void attachWorksheets() {
  for (const int worksheet : {forms::ws8582a::kFormNumber, forms::ws8582b::kFormNumber, forms::ws8582c::kFormNumber})
    if (!present(worksheet)) forms::addRequiredCopy(worksheet);
}

// The pages that registered activities read their allowed losses.
void RecomputeRegisteringPages() {
  const int shown = shownForm();
  const int shownCopy = forms::model().catalog[shown].activeCopy;
  RunEachCopy(forms::schERent::kFormNumber);
  RunEachCopy(forms::schEPart::kFormNumber);
  RunSupportingForm(forms::schE::kFormNumber);
  if (shown > 0 && shownCopy > 0) makeCopyCurrent(shownCopy);
}

}  // namespace

bool Form8582IncomeChanged() {
  if (!present(l::kFormNumber)) return false;
  // Line 6 counts only while the rentals with active participation and all
  // passive activities together show a loss.
  if (passive::value(kStoredLine1d, kTotalsRow) >= 0 || passive::value(kStoredLine3, kTotalsRow) >= 0) return false;
  makeCopyCurrent(forms::nthCopy(l::kFormNumber, 1));
  const l::Values form;
  if (LivedWithSpouse(form)) return false;
  return !form.overridden(l::line6) && form.amount(l::line6) != ModifiedAgi();
}

void Form8582(int) {
  attachWorksheets();
  forms::swapValueBlock(l::kFormNumber);
  l::Values form;
  Worksheet1(form);

  // Part I.
  const Amount line1d =
      form.computeAmount(l::line1d, form.amount(l::line1a) - form.amount(l::line1b) - form.amount(l::line1c));
  const Amount line2d =
      form.computeAmount(l::line2d, form.amount(l::line2a) - form.amount(l::line2b) - form.amount(l::line2c));
  const Amount line3 = form.computeAmount(l::line3, line1d + line2d);

  // Parts II and III.
  if (line3 >= 0) {
    for (const auto line : {l::line4, l::line5, l::line6, l::line7, l::line8, l::line9, l::line10})
      form.computeAmount(line, 0);
    form.computeAmount(
        l::line11, form.amount(l::line1b) + form.amount(l::line1c) + form.amount(l::line2b) + form.amount(l::line2c));
  } else {
    SpecialAllowance(form, line1d, line3);
    const Amount line10 = form.computeAmount(l::line10, form.amount(l::line1a) + form.amount(l::line2a));
    form.computeAmount(l::line11, line10 + form.amount(l::line9));
  }
  const Amount line9 = form.amount(l::line9);

  passive::setValue(kStoredLine1d, kTotalsRow, line1d);
  passive::setValue(kStoredLine3, kTotalsRow, line3);
  passive::setValue(kStoredLine9, kTotalsRow, line9);
  Worksheet2(line1d, line9);
  Worksheet3(line3, line9);
  RecomputeRegisteringPages();
}

}  // namespace calc
