// What a host command line prints (the PDF checks read pdftotext this way).
#pragma once
#include <cstdio>
#include <string>

namespace test_support {

// Standard output of the command; its exit status in `status` when given
// (-1 when it could not be started).
inline std::string commandOutput(const std::string& command, int* status = nullptr) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) {
    if (status) *status = -1;
    return out;
  }
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
  const int result = pclose(p);
  if (status) *status = result;
  return out;
}

}  // namespace test_support
