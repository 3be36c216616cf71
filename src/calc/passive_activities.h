// The passive activity table of the summary area: one entry per rental
// property, partnership entry and estate or trust, registered by the
// Schedule E routines, limited by Form 8582 and read back as allowed losses.
#pragma once
#include <cstdint>
#include <string_view>

#include "calc/arithmetic.h"

namespace calc::passive {

// Entries 0 to 37; the row after them holds the worksheet totals and the
// Form 8582 lines stored for the worksheets.
constexpr int kEntries = 38;
constexpr int kTotalsRow = kEntries;

constexpr char kRentalActive = '1';  // rental real estate, active participation
constexpr char kOtherPassive = '2';
constexpr char kNotPassive = ' ';

// The entry of property p (0..2) of rental page copy k, of entry j (0..3)
// of partnership sheet copy k, of estate or trust row r (0..2) of the
// summary page; -1 beyond the table.
int rentalEntry(int k, int property);
int partnershipEntry(int k, int entry);
int estateEntry(int row);

// A passive activity's current-year income and loss and its prior-year
// unallowed loss, losses as magnitudes.
struct Activity {
  std::string_view name;
  char category = kOtherPassive;
  Amount income = 0, loss = 0, priorUnallowed = 0;
};

// Registers the activity in its entry (its name cut to the entry's width)
// with its net amount, keeping the unallowed loss Form 8582 last gave it.
void registerActivity(int entry, const Activity& activity);
// An activity that is not passive: blank name and category, amounts 0.
void clearActivity(int entry);
// The entry's losses (current year and prior years) less the unallowed
// loss Form 8582 wrote into it, from 0 up to those losses; all of them
// while the return has no Form 8582.
Amount allowedLoss(int entry);

// The table's columns of amounts and ratios, one element per row.
enum class Column {
  Net,             // income less losses, negative for a net loss
  Income,
  Loss,
  PriorUnallowed,
  NetGain,         // worksheet 1 column (d)
  NetLoss,         // worksheet 1 column (e), a magnitude
  AllowanceRatio,  // worksheet 2
  Allowance,       // worksheet 2, negative
  Remaining,       // the net loss less the allowance, negative
  UnallowedRatio,  // worksheet 3
  Unallowed,       // worksheet 3, a magnitude
};
int32_t value(Column column, int row);
void setValue(Column column, int row, int32_t v);
char category(int row);

// The magnitude of a loss typed with or without its minus sign.
inline Amount lossMagnitude(Amount typed) { return typed < 0 ? -typed : typed; }

}  // namespace calc::passive
