// The limits of a rental property that is also the owner's home.
#include "calc/rental_home_use.h"

#include <algorithm>

#include "calc/figures_1991.h"

namespace calc::homeuse {
namespace fig = figures;

bool UsedAsHome(const Use& use) {
  if (use.daysRented <= 0) return use.usedAsHome == 'Y';
  // Both tests are strict: with 200 days rented, 20 personal days do not make a home but 21 do.
  // Multiplying both sides keeps the comparison in whole numbers, free of rounding.
  return use.personalDays > fig::kHomePersonalDays &&
         use.personalDays * 10000 > use.daysRented * fig::kHomePersonalShareOfRentedDays;
}

Deductions RentalDeductions(const Use& use, Amount income, const Expenses& e) {
  Deductions d;
  d.home = UsedAsHome(use);
  if (d.home && use.daysRented > 0 && use.daysRented < fig::kHomeFewestRentedDays) {
    d.reported = false;
    return d;
  }
  const bool shared = use.daysRented > 0 && use.personalDays > 0;
  // 90 days rented and 30 personal give 7500 basis points, so an expense of 400 counts as 300.
  const Rate share = shared ? RatioBasisPoints(use.daysRented, use.daysRented + use.personalDays) : 10000;
  const auto rental = [&](Amount a) { return shared ? ApplyRate(a, share) : a; };
  const Amount interestAndTaxes = rental(e.interestAndTaxes);
  Amount operating = rental(e.operating), depreciation = rental(e.depreciation), depletion = rental(e.depletion);
  if (d.home) {
    // Income 1000 less interest and taxes of 700 leaves 300: operating expenses of 200 pass whole,
    // depreciation of 250 is cut to 100, and depletion gets 0. The order of the tiers decides
    // which is cut first.
    Amount left = std::max(income - interestAndTaxes, Amount(0));
    for (Amount* tier : {&operating, &depreciation, &depletion}) {
      *tier = std::clamp(*tier, Amount(0), left);
      left -= *tier;
    }
  }
  d.expenses = interestAndTaxes + operating;
  d.depreciation = depreciation;
  d.depletion = depletion;
  return d;
}

}  // namespace calc::homeuse
