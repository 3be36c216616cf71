#include "returns/return_path.h"

#include <algorithm>

namespace returns {

std::string returnFilePath(const std::string& directory, const std::string& name, const std::string& extension) {
  std::string path = directory;
  if (directory.size() > 3) path += '\\';
  path += name;
  path += extension;
  path.erase(std::remove(path.begin(), path.end(), ' '), path.end());
  return path;
}

}  // namespace returns
