/*
 * Takes copies out of the return in two stages. deleteMarkedForms checks the marks, asks for
 * consent and runs deleteCopy on the marked copies; that recurses into supporting copies, clears
 * values and closes up the form's chain and sequences, but leaves the slot in place as empty. Only
 * afterwards does packCopies squeeze out the empty slots and lower the indexes that pointed past
 * them. Packing any earlier would make the indexes held by the list and by the recursion name
 * other copies.
 */
#include "common/message_list.h"
#include "forms/delete_forms.h"

#include <cstring>

#include "form_fields.h"
#include "forms/copies.h"
#include "forms/copy_summary.h"
#include "forms/form_storage.h"
#include "forms/form_values.h"
#include "forms/kinds.h"
#include "forms/line_links.h"
#include "forms/model.h"
#include "forms/reports.h"
#include "forms/value_blocks.h"
#include "forms/work_file.h"

namespace forms {
namespace {
constexpr char kDeleting[] = "Deleting forms...";
constexpr uint8_t kNoCopy = 255;
constexpr int kLastCatalogueForm = 62;

bool isMainForm(int form) { return form == kForm1040 || form == kForm1040A; }

bool emptySlot(int copy) { return model().copies[copy].form == 0; }

// Amount and counter lines go back to 0; text and mark lines keep theirs.
void emptyLine(int line) {
  if (line < 0 || line >= kMaxFields) return;
  const FieldDescriptor& d = model().formTables.fields[line];
  if (!d.storage) return;
  // Counts take 2 bytes and amounts 4, so clearing by the wrong kind would spill into neighbouring
  // storage or leave half a value.
  switch (kindLetter(d.typeCode)) {
    case 'A':
    case 'B':
    case 'Y': break;
    case 'I': std::memset(d.storage, 0, 2); break;
    default: std::memset(d.storage, 0, 4); break;
  }
}

// Main-block lines that only the deleted copy's form fills (Form 1040's
// places, which Form 1040A shares).
void emptyMainPlaces(int form) {
  f1040::Values main;
  switch (form) {
    case schB::kFormNumber:
    case sch1A::kFormNumber:
      for (const auto line : {f1040::line8a, f1040::line8b, f1040::line9}) main.setAmount(line, 0);
      break;
    case w2::kFormNumber:
      for (const auto line : {f1040::w2WagesYou, f1040::w2WagesSpouse, f1040::line52, f1040::line58})
        main.setAmount(line, 0);
      break;
    case f8814::kFormNumber:
      for (const auto line : {f1040::tax8814, f1040::line22F8814}) main.setAmount(line, 0);
      break;
    case depends::kFormNumber:
      for (const auto line : {f1040::line6cLived, f1040::line6cApart, f1040::line6cOther}) main.setCount(line, 0);
      break;
    default: break;
  }
}

// Walks the chain once, bridging over the deleted copy and lowering later sequences by 1. With
// sequences 1 to 4 and 2 deleted, element 2 moves to 1, then 3 to 2, and vacated is 3. It reads
// the copy's form and the old copiesInUse, so deleteCopy must change both only afterwards.
void unchainCopy(int copy) {
  Model& m = model();
  common::FormCopy& c = m.copies[copy];
  const int form = c.form;
  const int sequence = c.sequence;
  FormCatalogEntry& e = m.catalog[form];
  const int oldFirst = e.firstCopy;
  int first = oldFirst;
  int last = e.lastCopy;
  const bool wasFirst = copy == first;
  const bool wasLast = copy == last;
  if (wasFirst) first = c.nextCopy;
  if (wasLast && hasWorksheetRows(form) && m.catalog[f8582::kFormNumber].copiesInUse > 0)
    clearWorksheetRows(form, sequence - 1);
  // The highest element in use is free once the chain has closed up.
  const int vacated = e.copiesInUse - 1;

  int g = oldFirst;
  for (int walked = 0; walked < kMaxCopies && g > 0 && g < kMaxCopies; ++walked) {
    common::FormCopy& gc = m.copies[g];
    if (g != copy && gc.nextCopy == copy) {
      if (wasLast) {
        // The last copy is known by pointing to itself, so the new last one must do so too; this
        // also ends the walk.
        gc.nextCopy = uint8_t(g);
        last = g;
      } else {
        gc.nextCopy = c.nextCopy;
      }
    }
    if (gc.sequence > sequence) {
      movePerCopyEntries(form, gc.sequence - 1, gc.sequence - 2);
      // Children name their parent by sequence, so they are matched before gc's own number drops.
      for (int i = 1; i <= m.lastCopyIndex; ++i) {
        common::FormCopy& child = m.copies[i];
        if (child.form != 0 && child.parentForm == form && child.parentSequence == gc.sequence) --child.parentSequence;
      }
      --gc.sequence;
      copyRenumbered(gc);
    }
    if (gc.nextCopy == g) break;
    g = gc.nextCopy;
  }
  clearPerCopyEntries(form, vacated);
  // A lone copy points to itself, so first would still name the deleted copy; 0 stands for none.
  if (wasFirst && wasLast) first = last = 0;
  e.firstCopy = uint8_t(first);
  e.lastCopy = uint8_t(last);
}

// With slot 4 removed, index 6 becomes 5 and 3 stays; 0 and kNoCopy are left alone.
void lowerIndex(uint8_t& index, int removed) {
  if (index != kNoCopy && index >= removed && index > 0) --index;
}

}  // namespace

void deleteCopy(int copy) {
  Model& m = model();
  if (copy <= 0 || copy > m.lastCopyIndex || emptySlot(copy)) return;
  {
    // Supporting copies go first, while this copy's sequence still matches their parentSequence.
    // No slot moves during the recursion, so i stays valid.
    const common::FormCopy& c = m.copies[copy];
    for (int i = 1; i <= m.lastCopyIndex; ++i)
      if (i != copy && !emptySlot(i) && m.copies[i].parentForm == c.form && m.copies[i].parentSequence == c.sequence)
        deleteCopy(i);
  }
  common::FormCopy& c = m.copies[copy];
  const int form = c.form;
  const int k1 = c.parentLine;
  const int k2 = c.parentLine2;

  // Work-file failures have shown their message; the deletion goes on.
  if (makeFormCurrent(form)) {
    activateCopy(form, copy);
    clearFormValues(form);
  }
  // emptyLine works on whatever form model().formTables describes, so the parent is made current
  // before its lines are emptied.
  const int parentForm = c.parentForm;
  const bool parentShown = parentForm > 0 && parentForm < kCatalogSize && makeFormCurrent(parentForm);
  if (parentShown) {
    activateCopy(parentForm, nthCopy(parentForm, c.parentSequence));
    emptyLine(k1);
    emptyLine(k2);
  }
  emptyMainPlaces(form);
  unchainCopy(copy);
  if (parentShown) {
    uint8_t* links = m.catalog[parentForm].lineLinks;
    if (k1 < kMaxFields) links[k1] = 0;
    if (k2 < kMaxFields) links[k2] = 0;
  }
  FormCatalogEntry& e = m.catalog[form];
  if (e.copiesInUse > 0) --e.copiesInUse;
  if (e.firstCopy != 0 && makeFormCurrent(form)) activateCopy(form, e.firstCopy);
  // No copy of the form is left whose values could be active.
  if (e.firstCopy == 0) e.activeCopy = 0;
  c.form = 0;
}

void packCopies() {
  Model& m = model();
  bool removed = false;
  int j = 1;
  while (j <= m.lastCopyIndex) {
    if (!emptySlot(j)) {
      ++j;
      continue;
    }
    // j does not advance after a removal, because the slot that moves into its place may be empty
    // too.
    for (int i = j; i < m.lastCopyIndex; ++i) m.copies[i] = m.copies[i + 1];
    m.copies[m.lastCopyIndex] = common::FormCopy{};
    m.copies[m.lastCopyIndex].form = 0;
    --m.lastCopyIndex;
    for (int i = 0; i <= m.lastCopyIndex; ++i) lowerIndex(m.copies[i].nextCopy, j);
    for (int form = 0; form <= kLastCatalogueForm; ++form) {
      FormCatalogEntry& e = m.catalog[form];
      lowerIndex(e.firstCopy, j);
      lowerIndex(e.lastCopy, j);
      lowerIndex(e.activeCopy, j);
    }
    removed = true;
  }
  if (removed) rebuildLineLinks();
}

int deleteMarkedForms(std::span<const char> marks, std::span<const uint8_t> listCopy,
                      const std::function<bool()>& confirmed) {
  Model& m = model();
  const size_t count = marks.size() < listCopy.size() ? marks.size() : listCopy.size();
  bool anyMarked = false;
  for (size_t i = 0; i < count; ++i) anyMarked = anyMarked || marks[i] == kDeleteMark;
  // Tested before consent is asked: a marked main form refuses the whole request, other marks
  // included.
  if (count > 0 && marks[0] == kDeleteMark && isMainForm(m.copies[listCopy[0]].form)) {
    reportMessage(messages::kMessageMainForm);
    return 0;
  }
  if (!anyMarked || !confirmed()) return 0;

  bool deleted = false;
  for (size_t i = 0; i < count; ++i) {
    const int copy = listCopy[i];
    // A marked copy may already be gone, deleted as a supporter of an earlier one.
    if (marks[i] != kDeleteMark || copy > m.lastCopyIndex || emptySlot(copy)) continue;
    // The main copy is never deleted, wherever the list shows it.
    if (copy == 0) continue;
    reportProgress(kDeleting);
    deleteCopy(copy);
    deleted = true;
  }
  if (!deleted) return 0;
  packCopies();
  reportProgressDone();
  return 1;
}

}  // namespace forms
