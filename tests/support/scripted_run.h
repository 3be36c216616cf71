// Runs a built program in scripted mode (--keys, --screen) as a child
// process and collects its exit code and the screens it dumped.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace test_support {

struct ScriptedRun {
  int exitCode = -1;
  std::vector<std::string> screens;  // each 25 lines, every line ending in '\n'
};

// `program` runs in the host directory `workingDirectory` with the extra
// environment; the clock is fixed unless the environment sets it.
inline ScriptedRun runScripted(const std::string& program, const std::string& workingDirectory, const std::string& keys,
                               const std::vector<std::string>& args,
                               const std::map<std::string, std::string>& env = {}) {
  std::string scratchPattern = (std::filesystem::temp_directory_path() / "k91runXXXXXX").string();
  if (!mkdtemp(scratchPattern.data())) return {};
  const std::string scratch = scratchPattern;
  const std::string keyFile = scratch + "/KEYS", screenFile = scratch + "/SCREEN";
  std::ofstream(keyFile, std::ios::binary) << keys;

  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(workingDirectory.c_str()) != 0) _exit(127);
    setenv("KEV91_CLOCK", "1992-04-10T09:30:00", 1);
    unsetenv("KEV91_DRIVE_B");
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    std::vector<std::string> argv = {program, "--keys", keyFile, "--screen", screenFile};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);

  ScriptedRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream in(screenFile, std::ios::binary);
  std::string line, screen;
  int lines = 0;
  while (std::getline(in, line)) {
    screen += line + "\n";
    if (++lines == 25) {
      run.screens.push_back(screen);
      screen.clear();
      lines = 0;
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return run;
}

}  // namespace test_support
