// Amounts as the screen, the print-outs and the option and return files show
// them: right-aligned, a leading minus, an implied decimal point, no
// thousands separators, and blank for zero.
#pragma once
#include <cstdint>
#include <string>

namespace common {

// The value with `decimals` places after the point (whole units end in a
// point), padded on the left to `width`; longer texts are not cut.
std::string formatAmount(int32_t value, int width, int decimals);

}  // namespace common
