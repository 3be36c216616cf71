/*
 * Keeps the passive activity table as parallel columns in the summary area, so one row number
 * picks the same activity out of separate arrays of names, categories and 32-bit values.
 * Registering an activity stores its inputs and the net figures derived from them; allowedLoss
 * later takes the Unallowed column off the same entry's losses. That column has to be filled
 * between the two steps. Row numbers are checked before the arrays are touched: a row outside the
 * table reads as zero or blank, and a write to it is dropped.
 */
#include "calc/passive_activities.h"

#include <algorithm>
#include <iterator>

#include "calc/per_copy_results.h"
#include "fields/f8582.h"
#include "forms/model.h"
#include "summary_area.h"

namespace calc::passive {
namespace {

namespace s = summary;

constexpr int kRentalFirst = 0, kRentalPerCopy = 3;
constexpr int kPartnershipFirst = 15, kPartnershipPerCopy = 4;
constexpr int kEstateFirst = 35;
static_assert(s::actNetCount == kEntries + 1, "the table has its entries and the totals row");

// Copies count from 1 and slots from 0, so partnership copy 2, slot 1 gives 15 + 1 * 4 + 1 = 20. A
// slot beyond perCopy is refused because it would land on the next copy's entry.
int entryOf(int first, int perCopy, int k, int slot) {
  if (k < 1 || slot < 0 || slot >= perCopy) return -1;
  const int entry = first + (k - 1) * perCopy + slot;
  return entry < kEntries ? entry : -1;
}

// Lets the totals row through, unlike registerActivity, clearActivity and allowedLoss, which stop
// at the last entry.
bool valid(int row) { return row >= 0 && row <= kTotalsRow; }

// The summary array of each column, in the order of Column.
constexpr int kColumnArrays[] = {s::actNet,          s::actIncome,   s::actLoss,        s::actPriorUnallowed,
                                 s::actNetGain,      s::actNetLoss,  s::actWs2Ratio,    s::actWs2Allocation,
                                 s::actWs2Remaining, s::actWs3Ratio, s::actWs3Unallowed};
// Catches a missing or extra array, but not two arrays in the wrong order.
static_assert(std::size(kColumnArrays) == size_t(Column::Unallowed) + 1, "every column has its array");

int offsetOf(Column column) { return kColumnArrays[int(column)]; }

// Fills the whole width with blanks after the name, so nothing remains of a longer earlier one. A
// zero byte within the name becomes a blank, and the last byte is kept as the terminator.
void setName(int row, std::string_view name) {
  uint8_t* p = forms::model().summaryArea + s::actName + row * s::actNameSize;
  const size_t width = s::actNameSize - 1;
  for (size_t i = 0; i < width; ++i) {
    const char c = i < name.size() ? name[i] : ' ';
    p[i] = uint8_t(c == 0 ? ' ' : c);
  }
  p[width] = 0;
}

void setCategory(int row, char c) {
  forms::model().summaryArea[s::actCategory + row * s::actCategorySize] = uint8_t(c);
}

}  // namespace

int rentalEntry(int k, int property) { return entryOf(kRentalFirst, kRentalPerCopy, k, property); }
int partnershipEntry(int k, int entry) { return entryOf(kPartnershipFirst, kPartnershipPerCopy, k, entry); }
int estateEntry(int row) { return entryOf(kEstateFirst, kEntries - kEstateFirst, 1, row); }

int32_t value(Column column, int row) { return valid(row) ? copyAmount(offsetOf(column), row + 1) : 0; }

void setValue(Column column, int row, int32_t v) {
  if (valid(row)) setCopyAmount(offsetOf(column), row + 1, v);
}

char category(int row) { return valid(row) ? copyMark(s::actCategory, row + 1) : kNotPassive; }

void registerActivity(int entry, const Activity& a) {
  if (entry < 0 || entry >= kEntries) return;
  setName(entry, a.name);
  setCategory(entry, a.category);
  // Income 1000, loss 1500 and prior loss 200 give a net of -700, stored as NetGain 0 and NetLoss
  // 700.
  const Amount net = a.income - a.loss - a.priorUnallowed;
  setValue(Column::Income, entry, a.income);
  setValue(Column::Loss, entry, a.loss);
  setValue(Column::PriorUnallowed, entry, a.priorUnallowed);
  setValue(Column::Net, entry, net);
  setValue(Column::NetGain, entry, net > 0 ? net : 0);
  setValue(Column::NetLoss, entry, net < 0 ? -net : 0);
}

void clearActivity(int entry) {
  if (entry < 0 || entry >= kEntries) return;
  setName(entry, "");
  setCategory(entry, kNotPassive);
  // Clears the ratio, allowance and Unallowed columns too, which registerActivity leaves alone.
  for (const int array : kColumnArrays) setCopyAmount(array, entry + 1, 0);
}

Amount allowedLoss(int entry) {
  if (entry < 0 || entry >= kEntries) return 0;
  const Amount losses = value(Column::Loss, entry) + value(Column::PriorUnallowed, entry);
  if (!present(forms::f8582::kFormNumber)) return losses;
  // Losses of 1700 with 500 unallowed allow 1200; with 2000 unallowed they allow 0. The inner max
  // keeps the upper bound from falling below the lower one, which std::clamp requires.
  return std::clamp(losses - value(Column::Unallowed, entry), 0, std::max(losses, 0));
}

}  // namespace calc::passive
