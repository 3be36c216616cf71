/*
 * Runs a fill-in page field by field. The installed entry routine is called for the current field
 * and returns a key; the stored value is then checked and redrawn, and the key decides which field
 * comes next. installLineEntry has to be called beforehand, because without a routine fillInScreen
 * returns Esc at once.
 */
#include "ui/fill_in_screen.h"

#include <cstdlib>

#include "forms/form_storage.h"
#include "forms/model.h"
#include "ui/attributes.h"
#include "ui/completion_key.h"
#include "ui/field_display.h"
#include "ui/fill_in_checks.h"
#include "ui/line_navigation.h"
#include "ui/page_items.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace ui {
namespace {

using namespace platform::key;

// Keys that leave a field without its check: help and its variants.
bool skipsCheck(platform::KeyCode key) { return key == F1 || key == AltF1 || key == Alt1; }

LineEntry& installedEntry() {
  static LineEntry entry = nullptr;
  return entry;
}

// The field as its stored value shows, after a check that may have
// corrected it (a drive letter made a root directory).
void showStoredValue(int form, int page, int field) {
  const forms::FieldDescriptor& f = layoutTablesOf(form).fields[field];
  if (f.width == 0 || !f.storage) return;
  AttributeKeeper keep;
  setCurrentAttribute((f.typeCode & forms::kTypeEmphasis) ? attributes().attrBoxHighlight : attributes().attrValue);
  putText(f.row, f.column, fieldDisplayText(f, form, showsFreeText(form, page)).c_str());
}

}  // namespace

void installLineEntry(LineEntry entry) { installedEntry() = entry; }

LineEntry installedLineEntry() { return installedEntry(); }

platform::KeyCode fillInScreen(int form, int page) {
  const LineEntry lineEntry = installedEntry();
  if (!lineEntry) return Esc;
  forms::selectFormStorage(form);
  int field = firstLine(form, page);
  for (;;) {
    if (field >= 0 && !pageFields(form, page).contains(field)) {
      setCurrentAttribute(attributes().attrClear);
      clearArea(3, 1, 22, 80);
      paintPage(form, page, true);
    }
    const platform::KeyCode result = lineEntry(field);
    // The sign carries a second meaning: a negative result ends the screen and its absolute value
    // is the key returned, so -27 returns 27.
    const platform::KeyCode key = std::abs(result);
    if (field >= 0 && !skipsCheck(key)) {
      // A failed check calls the entry routine again for the same field, even when the result was
      // negative, so the screen cannot be left on a refused value except by the keys of
      // skipsCheck.
      if (form == forms::kScreenForm && !checkFillInField(page, field)) continue;
      // Drawn after the check, which may have rewritten the storage.
      showStoredValue(form, page, field);
    }
    if (result < 0) return key;
    switch (key) {
      case Tab:
      case Enter: {
        const int next = nextLine(form, page, field);
        // Only the step from the last field round to the first can end the page, and only when a
        // completion key is set; with 0 the entry goes on at the first field.
        if (field == lastLine(form, page) && next == firstLine(form, page) && completionKey())
          return completionKey();
        field = next;
        break;
      }
      case ShiftTab:
      case Up:
        field = previousLine(form, page, field);
        break;
      case Down:
        field = lineBelow(form, page, field);
        break;
      case Home:
        field = firstLine(form, page);
        break;
      case End:
        field = lastLine(form, page);
        break;
      // Other positive keys leave the field unchanged, and the entry routine is called for it
      // again.
      default:
        break;
    }
  }
}

}  // namespace ui
