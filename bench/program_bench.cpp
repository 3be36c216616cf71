// The built program as a user starts it: from the command to the main menu
// (scripted mode, the script ending there), and --recalc over a practice's
// worth of returns, each loaded, recalculated whole and saved safely.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "returns/return_writer.h"
#include "rich_return.h"

namespace {

namespace fs = std::filesystem;

// A program directory of its own: the run writes its options and work files
// there, never into the build's.
struct ProgramDirectory {
  fs::path path;
  ProgramDirectory() {
    path = fs::temp_directory_path() / ("kev91-bench-program-" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
    for (const auto& entry : fs::directory_iterator(KEV91_DIST_DIR))
      fs::copy_file(entry.path(), path / entry.path().filename());
    std::ofstream(path / "keys.txt");
  }
  ~ProgramDirectory() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

const ProgramDirectory& programDirectory() {
  static const ProgramDirectory dir;
  return dir;
}

// KEV91 with the arguments in the program directory, its output thrown
// away; the exit code, -1 when it did not end normally.
int runProgram(const std::vector<std::string>& arguments) {
  const fs::path& dir = programDirectory().path;
  const std::string program = (dir / "KEV91").string();
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> raw;
  for (std::string& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    setenv("KEV91_CLOCK", "1992-04-10T09:30:00", 1);
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, 0);
    dup2(devNull, 1);
    dup2(devNull, 2);
    execv(raw[0], raw.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Start-up ends at the main menu: the key script is empty, so the program
// ends there, dumping that screen.
void BM_StartUpToMainMenu(benchmark::State& state) {
  const fs::path& dir = programDirectory().path;
  const std::string keys = (dir / "keys.txt").string(), screen = (dir / "screen.txt").string();
  // The first start writes the options file; every later one reads it.
  if (runProgram({"--keys", keys, "--screen", screen}) != 0) {
    state.SkipWithError("the program did not start");
    return;
  }
  for (auto _ : state)
    if (runProgram({"--keys", keys, "--screen", screen}) != 0) state.SkipWithError("the program did not start");
  std::ifstream shown(screen);
  const std::string text((std::istreambuf_iterator<char>(shown)), {});
  if (text.find("F1 Help") == std::string::npos) state.SkipWithError("no main menu on the screen");
  fs::remove(screen);
}

// The rich return saved once, then copied under as many names as asked.
bool makeReturns(const fs::path& where, int count, std::vector<std::string>& names, std::string& problem) {
  bench::RichReturn r;
  if (!bench::startModel()) {
    problem = "the shipped library could not be loaded";
    return false;
  }
  problem = bench::buildRichReturn(r);
  if (!problem.empty()) return false;
  if (returns::writeReturnFile("W:\\RICH.R91", "Benchmark return") != 1) {
    problem = "the return was not saved";
    return false;
  }
  std::ifstream in(fs::path(bench::workDirectory()) / "RICH.R91", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  fs::create_directories(where);
  for (int n = 0; n < count; ++n) {
    char name[24];
    std::snprintf(name, sizeof name, "R%05d.R91", n);
    std::ofstream(where / name, std::ios::binary) << bytes;
    names.push_back((where / name).string());
  }
  return true;
}

// --recalc over many returns on the given number of worker processes.
void BM_RecalcReturns(benchmark::State& state) {
  const int count = int(state.range(0)), jobs = int(state.range(1));
  const fs::path where = programDirectory().path / "returns";
  std::vector<std::string> names;
  std::string problem;
  if (!makeReturns(where, count, names, problem)) {
    state.SkipWithError(problem.c_str());
    return;
  }
  std::vector<std::string> arguments = {"--recalc", "--jobs", std::to_string(jobs)};
  arguments.insert(arguments.end(), names.begin(), names.end());
  for (auto _ : state) {
    state.PauseTiming();
    // The copies' own writes are not the run's to wait for.
    ::sync();
    state.ResumeTiming();
    if (runProgram(arguments) != 0) state.SkipWithError("some return failed");
  }
  state.counters["returns"] = double(count);
  state.counters["returns/s"] = benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["returns/s/core"] =
      benchmark::Counter(double(count) / jobs, benchmark::Counter::kIsIterationInvariantRate);
  fs::remove_all(where);
}

BENCHMARK(BM_StartUpToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecalcReturns)
    ->Args({10000, 1})
    ->Args({10000, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace
