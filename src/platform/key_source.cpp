// The installed key source. Asking for keys with none installed is a fault
// of the caller, reported instead of waiting forever.
#include <cstdio>

#include "platform/keyboard.h"
#include "platform/session.h"

namespace platform {
namespace {

class NoKeys : public KeySource {
 public:
  bool keyReady(int) override { fail(); }
  KeyCode readKey() override { fail(); }

 private:
  [[noreturn]] static void fail() {
    std::fprintf(stderr, "KEV91: a key was asked for, but no keyboard or key script is in use\n");
    exitProgram(3);
  }
};

std::unique_ptr<KeySource>& installed() {
  static std::unique_ptr<KeySource> source;
  return source;
}

}  // namespace

void setKeySource(std::unique_ptr<KeySource> source) { installed() = std::move(source); }

KeySource& keySource() {
  if (!installed()) installed() = std::make_unique<NoKeys>();
  return *installed();
}

}  // namespace platform
