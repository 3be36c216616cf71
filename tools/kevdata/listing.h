// The readable data dictionary: every field of every form with its storage
// place, the screen libraries' fields, and the summary area map.
#pragma once
#include <string>

#include "kevdata/compiler.h"

namespace kevdata {

std::string listingText(const Compilation& c);

// A field's name in the dictionary: its own name, or a table column's name
// with the row in brackets ("desc[0]").
std::string fieldName(const FieldSpec& f);

}  // namespace kevdata
