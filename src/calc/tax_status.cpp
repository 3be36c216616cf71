/*
 * Builds a one-line summary of the return from three lines of the main form and the bracket left
 * by the last tax computation. ShowTaxStatus passes that text to the display. No tax is computed
 * here, so the form lines and bracketValue() must be up to date before either function is called.
 */
#include "calc/tax_status.h"

#include <string>

#include "calc/arithmetic.h"
#include "calc/recalculation.h"
#include "calc/tax_function.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "forms/form_values.h"

namespace calc {
namespace {

namespace f1040 = forms::f1040;
namespace f1040A = forms::f1040A;

// Form 1040's lines 53, 61 and 64 are Form 1040A's lines 26, 28 and 31, so
// Form 1040's values read them on either main form.
static_assert(f1040::line53.place.region == forms::Region::Block && f1040::line61.place.region == forms::Region::Block &&
              f1040::line64.place.region == forms::Region::Block);
static_assert(f1040::line53.place.offset == f1040A::line26.place.offset &&
              f1040::line61.place.offset == f1040A::line28.place.offset &&
              f1040::line64.place.offset == f1040A::line31.place.offset);

}  // namespace

std::string TaxStatusText() {
  const f1040::Values main;
  const Amount tax = main.amount(f1040::line53);
  const Amount overpaid = main.amount(f1040::line61);
  const Amount owed = main.amount(f1040::line64);

  std::string text = "TAX = " + FormatAmount(tax, 10, 2);
  if (overpaid > 0)
    text += " OVERPD= " + FormatAmount(overpaid, 10, 2);
  else
    text += " OWE = " + FormatAmount(owed, 10, 2);
  // The bracket is held as the rate times 1000, so 280 with one decimal place reads 28.0.
  text += " BRACKET = " + FormatAmount(TruncateToInt32(bracketValue()), 4, 1) + "%";
  return text;
}

void ShowTaxStatus() { display().taxStatus(TaxStatusText()); }

}  // namespace calc
