#include "calc/main_form_totals.h"

namespace calc {

MainFormTotals& mainFormTotals() {
  static MainFormTotals totals;
  return totals;
}

}  // namespace calc
