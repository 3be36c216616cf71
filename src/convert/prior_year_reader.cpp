/*
 * Wraps the framed record stream with the checks that depend on a prior-year file: record lengths,
 * their order and the number of copies. readHeader comes first, then next is called for as long as
 * it returns Ok. Both leave the reason for a failure in problem_, and a seek does not clear it.
 */
#include "convert/prior_year_reader.h"

#include <cstdint>

namespace convert {

using common::ReadStatus;
using common::RecordType;

ReadStatus PriorYearReader::damaged(const char* why) {
  problem_ = why;
  return ReadStatus::Damaged;
}

bool PriorYearReader::readHeader(common::Record& header) {
  const ReadStatus status = records_.next(header);
  if (status == ReadStatus::Damaged) {
    problem_ = records_.problem();
    return false;
  }
  if (status == ReadStatus::End || header.type() != RecordType::Header ||
      header.length != common::kHeaderRecordBytes) {
    problem_ = "no header record";
    return false;
  }
  return true;
}

ReadStatus PriorYearReader::next(common::Record& record) {
  const ReadStatus status = records_.next(record);
  if (status == ReadStatus::End) return status;
  if (status == ReadStatus::Damaged) return damaged(records_.problem());
  switch (record.type()) {
    case RecordType::Summary: {
      uint8_t unused[kPriorSummaryBlockBytes];
      // Nothing uses the bytes; reading them makes a summary block that cannot be read count as
      // damage instead of a normal end.
      if (!records_.readBlock(unused, kPriorSummaryBlockBytes)) return damaged(records_.problem());
      return ReadStatus::End;
    }
    case RecordType::Copy:
      if (record.length != kPriorCopyRecordBytes) return damaged("copy record of a wrong length");
      // Counted before the test, so the 100th copy passes and the 101st is refused.
      if (++copiesRead_ > kMaxCopies) return damaged("more than 100 copies");
      return ReadStatus::Ok;
    case RecordType::Field:
      if (record.length < common::kFieldRecordHeadBytes) return damaged("field record too short");
      if (copiesRead_ == 0) return damaged("field record before any copy");
      return ReadStatus::Ok;
    default:
      return ReadStatus::Ok;
  }
}

bool PriorYearReader::seekTo(long position) {
  // With the count back at zero, the seek has to land where a copy record comes before the next
  // field record.
  copiesRead_ = 0;
  return records_.seekTo(position);
}

}  // namespace convert
