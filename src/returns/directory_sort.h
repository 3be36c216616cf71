// The orders of the return directory.
#pragma once
#include "returns/directory_list.h"

namespace returns {

// True when `b` belongs before `a` in sort order '2' (name), '3' (oldest
// first) or '4' (newest first); never for '1'.
bool belongsBefore(const DirectoryEntry& b, const DirectoryEntry& a, char order);

// Exchange sort: for every pair i < j, entries i and j swap when j belongs
// before i.
void sortDirectory(DirectoryEntry* entries, int count, char order);

}  // namespace returns
