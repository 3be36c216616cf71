#pragma once

namespace frame {

// Clears the screen, writes the options and removes the work file.
void shutDown();

// The thank-you screen shown as the program ends.
void showFarewell();

}  // namespace frame
