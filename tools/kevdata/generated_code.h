// The C++ the program compiles from the sources: binding tables, the names
// of every field and place, the summary area's offsets and empty state.
#pragma once
#include <map>
#include <string>

#include "kevdata/compiler.h"

namespace kevdata {

// File name -> contents: form_bindings.h/.cpp, form_fields.h,
// screen_fields.h, summary_area.h/.cpp.
std::map<std::string, std::string> generatedCode(const Compilation& c);

}  // namespace kevdata
