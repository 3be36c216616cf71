// The rules that particular forms give their coded lines.
#pragma once

#include "forms/model.h"

namespace editor {

// The rule of `form` for the line's code, after the general rule of the
// code has passed; 1 for every line without one of its own.
int checkFormLine(int form, const forms::FieldDescriptor& line);

}  // namespace editor
