// The file utilities of the return directory: copying returns to another
// directory, deleting returns, restoring returns from their backups.
#pragma once
#include "screen_fields.h"

namespace returns {


// The menu of the three utilities until the user leaves it.
void fileUtilities();

// Each picks .R91 (restoring: .BAK) entries of the data directory and
// works on the marked ones.
void copyReturns();
void deleteReturns();
void restoreReturns();

}  // namespace returns
