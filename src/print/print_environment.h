// What the print run takes from the program beside the return: the
// settings record of the options, the name of the return being printed and
// the directory the program started from (where overlay files lie). The
// frame points these at its own records at start-up; until then a print
// run works on a record of its own with the default settings.
#pragma once
#include <string>
#include <vector>

#include "print/print_settings.h"

namespace print {

struct PrintEnvironment {
  PrintSettings* settings = nullptr;
  std::string* returnName = nullptr;   // 8 characters, blank for a return never saved
  std::string* returnDescription = nullptr;   // 25 characters
  const std::string* programDirectory = nullptr;  // "C:\KEV91"
  // The forms list of the return for marking the copies to print: marks by
  // copy index ('+' chosen); false when the user left it. Without it the
  // choice of forms prints none.
  bool (*markCopiesToPrint)(std::vector<char>& marksByCopy) = nullptr;
};

PrintEnvironment& printEnvironment();

// The settings in force: the bound record, else the print run's own.
PrintSettings& printSettings();
// The settings a fresh program has (the options' defaults).
PrintSettings defaultPrintSettings();

// The current return name (8 characters) and description (25).
std::string& currentReturnName();
std::string& currentReturnDescription();

// A signed decimal number at the front of a text (blanks before it and a
// sign allowed), 0 when there are no digits: how the offsets' texts count.
int offsetValue(const char* text);

}  // namespace print
