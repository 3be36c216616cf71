// Helpers shared by the DOS file services; not for use outside the platform.
#pragma once
#include <string>

namespace platform::dos::internal {

// What a critical-error handler would have done: remember the code.
void recordCriticalError(int code);

std::string upperCase(std::string text);

// Forgets the current drive and directories; the next DOS call finds them
// again from the host's working directory, as at program start.
void resetDrives();

// True for a name that DOS could hold in a directory entry: 1-8 characters,
// optionally a dot and 1-3 more, none of them a character DOS forbids.
bool isShortName(const std::string& name);

}  // namespace platform::dos::internal
