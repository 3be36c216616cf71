// The tax organizer: a questionnaire for the client's next-year return,
// printed from the organizer print file with this year's figures and lists
// of the return in memory beside empty spaces for the new ones.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace letters {

constexpr const char* kOrganizerFileName = "KEV92ORG.P91";

// The organizer print file as it is read: the bytes and the place of the
// next one. Reading past the end gives 0.
class OrganizerFile {
 public:
  explicit OrganizerFile(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  bool atEnd() const { return at_ >= bytes_.size(); }
  int next() { return atEnd() ? 0 : bytes_[at_++]; }

 private:
  std::vector<uint8_t> bytes_;
  size_t at_ = 0;
};

// The text of an organizer word (not a letter word). The row items (W2,
// INT, DIV, MED, TAX3, CONTR, CONTRA, MISC5-MISC7, DEP, CARE, CHILD,
// NONCSH) read their two-digit row number from the file, fill that table
// row of the print run's line themselves and give no text. Unknown words
// give no text.
std::string OrganizerCodeWord(std::string_view word, OrganizerFile& file);

// True for the words OrganizerCodeWord knows (row items included).
bool isOrganizerWord(std::string_view word);

// What one copy of the organizer starts afresh: the running sum of the
// lists, the lists gathered and the Form 2106 totals.
void startOrganizerCopy();

// Prints the organizer once per copy of the run, the file read anew for
// each; a missing file prints nothing. Esc ends the copy being printed.
void PrintOrganizer();

}  // namespace letters
