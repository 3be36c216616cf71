/*
 * Carries out one step of the adding machine: the entry text becomes cents in a double, the
 * operator is applied to the running result, and the outcome is rounded back to whole cents. The
 * entry is blanked before the limits are tested, so a refused step loses the entry but keeps the
 * result.
 */
#include "common/message_list.h"
#include "editor/calculator_arithmetic.h"

#include <cmath>
#include <cstring>

#include "ui/messages.h"

namespace editor {

double calcEntryCents(const char* entry) {
  int i = 0;
  while (i < kCalcEntryWidth && entry[i] == ' ') ++i;
  bool negative = false;
  if (i < kCalcEntryWidth && entry[i] == '-') {
    negative = true;
    ++i;
  }
  // Whole dollars and the fraction's digits counted apart, so that "33.33"
  // is 3333 cents exactly.
  double whole = 0;
  double fraction = 0;
  double scale = 1;
  bool afterPoint = false;
  for (; i < kCalcEntryWidth && entry[i]; ++i) {
    const char c = entry[i];
    if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else if (c >= '0' && c <= '9') {
      if (afterPoint) {
        fraction = fraction * 10 + (c - '0');
        scale *= 10;
      } else {
        whole = whole * 10 + (c - '0');
      }
    } else {
      break;
    }
  }
  // "33.33" gives whole 33, fraction 33 and scale 100: 3300 + 3300 / 100 = 3333.
  const double cents = whole * 100 + fraction * 100 / scale;
  return negative ? -cents : cents;
}

void blankCalcEntry(char* entry) {
  std::memset(entry, ' ', kCalcEntryWidth);
  entry[kCalcEntryWidth] = '\0';
}

calc::Amount calcApply(char op, char* entry, calc::Amount result) {
  const double e = calcEntryCents(entry);
  double r = result;
  switch (op) {
    case '+': r += e; break;
    case '-': r -= e; break;
    // Both sides are in cents, so one factor of 100 has to go: 200 * 150 * 0.01 = 300, which is
    // 2.00 times 1.50.
    case '*': r *= e * 0.01; break;
    case '/':
      if (e != 0) r /= e * 0.01;
      break;
    default: break;
  }
  blankCalcEntry(entry);
  // Tested while still a double, before the conversion to Amount could overflow.
  if (r > kCalcHighest || r < kCalcLowest) {
    ui::showMessage(messages::kMessageCalcLimit);
    return result;
  }
  // Half up on both sides of zero: -3000.0 stays -3000.
  return calc::Amount(std::floor(r + 0.5));
}

}  // namespace editor
