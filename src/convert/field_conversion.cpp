#include "convert/field_conversion.h"

#include <algorithm>

#include "common/little_endian.h"
#include "convert/this_year_forms.h"

namespace convert {

using common::Record;

namespace {

constexpr int kAmountBytes = 4;
// Form 5's field 4 became 27 characters and its terminating zero.
constexpr uint8_t kCutForm = 5;
constexpr uint16_t kCutField = 4;
constexpr int kCutRecordBytes = 35;
// Kind codes (the type code's low four bits) from this one on are cleared
// on computed lines; the bits above them are emphasis and protection.
constexpr uint8_t kFirstClearedKind = 5;
constexpr uint8_t kKindBits = 0x0F;

bool holdsAmount(const Record& record) { return common::fieldValueBytes(record) >= kAmountBytes; }

int32_t amountOf(const Record& record) {
  return holdsAmount(record) ? common::loadI32(common::fieldValue(record)) : 0;
}

// Any two amounts of a file add without overflow: they wrap as 32-bit sums.
int32_t wrappingSum(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }

// Whether this year's field can take the record's value as the main
// program's loader reads it: the same storage, and a number or a mark of
// its full size (a text is cut to the field).
bool fitsThisYearsField(const Record& record, uint8_t form, int field) {
  if (field >= fieldCount(form)) return false;
  const ThisYearField target = fieldOf(form, field);
  const char saved = kindLetterOf(common::fieldType(record));
  if (!sameStorage(saved, target.kind)) return false;
  const int bytes = common::fieldValueBytes(record);
  switch (target.kind) {
    case 'A': return true;
    case 'B':
    case 'Y': return bytes >= 1;
    case 'I': return bytes == 2;
    default: return bytes == kAmountBytes;
  }
}

}  // namespace

void FieldConverter::startCopy(int copyIndex) {
  current_ = copyIndex;
  for (RunningSum& sum : sums_) {
    sum.value = 0;
    sum.pending = false;
  }
}

void FieldConverter::convert(Record record, std::vector<Record>& out) {
  if (current_ < 0) return;
  applyRunningSums(record, out);
  translate(record, out);
}

void FieldConverter::finishCopy(std::vector<Record>& out) {
  if (current_ < 0) return;
  for (RunningSum& sum : sums_)
    if (sum.pending) flushSum(sum, out);
}

void FieldConverter::applyRunningSums(Record& record, std::vector<Record>& out) {
  const uint8_t form = copies_[size_t(current_)].copy.form;
  const uint16_t field = common::fieldIndex(record);
  for (RunningSum& sum : sums_) {
    if (sum.form != form) continue;
    if (sum.pending && field > sum.becomes) flushSum(sum, out);
    if (field == sum.remembers) {
      sum.value = amountOf(record);
      const FieldRow* row = tables_.findField(form, field);
      sum.pending = sum.value != 0 && (!row || row->newField == kNotCarried);
      sum.typeCode = common::fieldType(record);
      sum.link = common::fieldLink(record);
    } else if (field == sum.becomes) {
      if (holdsAmount(record))
        common::storeI32(common::fieldValue(record), wrappingSum(amountOf(record), sum.value));
      sum.pending = false;
    }
  }
}

void FieldConverter::flushSum(RunningSum& sum, std::vector<Record>& out) {
  sum.pending = false;
  Record record;
  record.bytes[2] = common::RecordType::Field;
  common::setFieldIndex(record, sum.becomes);
  record.bytes[common::kFieldTypeAt] = sum.typeCode;
  common::setFieldLink(record, sum.link);
  common::storeI32(common::fieldValue(record), sum.value);
  record.setLength(common::kFieldValueAt + kAmountBytes);
  translate(record, out);
}

uint8_t FieldConverter::supportingCopy(uint16_t newField) const {
  const common::FormCopy& parent = copies_[size_t(current_)].copy;
  // Copy 0 is the main form and supports no line.
  for (size_t i = 1; i < copies_.size(); ++i) {
    const common::FormCopy& c = copies_[i].copy;
    if (c.parentForm == parent.form && c.parentSequence == parent.sequence &&
        (c.parentLine == newField || c.parentLine2 == newField))
      return uint8_t(i);
  }
  return 0;
}

void FieldConverter::translate(Record record, std::vector<Record>& out) {
  const uint8_t form = copies_[size_t(current_)].copy.form;
  const uint16_t field = common::fieldIndex(record);

  if (form == kCutForm && field == kCutField && record.length > kCutRecordBytes) {
    record.setLength(kCutRecordBytes);
    record.bytes[kCutRecordBytes - 1] = 0;
  }

  const FieldRow* row = tables_.findField(form, field);
  if (!row || row->newField == kNotCarried) return;

  const uint8_t oldLink = common::fieldLink(record) & common::kLinkCopyMask;
  const uint8_t link = oldLink != 0 ? supportingCopy(row->newField) : 0;

  // A level-0 field is a computed line: it comes along only as the link to
  // the copy that supports it, and its amount is computed again.
  if (row->level == '0' && level_ == '1') return;
  if (row->level > level_) return;
  if (row->level == '0' && link == 0) return;
  if (row->level == '0' && (common::fieldType(record) & kKindBits) >= kFirstClearedKind) {
    const int clear = std::min(common::fieldValueBytes(record), kAmountBytes);
    for (int i = 0; i < clear; ++i) common::fieldValue(record)[i] = 0;
  }

  if (!fitsThisYearsField(record, tables_.newForm(form), row->newField)) return;

  common::setFieldIndex(record, row->newField);
  common::setFieldLink(record, link);
  out.push_back(record);
}

}  // namespace convert
