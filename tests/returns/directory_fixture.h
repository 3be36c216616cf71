// The shipped screen library on drive P: (current), a data directory as
// drive R: and a prior-year directory as drive S:, the directory settings
// bound to the fixture's own, and keys given by the test.
#pragma once
#include "support/shipped_library.h"
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "platform/keyboard.h"

namespace directory_test {

class QueuedKeys : public platform::KeySource {
 public:
  QueuedKeys(std::deque<platform::KeyCode>* keys, bool* ranOut) : keys_(keys), ranOut_(ranOut) {}
  bool keyReady(int) override { return true; }
  // Running out of keys is a test fault; Esc leaves every screen.
  platform::KeyCode readKey() override {
    if (keys_->empty()) {
      *ranOut_ = true;
      return platform::key::Esc;
    }
    const platform::KeyCode k = keys_->front();
    keys_->pop_front();
    return k;
  }

 private:
  std::deque<platform::KeyCode>* keys_;
  bool* ranOut_;
};

class DirectoryTest : public test_support::ShippedLibrary {
 protected:
  void SetUp() override;
  void TearDown() override;

  void type(std::initializer_list<platform::KeyCode> list) { keys.insert(keys.end(), list); }
  void type(const std::string& text) {
    for (char c : text) keys.push_back(static_cast<unsigned char>(c));
  }

  // A return file in the data (R:) or prior-year (S:) directory, written
  // at the given local time (minutes after 1992-01-01 00:00).
  void returnFile(const std::string& name, const std::string& bytes = "", int minutes = 0);
  void priorFile(const std::string& name, const std::string& bytes, int minutes = 0);
  static std::string header(const std::string& description);

  std::string dataHost(const std::string& name) const { return data_ + "/" + name; }
  std::string priorHost(const std::string& name) const { return prior_ + "/" + name; }
  std::string otherHost(const std::string& name) const { return other_ + "/" + name; }
  static std::string read(const std::string& hostPath);
  static bool exists(const std::string& hostPath);

  // The number of the message on row 24, -1 when none.
  static int shownMessage();
  // Screen row r (1-25) without trailing blanks.
  static std::string row(int r);

  std::deque<platform::KeyCode> keys;
  bool ranOut = false;
  char sort = '2';
  char descriptions = 'Y';
  bool stale = true;
  char dataDir[16] = "R:\\";
  char priorDir[16] = "S:\\";

 private:
  void write(const std::string& hostPath, const std::string& bytes, int minutes);
  std::string data_, prior_, other_;
};

}  // namespace directory_test
