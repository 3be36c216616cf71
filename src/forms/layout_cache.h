// The layout cache: layouts of forms that stopped being current, kept so
// that making them current again reads no file.
#pragma once
#include <cstdint>

namespace forms {

// Bytes of text strings of the current layout (from its first text item's
// string to the end of its last).
uint16_t currentTextLength(int form);

// Pool units a cache entry of the current layout takes: a text item counts
// 6 bytes and a descriptor 14.
uint32_t cacheUnitsNeeded(int form);

// Stores the current tables as the form's cache entry, making the entry on
// the first call when the cache area has room. No room: nothing is kept.
void cacheLayout(int form);

// Copies the form's cached tables back into the current tables; false when
// the form has no entry.
bool restoreCachedLayout(int form);

}  // namespace forms
