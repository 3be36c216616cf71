// Names that become C++ identifiers in the generated headers.
#pragma once
#include <string>

namespace kevdata {

// Empty when name is a usable C++ identifier, else why it is not.
std::string identifierProblem(const std::string& name);

}  // namespace kevdata
