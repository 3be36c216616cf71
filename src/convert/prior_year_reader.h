// The record stream of a prior-year return file. Same framing as this
// year's; its copy records are 43 bytes long and its summary block is
// smaller. The summary record ends what the conversion reads.
#pragma once
#include "common/record_reader.h"
#include "common/return_record.h"
#include "platform/dos_files.h"

namespace convert {

constexpr int kPriorCopyRecordBytes = 43;
constexpr int kPriorDescriptionAt = 12;   // in the copy record's body: 20 characters and a zero
constexpr int kPriorDescriptionBytes = 21;
constexpr int kPriorWorkOffsetAt = 36;
constexpr int kPriorSummaryBlockBytes = 4586;
constexpr int kMaxCopies = 100;

class PriorYearReader {
 public:
  explicit PriorYearReader(platform::dos::Handle handle) : records_(handle) {}
  // The whole file in memory; the bytes must outlive the reader.
  PriorYearReader(const uint8_t* bytes, size_t size) : records_(bytes, size) {}

  // The header record that opens the file.
  bool readHeader(common::Record& header);

  // The next copy or field record, or any other record before the summary
  // block; End at the summary block (read and left unused) or at the end
  // of the file; Damaged for anything the format does not allow.
  common::ReadStatus next(common::Record& record);

  long position() const { return records_.position(); }
  // Back to a record boundary remembered from position(); the checks that
  // depend on what was read before start over.
  bool seekTo(long position);

  const char* problem() const { return problem_; }

 private:
  common::ReadStatus damaged(const char* why);

  common::RecordReader records_;
  int copiesRead_ = 0;
  const char* problem_ = "";
};

}  // namespace convert
