// Child programs as host processes. The exec failure of a started child is
// sent back through a close-on-exec pipe, so that a missing or invalid
// program is told apart from one that ran.
#include "platform/child_programs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "platform/dos_files.h"
#include "platform/dos_internal.h"
#include "platform/video.h"

namespace platform {
namespace {

// Directories can carry execute permission too, so the test for a regular file is needed as well.
bool runnable(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Errors that point to short resources become NoMemory; the rest, such as a missing file or one of
// a wrong format, become NotFound.
ChildResult::Status statusOfError(int error) {
  switch (error) {
    case ENOMEM:
    case E2BIG:
    case EAGAIN:
    case EMFILE:
    case ENFILE: return ChildResult::NoMemory;
    default: return ChildResult::NotFound;
  }
}

// The pointers lead into the strings themselves, so `arguments` has to stay alive and unchanged
// until execv. The closing null marks the end of the list for execv.
std::vector<char*> argumentVector(std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  return argv;
}

// What the child must not inherit: the parent's blocked or ignored signals.
void resetSignals() {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGCHLD, SIGWINCH, SIGXFSZ}) std::signal(sig, SIG_DFL);
}

// Ctrl-C and Ctrl-\ typed while the child runs are the child's; the
// waiting program stays, as it did under DOS.
class ParentSignals {
 public:
  ParentSignals() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &interrupt_);
    sigaction(SIGQUIT, &ignore, &quit_);
  }
  ~ParentSignals() {
    sigaction(SIGINT, &interrupt_, nullptr);
    sigaction(SIGQUIT, &quit_, nullptr);
  }
  ParentSignals(const ParentSignals&) = delete;
  ParentSignals& operator=(const ParentSignals&) = delete;

 private:
  struct sigaction interrupt_ {}, quit_ {};
};

}  // namespace

// Looks the program up without regard to case by comparing each name in the directory in capitals.
// A program asked for as .EXE may also be a host file without extension, but a match of the full
// name wins. An empty result means that nothing runnable was found.
std::string findProgram(const std::string& dosProgram) {
  const size_t cut = dosProgram.find_last_of("\\/:");
  const std::string directory = cut == std::string::npos ? std::string() : dosProgram.substr(0, cut + 1);
  const std::string file = cut == std::string::npos ? dosProgram : dosProgram.substr(cut + 1);
  if (file.empty()) return {};
  // A drive alone, such as C:, becomes C:. and so means the current directory of that drive.
  auto host = dos::hostPath(directory.empty() ? std::string(".") : directory + (directory.back() == ':' ? "." : ""));
  if (!host) return {};
  const std::string wanted = dos::internal::upperCase(file);
  const size_t dot = wanted.rfind('.');
  const std::string bare = dot != std::string::npos && wanted.substr(dot) == ".EXE" ? wanted.substr(0, dot) : std::string();
  DIR* dir = ::opendir(host->c_str());
  if (!dir) return {};
  std::string withExtension, withoutExtension;
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = dos::internal::upperCase(entry->d_name);
    // The root directory already is the slash, so no second one is added.
    const std::string full = *host == "/" ? "/" + std::string(entry->d_name) : *host + "/" + entry->d_name;
    if (name == wanted && withExtension.empty() && runnable(full)) withExtension = full;
    if (!bare.empty() && name == bare && withoutExtension.empty() && runnable(full)) withoutExtension = full;
  }
  ::closedir(dir);
  return withExtension.empty() ? withoutExtension : withExtension;
}

ChildResult loadAndExecute(const std::string& dosProgram, const std::vector<std::string>& arguments) {
  ChildResult result;
  const std::string path = findProgram(dosProgram);
  if (path.empty()) return result;
  std::vector<std::string> args = arguments;
  // By convention the first argument is the program itself, so an empty list gets the path found.
  if (args.empty()) args.push_back(path);
  std::vector<char*> argv = argumentVector(args);

  int report[2];
  // The pipe closes by itself when exec succeeds, so the parent then reads no bytes; after a
  // failed exec it reads the error number.
  if (::pipe2(report, O_CLOEXEC) != 0) {
    result.status = ChildResult::NoMemory;
    return result;
  }
  // Sends out buffered output first, so that it stands ahead of anything the child writes.
  std::fflush(nullptr);
  videoBackend().suspend();
  // Set up before the fork so there is no moment in which Ctrl-C could end the waiting parent. It
  // lasts until the function returns.
  ParentSignals keepRunning;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(report[0]);
    resetSignals();
    ::execv(path.c_str(), argv.data());
    // Saved at once, because the write below may change errno.
    const int error = errno;
    if (::write(report[1], &error, sizeof error) < 0) { /* the parent then sees an exit code */ }
    ::_exit(127);
  }
  ::close(report[1]);
  if (pid < 0) {
    const int error = errno;
    ::close(report[0]);
    videoBackend().resume();
    result.status = statusOfError(error == EAGAIN ? ENOMEM : error);
    return result;
  }
  int error = 0;
  ssize_t got;
  // Waits until the child has started its program or reported a failure. The parent's own writing
  // end is closed by now; left open, it would keep this read from ever seeing the end of the pipe.
  do got = ::read(report[0], &error, sizeof error);
  while (got < 0 && errno == EINTR);
  ::close(report[0]);
  int status = 0;
  // Also done after a failed exec, so that the ended child does not stay behind as a zombie.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  videoBackend().resume();
  // A whole int in the pipe means that the program never started, whatever the exit code says.
  if (got == ssize_t(sizeof error)) {
    result.status = statusOfError(error);
    return result;
  }
  result.status = ChildResult::Ran;
  // A child ended by a signal gives 128 plus its number, as shells do: signal 9 becomes 137.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 0;
  return result;
}

// Replaces this process, so it returns only on failure. Since execv fails in this same process,
// errno can be read directly and no pipe is needed.
ChildResult executeInPlace(const std::string& dosProgram, const std::vector<std::string>& arguments) {
  ChildResult result;
  const std::string path = findProgram(dosProgram);
  if (path.empty()) return result;
  std::vector<std::string> args = arguments;
  if (args.empty()) args.push_back(path);
  std::vector<char*> argv = argumentVector(args);
  // A successful exec discards the buffers of this process, so unwritten output would be lost.
  std::fflush(nullptr);
  videoBackend().suspend();
  ::execv(path.c_str(), argv.data());
  const int error = errno;
  // Reached only when execv failed; the screen has to be taken back because the program goes on.
  videoBackend().resume();
  result.status = statusOfError(error);
  return result;
}

}  // namespace platform
