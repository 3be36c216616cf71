/*
 * Works out which field or page a movement key leads to, using the form's current layout tables.
 * nextLine, previousLine and lineBelow search the whole form, then fall back to the page's first
 * or last line when the result lies off the page. An invalid form gives line -1 or page 1.
 */
#include "ui/line_navigation.h"

#include "forms/model.h"
#include "ui/page_items.h"

namespace ui {
namespace {

// Fields of the form: 0 to lastField (a lastField of 255 means none).
int fieldCount(int form) { return uint8_t(forms::catalogEntry(form).lastField + 1); }

// The range check comes first so that the descriptor is read only for a field the form has.
bool editable(int form, int field) {
  if (field < 0 || field >= fieldCount(form)) return false;
  return !(ui::layoutTablesOf(form).fields[field].typeCode & forms::kTypeProtected);
}

bool validForm(int form) { return form >= 0 && form < forms::kCatalogSize; }

}  // namespace

int firstLine(int form, int page) {
  if (!validForm(form)) return -1;
  const ui::ItemRange fields = ui::pageFields(form, page);
  for (int i = fields.first; i < fields.end; ++i)
    if (editable(form, i)) return i;
  return -1;
}

int lastLine(int form, int page) {
  if (!validForm(form)) return -1;
  const ui::ItemRange fields = ui::pageFields(form, page);
  for (int i = fields.end - 1; i >= fields.first; --i)
    if (editable(form, i)) return i;
  return -1;
}

int nextLine(int form, int page, int line) {
  if (!validForm(form)) return -1;
  const int count = fieldCount(form);
  int found = -1;
  for (int step = 1; step <= count && found < 0; ++step) {
    const int candidate = ((line < 0 ? -1 : line) + step) % count;
    if (editable(form, candidate)) found = candidate;
  }
  return ui::pageFields(form, page).contains(found) ? found : firstLine(form, page);
}

int previousLine(int form, int page, int line) {
  if (!validForm(form)) return -1;
  int found = -1;
  for (int i = line - 1; i >= 0 && found < 0; --i)
    if (editable(form, i)) found = i;
  return ui::pageFields(form, page).contains(found) ? found : lastLine(form, page);
}

int lineBelow(int form, int page, int line) {
  if (!validForm(form)) return -1;
  const int count = fieldCount(form);
  // The row comparison below reads fields[line], so a line off the form must leave here.
  if (line < 0 || line >= count) return firstLine(form, page);
  const forms::FieldDescriptor* fields = ui::layoutTablesOf(form).fields;
  int found = -1;
  for (int i = line + 1; i < count && found < 0; ++i)
    if (editable(form, i) && fields[i].row != fields[line].row) found = i;
  return ui::pageFields(form, page).contains(found) ? found : firstLine(form, page);
}

int nextPage(int form, int page) {
  if (!validForm(form)) return 1;
  return page + 1 > forms::catalogEntry(form).lastPage ? 1 : page + 1;
}

int previousPage(int form, int page) {
  if (!validForm(form)) return 1;
  const int last = forms::catalogEntry(form).lastPage;
  // With 5 pages, page 1 goes to 5; a last page of 0 still gives 1.
  return page - 1 < 1 ? (last < 1 ? 1 : last) : page - 1;
}

int pageOfLine(int form, int line) {
  if (!validForm(form)) return 1;
  const int last = forms::catalogEntry(form).lastPage;
  // The last page is not tested, being the answer for a line no earlier page holds.
  for (int page = 1; page < last; ++page)
    if (ui::pageFields(form, page).contains(line)) return page;
  return last < 1 ? 1 : last;
}

}  // namespace ui
