// The installed key source. Asking for keys with none installed is a fault
// of the caller, reported instead of waiting forever.
#include <cstdio>
#include <string>
#include <utility>

#include "platform/key_internal.h"
#include "platform/session.h"

namespace platform {
namespace {

class NoKeys : public KeySource {
 public:
  explicit NoKeys(std::string reason) : reason_(std::move(reason)) {}
  bool keyReady(int) override { fail(); }
  KeyCode readKey() override { fail(); }

 private:
  [[noreturn]] void fail() const {
    std::fprintf(stderr, "%s\n", reason_.c_str());
    exitProgram(kNoKeyboardExit);
  }
  std::string reason_;
};

std::unique_ptr<KeySource>& installed() {
  static std::unique_ptr<KeySource> source;
  return source;
}

}  // namespace

std::unique_ptr<KeySource> makeNoKeySource(const std::string& reason) { return std::make_unique<NoKeys>(reason); }

void setKeySource(std::unique_ptr<KeySource> source) { installed() = std::move(source); }

KeySource& keySource() {
  if (!installed()) installed() = makeNoKeySource("a key was asked for, but no keyboard or key script is in use");
  return *installed();
}

}  // namespace platform
