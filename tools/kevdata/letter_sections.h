// Letter section sources (data/letters/<letter>.ltr) into the section files
// KEV91LTR.A to KEV91LTR.J: the section's name on line 1, then its 15 text
// lines with trailing blanks removed, each ended by a line feed.
#pragma once
#include <string>

#include "kevdata/diagnostics.h"
#include "kevdata/text_codec.h"

namespace kevdata {

constexpr int kLetterSections = 10;      // A to J
constexpr int kLetterSectionLines = 15;
constexpr int kLetterLineWidth = 65;

// The code words a letter may use (the program's own list; a test holds
// the two together).
extern const char* const kLetterWords[];
extern const int kLetterWordCount;

// The section letter a source path names: letters/C.ltr gives 'C'; 0 for a
// path that names none.
char letterSectionOf(const std::string& sourcePath);

// The data file name of a section: KEV91LTR.C.
std::string letterFileName(char section);

// The bytes of the section file; errors name the source line.
Bytes compileLetterSource(const std::string& path, const std::string& text, Diagnostics& diag);

}  // namespace kevdata
