/*
 * Hands out one length-prefixed record at a time through readSome, which hides whether the bytes
 * come from a DOS handle or from memory. position_ moves on only after bytes have arrived.
 */
#include "common/record_reader.h"

#include <cstring>

namespace common {

namespace dos = platform::dos;

// A DOS read goes on from the handle's own file pointer, so `ahead` matters only for memory, where
// position_ stands still until readExactly is done.
int RecordReader::readSome(uint8_t* buffer, int size, int ahead) {
  if (!bytes_) return dos::read(handle_, buffer, size);
  const size_t at = size_t(position_) + size_t(ahead);
  const size_t left = at < size_ ? size_ - at : 0;
  const size_t n = size_t(size) < left ? size_t(size) : left;
  if (n > 0) std::memcpy(buffer, bytes_ + at, n);
  return int(n);
}

bool RecordReader::readExactly(uint8_t* buffer, int size) {
  int done = 0;
  while (done < size) {
    const int got = readSome(buffer + done, size - done, done);
    if (got <= 0) break;
    done += got;
  }
  position_ += done;
  return done == size;
}

ReadStatus RecordReader::damaged(const char* why) {
  problem_ = why;
  return ReadStatus::Damaged;
}

ReadStatus RecordReader::next(Record& record) {
  record.length = 0;
  const int got = readSome(record.bytes, 2, 0);
  if (got == 0) return ReadStatus::End;
  if (got < 0) return damaged("read error");
  position_ += got;
  // A single byte need not be the end of the file, so the second is asked for once more before the
  // record counts as cut off.
  if (got == 1 && !readExactly(record.bytes + 1, 1)) return damaged("file ends inside a record length");
  // The stored length counts its own two bytes: 3 leaves 1, the type alone, while 0 gives -2 and
  // is refused before it can size a read.
  const int remainder = int(loadU16(record.bytes)) - 2;
  if (remainder < kMinRecordRemainder || remainder > kMaxRecordRemainder)
    return damaged("record length outside the limits");
  if (!readExactly(record.bytes + 2, remainder)) return damaged("file ends inside a record");
  record.length = 2 + remainder;
  return ReadStatus::Ok;
}

bool RecordReader::readBlock(uint8_t* buffer, int size) {
  if (readExactly(buffer, size)) return true;
  problem_ = "file ends inside a memory block";
  return false;
}

bool RecordReader::seekTo(long position) {
  if (bytes_) {
    if (position < 0 || size_t(position) > size_) return false;
    position_ = position;
    return true;
  }
  if (dos::seek(handle_, position, dos::Origin::Start) != position) return false;
  position_ = position;
  return true;
}

}  // namespace common
