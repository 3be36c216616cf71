#pragma once

namespace frame {

// Shows the message, gives the cursor back and ends the program with exit
// code 8.
[[noreturn]] void fatal(int messageNumber);

// From now on a fatal message goes to standard error (no screen is shown).
void reportFatalOnStandardError();

}  // namespace frame
