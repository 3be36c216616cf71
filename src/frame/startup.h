#pragma once

namespace frame {

// Prepares the display, the program directory, the options, the form
// catalogue, the form memory and the screen library. Does not return on a
// fatal failure.
void startUp();

}  // namespace frame
