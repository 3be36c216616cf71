/*
 * Fills the shared program options with built-in values and chooses work file mode 1 or 2 from the
 * drives in use. Text fields are blanked to their full width, while the directories are taken from
 * the current drive and directory. The colours take effect at once, because they are also handed
 * to the screen attributes.
 */
#include <cstring>

#include "frame/options_file.h"
#include "frame/program_state.h"
#include "platform/dos_files.h"
#include "print/printer_driver.h"
#include "ui/attributes.h"

namespace frame {
namespace {

constexpr uint64_t kLargeDriveBytes = 2000000;

// Cuts the value to length characters and copies the closing zero too, so dest needs room for
// length + 1.
void setText(char* dest, const std::string& value, int length) {
  std::string v = value.substr(0, length);
  std::memcpy(dest, v.c_str(), v.size() + 1);
}

void blank(char* dest, int width) {
  std::memset(dest, ' ', width);
  dest[width] = 0;
}

bool driveIsLarge(char drive) {
  platform::dos::DiskSpace space;
  // Compares the drive's total size, not its free space. A drive that cannot be queried counts as
  // small.
  return platform::dos::diskSpace(drive, space) && space.totalBytes() >= kLargeDriveBytes;
}

char driveOf(const char* path) {
  // "c:\TAX" gives 'C'; a path without a drive letter means the current drive. Testing the first
  // character first keeps an empty path from being read past its end.
  if (path[0] && path[1] == ':') return char(std::toupper(static_cast<unsigned char>(path[0])));
  return platform::dos::currentDrive();
}

}  // namespace

int workFileMode(const ProgramOptions& o) {
  const char workDrive = driveOf(o.workDir);
  // Mode 1 is left for one case: returns and work file share a drive that is not large.
  if (driveOf(o.returnsDir) != workDrive) return 2;
  return driveIsLarge(workDrive) ? 2 : 1;
}

void applyColours(const ProgramOptions& o) { ui::setAttributesFromColours(o.colours); }

void setDefaultOptions() {
  ProgramOptions& o = options();
  o.roundToDollars = 'N';
  o.autoAdvance = 'Y';
  o.directorySort = '2';
  o.directoryOption = 'Y';

  print::PrintSettings& p = o.print;
  p.formSelection = '1';
  p.printQuality = '1';
  p.pauseEachPage = 'N';
  p.reservedFlag1 = 'N';
  p.formsMode = '1';
  p.clientLetter = 'Y';
  p.underlineCodes = 'N';
  p.reservedFlag2 = 'Y';
  p.taxOrganizers = 'Y';
  p.printToFile = 'N';
  p.laserDataFile = 'N';
  p.pdfOutput = 'N';
  p.pdfFile[0] = 0;
  p.copies = '1';
  p.copiesGrouped = 'Y';
  blank(p.setupText, print::kSetupTextLength);
  blank(p.horizontalOffsetText, print::kOffsetTextLength);
  blank(p.verticalOffsetText, print::kOffsetTextLength);
  p.horizontalOffset = p.verticalOffset = 0;
  p.printerKind = '1';
  p.port = '1';
  p.codeSource = 'D';
  std::memset(p.manualCodes, 0, sizeof p.manualCodes);
  print::LoadPrinterDriver(p);

  // Preparer fields are numbered from 1; entry 0 is not touched here.
  for (int field = 1; field <= kPreparerFieldCount; ++field) blank(o.preparer[field], kPreparerWidths[field]);
  const uint8_t* colours = ui::defaultColours(ui::displayKind());
  std::memcpy(o.colours, colours, kColourCount);
  applyColours(o);
  for (StateProgramSlot& slot : o.stateSlots) {
    blank(slot.code, kStateCodeLength);
    slot.directory[0] = 0;
  }
  letters::LetterSetup& l = o.letters;
  blank(l.state1Name, 2);
  blank(l.state2Name, 2);
  blank(l.state1Directory, letters::kStateDirectoryLength);
  blank(l.state2Directory, letters::kStateDirectoryLength);
  std::memset(l.formFees, 0, sizeof l.formFees);
  std::memset(l.stateFees, 0, sizeof l.stateFees);

  const std::string here = currentDriveAndDirectory();
  setText(o.priorYearDir, here, kDirectoryLength);
  // Started from drive A, the returns, work and laser form directories go to B:\, while the
  // prior-year directory stays where the program was started.
  const std::string returns = platform::dos::currentDrive() == 'A' ? std::string("B:\\") : here;
  setText(o.returnsDir, returns, kDirectoryLength);
  setText(o.workDir, returns, kDirectoryLength);
  setText(o.laserFormsDir, returns, kDirectoryLength);
  o.workFileMode = driveIsLarge(platform::dos::currentDrive()) ? 2 : 1;
}

}  // namespace frame
