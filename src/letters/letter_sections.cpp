/*
 * Reads and writes the letter sections, one file per section letter, each with a name line
 * followed by its text lines. ReadSection places a section in a letter and tells the caller how
 * far to advance; WriteSection goes through a scratch file, so that a failed write leaves the old
 * definition in place.
 */
#include "letters/letter_sections.h"

#include <cstdint>
#include <vector>

#include "platform/dos_files.h"

namespace letters {
namespace {

namespace dos = platform::dos;

// Indexed by letter - 'A', so the order must follow the section letters: 'A' is the letterhead,
// 'J' the statement body.
constexpr const char* kSectionNames[kSectionCount] = {
    "Letterhead Section       ", "Opening-Mailed Return    ", "Opening-Elec.Filed Return",
    "Tax Summary              ", "Federal Tax Due Instruct.", "State #1 Tax Due Instruct",
    "State #2 Tax Due Instruct", "Quarterly Payments       ", "Closing Paragraph        ",
    "Statement Body           "};

constexpr const char* kSectionScratch = "KEV91LTR.$$$";

// The lines of a section file after its name line: LF ends a line, CR is
// dropped, a last line without LF does not count.
std::vector<std::string> textLines(const std::vector<uint8_t>& bytes) {
  std::vector<std::string> lines;
  std::string current;
  bool nameLine = true;
  for (uint8_t b : bytes) {
    if (b == '\r') continue;
    if (b != '\n') {
      current.push_back(char(b));
      continue;
    }
    // The first line end only closes the name line; later ones each store a line, empty lines
    // included.
    if (!nameLine) lines.push_back(current);
    nameLine = false;
    current.clear();
    if (lines.size() == size_t(kSectionLines)) break;
  }
  return lines;
}

bool writeAll(dos::Handle h, const std::string& bytes) {
  // A short write, as on a full disk, counts as a failure.
  return dos::write(h, bytes.data(), int(bytes.size())) == int(bytes.size());
}

}  // namespace

bool isSectionLetter(char letter) { return letter >= 'A' && letter < 'A' + kSectionCount; }

const char* sectionName(char letter) { return isSectionLetter(letter) ? kSectionNames[letter - 'A'] : ""; }

std::string sectionFileName(char letter) { return std::string("KEV91LTR.") + letter; }

int ReadSection(int line, char letter, LetterText& text) {
  std::vector<uint8_t> bytes;
  // A section that cannot be read leaves the text untouched but still takes the room of a full
  // section and its blank line.
  if (!dos::readWholeFile(sectionFileName(letter), bytes)) return kSectionLines + 1;
  const std::vector<std::string> lines = textLines(bytes);
  int lastUsed = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int target = line + int(i);
    if (target > kLetterLines) break;
    // A zero byte would end the line where the program reads it as text.
    std::string shown = lines[i].substr(0, kLetterWidth);
    for (char& c : shown)
      if (c == 0) c = ' ';
    text.setLine(target, shown);
    if (shown.find_first_not_of(' ') != std::string::npos) lastUsed = int(i) + 1;
  }
  // Trailing blank lines do not count: text up to the fourth line returns 5, an entirely blank
  // section 1.
  return lastUsed + 1;
}

bool WriteSection(char letter, const LetterText& text) {
  if (!isSectionLetter(letter)) return false;
  std::string bytes = std::string(sectionName(letter)) + "\n";
  for (int n = 1; n <= kSectionLines; ++n) {
    std::string_view l = text.line(n);
    // Trailing blanks are cut, but a blank line still gets its LF, so the lines below keep their
    // positions.
    const size_t end = l.find_last_not_of(' ');
    bytes.append(end == std::string_view::npos ? std::string_view() : l.substr(0, end + 1));
    bytes.push_back('\n');
  }
  // The old definition stays whole until the new one is complete on disk.
  const dos::Handle h = dos::create(kSectionScratch);
  if (h < 0) return false;
  const bool written = writeAll(h, bytes) && dos::flush(h);
  // The close is tried even after a failed write; the replacement happens only when writing,
  // flushing and closing all succeeded.
  if (!dos::close(h) || !written || !dos::replace(kSectionScratch, sectionFileName(letter))) {
    dos::remove(kSectionScratch);
    return false;
  }
  // Flushes the directory as well, since the replacement changes its entry and not just the file's
  // data.
  dos::flushDirectoryOf(sectionFileName(letter));
  return true;
}

}  // namespace letters
