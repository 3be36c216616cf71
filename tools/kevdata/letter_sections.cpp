/*
 * Turns the source of one letter section into the bytes of its data file. The path decides which
 * section is built, and the 'section' line inside must agree with it. Lines pass through a small
 * state machine: keywords outside the text block, '|' lines inside it, each converted to code page
 * 437, measured, checked for code words and trimmed. Errors gather in the caller's Diagnostics and
 * do not stop the pass, so one run reports many of them and bytes still come back; the caller must
 * ask diag before using them.
 */
#include "kevdata/letter_sections.h"

#include <cctype>
#include <iterator>
#include <filesystem>
#include <sstream>
#include <vector>

#include "kevdata/cp437.h"

namespace kevdata {
namespace {

// Indexed by section letter minus 'A', so the order is fixed. Each name is padded to 25
// characters, and the padding goes into the file, unlike the trailing blanks of the text lines.
constexpr const char* kSectionNames[kLetterSections] = {
    "Letterhead Section       ", "Opening-Mailed Return    ", "Opening-Elec.Filed Return",
    "Tax Summary              ", "Federal Tax Due Instruct.", "State #1 Tax Due Instruct",
    "State #2 Tax Due Instruct", "Quarterly Payments       ", "Closing Paragraph        ",
    "Statement Body           "};

bool isWordCharacter(uint8_t c) { return std::isalnum(c) != 0; }

bool knownWord(const std::string& word) {
  for (int i = 0; i < kLetterWordCount; ++i)
    if (word == kLetterWords[i]) return true;
  return false;
}

// The code page 437 bytes of one picture line, or an error.
bool lineBytes(const std::string& utf8, std::string& out, std::string& why) {
  const auto points = decodeUtf8(utf8);
  if (!points) {
    why = "the line is not valid UTF-8";
    return false;
  }
  for (char32_t cp : *points) {
    const auto b = unicodeToCp437(cp);
    // 255 is code page 437's no-break space: it looks blank, but the trimming of trailing ' '
    // would not remove it.
    if (!b || *b < 32 || *b == 127 || *b == 255) {
      why = "a character the letter cannot show (control characters and characters outside code page 437)";
      return false;
    }
    out.push_back(char(*b));
  }
  return true;
}

// Every '%' must start a code word the program knows: any other would be
// dropped from the letter without a trace.
void checkCodeWords(const std::string& line, const SourcePos& pos, Diagnostics& diag) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '%') continue;
    // The word is the longest run of letters and digits, so "%DUEs" is read as "DUEs" and refused
    // although DUE is known.
    size_t end = i + 1;
    while (end < line.size() && isWordCharacter(uint8_t(line[end]))) ++end;
    const std::string word = line.substr(i + 1, end - i - 1);
    if (word.empty())
      diag.error(pos, "column " + std::to_string(i + 1) +
                          ": '%' starts a code word; a '%' without one would vanish from the letter");
    else if (!knownWord(word))
      diag.error(pos, "'%" + word + "' is not a code word of the letters");
    // The loop's ++i then lands on the character after the word, so in "%DUE%AMT" the second '%'
    // at index 4 is still examined.
    i = end - 1;
  }
}

}  // namespace

// Matching is exact, upper case included. The organizer compiler accepts these words too, so a
// change here also changes what its placement rows may hold.
const char* const kLetterWords[] = {
    "JNAME",   "YNAME",   "SNAME",   "TSSN",    "SSSN",    "ADDR",    "CITY",    "OCC1",    "OCC2",
    "PNAME",   "PFIRM",   "PADDR",   "PCITY",   "PPHONE",  "DATE",    "OVERPD",  "REFUND",  "CREDIT",
    "DUE",     "PENALTY", "AMT",     "CONTENTS", "QTR1",   "QTR2",    "QTR3",    "QTR4",    "PRE85Y",
    "PRE85N",  "ST1",     "ST1OVER", "ST1REF",  "ST1CRED", "ST1DUE",  "ST1PEN",  "ST1QTR1", "ST1QTR2",
    "ST1QTR3", "ST1QTR4", "ST2",     "ST2OVER", "ST2REF",  "ST2CRED", "ST2DUE",  "ST2PEN",  "ST2QTR1",
    "ST2QTR2", "ST2QTR3", "ST2QTR4",
};
const int kLetterWordCount = int(std::size(kLetterWords));

