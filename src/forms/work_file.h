// The work file TEMP!.S91: the values of the copies that are not active. Of
// a form type with several copies only the active copy's values are in the
// program variables; every copy that has ever been pushed out owns a slot
// at its workOffset.
//
// The file knows its own contents: it starts with a header naming the run
// of the program (and the return within the run) that made it, and every
// slot starts with a head naming the copy it holds (form, sequence), its
// place, its length and the stamp of its last push. A fetch checks all of
// these against what this run wrote, so a file that was deleted, cut short,
// replaced or written by another run is never read as a copy's values. The
// file stays locked while a return is open: a second run of the program in
// the same work directory can neither use nor delete it.
#pragma once
#include <cstdint>
#include <string>

#include "common/form_copy.h"
#include "platform/dos_files.h"

namespace forms {

constexpr int kWorkFileReopened = 1;   // opened before each access, closed after it
constexpr int kWorkFileKeptOpen = 2;   // opened once per return, stays open

constexpr int kWorkFileHeaderBytes = 16;   // "WF91", return number, run identity
constexpr int kSlotHeadBytes = 16;         // form, sequence, length, place, stamp, return number

// Where the work file is and how it is held. The frame points these at its
// own program state and options; until then the work file is unusable.
struct WorkFileSettings {
  const std::string* path = nullptr;   // DOS path of TEMP!.S91
  int* handle = nullptr;               // the locked handle of this run's file, -1 when none
  const int* mode = nullptr;           // kWorkFileReopened or kWorkFileKeptOpen
};
WorkFileSettings& workFileSettings();

// Brings copy `copy` of `form` into the form's variables, pushing out the
// copy that was active. 1 success, 0 failure (message shown); either way the
// copy is recorded as the form's active copy. After a failure the variables
// keep what they held: nothing half-read or foreign ever lands in them.
int activateCopy(int form, int copy);

// Pushes the values and line links of `copy`'s form type into the copy's
// slot (appended on the first push). 1 or 0 after message 19.
int saveCopyValues(int copy);

// Fetches the copy's slot into its form type's variables after checking
// that the slot is whole and is the one this run last wrote for the copy.
// 1 or 0 after message 19, the variables untouched.
int loadCopyValues(int copy);

// A deletion gave the copy a lower sequence number: the slot it owns, whose
// head names the old one, is still its own.
void copyRenumbered(const common::FormCopy& copy);

// True once, since the last reset, a copy's values could not be pushed or
// fetched: the return in memory no longer holds every copy, and no save may
// report it as saved. Nothing is pushed into the work file from then on.
bool copyValuesLost();

// Discards the previous return's work file before a new return ('1'), a
// load ('2') or a print run ('3'), and makes a new, empty one locked for
// this run; in kept-open mode checks the free space of the work drive.
// 1 ready, 0 failed (message shown: 1 or 7 the file cannot be made, 38 it
// is another run's, 3 the drive is too full).
int resetWorkFile(char purpose);

// Moves this run's work file, slots and lock, to `newPath`. 1 moved, or
// nothing of this run's to move; 0 failed (message shown), the file stays.
int moveWorkFile(const std::string& newPath);

// At the end of the run: deletes this run's work file and gives up its lock.
// A file of another run at the same path is left alone.
void discardWorkFile();

// Free bytes the work drive must have: 20,000 before a new return, 12,000
// before any other purpose.
uint32_t workSpaceNeeded(char purpose);
bool workSpaceSuffices(const platform::dos::DiskSpace& space, char purpose);

}  // namespace forms
