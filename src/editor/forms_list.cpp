/*
 * Rewrites the text items of the list page in place and notes in a static array, by item index,
 * which form each one shows. A chosen item is turned back into a form through that array. It
 * describes the latest fill only, so the list has to be filled before an item is looked up.
 */
#include "screen_fields.h"
#include "editor/forms_list.h"

#include <array>

#include "form_bindings.h"
#include "forms/model.h"
#include "ui/page_items.h"

namespace editor {
namespace {

constexpr int kDepreciationDetailView = 59;
constexpr uint8_t kClassNoCopies = 2 << 6;
constexpr uint8_t kClassWithCopies = 3 << 6;
constexpr uint8_t kRowBits = 0x1F;

// The form behind each text item of the list, by item index.
std::array<int, forms::kMaxTexts>& listedForms() {
  static std::array<int, forms::kMaxTexts> forms{};
  return forms;
}

constexpr char kBlank[] = "";

}  // namespace

int fillFormsList() {
  const ui::ItemRange items = ui::pageTexts(forms::kScreenForm, screens::screen1::kFormsListPage);
  forms::TextItem* texts = ui::layoutTablesOf(forms::kScreenForm).texts;
  listedForms().fill(0);
  int item = items.first + kFormsListFixedItems;
  int listed = 0;
  // Ends at the 255 marker or when the page is full, whichever comes first.
  for (const uint8_t* f = forms::kFormsListOrder; *f != 255 && item < items.end; ++f) {
    const int form = *f;
    const forms::FormCatalogEntry& entry = forms::catalogEntry(form);
    if (form == kDepreciationDetailView || entry.libraryOffset == 0) continue;
    forms::TextItem& t = texts[item];
    t.text = entry.title;
    // Only the low five bits survive from the old value: row 5 with copies becomes 0xC5 plus the
    // selectable bit.
    t.rowAndFlags = uint8_t((t.rowAndFlags & kRowBits) | forms::kTextSelectable |
                            (entry.copiesInUse ? kClassWithCopies : kClassNoCopies));
    listedForms()[size_t(item)] = form;
    ++item;
    ++listed;
  }
  for (; item < items.end; ++item) {
    texts[item].text = kBlank;
    texts[item].rowAndFlags &= kRowBits;
  }
  return listed;
}

int formOfListItem(int item) {
  return item >= 0 && item < forms::kMaxTexts ? listedForms()[size_t(item)] : 0;
}

}  // namespace editor
