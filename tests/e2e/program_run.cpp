/*
 * Gives an end-to-end test a private copy of the built programs, plays keys into KEV91 there and
 * hands back its exit code and dumped screens. The constructor fills the directory, run() works in
 * it and the destructor deletes it. State lives only on disk, so a return saved by one run is
 * there for the next run on the same object.
 */
#include "program_run.h"

#include "support/scripted_run.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace e2e {

std::string makeTempDir(const std::string& prefix) {
  std::string pattern = "/tmp/" + prefix + "XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  // mkdtemp needs a writable, NUL-terminated string, and copying the pattern's characters leaves
  // the terminator out.
  buffer.push_back(0);
  if (!mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
  return buffer.data();
}

// "/tmp/k91aB" becomes "C:\TMP\K91AB".
std::string dosPath(const std::string& hostPath) {
  std::string p = "C:" + hostPath;
  std::replace(p.begin(), p.end(), '/', '\\');
  std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return p;
}

// Dumps count from 0 but rows from 1, so row 0 or a row past the end gives an empty string.
std::string RunResult::row(size_t screen, int r) const {
  if (screen >= screens.size()) return {};
  std::istringstream in(screens[screen]);
  std::string line;
  for (int i = 1; std::getline(in, line); ++i)
    if (i == r) return line;
  return {};
}

std::string RunResult::row(int r) const {
  std::istringstream in(lastScreen());
  std::string line;
  for (int i = 1; std::getline(in, line); ++i)
    if (i == r) return line;
  return {};
}

ProgramDirectory::ProgramDirectory(bool withData) : path_(makeTempDir("k91")) {
  for (const auto& entry : fs::directory_iterator(KEV91_DIST_DIR)) {
    const std::string name = entry.path().filename();
    const bool program = name == "KEV91" || name == "KEV91CV";
    if (program || withData) fs::copy_file(entry.path(), path_ + "/" + name);
  }
}

ProgramDirectory::~ProgramDirectory() {
  // With an error code, remove_all reports failure without throwing, which would end the test
  // program from a destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void ProgramDirectory::remove(const std::string& name) const { fs::remove(file(name)); }

void ProgramDirectory::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(file(name), std::ios::binary) << bytes;
}

// A missing file reads as an empty string, so check exists() where the difference matters.
std::string ProgramDirectory::read(const std::string& name) const {
  std::ifstream in(file(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool ProgramDirectory::exists(const std::string& name) const { return fs::exists(file(name)); }

RunResult ProgramDirectory::run(const std::string& keys, const std::vector<std::string>& args,
                                const std::map<std::string, std::string>& env) const {
  // Started from elsewhere: the program must find its own directory.
  const test_support::ScriptedRun run = test_support::runScripted(path_ + "/KEV91", "/", keys, args, env);
  RunResult result;
  result.exitCode = run.exitCode;
  result.screens = run.screens;
  return result;
}

}  // namespace e2e
