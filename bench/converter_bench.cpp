// The conversion utility over a directory of prior-year returns, run as the
// main program starts it (silent mode): its cost per file must not grow
// with the number of files in the directories.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A small prior-year return: the header, one Form 1040 copy with ten
// personal-information lines, the summary block.
std::vector<uint8_t> priorYearReturn(int n) {
  std::vector<uint8_t> out;
  auto u8 = [&](int v) { out.push_back(uint8_t(v)); };
  auto u16 = [&](int v) { u8(v & 0xFF); u8((v >> 8) & 0xFF); };
  auto text = [&](const std::string& s, size_t width) {
    for (size_t i = 0; i < width; ++i) u8(i < s.size() ? s[i] : ' ');
  };
  u16(41); u8('H'); text("RAZ-1.0 10:15", 13); text("Client " + std::to_string(n), 25);
  u16(43); u8('F');
  for (int v : {1, 1, 0, 0, 0, 0}) u8(v);
  text("   ", 3); u8(0); u8(0); u8(0);
  text("Form 1040", 20); u8(0); text("", 3);
  for (int i = 0; i < 4; ++i) u8(0xFF);
  for (int field = 0; field < 10; ++field) {
    u16(11); u8('D'); u16(field); u8(5); u8(0);
    for (int v : {n & 0xFF, (n >> 8) & 0xFF, 0, 0}) u8(v);
  }
  u16(3); u8('S');
  out.insert(out.end(), 4586, 0);
  return out;
}

// Lower-case host names, as a directory copied from elsewhere has them.
fs::path makeInputs(int files) {
  const fs::path root = fs::temp_directory_path() / ("kev91-bench-cv-" + std::to_string(::getpid()) + "-" +
                                                     std::to_string(files));
  fs::remove_all(root);
  fs::create_directories(root / "in");
  for (int n = 0; n < files; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "c%05d.r90", n);
    const auto bytes = priorYearReturn(n);
    std::ofstream(root / "in" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  std::ofstream(root / "keys.txt");
  return root;
}

int runConverter(const fs::path& root) {
  const std::string program = std::string(KEV91_DIST_DIR) + "/KEV91CV";
  const std::string keys = (root / "keys.txt").string(), screen = (root / "screen.txt").string();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("KEV91_DRIVE_X", root.c_str(), 1);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 1);
    dup2(devNull, 2);
    execl(program.c_str(), program.c_str(), "--keys", keys.c_str(), "--screen", screen.c_str(), "-!!", "-2",
          "-AX:\\IN", "-CX:\\OUT", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void BM_ConvertDirectory(benchmark::State& state) {
  const int files = int(state.range(0));
  const fs::path root = makeInputs(files);
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(root / "out");
    fs::create_directories(root / "out");
    fs::remove(root / "screen.txt");
    // The removal's own writes are not the conversion's to wait for.
    ::sync();
    state.ResumeTiming();
    if (runConverter(root) != 0) state.SkipWithError("the conversion failed");
  }
  std::error_code ec;
  const auto converted = std::distance(fs::directory_iterator(root / "out", ec), fs::directory_iterator());
  if (converted != files) state.SkipWithError("not every file was converted");
  state.counters["files"] = double(files);
  state.counters["files/s"] = benchmark::Counter(double(files), benchmark::Counter::kIsIterationInvariantRate);
  fs::remove_all(root);
}

BENCHMARK(BM_ConvertDirectory)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
