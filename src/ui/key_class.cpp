/*
 * Sorts a key code into a KeyClass by tests in a fixed order: plain characters, exit keys and
 * offered function keys, then punctuation and movement. The answer depends on the key context and
 * the current screen library, so one key can have different classes on different screens.
 */
#include "ui/key_class.h"

#include <cstring>

#include "forms/model.h"
#include "ui/key_context.h"

namespace ui {
namespace {

using namespace platform::key;

constexpr const char* kLetterLibrary = "PROSCRN.S91";
constexpr int kLetterTextPage = 9;

// Inside the letter-text editor Tab, Shift-Tab, Home and End move within
// the line instead of to another line.
bool movesWithinLetterLine(platform::KeyCode key, int field) {
  return (key == Tab || key == ShiftTab || key == Home || key == End) && isLetterTextField(field);
}

}  // namespace

bool isLetterTextField(int field) {
  const forms::Model& m = forms::model();
  if (std::strcmp(m.currentScreenLibrary, kLetterLibrary) != 0) return false;
  const forms::FormCatalogEntry& screen = m.catalog[forms::kScreenForm];
  // The first field of the next page ends the range, so the entry after the letter page is read
  // too.
  return field >= screen.pageFirstField[kLetterTextPage] && field < screen.pageFirstField[kLetterTextPage + 1];
}

int classifyKey(platform::KeyCode key, int field) {
  if (key >= '0' && key <= '9') return kKeyDigit;
  if ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z')) return kKeyLetter;
  if (key == ' ') return kKeySpace;

  // Must precede the tests below, or a Tab or punctuation mark registered as exit key would not
  // end input. Digits, letters and space have already returned.
  if (isExitKey(key)) return kKeyExit;
  const int fkey = functionKeyNumber(key);
  if (fkey && keyContext().labels[fkey] > 0) return kKeyExit;

  if (key > ' ' && key < 127) return kKeyPunctuation;

  if (movesWithinLetterLine(key, field)) return kKeyEditing;

  switch (key) {
    case Tab:
    case Enter:
    case ShiftTab:
    case Home:
    case Up:
    case End:
    case Down:
      return kKeyNavigation;
    case PgUp:
    case PgDn:
      return keyContext().pagingAllowed ? kKeyNavigation : kKeyEditing;
    default:
      return kKeyEditing;
  }
}

}  // namespace ui
