// Test hook of the file services: makes the n-th change to the disk (a
// create, write, flush, rename, link, delete or size change) fail, or stops
// all changes from there on as if the program had been killed. A failing
// write still writes the first half of its bytes, as a torn write does.
#pragma once

namespace platform::dos::faults {

enum class Kind {
  None,      // count the changes only
  FailOne,   // the n-th change fails; later ones work
  StopAll,   // the n-th change and every later one fail
};

// Counts changes from 0 again; n = 1 is the next change.
void arm(Kind kind, int n);
void disarm();

// Changes made (or refused) since the last arm or disarm.
int changes();
// True once a StopAll fault has struck.
bool stopped();

}  // namespace platform::dos::faults
