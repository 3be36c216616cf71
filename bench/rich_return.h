// A rich Form 1040 return for the benchmarks, built through the model as the
// editor builds it: supporting copies attached to their lines, their source
// documents typed into them, each copy left with its chain recalculated.
#pragma once
#include <string>

namespace bench {

struct RichReturn {
  int w2a = 0, w2b = 0, scheduleA = 0, scheduleB = 0, business = 0, scheduleD = 0, sheet = 0;
};

// Loads the shipped library (drive P:) and puts the work file on a fresh
// temporary drive W:. False when the library cannot be loaded.
bool startModel();

// A new return built from the sources; empty string on success, else what
// failed.
std::string buildRichReturn(RichReturn& r);

// The temporary directory behind drive W: (for return files).
const std::string& workDirectory();

}  // namespace bench
