// The work file TEMP!.S91: the values of the copies that are not active. Of
// a form type with several copies only the active copy's values are in the
// program variables; every copy that has ever been pushed out owns a slot
// (its value block, then its line links) at its workOffset.
#pragma once
#include <cstdint>
#include <string>

#include "platform/dos_files.h"

namespace forms {

constexpr int kWorkFileReopened = 1;   // opened before each access, closed after it
constexpr int kWorkFileKeptOpen = 2;   // opened once per return, stays open

// Where the work file is and how it is held. The frame points these at its
// own program state and options; until then the work file is unusable.
struct WorkFileSettings {
  const std::string* path = nullptr;   // DOS path of TEMP!.S91
  int* handle = nullptr;               // open handle, -1 when none
  const int* mode = nullptr;           // kWorkFileReopened or kWorkFileKeptOpen
};
WorkFileSettings& workFileSettings();

// Brings copy `copy` of `form` into the form's variables, pushing out the
// copy that was active. 1 success, 0 failure (message shown); either way the
// copy is recorded as the form's active copy.
int activateCopy(int form, int copy);

// Pushes the values and line links of `copy`'s form type into the copy's
// slot (appended on the first push). 1 or 0 after message 19.
int saveCopyValues(int copy);

// Fetches the copy's slot into its form type's variables. 1 or 0 after
// message 19.
int loadCopyValues(int copy);

// Discards the previous return's work file before a new return ('1'), a
// load ('2') or a print run ('3'); in kept-open mode creates the new one and
// checks the free space of the work drive. 1 ready, 0 failed (message shown).
int resetWorkFile(char purpose);

// Free bytes the work drive must have: 20,000 before a new return, 12,000
// before any other purpose.
uint32_t workSpaceNeeded(char purpose);
bool workSpaceSuffices(const platform::dos::DiskSpace& space, char purpose);

}  // namespace forms
