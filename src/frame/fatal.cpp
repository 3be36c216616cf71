/*
 * Ends the program with exit code 8 after telling one message, on the screen or, once the shared
 * flag is set, on standard error.
 */
#include "frame/fatal.h"

#include <string>

#include "platform/host_files.h"
#include "platform/session.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace frame {

constexpr int kFatalExitCode = 8;

namespace {
bool onStandardError = false;
}

void reportFatalOnStandardError() { onStandardError = true; }

void fatal(int messageNumber) {
  if (onStandardError) {
    // A number outside the table gives an empty text, which the next line turns into "cannot
    // start".
    const char* text = messageNumber >= 0 && messageNumber < ui::kMessageCount ? ui::MessageTable[messageNumber] : "";
    platform::writeStandardError(std::string("KEV91: ") + (text && *text ? text + 1 : "cannot start") + "\n");
    platform::exitProgram(kFatalExitCode);
  }
  ui::showMessage(messageNumber);
  ui::setCursorHidden(false);
  platform::exitProgram(kFatalExitCode);
}

}  // namespace frame
