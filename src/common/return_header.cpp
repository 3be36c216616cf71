/*
 * Moves signature, time and description between a ReturnHeader and the adjoining places 3, 11 and
 * 16 of a 41-byte record. The texts have fixed widths and no closing zero, hence memcpy.
 */
#include "common/return_header.h"

#include <cstring>

namespace common {

void encodeHeader(const ReturnHeader& header, Record& record) {
  record.bytes[2] = RecordType::Header;
  std::memcpy(record.bytes + kSignatureAt, header.signature, kSignatureBytes);
  std::memcpy(record.bytes + kSaveTimeAt, header.saveTime, kSaveTimeBytes);
  std::memcpy(record.bytes + kDescriptionAt, header.description, kDescriptionBytes);
  record.setLength(kHeaderRecordBytes);
}

bool decodeHeader(const Record& record, ReturnHeader& header) {
  // Tested before the first copy, so a refused record leaves `header` as it was.
  if (record.length != kHeaderRecordBytes || record.type() != RecordType::Header) return false;
  std::memcpy(header.signature, record.bytes + kSignatureAt, kSignatureBytes);
  std::memcpy(header.saveTime, record.bytes + kSaveTimeAt, kSaveTimeBytes);
  std::memcpy(header.description, record.bytes + kDescriptionAt, kDescriptionBytes);
  return true;
}

// The array type admits only texts of exactly 8 characters and their zero, which is not copied.
void setSignature(ReturnHeader& header, const char (&signature)[kSignatureBytes + 1]) {
  std::memcpy(header.signature, signature, kSignatureBytes);
}

bool writtenByConverter(const ReturnHeader& header) {
  return std::memcmp(header.signature, kConverterSignature, 3) == 0;
}

}  // namespace common
