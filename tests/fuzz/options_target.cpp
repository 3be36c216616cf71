// An options file of any text: read, written back and read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/options_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  frame::ProgramOptions read{};
  frame::parseOptionsText(text, read);
  frame::workFileMode(read);
  frame::applyColours(read);
  const std::string written = frame::formatOptionsText(read);
  frame::ProgramOptions again{};
  frame::parseOptionsText(written, again);
  frame::formatOptionsText(again);
  return 0;
}
