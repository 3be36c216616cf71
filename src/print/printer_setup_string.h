// The user's printer set-up string, sent at the top of every printed page.
#pragma once
#include <string>

namespace print {

// The bytes of a set-up text: "\27 E" gives 27, 'E' and a carriage return.
// A backslash starts a decimal byte, a space ends it and is never sent; an
// empty result gets no carriage return.
std::string BuildPrinterSetupString(const char* setupText);

// The string of the current print run, rebuilt at its start.
std::string& printerSetupString();

}  // namespace print
