/*
 * Runs the menu for copying, deleting and restoring returns, and does the deleting and restoring
 * itself. Both let pickReturns settle the choice, then walk the directory list and the mark buffer
 * by the same index: mark i belongs to entry i, and a blank mark means the entry was not chosen.
 * No file is touched unless the pick answers kPicked. Back in the menu, the directory is marked
 * stale after whichever utility ran, and the screen is painted anew.
 */
#include "screen_fields.h"
#include "common/message_list.h"
#include "returns/file_utilities.h"

#include <string>

#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "returns/directory_list.h"
#include "returns/directory_messages.h"
#include "returns/directory_settings.h"
#include "returns/return_directory.h"
#include "returns/return_path.h"
#include "returns/safe_replace.h"
#include "ui/attributes.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/menu_selector.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"
#include "ui/yes_no.h"
#include "forms/form_storage.h"
#include "forms/model.h"

namespace returns {
namespace {

using namespace platform::key;
namespace dos = platform::dos;

void setMenuContext() {
  ui::resetKeyContext();
  ui::keyContext().exitKeys[0] = Enter;
  ui::keyContext().exitKeys[1] = Esc;
  ui::keyContext().labels[1] = ui::kLabelHelp;
  ui::keyContext().labels[10] = ui::kLabelReturn;
  ui::keyContext().pagingAllowed = false;
}

void paintMenu() {
  forms::makeFormCurrent(forms::kScreenForm);
  forms::selectFormStorage(forms::kScreenForm);
  ui::setCurrentAttribute(ui::attributes().attrClear);
  ui::clearArea(3, 1, 22, 80);
  ui::drawKeyBar();
  ui::paintTexts(forms::kScreenForm, screens::screen1::kFileUtilitiesPage);
}

}  // namespace

void fileUtilities() {
  bool repaint = true;
  for (;;) {
    setMenuContext();
    if (repaint) paintMenu();
    // Painted again only after help or a utility; after a wrong key the menu is taken to be still
    // standing.
    repaint = false;
    ui::lastMenuItem() = 0;
    const platform::KeyCode key = ui::selectMenuItem(screens::screen1::kFileUtilitiesPage);
    switch (key) {
      case '1':
        copyReturns();
        break;
      case '2':
        deleteReturns();
        break;
      case '3':
        restoreReturns();
        break;
      case Esc:
      case 'Q':
      case 'q':
      case F10:
        return;
      case F1:
        ui::showKeyHelp();
        repaint = true;
        continue;
      default:
        ui::showMessage(messages::kMessageInvalidValue);
        continue;
    }
    // Reached only after one of the three utilities, since help and wrong keys continue the loop
    // above. It is done even when the user backed out of the pick.
    markDirectoryStale();
    repaint = true;
  }
}

void deleteReturns() {
  const std::string directory = dataDirectory();
  if (pickReturns(directory, ".R91", 'D') != kPicked) return;
  if (!ui::askYesNo("Are you sure you want to delete tax return(s)?")) return;
  const DirectoryList& list = directoryList();
  int deleted = 0;
  for (int i = 0; i < list.count; ++i) {
    // The mark is tested first, so an unmarked entry never gets as far as the remove. A return
    // that cannot be removed is not counted and keeps its .$$$ file.
    if (markBuffer()[i] == ' ' || !dos::remove(returnFilePath(directory, list.entries[i].name, ".R91"))) continue;
    // What a stopped save left goes with the return: a deleted return is
    // never offered back as one whose save did not finish.
    dos::remove(returnFilePath(directory, list.entries[i].name, ".$$$"));
    ++deleted;
  }
  ui::showNotice(returnCount(deleted) + " deleted");
}

void restoreReturns() {
  const std::string directory = dataDirectory();
  if (pickReturns(directory, ".BAK", 'R') != kPicked) return;
  const DirectoryList& list = directoryList();
  int restored = 0;
  for (int i = 0; i < list.count; ++i) {
    if (markBuffer()[i] == ' ') continue;
    const std::string backup = returnFilePath(directory, list.entries[i].name, ".BAK");
    const std::string current = returnFilePath(directory, list.entries[i].name, ".R91");
    // One rename over the current file: no moment without a <name>.R91.
    // A read-only return is not replaced.
    const int message = readOnlyFile(current) ? messages::kMessageCannotWrite : putInPlace(backup, current);
    // The first failure ends the run without the closing count. With three marked and the second
    // failing, the first stays restored and the third is left as it was.
    if (message) {
      ui::showMessage(message);
      return;
    }
    ++restored;
  }
  ui::showNotice(returnCount(restored) + " restored from backup");
}

}  // namespace returns
