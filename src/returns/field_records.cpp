/*
 * Turns a field's storage into a return file record and back. Both directions go by the kind
 * letter of the type code, which decides what counts as empty and how many bytes the value has.
 * Saving leaves out fields that are empty and unlinked; loading checks kind and size before
 * writing to storage.
 */
#include "returns/field_records.h"

#include <cstring>

#include "forms/kinds.h"

namespace returns {
namespace {

// Empty means blanks over the full width: with width 5, five spaces are empty, but two spaces and
// a zero byte are not.
bool textEmpty(const uint8_t* text, int width) {
  int spaces = 0;
  for (int i = 0; i < width && text[i] != 0; ++i)
    if (text[i] == ' ') ++spaces;
  return spaces >= width;
}

bool valueEmpty(char kind, const uint8_t* value, int width) {
  switch (kind) {
    case 'A': return textEmpty(value, width);
    case 'B': return value[0] == ' ';
    case 'Y': return value[0] == '_';
    case 'I': return common::loadU16(value) == 0;
    default: return common::loadU32(value) == 0;
  }
}

bool kindMustAgree(char kind) { return kind == 'A' || kind == 'I' || kind == 'B' || kind == 'Y'; }

}  // namespace

bool fieldEmpty(const forms::FieldDescriptor& field) {
  return !field.storage || valueEmpty(forms::kindLetter(field.typeCode), field.storage, field.width);
}

bool encodeFieldRecord(int index, const forms::FieldDescriptor& field, uint8_t link, common::Record& record) {
  if (!field.storage) return false;
  const char kind = forms::kindLetter(field.typeCode);
  const bool empty = valueEmpty(kind, field.storage, field.width);
  // A link alone is reason enough for a record, since it would be lost with the record.
  if (empty && link == 0) return false;
  // A text record kept only for its link carries no text.
  const int valueBytes = kind == 'A' && empty ? 0 : forms::kindStorageSize(field.typeCode, field.width);
  record.bytes[2] = common::RecordType::Field;
  common::setFieldIndex(record, uint16_t(index));
  record.bytes[common::kFieldTypeAt] = field.typeCode;
  common::setFieldLink(record, link);
  std::memcpy(common::fieldValue(record), field.storage, size_t(valueBytes));
  record.setLength(common::kFieldRecordHeadBytes + valueBytes);
  return true;
}

bool storeFieldRecord(const common::Record& record, const forms::FieldDescriptor& field) {
  if (!field.storage) return false;
  const char saved = forms::kindLetter(common::fieldType(record));
  const char kind = forms::kindLetter(field.typeCode);
  // Kinds outside these four may differ from the layout's kind; for them the size test below
  // decides.
  if (kindMustAgree(saved) && saved != kind) return false;
  const int bytes = common::fieldValueBytes(record);
  const uint8_t* value = common::fieldValue(record);
  switch (kind) {
    case 'A': {
      // A converted file keeps last year's text widths.
      const int room = field.width + 1;
      // With width 10 at most 11 bytes are copied, and the eleventh is then set to zero, so a
      // 15-byte text is cut to 10 characters.
      std::memcpy(field.storage, value, size_t(bytes < room ? bytes : room));
      field.storage[field.width] = 0;
      return true;
    }
    case 'B':
    case 'Y':
      if (bytes < 1) return false;
      field.storage[0] = value[0];
      return true;
    default: {
      const int size = forms::kindStorageSize(field.typeCode, field.width);
      // The sizes must match exactly, so the copy neither overruns the storage nor fills it in
      // part.
      if (bytes != size) return false;
      std::memcpy(field.storage, value, size_t(size));
      return true;
    }
  }
}

}  // namespace returns
