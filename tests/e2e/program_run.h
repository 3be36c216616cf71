// Runs the built KEV91 in scripted mode inside a fresh program directory.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace e2e {

struct RunResult {
  int exitCode = -1;
  std::vector<std::string> screens;   // each 25 lines joined with '\n'
  std::string lastScreen() const { return screens.empty() ? std::string() : screens.back(); }
  std::string row(int r) const;        // row r (from 1) of the last screen
  std::string row(size_t screen, int r) const;  // row r of dump `screen`, empty past the dumps
};

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ProgramDirectory {
 public:
  // A temporary directory holding copies of the built programs and data files.
  explicit ProgramDirectory(bool withData = true);
  ~ProgramDirectory();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void remove(const std::string& name) const;
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

  // Starts KEV91 with the keys and arguments; env entries are added to the
  // environment (KEV91_CLOCK is fixed unless given).
  RunResult run(const std::string& keys, const std::vector<std::string>& args = {},
                const std::map<std::string, std::string>& env = {}) const;

 private:
  std::string path_;
};

// A fresh temporary directory (removed by the caller's ProgramDirectory or
// left to the system's temp cleaning).
std::string makeTempDir(const std::string& prefix);

// The DOS path C: gives a host path.
std::string dosPath(const std::string& hostPath);

}  // namespace e2e
