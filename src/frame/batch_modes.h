// KEV91 without a screen: recalculating saved returns over all cores, a
// return as JSON and back, and the description of every mode.
#pragma once

namespace frame {

// True when the arguments ask for one of these modes (--recalc, --export,
// --import, --help); otherwise the first argument is the first main-menu
// key, as ever.
bool batchModeRequested(int argc, char** argv);

// Runs the mode the arguments ask for and ends the program: exit code 0
// when everything was done, 1 when something failed (each failure told on
// standard error), 2 for arguments that make no sense, 8 when the program
// cannot start.
[[noreturn]] void runBatchMode(int argc, char** argv);

}  // namespace frame
