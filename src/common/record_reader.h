// Reads the records of a return file from an open DOS file, or from the
// whole file already read into memory, trusting none of its bytes: every
// length is checked against the record limits and every read against what
// it asked for.
#pragma once
#include <cstddef>
#include <cstdint>

#include "common/return_record.h"
#include "platform/dos_files.h"

namespace common {

enum class ReadStatus { Ok, End, Damaged };

class RecordReader {
 public:
  explicit RecordReader(platform::dos::Handle handle) : handle_(handle) {}
  // The file's bytes, which must outlive the reader.
  RecordReader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}

  // The next record: head and body (for S, I and B records the head only;
  // the caller reads or skips the block that follows). End when the file
  // ends exactly between two records.
  ReadStatus next(Record& record);

  // The block that follows an S, I or B head; false on a short read.
  bool readBlock(uint8_t* buffer, int size);

  long position() const { return position_; }
  bool seekTo(long position);

  // What was wrong with the file when a read gave Damaged.
  const char* problem() const { return problem_; }

 private:
  bool readExactly(uint8_t* buffer, int size);
  // Up to `size` bytes, `ahead` bytes past the position.
  int readSome(uint8_t* buffer, int size, int ahead);
  ReadStatus damaged(const char* why);

  platform::dos::Handle handle_ = -1;
  const uint8_t* bytes_ = nullptr;   // set: the records come from memory
  size_t size_ = 0;
  long position_ = 0;
  const char* problem_ = "";
};

}  // namespace common
