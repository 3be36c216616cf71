#include "frame/setup_screens.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/work_file.h"
#include "frame/menu_contexts.h"
#include "frame/options_file.h"
#include "frame/program_options.h"
#include "frame/program_state.h"
#include "platform/dos_files.h"
#include "screen_fields.h"
#include "ui/attributes.h"
#include "ui/completion_key.h"
#include "ui/fill_in_screen.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace frame {
namespace {

using namespace platform::key;
namespace fields = screens::screen3;

constexpr uint8_t kHighestColour = 15;

forms::FieldDescriptor& screenField(int index) { return forms::model().screenTables.fields[index]; }

void bindCharacter(int index, char* option) { screenField(index).storage = reinterpret_cast<uint8_t*>(option); }

// The colour numbers as the two characters their fields edit, by colour
// number (index 0 is colour 1).
char colourTexts[kColourCount][3];

void clearWorkArea() {
  ui::setCurrentAttribute(ui::attributes().attrClear);
  ui::clearArea(3, 1, 22, 80);
}

void upperCase(char* text) {
  for (; *text; ++text) *text = char(std::toupper(static_cast<unsigned char>(*text)));
}

// A path kept as a string ends at its last character, not at the field's
// width.
void cutTrailingBlanks(char* text) {
  for (size_t n = std::strlen(text); n > 0 && text[n - 1] == ' '; --n) text[n - 1] = 0;
}

bool sameText(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}

// The colour number its two characters give: digits count, blanks and '_'
// do not.
uint8_t colourNumber(const char* text) {
  int value = 0;
  for (int i = 0; i < 2 && text[i]; ++i)
    if (text[i] >= '0' && text[i] <= '9') value = value * 10 + (text[i] - '0');
  return uint8_t(value);
}

}  // namespace

// A text option of `capacity` bytes (its terminator included) behind a
// field: the option is cut to what the field can show, so that storing the
// field leaves no tail of a longer value.
void bindTextField(int index, char* option, int capacity) {
  forms::FieldDescriptor& f = screenField(index);
  if (f.width >= capacity) {
    f.storage = nullptr;
    return;
  }
  option[f.width] = 0;
  f.storage = reinterpret_cast<uint8_t*>(option);
}

// The frame every set-up screen runs in, once its fields are bound.
void runFillInFrame(int page) {
  forms::selectFormStorage(forms::kScreenForm);
  clearWorkArea();
  setSetupContext();
  for (;;) {
    ui::drawKeyBar();
    ui::paintPage(forms::kScreenForm, screens::screen3::kFramePage, true);
    ui::paintPage(forms::kScreenForm, page, true);
    const platform::KeyCode key = ui::fillInScreen(forms::kScreenForm, page);
    if (key == Esc || key == F10) return;
    ui::showKeyHelp();
    // The help screen covered the work area.
    clearWorkArea();
  }
}


int moveWorkFile() {
  const std::string newPath = buildWorkFilePath(options().workDir);
  // The work file of an open return goes along, with its lock.
  if (!forms::moveWorkFile(newPath)) return 0;
  state().workFilePath = newPath;
  return 1;
}

void editDirectories() {
  ProgramOptions& o = options();
  std::string previousWorkDir = o.workDir;
  previousWorkDir.erase(previousWorkDir.find_last_not_of(' ') + 1);
  bindTextField(fields::returnsDir, o.returnsDir, int(sizeof o.returnsDir));
  bindTextField(fields::priorYearDir, o.priorYearDir, int(sizeof o.priorYearDir));
  bindTextField(fields::workDir, o.workDir, int(sizeof o.workDir));
  bindCharacter(fields::roundToDollars, &o.roundToDollars);
  bindCharacter(fields::autoAdvance, &o.autoAdvance);
  bindCharacter(fields::directoryOption, &o.directoryOption);
  bindCharacter(fields::directorySort, &o.directorySort);
  runFillInFrame(screens::screen3::kDirectoriesPage);

  for (char* dir : {o.workDir, o.returnsDir, o.priorYearDir}) {
    cutTrailingBlanks(dir);
    upperCase(dir);
  }
  state().returnDirectoryStale = true;
  if (!sameText(o.workDir, previousWorkDir.c_str())) moveWorkFile();
  // The work file stays held in either mode; only its use changes.
  o.workFileMode = workFileMode(o);
}

void editColours() {
  ProgramOptions& o = options();
  for (int i = 0; i < kColourCount; ++i) std::snprintf(colourTexts[i], sizeof colourTexts[i], "%02d", o.colours[i] % 100);
  // The fields list colours 1 to 6, 10, then the box colours 7 to 9.
  const int fieldOfColour[kColourCount] = {fields::colour1, fields::colour2, fields::colour3, fields::colour4,
                                           fields::colour5, fields::colour6, fields::colour7, fields::colour8,
                                           fields::colour9, fields::colour10};
  for (int i = 0; i < kColourCount; ++i) bindTextField(fieldOfColour[i], colourTexts[i], int(sizeof colourTexts[i]));
  runFillInFrame(screens::screen3::kColoursPage);

  // A number past the checks (left with F1, which skips them) keeps the colour.
  for (int i = 0; i < kColourCount; ++i) {
    const uint8_t number = colourNumber(colourTexts[i]);
    if (number <= kHighestColour) o.colours[i] = number;
  }
  applyColours(o);
}

void editPreparer() {
  ProgramOptions& o = options();
  const int firstField = fields::preparerSelfEmployed;
  for (int k = 1; k <= kPreparerFieldCount; ++k) bindTextField(firstField + k - 1, o.preparer[k], int(sizeof o.preparer[k]));
  runFillInFrame(screens::screen3::kPreparerPage);
}

}  // namespace frame
