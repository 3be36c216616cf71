/*
 * Turns a form and page into the half-open index range of that page's texts or fields, using the
 * page starts in the form's catalog entry.
 */
#include "ui/page_items.h"

#include <algorithm>

namespace ui {
namespace {

ItemRange range(const uint8_t* firsts, int page, int capacity) {
  if (page < 0 || page + 1 >= forms::kPageSlots) return {};
  // The next page's first item ends this one: starts 5 and 12 give [5, 12), or [5, 10) at capacity
  // 10.
  ItemRange r{firsts[page], std::min<int>(firsts[page + 1], capacity)};
  if (r.first > r.end) r.first = r.end;
  return r;
}

bool validForm(int form) { return form >= 0 && form < forms::kCatalogSize; }

}  // namespace

forms::LayoutTables& layoutTablesOf(int form) {
  forms::Model& m = forms::model();
  return form == forms::kScreenForm ? m.screenTables : m.formTables;
}

ItemRange pageTexts(int form, int page) {
  if (!validForm(form)) return {};
  return range(forms::catalogEntry(form).pageFirstText, page, forms::kMaxTexts);
}

ItemRange pageFields(int form, int page) {
  if (!validForm(form)) return {};
  return range(forms::catalogEntry(form).pageFirstField, page, forms::kMaxFields);
}

}  // namespace ui
