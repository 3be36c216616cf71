#pragma once

namespace frame {

// Prepares the display, the program directory, the options, the form
// catalogue, the form memory and the screen library. Does not return on a
// fatal failure.
void startUp();

// The same for the modes without a screen: the options, the form catalogue,
// the form memory and the work-file settings, without drawing anything and
// without offering to recover a return.
void startUpWithoutScreen();

// Manually set printer codes never survive a restart: the code source goes
// back to the driver's codes, the slots that came from the manual table are
// taken from the driver again, and the manual table is emptied.
void forgetManualCodes();

}  // namespace frame
