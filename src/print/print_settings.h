// The print-run settings, as the options file holds them (one character per
// setting unless noted). A fresh record is blank; the defaults come from
// setting the default options.
#pragma once
#include <cstdint>

namespace print {

constexpr int kManualCodeRows = 11;
constexpr int kManualCodeColumns = 5;
constexpr int kSetupTextLength = 40;
constexpr int kOffsetTextLength = 3;
constexpr int kPdfFileLength = 40;

struct PrintSettings {
  char formSelection = ' ';   // '1' all, '2' chosen, '3' none
  char printQuality = ' ';    // style of the main form
  char pauseEachPage = ' ';
  char reservedFlag1 = ' ';   // stored and read back, used by nothing
  char formsMode = ' ';       // style of the other forms
  char clientLetter = ' ';
  char underlineCodes = ' ';
  char reservedFlag2 = ' ';   // stored and read back, used by nothing
  char taxOrganizers = ' ';
  char printToFile = ' ';
  char laserDataFile = ' ';
  char copies = ' ';
  char copiesGrouped = ' ';
  char setupText[kSetupTextLength + 1] = {};
  char horizontalOffsetText[kOffsetTextLength + 1] = {};
  char verticalOffsetText[kOffsetTextLength + 1] = {};
  int horizontalOffset = 0;
  int verticalOffset = 0;
  char printerKind = ' ';
  char port = ' ';
  char codeSource = ' ';      // 'D' driver codes, 'M' manually set
  int16_t manualCodes[kManualCodeRows][kManualCodeColumns] = {};
  // A run drawn into a PDF file instead of sent to the port: 'Y', and the
  // file as typed (blank: the return's name with .PDF in the returns
  // directory; a name ending in a backslash: that directory).
  char pdfOutput = ' ';
  char pdfFile[kPdfFileLength + 1] = {};
};

}  // namespace print
