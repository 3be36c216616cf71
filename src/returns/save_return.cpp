#include "returns/save_return.h"

#include "editor/line_entry.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/work_file.h"
#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "returns/return_messages.h"
#include "returns/return_path.h"
#include "returns/return_writer.h"
#include "ui/menu_selector.h"
#include "ui/messages.h"

namespace returns {
namespace {

namespace dos = platform::dos;

enum class Existing { Backup, Replace, Keep };

Existing askAboutExistingFile() {
  for (;;) {
    const platform::KeyCode key = ui::selectMenuItem(kExistingFilePage);
    if (key == '1') return Existing::Backup;
    if (key == '2') return Existing::Replace;
    if (key == '3' || key == platform::key::Esc) return Existing::Keep;
    platform::beep();
  }
}

void restoreCurrentCopy(int form, int copy) {
  if (form <= 0) return;
  forms::makeFormCurrent(form);
  // A form type none of whose copies was active before has none to
  // return to.
  if (copy != 0 || form == forms::kForm1040 || form == forms::kForm1040A) forms::activateCopy(form, copy);
}

}  // namespace

int saveReturn(const std::string& directory, const std::string& name, const std::string& description) {
  const std::string path = returnFilePath(directory, name, ".R91");
  const std::string temporary = returnFilePath(directory, name, ".$$$");
  const std::string backup = returnFilePath(directory, name, ".BAK");
  const int form = forms::model().currentLayout;
  const int copy = form > 0 ? forms::catalogEntry(form).activeCopy : 0;

  dos::clearCriticalError();
  const dos::Handle existing = dos::open(path, dos::Access::ReadWrite);
  bool backedUp = false;
  if (existing >= 0) {
    dos::close(existing);
    const Existing answer = askAboutExistingFile();
    if (answer == Existing::Keep) return 0;
    if (answer == Existing::Backup) {
      dos::remove(backup);
      backedUp = dos::rename(path, backup);
    }
  } else if (dos::lastCriticalError()) {
    ui::showMessage(kMessageDriveError);
    return 0;
  }

  int result = writeReturnFile(temporary, description);
  if (result) {
    dos::remove(path);
    // Only a renamed file is saved: the new return must not vanish with
    // the temporary file.
    if (!dos::rename(temporary, path)) {
      ui::showMessage(kMessageCannotWrite);
      result = 0;
    }
  }
  if (result) editor::returnSaved() = true;
  if (!result && backedUp) dos::rename(backup, path);
  dos::remove(temporary);
  restoreCurrentCopy(form, copy);
  return result;
}

}  // namespace returns
