// Copying returns to another directory (a utility of the file utilities).
#include <string>

#include "common/message_list.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "returns/directory_list.h"
#include "returns/directory_messages.h"
#include "returns/directory_settings.h"
#include "returns/file_utilities.h"
#include "returns/return_directory.h"
#include "returns/return_messages.h"
#include "returns/return_path.h"
#include "returns/safe_replace.h"
#include "returns/save_screen.h"
#include "screen_fields.h"
#include "ui/attributes.h"
#include "ui/completion_key.h"
#include "ui/fill_in_screen.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"
#include "ui/yes_no.h"

namespace returns {
namespace {

using namespace platform::key;
namespace dos = platform::dos;

constexpr int kDestinationWidth = 25;
constexpr int kProgressRow = 12;
constexpr int kLabelColumn = 19;
constexpr int kPathColumn = 29;
constexpr int kPathRoom = 80 - kPathColumn;

char destinationText[kDestinationWidth + 1];

// The directory typed on the copy destination page; false when the user
// cancelled with Esc or F10.
bool askDestination(std::string& destination) {
  forms::makeFormCurrent(forms::kScreenForm);
  forms::FieldDescriptor& field = forms::model().screenTables.fields[screens::screen1::copyDestination];
  destinationText[kDestinationWidth] = 0;
  field.storage = reinterpret_cast<uint8_t*>(destinationText);
  ui::resetKeyContext();
  ui::keyContext().exitKeys[0] = Esc;
  ui::keyContext().labels[1] = ui::kLabelHelp;
  ui::keyContext().labels[10] = ui::kLabelReturn;
  ui::keyContext().pagingAllowed = false;
  ui::completionKey() = Enter;
  for (;;) {
    ui::drawKeyBar();
    forms::selectFormStorage(forms::kScreenForm);
    ui::paintPage(forms::kScreenForm, screens::screen1::kCopyDestinationPage, true);
    const platform::KeyCode key = ui::fillInScreen(forms::kScreenForm, screens::screen1::kCopyDestinationPage);
    if (key == Esc || key == F10) {
      ui::completionKey() = 0;
      return false;
    }
    if (key == F1) {
      ui::showKeyHelp();
      continue;
    }
    ui::completionKey() = 0;
    // A drive as typed ("A", "A:") is its root, as on the Save screen, not
    // a prefix of the file name.
    destination = saveDirectory(destinationText);
    return true;
  }
}

// Two DOS paths naming the same host file: copying would empty it.
bool samePlace(const std::string& a, const std::string& b) {
  const auto hostA = dos::hostPath(a), hostB = dos::hostPath(b);
  return hostA && hostB && *hostA == *hostB;
}

void showCopying(const std::string& from, const std::string& to) {
  ui::AttributeKeeper keep;
  ui::drawBox(kProgressRow - 1, kLabelColumn - 2, kProgressRow + 2, 79);
  ui::setCurrentAttribute(ui::attributes().attrBoxText);
  ui::putText(kProgressRow, kLabelColumn, "Copying...");
  ui::putText(kProgressRow, kPathColumn, from.substr(0, kPathRoom - 1).c_str());
  ui::putText(kProgressRow + 1, kLabelColumn, "     to...");
  ui::putText(kProgressRow + 1, kPathColumn, to.substr(0, kPathRoom - 1).c_str());
}

enum class Copied { Done, WriteFailed, Stop };

// The copy is written beside the destination and takes its name only when
// complete, so a full disk never costs the destination's older copy.
Copied copyFile(const std::string& from, const std::string& to) {
  const dos::Handle source = dos::open(from, dos::Access::Read);
  if (source < 0) {
    ui::showMessage(messages::kMessageCannotOpen);
    return Copied::Stop;
  }
  const std::string temporary = temporaryBeside(to);
  const dos::Handle target = readOnlyFile(to) ? -1 : dos::create(temporary);
  if (target < 0) {
    dos::close(source);
    ui::showMessage(messages::kMessageCannotCreate);
    return Copied::Stop;
  }
  char buffer[4096];
  Copied result = Copied::Done;
  for (;;) {
    const int got = dos::read(source, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      // A source that cannot be read whole leaves no partial copy behind.
      ui::showMessage(messages::kMessageCannotOpen);
      result = Copied::Stop;
      break;
    }
    if (dos::write(target, buffer, got) != got) {
      ui::showMessage(messages::kMessageDiskFull);
      result = Copied::WriteFailed;
      break;
    }
  }
  dos::close(source);
  const bool flushed = result == Copied::Done && dos::flush(target);
  const bool closed = dos::close(target);
  if (result == Copied::Done && !(flushed && closed)) {
    ui::showMessage(messages::kMessageDiskFull);
    result = Copied::WriteFailed;
  }
  if (result == Copied::Done) {
    if (const int message = putInPlace(temporary, to)) {
      ui::showMessage(message);
      result = Copied::WriteFailed;
    }
  }
  dos::remove(temporary);
  return result;
}

}  // namespace

void copyReturns() {
  const std::string directory = dataDirectory();
  if (pickReturns(directory, ".R91", 'O') != kPicked) return;
  std::fill(std::begin(destinationText), std::end(destinationText) - 1, ' ');
  bool haveDestination = false;
  std::string destination;
  const DirectoryList& list = directoryList();
  int done = 0;
  bool failed = false;
  for (int i = 0; i < list.count; ++i) {
    if (markBuffer()[i] == ' ') continue;
    const std::string from = returnFilePath(directory, list.entries[i].name, ".R91");
    std::string to;
    for (;;) {
      if (!haveDestination && !askDestination(destination)) return;
      haveDestination = true;
      to = returnFilePath(destination, list.entries[i].name, ".R91");
      if (!samePlace(from, to)) break;
      ui::askYesNo("Cannot copy to same drive or directory. OK?");
      // The destination is asked again on a clear work area, not over what
      // the question box left.
      ui::setCurrentAttribute(ui::attributes().attrClear);
      ui::clearArea(3, 1, 22, 80);
      haveDestination = false;
    }
    showCopying(from, to);
    const Copied copied = copyFile(from, to);
    if (copied == Copied::Stop) return;
    if (copied == Copied::Done) ++done;
    else failed = true;
  }
  // A return that was not copied keeps its message on the line.
  if (done && !failed) ui::showNotice(returnCount(done) + " copied to " + destination);
}

}  // namespace returns
