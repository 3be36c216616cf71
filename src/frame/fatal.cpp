#include "frame/fatal.h"

#include "platform/session.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace frame {

constexpr int kFatalExitCode = 8;

void fatal(int messageNumber) {
  ui::showMessage(messageNumber);
  ui::setCursorHidden(false);
  platform::exitProgram(kFatalExitCode);
}

}  // namespace frame
