// A headless screen, a scripted keyboard and a hand-filled screen form for
// the tests of the text-mode interface.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "forms/model.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace uitest {

// Counts the bells; shows nothing.
class CountingVideo : public platform::VideoBackend {
 public:
  explicit CountingVideo(int* beeps) : beeps_(beeps) {}
  void present(const platform::Cell*, int, int, bool) override {}
  void beep() override { ++*beeps_; }
  bool monochrome() const override { return false; }

 private:
  int* beeps_;
};

// Gives the listed keys; once they are used up it gives F10 (which ends
// every selector) and records that the test ran out of keys.
class ListedKeys : public platform::KeySource {
 public:
  struct Shared {
    std::deque<platform::KeyCode> keys;
    bool ranOut = false;
    platform::LockState locks;
    // Each ask for a key first finds none and takes the next of these lock
    // states, as if the user toggled a lock while the program waits.
    std::deque<platform::LockState> locksWhileWaiting;
    int idleWaits = 0;
    // Called as each key is read, before the program acts on it.
    std::function<void()> onRead;
  };
  explicit ListedKeys(Shared* shared) : s_(shared) {}
  bool keyReady(int) override {
    if (s_->locksWhileWaiting.empty()) return true;
    s_->locks = s_->locksWhileWaiting.front();
    s_->locksWhileWaiting.pop_front();
    ++s_->idleWaits;
    return false;
  }
  platform::KeyCode readKey() override {
    if (s_->onRead) s_->onRead();
    if (s_->keys.empty()) {
      s_->ranOut = true;
      return platform::key::F10;
    }
    const platform::KeyCode k = s_->keys.front();
    s_->keys.pop_front();
    return k;
  }
  platform::LockState lockState() override { return s_->locks; }

 private:
  Shared* s_;
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void keys(std::initializer_list<platform::KeyCode> list);

  // Text items of a page of the screen form, laid one page after another.
  struct Item {
    int row;
    int column;
    std::string text;
    bool selectable = false;
    int colourClass = 0;
  };
  // Puts the items as page `page` of the screen form (pages must be set in
  // increasing order); returns the index of the page's first item.
  int setPage(int page, const std::vector<Item>& items);

  // Screen contents.
  static std::string textAt(int row, int column, int length);
  static uint8_t charAt(int row, int column);
  static uint8_t attrAt(int row, int column);
  static std::vector<platform::Cell> cells();
  static void fillScreen();

  int beeps = 0;
  ListedKeys::Shared keyState;

 private:
  std::vector<std::unique_ptr<std::string>> strings_;
  int nextText_ = 0;
};

}  // namespace uitest
