#include "screen_fields.h"
#include "common/message_list.h"
#include "returns/save_return.h"

#include "common/dos_name.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/work_file.h"
#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "returns/return_messages.h"
#include "returns/return_path.h"
#include "returns/return_recovery.h"
#include "returns/return_writer.h"
#include "returns/safe_replace.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/menu_selector.h"
#include "ui/screen.h"
#include "ui/screen_library.h"
#include "ui/messages.h"

namespace returns {
namespace {

namespace dos = platform::dos;

enum class Existing { Backup, Replace, Keep };

constexpr int kWorkTop = 3;
constexpr int kWorkBottom = 22;

// The box is drawn over the Save screen and taken away again, so that the
// Save screen is as it was when the user chooses not to replace the file.
Existing askAboutExistingFile() {
  const ui::KeyContext saved = ui::keyContext();
  ui::resetKeyContext();
  ui::addExitKeys({platform::key::Esc});
  ui::drawKeyBar();
  ui::saveArea(kWorkTop, 1, kWorkBottom, 80);
  forms::selectFormStorage(forms::kScreenForm);
  ui::paintTexts(forms::kScreenForm, screens::screen1::kExistingFilePage);
  ui::lastMenuItem() = 0;
  Existing answer = Existing::Keep;
  for (;;) {
    const platform::KeyCode key = ui::selectMenuItem(screens::screen1::kExistingFilePage);
    if (key == '1') answer = Existing::Backup;
    else if (key == '2') answer = Existing::Replace;
    else if (key == '3' || key == platform::key::Esc) answer = Existing::Keep;
    else {
      platform::beep();
      continue;
    }
    break;
  }
  ui::restoreArea(kWorkTop, 1, kWorkBottom, 80);
  ui::keyContext() = saved;
  ui::drawKeyBar();
  return answer;
}

void restoreCurrentCopy(int form, int copy) {
  if (form <= 0) return;
  forms::makeFormCurrent(form);
  // A form type none of whose copies was active before has none to
  // return to.
  if (copy != 0 || form == forms::kForm1040 || form == forms::kForm1040A) forms::activateCopy(form, copy);
}

// The written temporary takes the name; it is deleted whatever happened.
int putTemporaryInPlace(int written, const std::string& temporary, const std::string& path) {
  const int result = written ? written : putInPlace(temporary, path);
  dos::remove(temporary);
  return result;
}

}  // namespace

int replaceReturnFile(const std::string& path, const std::string& description) {
  const std::string temporary = temporaryBeside(path);
  return putTemporaryInPlace(putReturnFile(temporary, description), temporary, path);
}

int replaceReturnFile(const std::string& path, const std::vector<uint8_t>& image) {
  const std::string temporary = temporaryBeside(path);
  return putTemporaryInPlace(putImageFile(temporary, image), temporary, path);
}

int addToReplaceBatch(const dos::FoundPath& path, const std::string& description, dos::ReplaceBatch& batch) {
  if (forms::copyValuesLost()) return messages::kMessageLoadError;
  std::vector<uint8_t> image;
  if (const int failure = buildReturnImage(description, image)) return failure;
  dos::FoundPath temporary;
  dos::clearCriticalError();
  const dos::Handle h = dos::createBeside(path, ".$$$", temporary);
  if (h < 0) return dos::lastCriticalError() ? messages::kMessageDriveError : messages::kMessageInvalidFilename;
  const int size = int(image.size());
  if (dos::write(h, image.data(), size) != size) {
    dos::close(h);
    dos::remove(temporary);
    return messages::kMessageDiskFull;
  }
  batch.add(h, std::move(temporary), path);
  return 0;
}

int batchOutcomeMessage(dos::ReplaceBatch::Outcome outcome) {
  switch (outcome) {
    case dos::ReplaceBatch::Outcome::Done:
      return 0;
    case dos::ReplaceBatch::Outcome::NotRenamed:
      return messages::kMessageCannotWrite;
    default:
      return messages::kMessageDiskFull;
  }
}

int saveReturn(const std::string& directory, const std::string& typedName, const std::string& description) {
  // A name the directory list could never show would hide the return: it is
  // refused before anything is written.
  std::string name = typedName;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (!common::validDosFileName(name) || name.find('.') != std::string::npos ||
      !common::validDosDirectory(directory)) {
    ui::showMessage(messages::kMessageInvalidFilename);
    return 0;
  }
  const std::string path = returnFilePath(directory, name, ".R91");
  const std::string temporary = returnFilePath(directory, name, ".$$$");
  const std::string backup = returnFilePath(directory, name, ".BAK");
  const int form = forms::model().currentLayout;
  const int copy = form > 0 ? forms::catalogEntry(form).activeCopy : 0;

  // A return that lost a copy's values is refused before anything is asked
  // or touched.
  if (forms::copyValuesLost()) {
    ui::showMessage(messages::kMessageLoadError);
    return 0;
  }
  dos::clearCriticalError();
  const dos::Handle existing = dos::open(path, dos::Access::ReadWrite);
  bool wantBackup = false;
  // A whole <name>.$$$ without its <name>.R91 is a save that did not finish
  // and was not recovered: it is asked about as an existing file is, and
  // kept as the backup before the new save is written in its place.
  const bool unfinished = existing < 0 && !dos::lastCriticalError() && !dos::exists(path) &&
                          isCompleteReturnFile(temporary);
  if (existing >= 0 || unfinished) {
    if (existing >= 0) dos::close(existing);
    const Existing answer = askAboutExistingFile();
    if (answer == Existing::Keep) return 0;
    wantBackup = answer == Existing::Backup;
    if (unfinished && wantBackup) {
      if (const int message = putInPlace(temporary, backup)) {
        ui::showMessage(message);
        return 0;
      }
      wantBackup = false;
    }
  } else if (dos::lastCriticalError()) {
    ui::showMessage(messages::kMessageDriveError);
    return 0;
  } else if (dos::exists(path)) {
    // There, but not to be written: a read-only return is never replaced.
    ui::showMessage(messages::kMessageCannotWrite);
    return 0;
  }

  // The old file keeps its name until the new one is complete on the disk;
  // the backup is only made once there is something to replace it with.
  int result = writeReturnFile(temporary, description);
  if (result && wantBackup && !keepAsBackup(path, backup)) {
    ui::showMessage(messages::kMessageCannotWrite);
    result = 0;
  }
  if (result) {
    if (const int message = putInPlace(temporary, path)) {
      ui::showMessage(message);
      result = 0;
    }
  }
  if (result) forms::model().returnSaved = true;
  dos::remove(temporary);
  restoreCurrentCopy(form, copy);
  return result;
}

}  // namespace returns
