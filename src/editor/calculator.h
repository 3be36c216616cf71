// The calculator: an adding machine with a memory, opened over the form
// (page 7 of the screen library), whose result can go into the form's line.
#pragma once
#include "screen_fields.h"
#include "calc/arithmetic.h"

namespace editor {


struct CalculatorOutcome {
  int transfer = 0;         // 1 when the user ended with "Save R"
  calc::Amount amount = 0;  // the result, rounded as the option says
};

// Runs the calculator from cleared registers until Save R, NoSave or Esc.
// The rounding option is 'N' while it runs and restored on both ways out.
CalculatorOutcome runCalculator();

}  // namespace editor
