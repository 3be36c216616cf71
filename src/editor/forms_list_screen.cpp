/*
 * Runs the forms list as a loop that fills and paints the page, waits for a choice and opens the
 * chosen form. Opening first asks whether the return can hold the form, then adds a copy or finds
 * an existing one and hands it to the editor. The current layout and selected storage are shared
 * state that opening a form can change, so both are set again as the loop goes on.
 */
#include "screen_fields.h"
#include "common/message_list.h"
#include "editor/forms_list.h"

#include "editor/copy_picker.h"
#include "editor/form_editor.h"
#include "form_bindings.h"
#include "forms/add_copies.h"
#include "forms/attach.h"
#include "forms/copies.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/work_file.h"
#include "ui/attributes.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/list_selector.h"
#include "ui/menu_selector.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace editor {
namespace {

using namespace platform::key;

bool isMainForm(int form) { return form == forms::kForm1040 || form == forms::kForm1040A; }

void setContext() {
  ui::resetKeyContext();
  ui::keyContext().labels[1] = ui::kLabelHelp;
  ui::keyContext().labels[10] = ui::kLabelReturn;
  ui::addExitKeys({Enter, Esc, F10});
  ui::keyContext().pagingAllowed = false;
}

// Outlives the call: it is handed to the selector before each choice and read back afterwards, so
// the list keeps its place between visits.
int& lastFormsListItem() {
  static int item = 0;
  return item;
}

// The first attach row of the form that applies to this return.
const forms::AttachRow* firstApplicableRow(int form, int mainForm) {
  for (const forms::AttachRow* r = forms::kAttachTable; r->form != 255; ++r) {
    if (r->form != form) continue;
    // A row counts when its parent is the return's main form, or a supporting form that has an
    // applicable row itself. A parent that is the other main form is passed over: on a 1040A
    // return, a row under the 1040 does not count.
    if (r->parent == mainForm || (!isMainForm(r->parent) && forms::hasApplicableRow(r->parent, mainForm))) return r;
  }
  return nullptr;
}

// A form with several copies whose attach rows lead to this return: the copy
// that supports the parent's line, through the parent's first copy.
int copyThroughParent(int form) {
  const forms::AttachRow* row = firstApplicableRow(form, forms::returnMainForm());
  if (!row) return forms::kCopyRefused;
  const int parentForm = row->parent;
  if (!forms::makeFormCurrent(parentForm)) return forms::kCopyRefused;
  forms::selectFormStorage(parentForm);
  const int parent = forms::nthCopy(parentForm, 1);
  forms::activateCopy(parentForm, parent);
  return supportLine(parent, row->field);
}

// A form without copies is only added, not opened for editing. Once copies exist, a failed check
// no longer stops the user from reaching them.
void openForm(int form) {
  const forms::FormCatalogEntry& entry = forms::catalogEntry(form);
  const int check = attachCheck(form);
  if (entry.copiesInUse == 0) {
    if (check) ui::showMessage(check);
    else forms::addRequiredCopy(form);
    return;
  }
  int copy = -1;
  if (entry.copyLimit == 1) copy = forms::nthCopy(form, 1);
  else if (check) copy = chooseCopy(form);
  else copy = copyThroughParent(form);
  if (copy >= 0) editCopy(copy);
}

}  // namespace

int attachCheck(int form) {
  const int mainForm = forms::returnMainForm();
  if (isMainForm(form)) return forms::catalogEntry(form).copiesInUse || form == mainForm ? 0 : messages::kMessageMainFormMissing;
  bool anyRow = false;
  // Separates a form with no row at all from one whose rows all lead elsewhere, as the two get
  // different messages.
  for (const forms::AttachRow* r = forms::kAttachTable; r->form != 255; ++r) anyRow = anyRow || r->form == form;
  if (!anyRow) return messages::kMessageNoAttachRow;
  return forms::hasApplicableRow(form, mainForm) ? 0 : messages::kMessageNotOnThisReturn;
}

void formsList() {
  // Remembered because following a parent line or editing a copy can make another layout current.
  const int shownForm = forms::model().currentLayout;
  for (;;) {
    setContext();
    ui::drawKeyBar();
    forms::selectFormStorage(forms::kScreenForm);
    fillFormsList();
    ui::setCurrentAttribute(ui::attributes().attrClear);
    ui::clearArea(3, 1, 22, 80);
    ui::paintTexts(forms::kScreenForm, screens::screen1::kFormsListPage);
    ui::lastMenuItem() = lastFormsListItem();
    const int item = ui::selectListItem(screens::screen1::kFormsListPage);
    lastFormsListItem() = ui::lastMenuItem();
    if (item < 0) break;
    const int form = formOfListItem(item);
    // A fixed or blank item maps to form 0 and simply brings the list up again.
    if (!form) continue;
    openForm(form);
    forms::makeFormCurrent(shownForm);
  }
  forms::makeFormCurrent(shownForm);
}

}  // namespace editor
