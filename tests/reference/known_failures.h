// Reference returns that do not compute right yet: each row names the result
// lines that are off and why. The test checks that exactly these lines are
// off, so a row must shrink or go when the routine it waits for lands.
#pragma once
#include <vector>

namespace reference_test {

struct KnownFailure {
  int id;
  const char* lines;   // the reference keys that are off, separated by blanks
  const char* reason;
};

inline const std::vector<KnownFailure> kKnownFailures = {
};

}  // namespace reference_test
