// The tax computations that are functions of amounts: the
// Schedule D maximum-rate worksheet (Part IV, 28 % on net capital gain),
// Form 8615 (tax of a child under 14) and Form 8814 (parents' election for a
// child's interest and dividends). Each takes its inputs by name and gives
// every line it computes; the form routines that read and write the lines
// wire them in.
#pragma once
#include <optional>

#include "calc/arithmetic.h"

namespace calc {

// ---- Schedule D, Part IV: tax computation using the maximum capital gains rate

struct MaximumRateInput {
  Amount taxableIncome = 0;    // Form 1040 line 37
  Amount netLongTermGain = 0;  // Schedule D line 17
  Amount netCapitalGain = 0;   // Schedule D line 18
  char filingStatus = '1';     // the main form's
};

struct MaximumRateResult {
  bool applies = false;  // when not, every line is 0
  Amount line19 = 0;     // taxable income
  Amount line20 = 0;     // the smaller of lines 17 and 18
  Amount line21 = 0;     // line 19 - line 20, not below 0
  Amount line22 = 0;     // start of the 28 % bracket
  Amount line23 = 0;     // the larger of lines 21 and 22
  Amount line24 = 0;     // line 19 - line 23, not below 0
  Amount line25 = 0;     // tax on line 23 by the table method
  Amount line26 = 0;     // 28 % of line 24
  Amount line27 = 0;     // line 25 + line 26: the Schedule D tax
};

// Start of the 28 % and of the 31 % bracket of 1991 by filing status.
Amount Bracket28Start(char filingStatus);
Amount Bracket31Start(char filingStatus);

// Applies when lines 17 and 18 are both gains and taxable income is above
// the start of the 31 % bracket.
MaximumRateResult MaximumRateTax(const MaximumRateInput& in);

// ---- Form 8615: tax for children under age 14 who have investment income over $1,100

struct ChildTaxInput {
  Amount totalIncome = 0;            // the child's Form 1040 line 23
  Amount earnedIncome = 0;           // the child's earned income
  Amount taxableIncome = 0;          // line 4: the child's Form 1040 line 37
  Amount parentTaxableIncome = 0;    // line 6, entered
  Amount otherChildrenIncome = 0;    // line 7, entered
  Amount parentTax = 0;              // line 10, entered
  char parentFilingStatus = '1';     // entered on the form, for line 9
  char childFilingStatus = '1';      // the main form's, for lines 15 and 17
  bool returnHasForm1040 = true;     // Form 1040 (not 1040A) is the main form
  Amount scheduleDTax = 0;           // the Schedule D tax (maximum-rate worksheet line 27)
  // Lines the user overrode keep these values.
  std::optional<Amount> line1, line2, line9, line15, line17;
};

struct ChildTaxResult {
  Amount line1 = 0, line2 = 0, line3 = 0, line4 = 0, line5 = 0, line6 = 0, line7 = 0, line8 = 0;
  Amount line9 = 0, line10 = 0, line11 = 0, line12a = 0;
  Rate line12b = 0;  // line 5 / line 12a in 1/10000, rounded half up to whole percents (two decimals)
  Amount line13 = 0, line14 = 0, line15 = 0, line16 = 0, line17 = 0;
  char line17Mark = ' ';  // 'X' when line 17 is the Schedule D tax
  Amount tax = 0;         // line 18: the larger of lines 16 and 17
};

// When line 3 is 0, lines 4 to 17 and the tax are 0 (lines 1 to 3 are kept).
ChildTaxResult ChildTax(const ChildTaxInput& in);

// ---- Form 8814: parents' election to report a child's interest and dividends

struct ParentsElectionInput {
  Amount interest = 0;            // line 1a
  Amount nontaxableInterest = 0;  // line 1b
  Amount dividends = 0;           // line 2
  bool childUnder14 = true;       // the question answered 'N' rules the election out
};

struct ParentsElectionResult {
  bool available = false;  // a child under 14, total below $5,000; when not, lines 4 to 8 are 0
  Amount line1c = 0;       // taxable interest, not below 0
  Amount line3 = 0;        // total interest and dividends
  Amount line4 = 0;        // $1,000
  Amount line5 = 0;        // for the parent's Form 1040 line 22
  Amount line6 = 0;        // $500
  Amount line7 = 0;        // taxable part
  Amount line8 = 0;        // tax for the parent's line 38
};

ParentsElectionResult ParentsElection(const ParentsElectionInput& in);

}  // namespace calc
