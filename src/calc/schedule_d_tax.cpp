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
  // A line the user typed over keeps its figure; a typed line 27 is the tax.
  schedule.computeAmount(schD::line19, r.line19);
  schedule.computeAmount(schD::line20, r.line20);
  schedule.computeAmount(schD::line21, r.line21);
  schedule.computeAmount(schD::line22, r.line22);
  schedule.computeAmount(schD::line23, r.line23);
  schedule.computeAmount(schD::line24, r.line24);
  schedule.computeAmount(schD::line25, r.line25);
  schedule.computeAmount(schD::line26, r.line26);
  main.setAmount(f::taxSchD, schedule.computeAmount(schD::line27, r.line27));
}

}  // namespace calc
