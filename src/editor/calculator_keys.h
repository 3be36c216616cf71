// The calculator's registers and what each key that ends its entry line
// does to them.
#pragma once
#include "calc/arithmetic.h"
#include "editor/calculator_arithmetic.h"
#include "platform/keyboard.h"

namespace editor {

// Every opening starts from these values.
struct CalculatorState {
  calc::Amount calcMemory = 0;
  calc::Amount calcResult = 0;
  char calcEntry[kCalcEntryWidth + 1] = "          ";
  char calcPending = '+';
};

enum class CalculatorStep { Stay, Help, Save, NoSave };

// Acts on the key that ended the entry line: the operators, '=' and Enter,
// the memory keys F2-F7. F1 asks for help, F9 for the transfer, Esc and F10
// for leaving without it; other keys change nothing.
CalculatorStep calculatorKey(CalculatorState& state, platform::KeyCode key);

}  // namespace editor
