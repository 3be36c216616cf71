/*
 * Keeps the single print environment and gives access to the settings, return name and description
 * that a run reads. Each accessor tests its pointer on every call, so binding a record redirects
 * later calls, while a reference taken earlier still points at the fallback.
 */
#include "print/print_environment.h"

#include <cstdlib>
#include <cstring>

namespace print {

PrintEnvironment& printEnvironment() {
  static PrintEnvironment environment;
  return environment;
}

PrintSettings defaultPrintSettings() {
  PrintSettings s;
  s.formSelection = '1';
  s.printQuality = '1';
  s.pauseEachPage = 'N';
  s.reservedFlag1 = 'N';
  s.formsMode = '1';
  s.clientLetter = 'Y';
  s.underlineCodes = 'N';
  s.reservedFlag2 = 'Y';
  s.taxOrganizers = 'Y';
  s.printToFile = 'N';
  s.laserDataFile = 'N';
  s.pdfOutput = 'N';
  s.copies = '1';
  s.copiesGrouped = 'Y';
  std::memset(s.setupText, ' ', kSetupTextLength);
  std::memset(s.horizontalOffsetText, ' ', kOffsetTextLength);
  std::memset(s.verticalOffsetText, ' ', kOffsetTextLength);
  s.printerKind = '1';
  s.port = '1';
  s.codeSource = 'D';
  return s;
}

PrintSettings& printSettings() {
  static PrintSettings own = defaultPrintSettings();
  return printEnvironment().settings ? *printEnvironment().settings : own;
}

std::string& currentReturnName() {
  static std::string own(8, ' ');
  return printEnvironment().returnName ? *printEnvironment().returnName : own;
}

std::string& currentReturnDescription() {
  static std::string own;
  return printEnvironment().returnDescription ? *printEnvironment().returnDescription : own;
}

// atoi skips leading blanks and stops at the first character that is no digit: " -12 " gives -12,
// and a text of blanks gives 0.
int offsetValue(const char* text) { return std::atoi(text); }

}  // namespace print
