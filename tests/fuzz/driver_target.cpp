// A printer driver file of any text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "print/control_codes.h"
#include "print/driver_parameters.h"
#include "print/printer_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  print::ControlCodeTable codes{};
  print::DriverParameterTable parameters{};
  // The view carries its length because the input has no terminating zero and may hold zero bytes
  // anywhere.
  print::readDriverText(std::string_view(reinterpret_cast<const char*>(data), size), codes, parameters);
  return 0;
}
