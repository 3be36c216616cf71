// Schedule D Part IV, the tax step the Form 1040 routine runs: the net
// capital gain taxed at 28 % at most.
#include "calc/form_routines.h"
#include "calc/tax_function.h"
#include "calc/tax_worksheets.h"
#include "fields/f1040.h"
#include "fields/schD.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"

namespace calc {

namespace schD = forms::schD;
namespace f = forms::f1040;

void ScheduleDTax() {
  forms::swapValueBlock(schD::kFormNumber);
  schD::Values schedule;
  f::Values main;

  const MaximumRateResult r = MaximumRateTax({.taxableIncome = main.amount(f::line37),
                                              .netLongTermGain = schedule.amount(schD::line17),
                                              .netCapitalGain = schedule.amount(schD::line18),
                                              .filingStatus = MainFilingStatus()});
  schedule.setAmount(schD::line19, r.line19);
  schedule.setAmount(schD::line20, r.line20);
  schedule.setAmount(schD::line21, r.line21);
  schedule.setAmount(schD::line22, r.line22);
  schedule.setAmount(schD::line23, r.line23);
  schedule.setAmount(schD::line24, r.line24);
  schedule.setAmount(schD::line25, r.line25);
  schedule.setAmount(schD::line26, r.line26);
  schedule.setAmount(schD::line27, r.line27);
  main.setAmount(f::taxSchD, r.line27);
}

}  // namespace calc
