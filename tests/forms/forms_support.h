// Helpers of the form-model tests: hand-built item streams and libraries,
// and temporary directories mapped as drives through the platform layer.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "forms/layout_reader.h"
#include "forms/reports.h"
#include "support/shipped_library.h"

namespace forms_test {

// An item stream built item by item.
struct Stream {
  std::vector<uint8_t> bytes;
  Stream& page(int p);
  Stream& text(int row, int column, int kind, int attribute, const std::string& s);
  // support < 0: the item ends right after the width byte (0xFF).
  Stream& field(int row, int column, int kind, int attribute, int widthByte, int support = -1,
                const std::string& code = "");
  Stream& raw(std::initializer_list<int> b);
  Stream& end();
};

class MemorySource : public forms::ByteSource {
 public:
  explicit MemorySource(const std::vector<uint8_t>& b) : bytes_(b) {}
  int next() override { return pos_ < bytes_.size() ? bytes_[pos_++] : -1; }
  size_t consumed() const { return pos_; }
 private:
  const std::vector<uint8_t>& bytes_;
  size_t pos_ = 0;
};

// A form library: the 63-entry directory, then the streams of the forms given.
std::vector<uint8_t> buildLibrary(const std::map<int, Stream>& layouts);

// Drive letters mapped to fresh temporary directories for one test; the
// first one given becomes the current drive. Removed at the end.
class MappedDrives {
 public:
  explicit MappedDrives(const std::string& letters);
  ~MappedDrives();
  std::filesystem::path root(char letter) const;
 private:
  std::filesystem::path base_;
  std::string letters_;
  char previousDrive_ = 0;
};

// Writes a file through the DOS layer ("B:KEV91.S91", "FORMS.S91").
void writeDosFile(const std::string& dosPath, const std::vector<uint8_t>& bytes);
void writeDosFile(const std::string& dosPath, const std::string& text);

using ShippedLibrary = test_support::ShippedLibrary;

constexpr int kNoMessage = -1;

// What the model reported, kept while installed in place of the message
// line. lastMessage() is the last message since forget().
class RecordedReports : public forms::Reports {
 public:
  RecordedReports() { forms::installReports(this); }
  ~RecordedReports() override { forms::installReports(nullptr); }
  RecordedReports(const RecordedReports&) = delete;
  RecordedReports& operator=(const RecordedReports&) = delete;

  void message(int number) override { messages.push_back(number); }
  void progress(const char* text) override { progressTexts.push_back(text); }
  void progressDone() override { ++progressEnded; }

  int lastMessage() const { return messages.empty() ? kNoMessage : messages.back(); }
  void forget() {
    messages.clear();
    progressTexts.clear();
    progressEnded = 0;
  }

  std::vector<int> messages;
  std::vector<std::string> progressTexts;
  int progressEnded = 0;
};

}  // namespace forms_test
