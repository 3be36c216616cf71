// The depreciation engine: one asset at a time, on the single asset work
// record that the asset sheet, Form 4562 and Form 2106 fill before they run
// it. MACRS (declining balance and straight line with their conventions),
// ACRS, alternative straight line and the entered-rate declining balance
// methods; section 179, listed property and the luxury automobile limits.
#pragma once
#include <cstdint>

#include "calc/arithmetic.h"

namespace calc {

// A rate or a depreciation typed by the user travels in the work record
// less these constants (so it is negative); the engine adds them back and
// uses the value instead of computing it.
constexpr Rate kEnteredRateOffset = 99999;
constexpr Amount kEnteredDepreciationOffset = 9999999;

struct AssetRecord {
  // Entered.
  char listed = 'N';      // listed property
  char automobile = 'N';  // passenger automobile (makes the asset listed)
  char placedInService[9] = "        ";  // MM-DD-YY
  char life[5] = "    ";     // filled from the class for methods 1, 2, 3 and 5
  char altLife[5] = "    ";  // alternative depreciation life
  char midQuarter = 'N';
  int16_t classCode = 0;   // 0..17
  int16_t methodCode = 0;  // 1..8
  Amount cost = 0;
  Rate businessUse = 0;  // 0 means 100 %
  Amount basisReduction = 0;  // from earlier years
  Amount sec179 = 0;          // elected
  Amount priorDepreciation = 0;
  Rate rate = 0;               // negative: entered (see kEnteredRateOffset)
  Amount depreciation = 0;     // negative: entered (see kEnteredDepreciationOffset)
  bool altDifferenceEntered = false;
  Amount altDifference = 0;

  // Filled by the engine.
  char methodText[7] = "      ";
  char classText[8] = "       ";
  char convention[3] = "  ";
  int16_t month = 0, year = 0;  // placed in service; the year in two digits
  int16_t dateCategory = 0;     // automobiles: 1..5 by the luxury limit periods, else 0
  bool listedStraightLine = false;  // MACRS listed property used 50 % or less: ADS with a convention
  Amount businessBasis = 0;     // cost times business use, less the basis reduction
  Amount basis = 0;             // after section 179
  Amount remainingBasis = 0;    // after section 179 and prior depreciation
  Amount unlimitedSec179 = 0;        // before the automobile limit
  Amount unlimitedDepreciation = 0;  // before the automobile and basis limits
  Amount automobileLimit = 0;        // the year's limit of the table, 0 when none applies
};

// The one asset work record of the program.
AssetRecord& assetRecord();

// Computes the asset in `record` (the steps of the engine in order).
void RunDepreciationEngine(AssetRecord& record);

// The life text as a number of hundredths of years, read as a rate is
// read: "5" is 500, "27.5" is 2750, decimals past the second are cut.
int32_t LifeInHundredths(const char* text, int width);

}  // namespace calc
