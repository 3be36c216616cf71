// The per-copy result arrays of the summary area: element k - 1 of an entry
// belongs to the copy with sequence number k of its form.
#pragma once

#include <cstdint>

#include "calc/arithmetic.h"

namespace calc {

// How many copies of `form` the return has, at most `arrayCount` (the
// elements its result arrays hold).
int copiesOf(int form, int arrayCount);
// The same without a bound: the form is present when this is above 0.
int copiesOf(int form);
inline bool present(int form) { return copiesOf(form) > 0; }

// Element `sequence` - 1 of the array at summary offset `entry` (32-bit
// amounts, one-character marks); 0 or blank outside the area.
Amount copyAmount(int entry, int sequence);
char copyMark(int entry, int sequence);
int16_t copyCount(int entry, int sequence);
void setCopyAmount(int entry, int sequence, Amount value);
void setCopyMark(int entry, int sequence, char value);
void setCopyCount(int entry, int sequence, int16_t value);

// The total of an amount entry over the copies of `form`, at most
// `arrayCount` of them.
Amount copiesTotal(int entry, int form, int arrayCount);
// The total of an amount entry over the copies of `form` attached to copy
// `parentSequence` of `parentForm`.
Amount attachedTotal(int entry, int form, int parentForm, int parentSequence);

}  // namespace calc
