// The options file KEV91.OPT: one tagged line per setting group.
#pragma once
#include <string>

#include "frame/program_options.h"

namespace frame {

constexpr const char* kOptionsFileName = "KEV91.OPT";
// Where the options are written before they take the file's name.
constexpr const char* kOptionsTemporaryName = "KEV91.OP$";

// Fills the options from the text of an options file. Lines may come in any
// order or be missing; a missing line leaves its values as they were.
void parseOptionsText(const std::string& text, ProgramOptions& opts);

// The text writeOptions puts into the file: every line in the fixed order.
std::string formatOptionsText(const ProgramOptions& opts);

// Reads KEV91.OPT of the current directory into options(); false when it
// cannot be opened.
bool readOptions();

// Creates KEV91.OPT in the current directory; false when it cannot be
// created or written.
bool writeOptions();

// Every setting to its default for the display kind, directories from the
// current drive and directory.
void setDefaultOptions();

// Work-file mode from the drives of the returns and work directories.
int workFileMode(const ProgramOptions& opts);

// Derived values after the colour numbers change.
void applyColours(const ProgramOptions& opts);

}  // namespace frame
