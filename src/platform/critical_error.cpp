// The last critical error, as the handler installed at start-up records it:
// a failing call returns an error and the code stays for the caller to see.
#include "platform/dos_files.h"
#include "platform/dos_internal.h"

namespace platform::dos {
namespace {
int lastError = 0;
}

int lastCriticalError() { return lastError; }
void clearCriticalError() { lastError = 0; }

namespace internal {
void recordCriticalError(int code) { lastError = code & 0x0F; }
}  // namespace internal

}  // namespace platform::dos
