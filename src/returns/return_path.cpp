/*
 * Builds the path of a return's file and of the temporary file beside it.
 */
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

std::string temporaryBeside(const std::string& path) {
  const size_t slash = path.find_last_of("\\:");
  const size_t dot = path.rfind('.');
  // A dot counts only after the last separator: C:\A.B\X becomes C:\A.B\X.$$$, and C:\A.B\X.R91
  // gives the same.
  const size_t stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? dot : path.size();
  return path.substr(0, stem) + ".$$$";
}

}  // namespace returns
