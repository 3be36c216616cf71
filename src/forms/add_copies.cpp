#include "common/message_list.h"
#include "forms/add_copies.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "forms/attach.h"
#include "forms/copies.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/reports.h"
#include "forms/value_blocks.h"
#include "forms/work_file.h"
#include "platform/dos_files.h"

namespace forms {
namespace {
constexpr int kDeepestLevel = 9;
constexpr char kNewReturnSpace = '1';   // the 20,000 bytes a new copy may need

bool isMainForm(int form) { return form == kForm1040 || form == kForm1040A; }

// The work drive is the drive letter of the work file's path; none means
// the current drive.
bool workDriveHasRoom() {
  const std::string* path = workFileSettings().path;
  const char drive = path && path->size() >= 2 && (*path)[1] == ':' ? (*path)[0] : 0;
  platform::dos::DiskSpace space;
  return platform::dos::diskSpace(drive, space) && workSpaceSuffices(space, kNewReturnSpace);
}

// Puts a new copy at the end of the copy table and of its form's chain.
int appendCopy(int form, int parentForm, int parentSequence, int level, int firstLine, int lastLine) {
  Model& m = model();
  FormCatalogEntry& e = m.catalog[form];
  const int n = ++m.lastCopyIndex;
  common::FormCopy& c = m.copies[n];
  c = common::FormCopy{};
  c.form = uint8_t(form);
  c.sequence = ++e.copiesInUse;
  c.parentForm = uint8_t(parentForm);
  c.parentSequence = uint8_t(parentSequence);
  c.parentLine = uint8_t(firstLine);
  c.parentLine2 = uint8_t(lastLine);
  c.nextCopy = uint8_t(n);
  c.level = uint8_t(level);
  if (e.lastCopy != 0) m.copies[e.lastCopy].nextCopy = uint8_t(n);
  if (c.sequence == 1) e.firstCopy = uint8_t(n);
  e.lastCopy = uint8_t(n);
  return n;
}

void pointLinks(int parentForm, int firstLine, int lastLine, int copy) {
  uint8_t* links = model().catalog[parentForm].lineLinks;
  if (firstLine < kMaxFields) links[firstLine] = uint8_t(copy);
  if (lastLine < kMaxFields) links[lastLine] = uint8_t(copy);
}

// The message of the first limit a new copy of `form` would break, 0 when
// none: the copy table, the chain below a copy of `parentLevel`, and the
// form's own copy limit (its per-copy summary entries end there).
int limitMessage(int form, int parentLevel) {
  const FormCatalogEntry& e = catalogEntry(form);
  if (model().lastCopyIndex + 1 >= kMaxCopies) return messages::kMessageNoMoreForms;
  if (parentLevel >= kDeepestLevel) return messages::kMessageChainFull;
  if (e.copiesInUse >= e.copyLimit) return messages::kMessageMaxCopies;
  return 0;
}

int addRequired(int form, int depth) {
  if (form <= 0 || form >= kCatalogSize || isMainForm(form)) return kCopyRefused;
  const ParentLines lines = findParentLines(form, 0);
  // Nothing in this return can hold the form; a loop in the table ends here too.
  if (!lines.fromTable || depth > kDeepestLevel) return kCopyRefused;
  const int parentForm = lines.parentForm;
  if (!isMainForm(parentForm) && catalogEntry(parentForm).copiesInUse == 0 &&
      addRequired(parentForm, depth + 1) < 0)
    return kCopyRefused;

  Model& m = model();
  const int parent = nthCopy(parentForm, 1);
  const int parentLevel = m.copies[parent].level;
  if (const int message = limitMessage(form, parentLevel)) {
    reportMessage(message);
    return kCopyRefused;
  }
  const int previous = m.currentLayout;
  makeFormCurrent(parentForm);
  // The links go to the parent copy the new copy names (sequence 1), so
  // that copy's values must be the ones in place.
  activateCopy(parentForm, parent);
  const int n = appendCopy(form, parentForm, 1, parentLevel + 1, lines.firstLine, lines.lastLine);
  const FieldDescriptor* parentFields = m.formTables.fields;
  setCopyLineCode(m.copies[n].lineCode,
                  m.currentLayout == parentForm && lines.firstLine < kMaxFields ? parentFields[lines.firstLine].lineCode
                                                                              : nullptr);
  pointLinks(parentForm, lines.firstLine, lines.lastLine, n);

  if (makeFormCurrent(form)) {
    activateCopy(form, n);
    clearFormValues(form);
  } else {
    activateCopy(form, n);
  }
  if (previous > 0) {
    makeFormCurrent(previous);
    activateCopy(previous, m.catalog[previous].activeCopy);
  }
  return n;
}

}  // namespace

void setCopyLineCode(char (&target)[4], const char* code) {
  if (!code || !*code) {
    std::memcpy(target, "   ", 4);
    return;
  }
  std::memset(target, 0, sizeof target);
  std::strncpy(target, code, sizeof target - 1);
}

int addSupportingCopy(int form, int parentCopy, int line) {
  Model& m = model();
  if (form <= 0 || form >= kCatalogSize || parentCopy < 0 || parentCopy > m.lastCopyIndex) return kCopyRefused;
  const FormCatalogEntry& e = m.catalog[form];
  const common::FormCopy& p = m.copies[parentCopy];
  // Checked in this order; the last refusal found is the one shown.
  int refusal = 0;
  if (e.copiesInUse >= e.copyLimit) refusal = messages::kMessageMaxCopies;
  if (e.libraryOffset == 0) refusal = messages::kMessageNotAvailable;
  if (e.copyLimit >= 2 && !workDriveHasRoom()) refusal = messages::kMessageNotEnoughWorkSpace;
  if (m.lastCopyIndex + 1 >= kMaxCopies) refusal = messages::kMessageNoMoreForms;
  if (p.level >= kDeepestLevel) refusal = messages::kMessageChainFull;
  if (refusal) {
    reportMessage(refusal);
    return kCopyRefused;
  }

  ParentLines lines = findParentLines(form, line);
  // Rows that name another parent than the asking copy's form do not
  // describe lines of this parent.
  if (lines.fromTable && lines.parentForm != p.form) lines.firstLine = lines.lastLine = line;
  const int parentForm = p.form;
  const int parentSequence = p.sequence;
  const int parentLevel = p.level;
  selectFormStorage(parentForm);
  const int n = appendCopy(form, parentForm, parentSequence, parentLevel + 1, lines.firstLine, lines.lastLine);
  setCopyLineCode(m.copies[n].lineCode,
                  line >= 0 && line < kMaxFields ? selection().tables->fields[line].lineCode : nullptr);
  pointLinks(parentForm, lines.firstLine, lines.lastLine, n);
  return n;
}

int addRequiredCopy(int form) { return addRequired(form, 0); }

}  // namespace forms
