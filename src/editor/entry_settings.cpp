/*
 * Keeps a pointer to the flag, not a copy, so the flag must outlive its use.
 */
#include "editor/entry_settings.h"

namespace editor {
namespace {

char* roundToDollarsFlag = nullptr;

}  // namespace

void useRoundToDollarsFlag(char* flag) { roundToDollarsFlag = flag; }

bool roundingToDollars() { return roundToDollarsFlag && *roundToDollarsFlag == 'Y'; }

}  // namespace editor
