/*
 * Builds the copy table from prior-year copy records, drops what the level does not carry, and
 * encodes the rest for the new file. Chain pointers are positions in the vector, so a drop only
 * marks its slot empty and compactCopies later removes the slots and shifts the pointers. Parents
 * and children find each other by form and sequence number, which therefore have to change
 * together.
 */
#include "convert/copy_table.h"

#include <cstring>

#include "common/little_endian.h"
#include "convert/prior_year_reader.h"

namespace convert {

namespace {

uint8_t translateParentLine(uint8_t parentForm, uint8_t line, const ConversionTables& tables) {
  const FieldRow* row = tables.findField(parentForm, line);
  if (!row || row->newField >= kNoParentLine) return kNoParentLine;
  return uint8_t(row->newField);
}

bool isChildOf(const ConvertedCopy& child, const ConvertedCopy& parent) {
  return !child.empty && child.copy.parentForm == parent.copy.form &&
         child.copy.parentSequence == parent.copy.sequence;
}

}  // namespace

ConvertedCopy convertedCopyFrom(const common::Record& priorCopyRecord, const ConversionTables& tables) {
  const uint8_t* body = priorCopyRecord.body();
  ConvertedCopy converted;
  common::FormCopy& copy = converted.copy;
  copy.form = body[0];
  copy.sequence = body[1];
  copy.parentForm = body[2];
  copy.parentSequence = body[3];
  copy.parentLine = body[4];
  copy.parentLine2 = body[5];
  std::memcpy(copy.lineCode, body + 6, sizeof copy.lineCode);
  copy.nextCopy = body[10];
  copy.level = body[11];
  std::memcpy(copy.description, body + kPriorDescriptionAt, sizeof copy.description);
  copy.descriptionEnd = body[kPriorDescriptionAt + kPriorDescriptionBytes - 1];
  copy.reserved = 0;
  copy.workOffset = common::loadI32(body + kPriorWorkOffsetAt);
  if (copy.parentForm != 0) {
    copy.parentLine = translateParentLine(copy.parentForm, copy.parentLine, tables);
    copy.parentLine2 = translateParentLine(copy.parentForm, copy.parentLine2, tables);
  }
  // Kept apart because dropCopy lowers the working numbers. priorOrdinal is not set here, though
  // findKeptCopy depends on it.
  converted.priorSequence = copy.sequence;
  converted.priorParentSequence = copy.parentSequence;
  return converted;
}

void dropCopy(std::vector<ConvertedCopy>& copies, size_t index) {
  if (copies[index].empty) return;
  // What hangs on the copy goes with it.
  for (size_t later = index + 1; later < copies.size(); ++later)
    if (isChildOf(copies[later], copies[index])) dropCopy(copies, later);

  common::FormCopy& dropped = copies[index].copy;
  const uint8_t self = uint8_t(index);
  // Whoever pointed at the dropped copy takes over its pointer. A chain's last copy points at
  // itself, so in 3 -> 5 -> 5 dropping 5 leaves 3 pointing at 3.
  for (size_t other = 0; other < copies.size(); ++other) {
    if (other == index || copies[other].empty || copies[other].copy.nextCopy != self) continue;
    copies[other].copy.nextCopy = dropped.nextCopy == self ? uint8_t(other) : dropped.nextCopy;
  }

  // Later copies of the form move up one place, their children with them.
  // Children are found by the old numbers before any number changes.
  std::vector<size_t> renumbered;
  std::vector<std::vector<size_t>> childrenOf;
  for (size_t later = index + 1; later < copies.size(); ++later) {
    if (copies[later].empty || copies[later].copy.form != dropped.form) continue;
    renumbered.push_back(later);
    std::vector<size_t> children;
    for (size_t child = 0; child < copies.size(); ++child)
      if (child != index && isChildOf(copies[child], copies[later])) children.push_back(child);
    childrenOf.push_back(children);
  }
  // With copies 1 to 3 of a form and copy 1 dropped, 2 and 3 become 1 and 2, and their children's
  // parent numbers follow.
  for (size_t i = 0; i < renumbered.size(); ++i) {
    --copies[renumbered[i]].copy.sequence;
    for (size_t child : childrenOf[i]) --copies[child].copy.parentSequence;
  }
  copies[index].empty = true;
}

// Minimum '0' means carried at no level. At level '1' a form with minimum '2' goes, and one with
// '1' stays if its parent line still exists.
void selectCopies(std::vector<ConvertedCopy>& copies, char level, const ConversionTables& tables) {
  for (size_t i = 0; i < copies.size(); ++i) {
    if (copies[i].empty) continue;
    const common::FormCopy& copy = copies[i].copy;
    const char minimum = tables.minimumLevel(copy.form);
    if (minimum == '0' || minimum > level || copy.parentLine == kNoParentLine) dropCopy(copies, i);
  }
  compactCopies(copies);
}

// With slots 1 and 3 empty, a pointer to 4 becomes 2. Positions noted before this call no longer
// hold. fitCopies marks slots empty without mending the chains, so it has to rebuild them after
// this.
void compactCopies(std::vector<ConvertedCopy>& copies) {
  // Removed indexes below a chain pointer each move it down by one.
  std::vector<int> removedBelow(256, 0);
  int removed = 0;
  for (size_t i = 0; i < 256; ++i) {
    removedBelow[i] = removed;
    if (i < copies.size() && copies[i].empty) ++removed;
  }
  std::vector<ConvertedCopy> kept;
  for (ConvertedCopy& c : copies) {
    if (c.empty) continue;
    c.copy.nextCopy = uint8_t(c.copy.nextCopy - removedBelow[c.copy.nextCopy]);
    kept.push_back(c);
  }
  copies.swap(kept);
}

int findKeptCopy(const std::vector<ConvertedCopy>& copies, int ordinal) {
  for (size_t i = 0; i < copies.size(); ++i)
    if (!copies[i].written && !copies[i].empty && copies[i].priorOrdinal == ordinal) return int(i);
  return -1;
}

// Form numbers are translated in a local copy, since the table keeps prior-year numbers for field
// lookups and parent matching.
void encodeKeptCopy(const ConvertedCopy& kept, const ConversionTables& tables,
                    uint8_t out[common::kFormCopyBytes]) {
  common::FormCopy copy = kept.copy;
  copy.form = tables.newForm(copy.form);
  copy.parentForm = tables.newForm(copy.parentForm);
  common::encodeFormCopy(copy, out);
}

}  // namespace convert
