// Child programs: load-and-execute (run a program, wait for it) and
// execute-in-place (the program replaces the running one). A DOS program
// name "X.EXE" finds the host executable X.EXE or X in its directory,
// without regard to case. Arguments go to the child as a vector, never
// through a shell; arguments[0] is the name the child sees for itself.
#pragma once
#include <string>
#include <vector>

namespace platform {

struct ChildResult {
  enum Status { Ran, NotFound, NoMemory };
  Status status = NotFound;
  int exitCode = 0;   // when Ran; 128 + signal number when a signal ended it
};

// The host file a DOS program path names, or empty when there is none that
// can be run.
std::string findProgram(const std::string& dosProgram);

// Runs the program with the terminal given to it, waits for it to end and
// takes the terminal back, redrawing the screen. NotFound when the file is
// missing or cannot be run as a program; NoMemory when the system refuses
// the resources or the arguments are too large.
ChildResult loadAndExecute(const std::string& dosProgram, const std::vector<std::string>& arguments);

// Replaces the running program. Returns only when that failed (the
// terminal is then taken back and the screen redrawn).
ChildResult executeInPlace(const std::string& dosProgram, const std::vector<std::string>& arguments);

}  // namespace platform
