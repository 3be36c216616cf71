// Keys for entry tests: a listed sequence, then one closing key that ends
// whatever screen is running; the message on row 24 at each key wait is
// recorded. The screen goes nowhere and beeps are counted.
#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "entry_support.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace entry_test {

class SilentVideo : public platform::VideoBackend {
 public:
  explicit SilentVideo(int* beeps = nullptr) : beeps_(beeps) {}
  void present(const platform::Cell*, int, int, bool) override {}
  void beep() override {
    if (beeps_) ++*beeps_;
  }
  bool monochrome() const override { return false; }

 private:
  int* beeps_;
};

struct KeyFeed {
  std::deque<platform::KeyCode> keys;
  bool ranOut = false;
  std::vector<int> messagesSeen;  // the message on row 24 at each key wait
  std::function<void()> onRead;
};

class FeedKeys : public platform::KeySource {
 public:
  FeedKeys(KeyFeed* feed, platform::KeyCode closingKey) : feed_(feed), closingKey_(closingKey) {}
  bool keyReady(int) override {
    const int shown = shownMessage();
    if (shown != kNoMessage) feed_->messagesSeen.push_back(shown);
    return true;
  }
  platform::KeyCode readKey() override {
    if (feed_->onRead) feed_->onRead();
    if (feed_->keys.empty()) {
      feed_->ranOut = true;
      return closingKey_;
    }
    const platform::KeyCode k = feed_->keys.front();
    feed_->keys.pop_front();
    return k;
  }

 private:
  KeyFeed* feed_;
  platform::KeyCode closingKey_;
};

}  // namespace entry_test
