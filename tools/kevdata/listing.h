// The readable data dictionary: every field of every form with its storage
// place, the screen libraries' fields, and the summary area map.
#pragma once
#include <string>

#include "kevdata/compiler.h"

namespace kevdata {

std::string listingText(const Compilation& c);

}  // namespace kevdata
