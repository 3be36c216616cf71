// Keys from the terminal: raw bytes from standard input through the key
// decoder. An incomplete sequence waits a short moment for its rest, so that
// a lone Esc is still Esc. Lock states come from the Linux console.
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <deque>
#include <vector>

#ifdef __linux__
#include <linux/kd.h>
#endif

#include "platform/key_internal.h"
#include "platform/session.h"
#include "platform/video.h"
#include "platform/video_internal.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kSequenceWait = std::chrono::milliseconds(30);

class TerminalKeys : public KeySource {
 public:
  bool keyReady(int waitMs) override {
    if (!keys_.empty()) return true;
    refreshScreen();
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs > 0 ? waitMs : 0);
    bool looked = false;  // even a poll that may not wait takes in what was typed
    for (;;) {
      handleTerminalResize();
      if (terminalTooSmall()) {
        // Typed blind under the size notice: dropped, the screen stays as it was.
        pending_.clear();
        keys_.clear();
        const auto now = Clock::now();
        if (now >= deadline && looked) return false;
        waitForBytes(now >= deadline ? 0 : int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count()) + 1);
        looked = true;
        continue;
      }
      decode();
      if (!keys_.empty()) return true;
      const auto now = Clock::now();
      int timeout;
      if (!pending_.empty()) {
        // Part of a sequence is here: wait briefly for the rest, then take
        // what came as complete.
        const auto resolveAt = lastByte_ + kSequenceWait;
        if (now >= resolveAt) {
          decode(true);
          if (!keys_.empty()) return true;
          continue;
        }
        timeout = int(std::chrono::duration_cast<std::chrono::milliseconds>(resolveAt - now).count()) + 1;
      } else {
        if (now >= deadline && looked) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        timeout = now >= deadline ? 0 : int(left) + 1;
      }
      waitForBytes(timeout);
      looked = true;
    }
  }

  KeyCode readKey() override {
    while (!keyReady(1000)) {
    }
    const KeyCode key = keys_.front();
    keys_.pop_front();
    return key;
  }

  LockState lockState() override {
#if defined(__linux__) && defined(KDGKBLED)
    if (!consoleLocks_) return {};
    char flags = 0;
    if (ioctl(STDIN_FILENO, KDGKBLED, &flags) != 0) {
      consoleLocks_ = false;  // not a Linux console: the states stay unknown
      return {};
    }
    return LockState{true, (flags & K_CAPSLOCK) != 0, (flags & K_NUMLOCK) != 0};
#else
    return {};
#endif
  }

 private:
  void waitForBytes(int timeout) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    const int r = poll(&p, 1, timeout);
    if (r < 0) {
      if (errno == EINTR) return;  // a resize, handled by the caller's loop
      lost();
    }
    if (r == 0) return;
    uint8_t buffer[256];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) lost();
    pending_.insert(pending_.end(), buffer, buffer + n);
    lastByte_ = Clock::now();
  }

  void decode(bool final = false) {
    size_t at = 0;
    while (at < pending_.size()) {
      const DecodedKey d = decodeKeyBytes(pending_.data() + at, pending_.size() - at, final);
      if (d.status == DecodedKey::NeedMore) break;
      if (d.status == DecodedKey::Key) keys_.push_back(d.code);
      at += d.consumed > 0 ? d.consumed : 1;
    }
    pending_.erase(pending_.begin(), pending_.begin() + long(at));
  }

  // The terminal went away (hang-up, closed input): nothing more can be typed.
  [[noreturn]] static void lost() {
    videoBackend().restore();
    std::fprintf(stderr, "KEV91: the terminal is gone\n");
    exitProgram(1);
  }

  std::vector<uint8_t> pending_;
  std::deque<KeyCode> keys_;
  Clock::time_point lastByte_{};
  bool consoleLocks_ = true;
};

}  // namespace

std::unique_ptr<KeySource> makeTerminalKeySource() { return std::make_unique<TerminalKeys>(); }

}  // namespace platform
