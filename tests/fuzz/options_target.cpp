// An options file of any text: read, written back, and read again to the
// same settings.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/options_file.h"
#include "model_environment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  frame::ProgramOptions read{};
  frame::parseOptionsText(text, read);
  frame::workFileMode(read);
  frame::applyColours(read);
  const std::string written = frame::formatOptionsText(read);
  frame::ProgramOptions again{};
  frame::parseOptionsText(written, again);
  if (frame::formatOptionsText(again) != written) fuzz::fail("the options file does not read back as written");
  return 0;
}
