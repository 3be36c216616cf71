/*
 * Reads and writes the per-copy arrays of the summary area by byte offset and one-based sequence
 * number. The single-element functions share one bounds check, which turns a bad position into a
 * default value on reading and into no action on writing. The totals walk either the copies
 * counted in the catalog or those attached to one parent copy.
 */
#include "calc/per_copy_results.h"

#include <algorithm>

#include "common/little_endian.h"
#include "forms/model.h"

namespace calc {
namespace {

// Sequence 2 of a 4-byte array at offset 100 lies at 104. The check knows the area's size but not
// the array's length, so a sequence past the array's end reaches whatever follows it.
uint8_t* element(int entry, int sequence, int size) {
  const int offset = entry + (sequence - 1) * size;
  if (sequence < 1 || offset < 0 || offset + size > forms::kSummaryAreaSize) return nullptr;
  return forms::model().summaryArea + offset;
}

}  // namespace

int copiesOf(int form) {
  if (form < 0 || form >= forms::kCatalogSize) return 0;
  return forms::model().catalog[form].copiesInUse;
}

int copiesOf(int form, int arrayCount) { return std::min(copiesOf(form), arrayCount); }

Amount copyAmount(int entry, int sequence) {
  const uint8_t* p = element(entry, sequence, 4);
  return p ? common::loadI32(p) : 0;
}

char copyMark(int entry, int sequence) {
  const uint8_t* p = element(entry, sequence, 1);
  return p ? char(*p) : ' ';
}

int16_t copyCount(int entry, int sequence) {
  const uint8_t* p = element(entry, sequence, 2);
  return p ? common::loadI16(p) : 0;
}

void setCopyAmount(int entry, int sequence, Amount value) {
  if (uint8_t* p = element(entry, sequence, 4)) common::storeI32(p, value);
}

void setCopyMark(int entry, int sequence, char value) {
  if (uint8_t* p = element(entry, sequence, 1)) *p = uint8_t(value);
}

void setCopyCount(int entry, int sequence, int16_t value) {
  if (uint8_t* p = element(entry, sequence, 2)) common::storeI16(p, value);
}

Amount copiesTotal(int entry, int form, int arrayCount) {
  Amount total = 0;
  // With 7 copies and an array of 5 elements, only the first 5 are added.
  for (int k = 1, n = copiesOf(form, arrayCount); k <= n; ++k) total += copyAmount(entry, k);
  return total;
}

Amount attachedTotal(int entry, int form, int parentForm, int parentSequence) {
  if (entry < 0 || entry >= forms::kSummaryAreaSize) return 0;
  return SumAttachedResults(form, parentForm, parentSequence, forms::model().summaryArea + entry);
}

}  // namespace calc
