// The backend of scripted mode: nothing is shown; the screen memory is what
// the dumps read. KEV91_MONOCHROME=1 makes it report a monochrome display.
#include <cstdlib>
#include <cstring>

#include "platform/video_internal.h"

namespace platform {
namespace {

class HeadlessVideo : public VideoBackend {
 public:
  void present(const Cell*, int, int, bool) override {}
  void beep() override {}
  bool monochrome() const override {
    const char* value = std::getenv("KEV91_MONOCHROME");
    return value && std::strcmp(value, "1") == 0;
  }
};

}  // namespace

std::unique_ptr<VideoBackend> makeHeadlessVideo() { return std::make_unique<HeadlessVideo>(); }

}  // namespace platform
