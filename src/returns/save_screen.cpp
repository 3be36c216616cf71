/*
 * Runs the screen on which the user edits a return's directory, file name and description, and
 * starts the save. The caller's SaveFields are copied into three padded buffers, the screen form's
 * field descriptors are pointed at those buffers, and fillInScreen then runs on them. Each time it
 * returns, the buffers are read back into SaveFields, so what was typed outlasts a save that did
 * not succeed and is there again on the next visit.
 */
#include "returns/save_screen.h"

#include <cstring>

#include "forms/form_storage.h"
#include "forms/model.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "returns/save_return.h"
#include "screen_fields.h"
#include "ui/attributes.h"
#include "ui/completion_key.h"
#include "ui/fill_in_screen.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace returns {
namespace {

using namespace platform::key;
namespace fields = screens::screen1;

constexpr int kDirectoryWidth = 35;
constexpr int kNameWidth = 8;
constexpr int kDescriptionWidth = 25;

// A text field's buffer: the text padded to the width and its terminator.
template <int Width>
struct TextBuffer {
  char text[Width + 1] = {};
  // Text longer than Width is cut and shorter text keeps the blanks laid down first, so there are
  // always Width characters before the terminator.
  void set(const std::string& value) {
    std::memset(text, ' ', Width);
    std::memcpy(text, value.data(), value.size() < size_t(Width) ? value.size() : size_t(Width));
    text[Width] = 0;
  }
  // Gives the full width with its trailing blanks: a name typed as "RET" comes back as "RET" and
  // five blanks.
  std::string value() const { return std::string(text, Width); }
};

// These must outlive saveScreen, because the field descriptors still point at them after it
// returns.
TextBuffer<kDirectoryWidth> directoryText;
TextBuffer<kNameWidth> nameText;
TextBuffer<kDescriptionWidth> descriptionText;

void bind(int index, char* text) {
  forms::model().screenTables.fields[index].storage = reinterpret_cast<uint8_t*>(text);
}

void setContext() {
  ui::resetKeyContext();
  ui::addExitKeys({Esc, Plus});
  ui::keyContext().labels[1] = ui::kLabelHelp;
  ui::keyContext().labels[2] = ui::kLabelGo;
  ui::keyContext().labels[10] = ui::kLabelReturn;
  // With 0 here, Tab or Enter on the last field goes round to the first instead of ending the
  // entry.
  ui::completionKey() = 0;
}

void paint() {
  ui::setCurrentAttribute(ui::attributes().attrClear);
  ui::clearArea(3, 1, 22, 80);
  ui::drawKeyBar();
  ui::paintPage(forms::kScreenForm, screens::screen1::kFramePage, true);
  ui::paintPage(forms::kScreenForm, screens::screen1::kSavePage, true);
}

}  // namespace

// Empty text stays empty, and three or more characters pass unchanged, so "C:\DATA" gains no
// closing backslash.
std::string saveDirectory(const std::string& typed) {
  std::string directory = typed;
  while (!directory.empty() && directory.back() == ' ') directory.pop_back();
  if (directory.size() == 1) directory += ":\\";
  else if (directory.size() == 2) directory += '\\';
  return directory;
}

int saveScreen(SaveFields& saved) {
  forms::selectFormStorage(forms::kScreenForm);
  directoryText.set(saved.directory);
  nameText.set(saved.name);
  descriptionText.set(saved.description);
  bind(fields::saveDirectory, directoryText.text);
  bind(fields::saveFileName, nameText.text);
  bind(fields::saveDescription, descriptionText.text);
  setContext();
  paint();
  for (;;) {
    const platform::KeyCode key = ui::fillInScreen(forms::kScreenForm, screens::screen1::kSavePage);
    saved.name = nameText.value();
    saved.description = descriptionText.value();
    if (key == Esc || key == F10) {
      saved.directory = directoryText.value();
      return 0;
    }
    if (key == F2 || key == Plus) {
      saved.directory = saveDirectory(directoryText.value());
      // Puts the completed path back in the field, so that after a save that fails "C" stands
      // there as "C:\".
      directoryText.set(saved.directory);
      if (saveReturn(saved.directory, saved.name, saved.description)) {
        // Under a new name or an old one, the file's date and time (and so
        // its place in a list by date) are new.
        saved.directoryListStale = true;
        return 1;
      }
      // saveReturn gave 0, so the user stays on the screen and can change the entries or leave.
      continue;
    }
    if (key == F1) {
      ui::showKeyHelp();
      setContext();
      paint();
      continue;
    }
    platform::beep();
  }
}

}  // namespace returns
