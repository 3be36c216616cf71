/*
 * Sends single bytes to the sink that the environment names for a port and keeps a BIOS status
 * byte beside it. Printing and status queries go through port(), which opens the sink on first
 * use; descriptor, command and status then stay in the ports array until closePrinterPort resets
 * the entry. A port without a descriptor answers with its stored status, which serves missing
 * sinks and PDF sinks alike.
 */
#include "platform/printer_ports.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

namespace platform::printer {
namespace {

struct Port {
  bool open = false;
  int fd = -1;
  pid_t command = -1;     // the shell of a "|command" sink
  uint8_t status = kStatusNotReady;
};

std::string sinkOf(int printer) {
  const std::string name = "KEV91_LPT" + std::to_string(printer + 1);
  const char* value = std::getenv(name.c_str());
  return value ? value : "";
}

pid_t startCommand(const std::string& command, int& writeEnd) {
  int fds[2];
  // Close-on-exec keeps this write end out of commands started later for other ports. A copy
  // inherited there would hold back the end of input that this command may be waiting for.
  if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return -1;
  }
  if (pid == 0) {
    // The command's messages would land on the program's screen.
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(fds[0], 0);
    if (null >= 0) {
      ::dup2(null, 1);
      ::dup2(null, 2);
    }
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[0]);
  writeEnd = fds[1];
  return pid;
}

// Polls without waiting. A successful waitpid also reaps the shell, so command is cleared and
// closePrinterPort does not wait for it again.
bool commandEnded(Port& p) {
  if (p.command < 0) return false;
  int wstatus = 0;
  if (::waitpid(p.command, &wstatus, WNOHANG) != p.command) return false;
  p.command = -1;
  return true;
}

// Opening does not wait (a named pipe without a reader is not ready);
// writing then waits like a printer would.
int openDevice(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

void openSink(Port& p, int printer) {
  p.open = true;
  p.status = kStatusNotReady;
  const std::string sink = sinkOf(printer);
  if (sink.empty()) return;
  // Ready with fd still -1: printCharacter then returns this status and writes nothing.
  if (pdfSink(printer)) {
    p.status = kStatusReady;
    return;
  }
  if (sink[0] == '|') {
    p.command = startCommand(sink.substr(1), p.fd);
  } else {
    struct stat st {};
    // A path that does not exist counts as a file, so the open below creates it.
    const bool device = ::stat(sink.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
    p.fd = device ? openDevice(sink) : ::open(sink.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  }
  if (p.fd >= 0) p.status = kStatusReady;
}

Port ports[kPortCount];

// A port in use: its sink is opened at the first use after a close.
Port& port(int printer) {
  Port& p = ports[printer];
  if (!p.open) openSink(p, printer);
  return p;
}

bool validPrinter(int printer) { return printer >= 0 && printer < kPortCount; }

// A command that has gone away must not end the program through SIGPIPE:
// the signal is held back during the write and a pending one discarded.
ssize_t writeWithoutSigpipe(int fd, uint8_t byte) {
  sigset_t pipeSignal, previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  ssize_t n;
  do n = ::write(fd, &byte, 1);
  while (n < 0 && errno == EINTR);
  // Saved because sigtimedwait sets errno too, and printCharacter picks the status from it.
  const int writeError = errno;
  // The pending signal has to be taken before the old mask returns, or it would be delivered then.
  if (n < 0 && writeError == EPIPE) {
    const timespec none{0, 0};
    while (sigtimedwait(&pipeSignal, nullptr, &none) == SIGPIPE) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  errno = writeError;
  return n;
}

// At normal program exit this ends the input of commands still running and waits for them.
struct ClosePortsAtExit {
  ~ClosePortsAtExit() { closePrinterPorts(); }
} closeAtExit;

}  // namespace

std::optional<std::string> pdfSink(int printer) {
  if (!validPrinter(printer)) return std::nullopt;
  const std::string sink = sinkOf(printer);
  if (sink == "pdf") return std::string();
  // "pdf:a.pdf" gives "a.pdf"; a bare "pdf:" has size 4 and is not a PDF sink.
  if (sink.compare(0, 4, "pdf:") == 0 && sink.size() > 4) return sink.substr(4);
  return std::nullopt;
}

uint8_t printCharacter(int printer, uint8_t byte) {
  if (!validPrinter(printer)) return kStatusNotReady;
  Port& p = port(printer);
  if (p.fd < 0) return p.status;
  if (writeWithoutSigpipe(p.fd, byte) == 1) return p.status = kStatusReady;
  // A full disk is reported as a printer out of paper.
  p.status = errno == ENOSPC ? kStatusPaperOut : kStatusNotReady;
  return p.status;
}

uint8_t printerStatus(int printer) {
  if (!validPrinter(printer)) return kStatusNotReady;
  Port& p = port(printer);
  if (p.fd >= 0 && commandEnded(p)) p.status = kStatusNotReady;
  return p.status;
}

void closePrinterPort(int printer) {
  if (!validPrinter(printer)) return;
  Port& p = ports[printer];
  // Closed before the wait: a command that reads to the end of its input would otherwise not
  // finish, and the wait would not return.
  if (p.fd >= 0) ::close(p.fd);
  if (p.command > 0) {
    int wstatus = 0;
    while (::waitpid(p.command, &wstatus, 0) < 0 && errno == EINTR) {
    }
  }
  p = Port{};
}

void closePrinterPorts() {
  for (int printer = 0; printer < kPortCount; ++printer) closePrinterPort(printer);
}

}  // namespace platform::printer
