/*
 * Offers a menu from which the program of a state slot takes the place of this one.
 * stateProgramMenu switches to the state screen library, then loops over drawing, choosing and
 * acting until a quit key, and switches back to the main library when it leaves. Edits go straight
 * into the slots of options(), and startStateProgram writes these to disk before it hands over
 * control.
 */
#include "common/message_list.h"
#include "frame/state_programs.h"

#include <algorithm>
#include <iterator>

#include "forms/form_storage.h"
#include "forms/model.h"
#include "frame/menu_contexts.h"
#include "frame/options_file.h"
#include "frame/program_options.h"
#include "frame/setup_screens.h"
#include "platform/child_programs.h"
#include "screen_fields.h"
#include "ui/attributes.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/menu_selector.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace frame {
namespace {

using namespace platform::key;
namespace fields = screens::screen3;

constexpr const char* kStateLibrary = "SCREEN3.S91";
constexpr const char* kMainLibrary = "SCREEN1.S91";
constexpr int kAreaTop = 4, kAreaLeft = 7, kAreaBottom = 20, kAreaRight = 78;

// Holds the chosen item between rounds and visits of this menu; stateProgramMenu copies it into
// ui::lastMenuItem before a selection and back afterwards.
int& lastStateItem() {
  static int item = 0;
  return item;
}

std::string withoutSpaces(const char* text) {
  std::string s = text;
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

}  // namespace

// The slot must be 1 to 3, since slot - 1 indexes the array unchecked.
std::string stateProgramPath(int slot) {
  const StateProgramSlot& s = options().stateSlots[slot - 1];
  // The backslash rule counts the directory as held, blanks included: a
  // blank slot names \91.EXE in the root of the current drive.
  std::string path = withoutSpaces(s.directory);
  // Directory "C:\TAX" with code "NY" gives "C:\TAX\NY91.EXE"; a directory held as just "C:\" gets
  // no second backslash.
  if (std::string(s.directory).size() > 3) path += "\\";
  return path + withoutSpaces(s.code) + "91.EXE";
}

void startStateProgram(int slot) {
  // Written first, because a successful start does not come back and edited slots would be lost.
  writeOptions();
  ui::setCursorHidden(false);
  const std::string path = stateProgramPath(slot);
  const platform::ChildResult result = platform::executeInPlace(path, {path});
  ui::setCursorHidden(true);
  // Reaching this point means the start failed; any status other than NoMemory is reported as a
  // program not found.
  ui::showMessage(result.status == platform::ChildResult::NoMemory ? messages::kMessageNotEnoughMemory
                                                                   : messages::kMessageStateProgramNotFound);
}

void editStatePrograms() {
  forms::selectFormStorage(forms::kScreenForm);
  ProgramOptions& o = options();
  struct SlotFields {
    int code, directory;
  };
  constexpr SlotFields kSlotFields[] = {
      {fields::state1Code, fields::state1Dir}, {fields::state2Code, fields::state2Dir},
      {fields::state3Code, fields::state3Dir}};
  // A further slot without its pair of field numbers stops the build instead of reading past the
  // table.
  static_assert(std::size(kSlotFields) == kStateProgramSlots);
  for (int slot = 0; slot < kStateProgramSlots; ++slot) {
    StateProgramSlot& s = o.stateSlots[slot];
    bindTextField(kSlotFields[slot].code, s.code, int(sizeof s.code));
    bindTextField(kSlotFields[slot].directory, s.directory, int(sizeof s.directory));
  }
  runFillInFrame(screens::screen3::kStateSlotsPage);
}

void stateProgramMenu() {
  setSetupContext();
  // Without the state library no menu is shown, and the main library is selected again for the
  // caller.
  if (!ui::selectScreenLibrary(kStateLibrary)) {
    ui::selectScreenLibrary(kMainLibrary);
    return;
  }
  for (;;) {
    setSetupContext();
    ui::drawKeyBar();
    forms::selectFormStorage(forms::kScreenForm);
    // A clear work area: the main menu's box and items do not show around it.
    ui::setCurrentAttribute(ui::attributes().attrClear);
    ui::clearArea(3, 1, 22, 80);
    ui::paintTexts(forms::kScreenForm, screens::screen3::kFramePage);
    ui::paintTexts(forms::kScreenForm, screens::screen3::kStateMenuPage);
    // Saved once the menu is painted, so that it can be put back after the edit screen and on
    // leaving.
    ui::saveArea(kAreaTop, kAreaLeft, kAreaBottom, kAreaRight);
    ui::lastMenuItem() = lastStateItem();
    const platform::KeyCode key = ui::selectMenuItem(screens::screen3::kStateMenuPage);
    lastStateItem() = ui::lastMenuItem();
    switch (key) {
      case '1':
      case '2':
      case '3':
        startStateProgram(key - '0');
        break;
      case 'I':
        editStatePrograms();
        ui::restoreArea(kAreaTop, kAreaLeft, kAreaBottom, kAreaRight);
        break;
      case F1:
        ui::showKeyHelp();
        break;
      default:
        if (isQuitKey(key)) {
          // Only quitting forgets the item; after an edit or a failed start the menu reopens on
          // the same one.
          lastStateItem() = 0;
          ui::restoreArea(kAreaTop, kAreaLeft, kAreaBottom, kAreaRight);
          ui::selectScreenLibrary(kMainLibrary);
          return;
        }
        ui::showMessage(messages::kMessageInvalidValue);
        break;
    }
  }
}

}  // namespace frame
