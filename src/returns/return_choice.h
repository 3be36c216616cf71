// Choosing the return to load from the return directory of the data
// directory.
#pragma once
#include <string>

#include "returns/return_loader.h"

namespace returns {

// Shows the data directory's returns in load mode: 1 with the chosen name
// (the first marked entry, else the one under the bar), 27 when the user
// left, 0 when there is no return to list.
int pickReturnToLoad(std::string& name);

// Loads the return picked by that name from the data directory: 1 loaded;
// 27 the load failed (the loader's message stays on the line). The caller
// recalculates when `loaded` asks for it.
int loadChosenReturn(const std::string& name, LoadedReturn& loaded);

}  // namespace returns
