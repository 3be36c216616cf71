#include "platform/run_identity.h"

#include <sys/random.h>
#include <time.h>
#include <unistd.h>

namespace platform {
namespace {

uint64_t makeIdentity() {
  uint64_t value = 0;
  if (::getrandom(&value, sizeof value, 0) == ssize_t(sizeof value) && value != 0) return value;
  // No random source: the moment and the process still differ per run.
  timespec t{};
  ::clock_gettime(CLOCK_REALTIME, &t);
  value = (uint64_t(t.tv_sec) * 1000000007u) ^ (uint64_t(t.tv_nsec) << 20) ^ uint64_t(::getpid());
  return value ? value : 1;
}

}  // namespace

uint64_t runIdentity() {
  static const uint64_t identity = makeIdentity();
  return identity;
}

}  // namespace platform
