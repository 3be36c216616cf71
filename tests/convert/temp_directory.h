// A fresh host directory for one test, removed afterwards, with its DOS
// path under drive C: (the host root).
#pragma once
#include <string>

namespace testing_files {

class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::string& host() const { return host_; }
  std::string dos() const;   // "C:\TMP\KEV91CV..."
  std::string dos(const std::string& name) const { return dos() + "\\" + name; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string host_;
};

}  // namespace testing_files
