// The screen that explains the command line.
#pragma once

namespace convert {

void showSyntaxScreen();

}  // namespace convert
