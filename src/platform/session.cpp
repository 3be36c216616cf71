// The session: scripted mode or the terminal, and the ways out.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/key_internal.h"
#include "platform/session.h"
#include "platform/video.h"
#include "platform/video_internal.h"

namespace platform {
namespace {

struct Session {
  bool scripted = false;
  bool terminal = false;    // the terminal backend shows the screen
  std::string screenFile;
  std::string programPath;  // argv[0], when /proc cannot tell
};

Session& session() {
  static Session s;
  return s;
}

// Takes "--name VALUE" or "--name=VALUE" out of the arguments.
bool takeOption(int& argc, char** argv, const char* name, std::string& value, bool& given, std::string& error) {
  const size_t length = std::strlen(name);
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    int used = 0;
    if (std::strcmp(arg, name) == 0) {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a file name";
        return false;
      }
      value = argv[i + 1];
      used = 2;
    } else if (std::strncmp(arg, name, length) == 0 && arg[length] == '=') {
      value = arg + length + 1;
      used = 1;
    } else {
      continue;
    }
    given = true;
    for (int j = i; j + used <= argc; ++j) argv[j] = argv[j + used];
    argc -= used;
    --i;
  }
  return true;
}

std::string programName(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.empty() ? std::string("KEV91") : name;
}

// What the last screen showed, from its first to its last non-blank row, for
// the shell once the terminal is given back: the farewell screen, or the
// messages of a utility, stay readable as they did on a DOS screen.
void leaveLastScreenInTerminal() {
  std::istringstream rows(screenText());
  std::vector<std::string> lines;
  for (std::string line; std::getline(rows, line);) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  // Rows keep their places (the farewell text stands on row 10 as on the
  // screen); only the empty rows below the last text are left out.
  size_t first = 0, last = lines.size();
  while (last > first && lines[last - 1].empty()) --last;
  for (size_t i = first; i < last; ++i) std::printf("%s\n", lines[i].c_str());
}

bool readHostFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

// A scripted run ended by a signal (a crash, a kill) still leaves its last
// screen in the --screen file. Only calls that are safe in a signal handler.
void dumpOnSignal(int sig) {
  static char text[kScreenRows * (kScreenColumns * 3 + 1)];
  size_t length = 0;
  const Cell* cells = screenMemory();
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      const char32_t ch = cp437ToUnicode(cells[r * kScreenColumns + c].character);
      if (ch < 0x80) {
        text[length++] = char(ch);
      } else if (ch < 0x800) {
        text[length++] = char(0xC0 | (ch >> 6));
        text[length++] = char(0x80 | (ch & 0x3F));
      } else {
        text[length++] = char(0xE0 | (ch >> 12));
        text[length++] = char(0x80 | ((ch >> 6) & 0x3F));
        text[length++] = char(0x80 | (ch & 0x3F));
      }
    }
    text[length++] = '\n';
  }
  const int fd = ::open(session().screenFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) {
    for (size_t at = 0; at < length;) {
      const ssize_t n = ::write(fd, text + at, length - at);
      if (n <= 0) break;
      at += size_t(n);
    }
    ::close(fd);
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void dumpOnSignals() {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = dumpOnSignal;
  sa.sa_flags = SA_RESETHAND;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGILL})
    sigaction(sig, &sa, nullptr);
}

}  // namespace

bool startSession(int& argc, char** argv, std::string& error) {
  Session& s = session();
  if (argc > 0 && argv[0]) s.programPath = argv[0];
  std::string keyFile;
  bool haveKeys = false, haveScreen = false;
  if (!takeOption(argc, argv, "--keys", keyFile, haveKeys, error)) return false;
  if (!takeOption(argc, argv, "--screen", s.screenFile, haveScreen, error)) return false;
  // The program changes to its own directory: a relative screen file stays
  // where the caller meant it.
  if (haveScreen && !s.screenFile.empty() && s.screenFile[0] != '/') {
    char here[PATH_MAX];
    if (getcwd(here, sizeof here)) s.screenFile = std::string(here) + "/" + s.screenFile;
  }
  argv[argc] = nullptr;

  if (haveKeys) {
    std::string text;
    if (!readHostFile(keyFile, text)) {
      error = "cannot read the key script " + keyFile + ": " + std::strerror(errno);
      return false;
    }
    std::vector<KeyCode> keys;
    std::string problem;
    if (!parseKeyScript(text, keys, problem)) {
      error = keyFile + ", " + problem;
      return false;
    }
    if (haveScreen) {
      std::ofstream probe(s.screenFile, std::ios::binary | std::ios::app);
      if (!probe) {
        error = "cannot write the screen file " + s.screenFile;
        return false;
      }
    }
    s.scripted = true;
    if (haveScreen && !s.screenFile.empty()) dumpOnSignals();
    setVideoBackend(makeHeadlessVideo());
    setKeySource(makeScriptKeySource(std::move(keys)));
    return true;
  }

  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    // Runs that need no key (a first menu key of Q, a utility given all its
    // options) still work; the first wait for a key ends the program.
    setVideoBackend(makeHeadlessVideo());
    setKeySource(makeNoKeySource(programName(s.programPath) +
                                 ": no keyboard: standard input and output are not a terminal "
                                 "(give --keys FILE for a run without one)"));
    return true;
  }
  auto video = makeTerminalVideo(error);
  if (!video) return false;
  setVideoBackend(std::move(video));
  setKeySource(makeTerminalKeySource());
  s.terminal = true;
  return true;
}

void startHeadlessSession(int argc, char** argv) {
  Session& s = session();
  if (argc > 0 && argv[0]) s.programPath = argv[0];
  setVideoBackend(makeHeadlessVideo());
  setKeySource(makeNoKeySource(programName(s.programPath) + ": this mode reads no keys"));
}

bool scripted() { return session().scripted; }

void dumpScreen() {
  const Session& s = session();
  if (s.screenFile.empty()) return;
  std::ofstream out(s.screenFile, std::ios::binary | std::ios::app);
  out << screenText();
}

void failSession(const char* program, const std::string& error, int code) {
  std::fprintf(stderr, "%s: %s\n", program, error.c_str());
  std::exit(code);
}

void exitProgram(int code) {
  static bool leaving = false;
  if (!leaving) {
    leaving = true;
    dumpScreen();
    videoBackend().restore();
    if (session().terminal) leaveLastScreenInTerminal();
  }
  std::fflush(nullptr);
  std::exit(code);
}

void finishScript() { exitProgram(0); }

std::string programDirectory() {
  char buffer[PATH_MAX];
  std::string path;
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n > 0) {
    path.assign(buffer, size_t(n));
  } else if (char* real = realpath(session().programPath.c_str(), nullptr)) {
    path = real;
    std::free(real);
  } else {
    return ".";
  }
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace platform