char letterSectionOf(const std::string& sourcePath) {
  const std::filesystem::path p(sourcePath);
  const std::string stem = p.stem().string();
  // The stem must be a single letter from 'A' up to, but not including, 'A' + 10 = 'K'; the
  // extension has to be ".ltr" in lower case.
  if (p.extension() != ".ltr" || stem.size() != 1 || stem[0] < 'A' || stem[0] >= 'A' + kLetterSections) return 0;
  return stem[0];
}

std::string letterFileName(char section) { return std::string("KEV91LTR.") + section; }

Bytes compileLetterSource(const std::string& path, const std::string& text, Diagnostics& diag) {
  const char section = letterSectionOf(path);
  if (!section) {
    diag.error({path, 1}, "a letter source is named after its section, A.ltr to J.ltr");
    return {};
  }
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  bool sawSection = false, inText = false, ended = false;
  while (std::getline(in, raw)) {
    ++lineNumber;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const SourcePos pos{path, lineNumber};
    if (inText) {
      // Only a bare "end" closes the text; "|end" is a printed line with that word.
      if (raw == "end") {
        inText = false;
        ended = true;
        continue;
      }
      // Blank lines and '#' comments get no exception inside the text: an empty letter line is
      // written as a lone '|'.
      if (raw.empty() || raw[0] != '|') {
        diag.error(pos, "a text line starts with '|' (the text is 'end' to close it)");
        continue;
      }
      std::string bytes, why;
      if (!lineBytes(raw.substr(1), bytes, why)) {
        diag.error(pos, why);
        continue;
      }
      // A closing '|' just after column 65 marks the right margin.
      if (bytes.size() == size_t(kLetterLineWidth) + 1 && bytes.back() == '|') bytes.pop_back();
      // Measured after conversion, because one character may take several bytes in UTF-8 but is
      // one byte here. With 66 characters, the last being '|', 65 remain and the line passes.
      if (bytes.size() > size_t(kLetterLineWidth)) {
        diag.error(pos, "the line is " + std::to_string(bytes.size()) + " characters long; a letter line holds 65");
        continue;
      }
      if (lines.size() == size_t(kLetterSectionLines)) {
        diag.error(pos, "a section holds 15 lines");
        continue;
      }
      checkCodeWords(bytes, pos, diag);
      const size_t last = bytes.find_last_not_of(' ');
      // A line of blanks only becomes an empty string but keeps its place among the 15.
      lines.push_back(last == std::string::npos ? std::string() : bytes.substr(0, last + 1));
      continue;
    }
    const size_t first = raw.find_first_not_of(" \t");
    if (first == std::string::npos || raw[first] == '#') continue;
    std::istringstream words(raw);
    std::string key, value, extra;
    words >> key >> value;
    if (key == "section") {
      if (sawSection) diag.error(pos, "the source has one 'section' line");
      sawSection = true;
      // A third word is allowed only if it starts a '#' comment.
      if (value.size() != 1 || value[0] != section || (words >> extra && extra[0] != '#'))
        diag.error(pos, std::string("this file holds section ") + section + ": 'section " + section + "'");
    } else if (key == "text") {
      if (!sawSection) diag.error(pos, "'section' comes before the text");
      if (ended) diag.error(pos, "the section has one text");
      inText = true;
    } else {
      diag.error(pos, "expected 'section', 'text' or a comment, found '" + key + "'");
    }
  }
  if (inText) diag.error({path, lineNumber}, "the text has no 'end'");
  if (!sawSection) diag.error({path, 1}, std::string("the source has no 'section ") + section + "' line");

  std::string file = std::string(kSectionNames[section - 'A']) + "\n";
  // Missing lines are filled with empty ones, so the file has 16 line feeds: one after the name
  // and 15 for the text.
  for (int i = 0; i < kLetterSectionLines; ++i) file += (size_t(i) < lines.size() ? lines[size_t(i)] : "") + "\n";
  return Bytes(file.begin(), file.end());
}

}  // namespace kevdata
