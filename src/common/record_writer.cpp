/*
 * Sends heads, bodies and blocks through put, which chooses between file and buffer and does
 * nothing once failed_ is set, so a caller can write a whole series and ask failed() at the end.
 */
#include "common/record_writer.h"

#include <cstring>

namespace common {

void RecordWriter::put(const uint8_t* bytes, int size) {
  if (failed_ || size == 0) return;
  if (buffer_) {
    buffer_->insert(buffer_->end(), bytes, bytes + size);
    return;
  }
  if (platform::dos::write(handle_, bytes, size) != size) failed_ = true;
}

void RecordWriter::write(const Record& record) { put(record.bytes, record.length); }

void RecordWriter::writeRecord(uint8_t type, const uint8_t* body, int bodyLength) {
  Record record;
  // Head and body share 258 bytes, so a body has at most 255; tested before the copy into that
  // fixed array.
  if (bodyLength < 0 || kRecordHeadBytes + bodyLength > kMaxRecordBytes) {
    failed_ = true;
    return;
  }
  record.bytes[2] = type;
  if (bodyLength > 0) std::memcpy(record.body(), body, size_t(bodyLength));
  record.setLength(kRecordHeadBytes + bodyLength);
  write(record);
}

void RecordWriter::writeBlock(uint8_t type, const uint8_t* block, int size) {
  uint8_t head[kRecordHeadBytes];
  storeU16(head, kRecordHeadBytes);
  head[2] = type;
  put(head, kRecordHeadBytes);
  put(block, size);
}

}  // namespace common
