// The screen for the parts of the program that draw nothing themselves: the
// return model's messages and progress texts on the message line, the
// recalculation's "Re-calculating.." and the tax status line on row 24, and
// line entry for the fill-in screens. The program connects them at start-up;
// a run without them (a recalculation over saved returns, a model test) has
// no screen at all.
#pragma once

namespace editor {

void connectScreen();
// Back to a run without a screen.
void disconnectScreen();

}  // namespace editor
