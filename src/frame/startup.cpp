/*
 * Brings the program up to the point where its menus can run. startUp and startUpWithoutScreen
 * both go through startProgram, which settles the current directory, loads the settings, checks
 * the forms and then connects the other modules. Those modules receive pointers into the records
 * behind state() and options(), so a later change to a setting reaches them without another call.
 * A missing catalogue, library or form pool ends in fatal.
 */
#include "common/message_list.h"
#include "frame/startup.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "calc/arithmetic.h"
#include "calc/preparer_block.h"
#include "editor/copy_list.h"
#include "editor/entry_settings.h"
#include "editor/line_entry.h"
#include "editor/screen_connection.h"
#include "forms/catalogue.h"
#include "forms/form_pool.h"
#include "forms/layout_check.h"
#include "forms/work_file.h"
#include "frame/fatal.h"
#include "frame/new_return.h"
#include "frame/options_file.h"
#include "frame/program_state.h"
#include "letters/letter_printing.h"
#include "letters/letter_settings.h"
#include "letters/organizer.h"
#include "platform/dos_files.h"
#include "platform/session.h"
#include "print/print_environment.h"
#include "print/print_run.h"
#include "print/printer_driver.h"
#include "returns/directory_settings.h"
#include "returns/return_recovery.h"
#include "ui/attributes.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace frame {
namespace {
constexpr const char* kFirstScreenLibrary = "SCREEN1.S91";

std::string upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

// The program's own directory as a DOS path, upper case, without the last
// backslash unless it is the first character after the drive.
std::string programDirectory() {
  auto dos = platform::dos::dosPathOf(platform::programDirectory());
  // Empty when the directory has no DOS path; changeToProgramDirectory then stays where it is.
  return dos ? upper(*dos) : std::string();
}

void changeToProgramDirectory() {
  const std::string own = programDirectory();
  if (own.size() < 2 || own[1] != ':') return;
  if (own == upper(state().currentDirectory)) return;
  if (!platform::dos::setCurrentDrive(own[0])) return;
  platform::dos::setCurrentDirectory(own);
  // Asked again instead of copied from `own`, so the state records where the program really stands
  // even if the directory change failed.
  state().startDrive = platform::dos::currentDrive();
  state().currentDirectory = currentDriveAndDirectory();
}

// The forms list in its selection use: the copies marked there, by copy.
bool markCopiesToPrint(std::vector<char>& marksByCopy) {
  // Maps list rows to copy numbers. If row 2 is marked and order[2] is 5, marksByCopy[5] is set.
  // When markCopies returns false, marksByCopy stays unchanged.
  const std::vector<uint8_t> order = editor::copyListOrder();
  std::vector<char> listMarks;
  if (!editor::markCopies(order, listMarks)) return false;
  for (size_t i = 0; i < order.size() && i < listMarks.size(); ++i)
    if (listMarks[i] == '+' && order[i] < marksByCopy.size()) marksByCopy[order[i]] = '+';
  return true;
}

}  // namespace

// Returns printing to code source 'D'. The source is changed before the driver is loaded again, so
// the load sees the new one, and the table is zeroed afterwards. Without 'M' no reload is needed.
void forgetManualCodes() {
  ProgramOptions& o = options();
  const bool manual = o.print.codeSource == 'M';
  o.print.codeSource = 'D';
  if (manual) print::LoadPrinterDriver(o.print);
  std::memset(o.print.manualCodes, 0, sizeof o.print.manualCodes);
}

namespace {

// The start-up steps the program needs with or without a screen.
void startProgram(bool withScreen) {
  platform::dos::clearCriticalError();

  state().startDrive = platform::dos::currentDrive();
  state().currentDirectory = currentDriveAndDirectory();
  // Needs the current directory recorded just above for its comparison, and must come before
  // readOptions, which looks for the options file in the current directory.
  changeToProgramDirectory();

  if (!readOptions()) setDefaultOptions();
  // The address is passed, not the value: the set-up screen edits this same byte, so a change
  // there takes effect at once.
  editor::useRoundToDollarsFlag(&options().roundToDollars);
  editor::useAutoAdvanceFlag(&options().autoAdvance);
  calc::bindRoundingOption(&options().roundToDollars);
  letters::letterSettings() = {&options().letters, &state().returnName};
  calc::bindPreparerFields(options().preparer);

  if (withScreen) {
    ui::saveCursorShape();
    ui::setCursorHidden(true);
  }

  if (!forms::loadCatalogue()) fatal(messages::kMessageProgramDiskMissing);
  // A damaged or cut library is no installed program either.
  if (!forms::librariesAsCompiled()) fatal(messages::kMessageProgramDiskMissing);

  // Manual codes that readOptions took from line V are dropped here, so they do not carry over
  // from one run to the next.
  forgetManualCodes();

  state().returnName.assign(8, ' ');
  state().returnDescription.assign(25, ' ');
  state().returnDirectoryStale = true;

  if (!forms::initFormPool()) fatal(messages::kMessageNotEnoughMemory);

  if (withScreen) {
    ui::setCurrentAttribute(ui::attributes().attrText);
    ui::clearArea(1, 1, 25, 80);
  }

  // A first failure puts every setting back to its default and tries once more; only a second
  // failure is fatal.
  if (!ui::selectScreenLibrary(kFirstScreenLibrary)) {
    setDefaultOptions();
    if (!ui::selectScreenLibrary(kFirstScreenLibrary)) fatal(messages::kMessageProgramDiskMissing);
  }

  // Built only now because the fallback above may have replaced workDir.
  state().workFilePath = buildWorkFilePath(options().workDir);
  forms::workFileSettings() = {&state().workFilePath, &state().workFileHandle, &options().workFileMode};
  setEditorCommands();
  print::printEnvironment() = {&options().print, &state().returnName, &state().returnDescription,
                               &state().currentDirectory, markCopiesToPrint};
  print::printParts().letterAndInvoice = letters::printLetterAndInvoice;
  print::printParts().organizer = letters::PrintOrganizer;
  returns::directorySettings() = {options().returnsDir, options().priorYearDir, &options().directorySort,
                                  &options().directoryOption, &state().returnDirectoryStale};
}

}  // namespace

void startUp() {
  ui::initDisplay();
  editor::connectScreen();
  // Set before startProgram, since setDefaultOptions picks its values by display kind.
  ui::setDisplayKind(ui::displayKindFromEquipment());
  startProgram(true);
  // A return that a stopped run left without its .R91 is offered at once.
  if (returns::offerRecovery(returns::dataDirectory())) state().returnDirectoryStale = true;
}

// Runs the same steps without connecting the editor's screen, touching the cursor, clearing the
// display or offering recovery of a return.
void startUpWithoutScreen() {
  ui::initDisplay();
  startProgram(false);
}

}  // namespace frame
