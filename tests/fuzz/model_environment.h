// The program's model as start-up leaves it, for the fuzz targets: the
// shipped data files as drive P: (current), a scratch directory as drive R:
// for return and work files, the catalogue, the form pool and the first
// screen-text library, the libraries checked, a keyboard that answers Esc.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

void prepareModel();

// A DOS path on the scratch drive R:.
std::string onScratch(const std::string& name);

// Writes the bytes to the DOS path; false when the file cannot be written.
bool writeDosFile(const std::string& dosPath, const uint8_t* data, size_t size);

// What must never happen: the target ends the run as a crash would.
[[noreturn]] void fail(const char* what);

}  // namespace fuzz
