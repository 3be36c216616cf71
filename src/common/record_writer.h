// Writes the records of a return file to an open DOS file, or appends them
// to a buffer that is then written whole. The first short write marks the
// writer failed; later writes are not attempted.
#pragma once
#include <cstdint>
#include <vector>

#include "common/return_record.h"
#include "platform/dos_files.h"

namespace common {

class RecordWriter {
 public:
  explicit RecordWriter(platform::dos::Handle handle) : handle_(handle) {}
  explicit RecordWriter(std::vector<uint8_t>& buffer) : buffer_(&buffer) {}

  // A whole record as it stands (its length must be set).
  void write(const Record& record);
  // A record built from its type and body.
  void writeRecord(uint8_t type, const uint8_t* body, int bodyLength);
  // A head of length 3 and the memory block that follows it.
  void writeBlock(uint8_t type, const uint8_t* block, int size);

  bool failed() const { return failed_; }

 private:
  void put(const uint8_t* bytes, int size);

  platform::dos::Handle handle_ = -1;
  std::vector<uint8_t>* buffer_ = nullptr;
  bool failed_ = false;
};

}  // namespace common
