// The shipped form library on drive P:, a fresh directory as drive R: for
// return files and the work file, keys given by the test, and a return
// built copy by copy with distinct values in every field it fills.
#pragma once
#include "support/shipped_library.h"
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "common/form_copy.h"
#include "forms/model.h"
#include "platform/keyboard.h"

namespace returns_test {

using Bytes = std::string;

// The message on row 24, -1 when none.
int shownMessage();

// Gives the test's keys, noting the message shown whenever one is awaited.
class FeedKeys : public platform::KeySource {
 public:
  FeedKeys(std::deque<platform::KeyCode>* keys, std::vector<int>* messages) : keys_(keys), messages_(messages) {}
  bool keyReady(int) override {
    messages_->push_back(shownMessage());
    return true;
  }
  // Running out of keys is a test fault: Esc leaves every question.
  platform::KeyCode readKey() override {
    if (keys_->empty()) return platform::key::Esc;
    const platform::KeyCode k = keys_->front();
    keys_->pop_front();
    return k;
  }

 private:
  std::deque<platform::KeyCode>* keys_;
  std::vector<int>* messages_;
};

// One copy's field values (each field's storage bytes) and line links.
struct CopyImage {
  std::vector<Bytes> values;
  Bytes links;
  bool operator==(const CopyImage&) const = default;
};

class ReturnsTest : public test_support::ShippedLibrary {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new return on form 1 with copy 0 current and empty.
  void newReturn();
  // Appends a copy supporting `line` of parent copy `parent`, links the
  // parent's line to it and opens it empty.
  int addCopy(int form, int parent, int line, const char* description);
  // Makes the copy's form current and its values the active ones (empty
  // when the form had no active copy yet).
  void openCopy(int copy);
  // Gives every field of the open copy but every third a value of its kind
  // that tells copy and field apart.
  void fillCopy(int copy);
  CopyImage imageOf(int copy);
  std::vector<CopyImage> imagesOfAllCopies();

  // A DOS path on drive R: and the file's bytes through the host.
  static std::string onR(const std::string& name) { return "R:\\" + name; }
  std::string hostPath(const std::string& name) const { return root_ + "/" + name; }
  Bytes readFile(const std::string& name) const;
  void writeFile(const std::string& name, const Bytes& bytes) const;
  bool fileExists(const std::string& name) const;

  static int shownMessage() { return returns_test::shownMessage(); }

  std::deque<platform::KeyCode> keys;
  std::vector<int> messagesAtKeys;
  std::string workPath = "R:\\TEMP!.S91";
  int workHandle = -1;
  int workMode = 2;

 private:
  std::string root_;
};

}  // namespace returns_test
