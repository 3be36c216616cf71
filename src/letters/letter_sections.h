// The ten paragraph definitions of the client letter and the invoice, A to
// J, each kept in its own file KEV91LTR.<letter> of the current directory:
// line 1 the section's name, then its 15 text lines, trailing blanks
// removed, each ended by a line feed.
#pragma once
#include <string>

#include "letters/letter_text.h"

namespace letters {

constexpr int kSectionCount = 10;
constexpr int kSectionLines = 15;
constexpr int kSectionNameWidth = 25;

constexpr char kLetterhead = 'A';
constexpr char kOpeningMailed = 'B';
constexpr char kOpeningElectronic = 'C';
constexpr char kTaxSummary = 'D';
constexpr char kFederalDue = 'E';
constexpr char kState1Due = 'F';
constexpr char kState2Due = 'G';
constexpr char kQuarterlyPayments = 'H';
constexpr char kClosing = 'I';
constexpr char kStatementBody = 'J';

bool isSectionLetter(char letter);
// The 25-character name shown for a section ("Letterhead Section       ").
const char* sectionName(char letter);
// "KEV91LTR.A" ...
std::string sectionFileName(char letter);

// Reads the section into the text from line `line` (from 1), never beyond
// line 60. Gives the lines the section takes with one blank line after it:
// its last non-blank line + 1; 16 when the file cannot be opened (15 blank
// lines), 1 when all its lines are blank.
int ReadSection(int line, char letter, LetterText& text);

// Writes the section file from the text's first 15 lines, replacing the old
// file in one step. False (nothing written) when it cannot be created.
bool WriteSection(char letter, const LetterText& text);

}  // namespace letters
