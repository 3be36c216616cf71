#include "frame/new_return.h"

#include "calc/recalculation.h"
#include "common/trimmed_text.h"
#include "editor/editor_commands.h"
#include "editor/form_editor.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "forms/work_file.h"
#include "frame/program_state.h"
#include "frame/setup_menu.h"
#include "letters/letters_menu.h"
#include "platform/dos_files.h"
#include "print/print_run.h"
#include "returns/directory_settings.h"
#include "returns/file_utilities.h"
#include "returns/return_choice.h"
#include "returns/return_loader.h"
#include "returns/return_path.h"
#include "returns/save_screen.h"

namespace frame {
namespace {

constexpr int kNameWidth = 8;
constexpr int kDescriptionWidth = 25;
constexpr int kPicked = 1;

std::string padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// The Save screen with the return's name and description, kept for the
// next save.
int saveTheReturn() {
  returns::SaveFields fields;
  fields.directory = returns::dataDirectory();
  fields.name = state().returnName;
  fields.description = state().returnDescription;
  const int saved = returns::saveScreen(fields);
  state().returnName = padded(fields.name, kNameWidth);
  state().returnDescription = padded(fields.description, kDescriptionWidth);
  if (fields.directoryListStale) returns::markDirectoryStale();
  return saved;
}

// The return-wide data of the previous return gone: copies, summary area,
// letters, name and description.
void clearReturnInMemory() {
  returns::clearReturn();
  state().returnName.assign(kNameWidth, ' ');
  state().returnDescription.assign(kDescriptionWidth, ' ');
}

// The file utilities from the editor: when they delete the file the return
// was saved as, or put its backup in its place, the return in memory is
// saved nowhere as it is, and leaving it asks again.
void fileUtilitiesOfReturn() {
  const std::string name = common::trimmedRight(state().returnName);
  const std::string path = returns::returnFilePath(returns::dataDirectory(), name, ".R91");
  std::vector<uint8_t> before, after;
  const bool saved = !name.empty() && forms::model().returnSaved && platform::dos::readWholeFile(path, before);
  returns::fileUtilities();
  if (saved && !(platform::dos::readWholeFile(path, after) && after == before)) forms::model().returnSaved = false;
}

}  // namespace

void setEditorCommands() {
  editor::editorCommands() = {saveTheReturn, fileUtilitiesOfReturn, setupMenu, print::PrintCurrentReturn,
                              letters::LettersMenu};
}

void editReturn() { editor::editCopy(0); }

void newReturn(int mainForm) {
  forms::Model& m = forms::model();
  returns::clearReturn();
  if (!forms::makeFormCurrent(mainForm)) return;
  forms::selectFormStorage(mainForm);
  forms::clearFormValues(mainForm);
  m.copies[0] = common::FormCopy{};
  m.copies[0].form = uint8_t(mainForm);
  m.copies[0].sequence = 1;
  m.lastCopyIndex = 0;
  m.catalog[mainForm].copiesInUse = 1;
  // Nothing typed yet: nothing to lose by leaving.
  m.returnSaved = true;
  editReturn();
}

bool startNewReturn(int mainForm) {
  if (!forms::resetWorkFile('1')) return false;
  clearReturnInMemory();
  newReturn(mainForm);
  return true;
}

int loadReturn() {
  // The return in memory stays until another is chosen: leaving the list
  // keeps it for "return to the return in memory".
  std::string name;
  const int picked = returns::pickReturnToLoad(name);
  if (picked != kPicked) return picked;
  if (!forms::resetWorkFile('2')) return 0;
  clearReturnInMemory();
  returns::LoadedReturn loaded;
  const int result = returns::loadChosenReturn(name, loaded);
  if (result != kPicked) return result;
  state().returnName = padded(name, kNameWidth);
  state().returnDescription = padded(loaded.description, kDescriptionWidth);
  // As on disk, unless the converted return's first recalculation changed it.
  forms::model().returnSaved = !loaded.needsRecalculation;
  if (loaded.needsRecalculation) calc::RecalculateReturn();
  editReturn();
  return kPicked;
}

}  // namespace frame
