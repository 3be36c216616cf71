/*
 * Resolves a line of a form copy to the copy that supports it. supportLine takes the supporting
 * form from the line's descriptor and the linked copy from the catalog, then opens that copy, lets
 * the caller's chooser pick one, or attaches a new one. The chooser's candidates come from
 * copyChain, narrowed by copiesOfLine to those with the right parent and line.
 */
#include "common/message_list.h"
#include "forms/support_lines.h"

#include "form_fields.h"
#include "forms/add_copies.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/reports.h"

namespace forms {
namespace {
constexpr uint8_t kCopyBits = 0x7F;

// Forms whose lines go straight to their one supporting copy even though a
// return may hold several of them.
bool limitedOnLine(int form) {
  return form == f4562::kFormNumber || form == lineWs::kFormNumber || form == f8829::kFormNumber;
}
bool opensDirectly(int form) { return limitedOnLine(form) || form == deprDetail::kFormNumber; }

}  // namespace

// The count in use bounds the walk, and a copy linking to itself ends it: links 3 to 5 to 5 give
// {3, 5}.
std::vector<int> copyChain(int form) {
  std::vector<int> copies;
  if (form <= 0 || form >= kCatalogSize) return copies;
  const Model& m = model();
  const FormCatalogEntry& e = m.catalog[form];
  int copy = e.firstCopy;
  for (int n = 0; n < e.copiesInUse && copy > 0 && copy < kMaxCopies; ++n) {
    copies.push_back(copy);
    if (m.copies[copy].nextCopy == copy) break;
    copy = m.copies[copy].nextCopy;
  }
  return copies;
}

std::vector<int> copiesOfLine(int form, int parentCopy, int line) {
  const Model& m = model();
  const common::FormCopy& p = m.copies[parentCopy];
  std::vector<int> result;
  for (int copy : copyChain(form)) {
    const common::FormCopy& c = m.copies[copy];
    // Parents are matched by form and sequence number, not by copy index, and one copy may support
    // two lines.
    if (c.parentForm == p.form && c.parentSequence == p.sequence && (c.parentLine == line || c.parentLine2 == line))
      result.push_back(copy);
  }
  return result;
}

int supportLine(int parentCopy, int line, const CopyChooser& choose) {
  Model& m = model();
  if (parentCopy < 0 || parentCopy > m.lastCopyIndex || line < 0 || line >= kMaxFields) return kCopyRefused;
  const int parentForm = m.copies[parentCopy].form;
  selectFormStorage(parentForm);
  const FieldDescriptor& d = selection().tables->fields[line];
  const char* lineCode = d.lineCode;
  const int form = d.supportForm;
  if (form == 0 || form >= kCatalogSize) {
    reportMessage(messages::kMessageNoSupport);
    return kCopyRefused;
  }
  const FormCatalogEntry& e = m.catalog[form];
  // The low seven bits hold the linked copy, 0 meaning none, so 0x83 gives copy 3.
  const int linked = m.catalog[parentForm].lineLinks[line] & kCopyBits;
  // A full form still opens the copy a line already has; only a new copy
  // is out of reach.
  if (limitedOnLine(form) && e.copiesInUse >= e.copyLimit && linked == 0) {
    reportMessage(messages::kMessageMaxCopies);
    return kCopyCancelled;
  }
  int result;
  if (linked != 0 && (e.copyLimit == 1 || opensDirectly(form))) {
    result = linked;
  } else if (linked != 0) {
    const std::vector<int> copies = copiesOfLine(form, parentCopy, line);
    // With copies {4, 9}, row 1 opens copy 9, row 2 or more attaches a new one, and a negative row
    // cancels.
    const int row = choose(form, copies, e.copyLimit - e.copiesInUse);
    if (row < 0) result = kCopyCancelled;
    else if (row < int(copies.size())) result = copies[size_t(row)];
    else result = addSupportingCopy(form, parentCopy, line);
  } else {
    result = addSupportingCopy(form, parentCopy, line);
  }
  // Selects the parent's layout again, whatever attaching a copy left selected.
  selectFormStorage(parentForm);
  if (result >= 0 && result <= m.lastCopyIndex) setCopyLineCode(m.copies[result].lineCode, lineCode);
  return result;
}

}  // namespace forms
