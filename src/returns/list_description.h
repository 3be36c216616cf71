// The description a listed return file carries in its header.
#pragma once
#include <string>

namespace returns {

// The 25 description bytes of the file's header up to a zero byte, padded
// with spaces; 25 spaces when the file cannot be read or does not start
// with a header. A drive error shows message 10.
std::string listDescription(const std::string& directory, const std::string& name, const std::string& extension);

}  // namespace returns
