/*
 * Spreads numbered jobs over forked children and hands their results to the caller in job order.
 * Each child writes its results as messages into its own pipe; the parent polls the pipes, cuts
 * the byte streams back into results and keeps early ones in a map until their turn comes. Jobs
 * left without a result get a failure text, so the caller hears of them too. With one worker the
 * same delivery runs without forking.
 */
#include "platform/worker_processes.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace platform {
namespace {

// A result travels as: job number, ok flag, text length, text.
bool writeAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    // A signal may interrupt the call before a byte is written; the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= size_t(n);
  }
  return true;
}

void sendResult(int fd, int job, const JobResult& r) {
  std::string message;
  // The numbers go in the machine's own byte order, which suits both ends because the child is a
  // fork of the reader.
  const uint32_t head[3] = {uint32_t(job), r.ok ? 1u : 0u, uint32_t(r.text.size())};
  message.append(reinterpret_cast<const char*>(head), sizeof head);
  message += r.text;
  writeAll(fd, message.data(), message.size());
}

// Takes the complete results out of a worker's stream.
void takeResults(std::string& stream, std::map<int, JobResult>& results) {
  for (;;) {
    uint32_t head[3];
    if (stream.size() < sizeof head) return;
    std::memcpy(head, stream.data(), sizeof head);
    // A read may end inside a message. The text "ok" needs 12 + 2 bytes; with 13 present it stays
    // in the stream until more arrives.
    if (stream.size() < sizeof head + head[2]) return;
    results[int(head[0])] = {head[1] != 0, stream.substr(sizeof head, head[2])};
    stream.erase(0, sizeof head + head[2]);
  }
}

// The parent's view of a child: fd is the read end of its pipe, -1 once closed, and stream holds
// bytes not yet taken as results.
struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string stream;
};

}  // namespace

int processorCount() {
  const long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? int(n) : 1;
}

void runInWorkers(int count, int workers, const std::function<void(int, int, const JobReport&)>& job,
                  const std::function<void(int, const JobResult&)>& done,
                  const std::function<void(int, const JobReport&)>& workerEnd) {
  if (workers > count) workers = count;
  std::map<int, JobResult> results;
  int next = 0;
  // Delivers results while the next job in order is present. With 0 and 2 in the map, 0 is
  // delivered and 2 waits for 1.
  auto handOver = [&] {
    for (auto it = results.find(next); it != results.end(); it = results.find(next)) {
      done(next, it->second);
      results.erase(it);
      ++next;
    }
  };
  if (workers <= 1) {
    const JobReport report = [&](int i, const JobResult& r) {
      results[i] = r;
      handOver();
    };
    for (int i = 0; i < count; ++i) job(i, 0, report);
    if (count > 0) workerEnd(0, report);
    // Jobs below next are already delivered; later ones without a report get a failure so that the
    // hand-over can reach the end.
    for (int i = next; i < count; ++i)
      if (!results.count(i)) results[i] = {false, "the job ended without a result"};
    handOver();
    return;
  }
  // Output still buffered here would be copied into each child and written again by the child's
  // own flush.
  std::fflush(nullptr);
  std::vector<Worker> started;
  for (int w = 0; w < workers; ++w) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) break;
    const pid_t pid = ::fork();
    if (pid < 0) {
      ::close(pipeFds[0]);
      ::close(pipeFds[1]);
      break;
    }
    if (pid == 0) {
      ::close(pipeFds[0]);
      // The fork also copied the read ends of the earlier workers' pipes, which belong to the
      // parent alone.
      for (const Worker& other : started) ::close(other.fd);
      const int out = pipeFds[1];
      const JobReport report = [out](int i, const JobResult& r) { sendResult(out, i, r); };
      for (int i = w; i < count; i += workers) job(i, w, report);
      workerEnd(w, report);
      ::close(pipeFds[1]);
      // _exit does not flush stdio buffers, so what the job printed must go out here.
      std::fflush(nullptr);
      ::_exit(0);
    }
    ::close(pipeFds[1]);
    started.push_back({pid, pipeFds[0], {}});
  }

  // Jobs of workers that could not be started.
  for (int w = int(started.size()); w < workers; ++w)
    for (int i = w; i < count; i += workers) results[i] = {false, "no worker process could be started for it"};
  size_t open = started.size();
  while (open > 0) {
    std::vector<pollfd> fds;
    for (const Worker& w : started)
      if (w.fd >= 0) fds.push_back({w.fd, POLLIN, 0});
    if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
    for (Worker& w : started) {
      if (w.fd < 0) continue;
      bool ready = false;
      // Any event counts, not just POLLIN: a hang-up must lead to the read that finds the end of
      // the stream.
      for (const pollfd& p : fds) ready = ready || (p.fd == w.fd && p.revents != 0);
      if (!ready) continue;
      char buffer[65536];
      const ssize_t n = ::read(w.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      // A read of 0 means the worker has finished or died, since the parent closed its own copy of
      // the write end after the fork.
      if (n > 0) {
        w.stream.append(buffer, size_t(n));
        takeResults(w.stream, results);
        continue;
      }
      ::close(w.fd);
      w.fd = -1;
      --open;
    }
    handOver();
  }
  // Collects the children so that none stays a zombie. The exit status is not used; a missing
  // result marks the failure.
  for (Worker& w : started) {
    int status = 0;
    while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  for (int w = 0; w < int(started.size()); ++w)
    for (int i = w; i < count; i += workers)
      if (i >= next && !results.count(i)) results[i] = {false, "the worker process ended unexpectedly"};
  handOver();
}

}  // namespace platform
