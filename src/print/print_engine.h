// The print engine: the state of a print run, the output primitives, and
// the interpreter of print files that turns one form copy into printer
// bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "print/line_buffer.h"

namespace print {

constexpr int kPrintEscaped = 27;
constexpr int kPrintDone = 0;

// The print styles of a copy.
constexpr char kDraft = '1';
constexpr char kDataOnly = '2';
constexpr char kLaser = '3';
constexpr char kGraphic = '4';
// Laser style prints the data-only lines this many columns left, under the
// form image's margin.
constexpr int kLaserImageMargin = 2;

struct PrintRunState {
  char sectionStyle = kDraft;    // the section of the print file that prints
  char effectiveStyle = kDraft;  // laser keeps '3' here and prints section '2'
  char currentSection = kDraft;  // set by the last section marker, across files
  LineBuffer line;
  int dataLines = 0;             // lines of the page in the data-only style
  int linesOnPage = 0;
  int verticalPosition = 0;      // decipoints, for HP bit images
  bool underline = false;
  bool laserDataFile = false;    // the run writes the .LDT file
  // A laser form image set the HP printer's margin and line spacing for
  // its page; the next page top of another style resets them.
  bool formImageInForce = false;
  int copy = -1;                 // the copy being printed
  int form = 0;
};

PrintRunState& printRun();

// Styles of a copy's form: the main forms take the print quality, the
// worksheets (catalogue flag 'Y') draft, every other form (the estimated
// tax worksheet too) the forms mode. Sets both styles of the run.
char styleOfForm(int form);
void setStyles(char style);

// Output primitives of the buffered and the direct styles.
void SendControlCode(int slot);
void NewLine();
void SendLine();

// The print file's base name for a copy: its catalogue print name without
// blanks; Schedule SE prints as SE2 when its long-schedule entry is 'Y',
// else SE1.
std::string printFileBaseName(int copy);

// Interprets a print file's bytes for the current copy (its form current,
// its values active). Keys are polled before each byte: Esc gives
// kPrintEscaped.
int interpretPrintFile(const std::vector<uint8_t>& bytes);

// Prints one copy by its print file in the styles set: kPrintEscaped when
// abandoned or when the print file is missing (messages 40 or 41, and the
// path tried, are shown).
int PrintFormCopy(int copy);

// Output that follows a laser page without a page top of its own (the
// statements) starts from the HP printer's page-top state: the driver's
// reset and 6-lines codes are sent when a form image is in force.
void EndFormImage();

}  // namespace print
