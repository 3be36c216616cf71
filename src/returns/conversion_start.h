// Converting last year's returns: the user marks .R90 files of the
// prior-year directory with a conversion level, and the conversion utility
// runs once per marked file as a child program.
#pragma once
#include <string>
#include <vector>

namespace returns {

// The program file of the utility, looked for in the current directory and
// then on drive B:.
constexpr const char* kConverterProgram = "kev91cv.exe";
constexpr const char* kConverterOnB = "B:kev91cv.exe";

// The utility's argument vector for one file: name, -!!, level, -A, -B,
// -C, -Z (the progress attribute).
std::vector<std::string> conversionArguments(char level, const std::string& name, const std::string& path90,
                                             const std::string& path91, unsigned char attribute);

// The picker's result (1 when files were chosen and the runs were tried).
int convertPriorYear();

}  // namespace returns
