/*
 * Works out three tax computations as plain functions: the inputs come in one struct, the lines go
 * out in another, and no form is read or written. MaximumRateTax and ChildTax call TaxOnIncome
 * with an explicit filing status, which leaves bracketValue() at the rate of their last such call.
 * Results start at zero, so an early return hands back zeros for the lines not reached.
 */
#include "calc/tax_worksheets.h"

#include <algorithm>

#include "calc/figures_1991.h"
#include "calc/tax_function.h"

namespace calc {
namespace {

namespace fig = figures;

Amount notBelowZero(Amount a) { return std::max<Amount>(a, 0); }

}  // namespace

Amount Bracket28Start(char filingStatus) {
  switch (filingStatus) {
    case '1': return fig::kBracket28Single;
    case '3': return fig::kBracket28Separate;
    case '4': return fig::kBracket28Head;
    default: return fig::kBracket28Joint;
  }
}

Amount Bracket31Start(char filingStatus) {
  switch (filingStatus) {
    case '1': return fig::kBracket31Single;
    case '3': return fig::kBracket31Separate;
    case '4': return fig::kBracket31Head;
    default: return fig::kBracket31Joint;
  }
}

MaximumRateResult MaximumRateTax(const MaximumRateInput& in) {
  MaximumRateResult r;
  if (in.netLongTermGain <= 0 || in.netCapitalGain <= 0 || in.taxableIncome <= Bracket31Start(in.filingStatus))
    return r;
  r.applies = true;
  r.line19 = in.taxableIncome;
  r.line20 = std::min(in.netLongTermGain, in.netCapitalGain);
  r.line21 = notBelowZero(r.line19 - r.line20);
  r.line22 = Bracket28Start(in.filingStatus);
  r.line23 = std::max(r.line21, r.line22);
  r.line24 = notBelowZero(r.line19 - r.line23);
  r.line25 = TaxOnIncome(r.line23, kTableMethod, in.filingStatus);
  r.line26 = ApplyRate(r.line24, fig::kMaximumCapitalGainRate);
  r.line27 = r.line25 + r.line26;
  return r;
}

ChildTaxResult ChildTax(const ChildTaxInput& in) {
  ChildTaxResult r;
  r.line1 = in.line1 ? *in.line1 : notBelowZero(in.totalIncome - in.earnedIncome);
  r.line2 = in.line2 ? *in.line2 : fig::kChildInvestmentIncomeFloor;
  r.line3 = notBelowZero(r.line1 - r.line2);
  if (r.line3 == 0) return r;

  r.line4 = in.taxableIncome;
  r.line5 = std::min(r.line3, r.line4);
  r.line6 = in.parentTaxableIncome;
  r.line7 = in.otherChildrenIncome;
  r.line8 = r.line5 + r.line6 + r.line7;
  r.line9 = in.line9 ? *in.line9 : TaxOnIncome(r.line8, kTableMethod, in.parentFilingStatus);
  r.line10 = in.parentTax;
  r.line11 = notBelowZero(r.line9 - r.line10);

  const bool otherChildren = r.line7 != 0;
  r.line12a = otherChildren ? r.line5 + r.line7 : 0;
  // The ratio to two decimal places, rounded half up.
  r.line12b = (RatioBasisPoints(r.line5, r.line12a) + 50) / 100 * 100;
  r.line13 = otherChildren ? ApplyRate(r.line11, r.line12b) : r.line11;

  r.line14 = r.line4 - r.line5;
  r.line15 = in.line15 ? *in.line15 : TaxOnIncome(r.line14, kTableMethod, in.childFilingStatus);
  r.line16 = r.line13 + r.line15;

  if (in.line17) {
    r.line17 = *in.line17;
  } else if (in.returnHasForm1040 && in.scheduleDTax > 0) {
    r.line17 = in.scheduleDTax;
    r.line17Mark = 'X';
  } else {
    r.line17 = TaxOnIncome(r.line4, kTableMethod, in.childFilingStatus);
  }
  r.tax = std::max(r.line16, r.line17);
  return r;
}

ParentsElectionResult ParentsElection(const ParentsElectionInput& in) {
  ParentsElectionResult r;
  r.line1c = notBelowZero(in.interest - in.nontaxableInterest);
  r.line3 = r.line1c + in.dividends;
  // Only a child under 14 at the start of 1992 may be reported so.
  if (!in.childUnder14 || r.line3 >= fig::kParentsElectionLimit) return r;
  r.available = true;
  r.line4 = fig::kParentsElectionBase;
  r.line5 = notBelowZero(r.line3 - r.line4);
  r.line6 = fig::kParentsElectionTaxFree;
  r.line7 = notBelowZero(r.line3 - r.line6);
  // Line 8: 15 % of line 7; $75 once line 7 reaches the next $500.
  r.line8 = r.line7 < fig::kParentsElectionTaxFree ? ApplyRate(r.line7, fig::kParentsElectionRate)
                                                   : fig::kParentsElectionMaxTax;
  return r;
}

}  // namespace calc
