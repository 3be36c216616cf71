/*
 * Gives each test a directory of its own under /tmp, created on construction and deleted with its
 * contents on destruction. Files are written and read by host path, while the converter is handed
 * the same place as an upper-case C: path with backslashes.
 */
#include "temp_directory.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace testing_files {

TempDirectory::TempDirectory() {
  std::string pattern = "/tmp/kev91cvXXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  // mkdtemp fills in the X characters in place, so it needs a writable, zero-terminated buffer.
  buffer.push_back(0);
  if (!mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
  host_ = buffer.data();
}

TempDirectory::~TempDirectory() {
  // Collecting the error keeps a failed cleanup from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(host_, ignored);
}

std::string TempDirectory::dos() const {
  std::string path = "C:" + host_;
  std::replace(path.begin(), path.end(), '/', '\\');
  // DOS names are upper case; the host's are matched without regard to case.
  std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return path;
}

void TempDirectory::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(host_ + "/" + name, std::ios::binary) << bytes;
}

std::string TempDirectory::read(const std::string& name) const {
  std::ifstream in(host_ + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool TempDirectory::exists(const std::string& name) const { return std::filesystem::exists(host_ + "/" + name); }

}  // namespace testing_files
