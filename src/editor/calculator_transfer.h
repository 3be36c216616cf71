// The calculator's result put into a line of the form by the line's kind.
#pragma once
#include "calc/arithmetic.h"
#include "forms/model.h"

namespace editor {

// '$', 'X' and 'Z' lines take the amount in cents, 'N' lines in whole units
// (divided by 100, cut); other kinds keep their value. True when stored; a
// stored value makes the return unsaved.
bool transferCalculatorResult(const forms::FieldDescriptor& line, calc::Amount amount);

}  // namespace editor
