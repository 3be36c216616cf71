// The utility from its command line to its exit code.
#pragma once

namespace convert {

[[noreturn]] void runConverter(int argc, char** argv);

}  // namespace convert
