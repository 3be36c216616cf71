// Errors found in the sources, each naming the file and line it stems from.
// The compiler collects them so that one run reports everything it can.
#pragma once
#include <string>
#include <vector>

namespace kevdata {

struct SourcePos {
  std::string file;  // path as given, relative to the source folder
  int line = 0;
};

class Diagnostics {
 public:
  void error(const SourcePos& pos, const std::string& message);
  void error(const std::string& message);  // not tied to one line
  bool ok() const { return messages_.empty(); }
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  std::vector<std::string> messages_;
};

}  // namespace kevdata
