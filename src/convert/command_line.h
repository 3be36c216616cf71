// The utility's command line: what each option sets, and the checks that
// end the program before any file is touched.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace convert {

struct ConversionOptions {
  char level = '1';
  bool silent = false;               // started by the main program: no banner, no key wait
  bool syntaxError = false;          // an argument without the leading '-'
  std::string path90, file90 = "*.R90";
  std::string path91, file91;
  bool file91Given = false;
  uint8_t progressAttribute = 0x07;
};

// Reads the arguments (without the program name). `currentPath` is the
// current drive and directory, the default of both directories.
ConversionOptions parseCommandLine(const std::vector<std::string>& arguments, const std::string& currentPath);

// Why the options cannot be used: the lines to print and the exit code;
// exit code 0 when every check passed. Does not cover the syntax error,
// which has a screen of its own.
struct OptionProblem {
  int exitCode = 0;
  std::vector<std::string> lines;
};
OptionProblem checkOptions(const ConversionOptions& options);

// `directory`, a backslash unless it already ends in one or in a drive
// colon, and `name`.
std::string joinPath(const std::string& directory, const std::string& name);

// `name` with its extension (from the first dot) replaced, or appended.
std::string withExtension(const std::string& name, const std::string& extension);

// The current drive and directory, as "C:\" or "C:\DIR\SUB".
std::string currentDrivePath();

}  // namespace convert
