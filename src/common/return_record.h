// One record of a return file: a 3-byte head (u16 length counting the head,
// type byte) and its body. S, I and B records are heads of length 3 that a
// fixed-size memory block follows, uncounted.
#pragma once
#include <cstdint>

#include "common/little_endian.h"

namespace common {

struct RecordType {
  static constexpr uint8_t Header = 'H';
  static constexpr uint8_t Copy = 'F';
  static constexpr uint8_t Field = 'D';
  static constexpr uint8_t Summary = 'S';
  static constexpr uint8_t InstructionLetter = 'I';
  static constexpr uint8_t InvoiceLetter = 'B';
};

constexpr int kRecordHeadBytes = 3;
// The part after the length (type byte and body) holds 1 to 256 bytes.
constexpr int kMinRecordRemainder = 1;
constexpr int kMaxRecordRemainder = 256;
constexpr int kMaxRecordBytes = 2 + kMaxRecordRemainder;

constexpr int kHeaderRecordBytes = 41;
constexpr int kCopyRecordBytes = 41;
constexpr int kFieldRecordHeadBytes = 7;   // head, field index, type code, link
constexpr int kSummaryBlockBytes = 4980;
constexpr int kLetterBlockBytes = 3960;

// Offsets inside a D record.
constexpr int kFieldIndexAt = 3;
constexpr int kFieldTypeAt = 5;
constexpr int kFieldLinkAt = 6;
constexpr int kFieldValueAt = 7;

// Line link byte: supporting copy in bits 0-6, override mark in bit 7.
constexpr uint8_t kLinkOverride = 0x80;
constexpr uint8_t kLinkCopyMask = 0x7F;

// Size of the block that follows the head of a record type, 0 for a record
// that carries its body inside its length.
constexpr int blockBytesAfter(uint8_t type) {
  return type == RecordType::Summary ? kSummaryBlockBytes
         : (type == RecordType::InstructionLetter || type == RecordType::InvoiceLetter) ? kLetterBlockBytes
                                                                                : 0;
}

struct Record {
  int length = 0;                     // bytes in `bytes`, head included
  uint8_t bytes[kMaxRecordBytes] = {};

  uint8_t type() const { return bytes[2]; }
  const uint8_t* body() const { return bytes + kRecordHeadBytes; }
  uint8_t* body() { return bytes + kRecordHeadBytes; }
  int bodyLength() const { return length - kRecordHeadBytes; }
  // Sets the length, both here and in the head.
  void setLength(int n) {
    length = n;
    storeU16(bytes, uint16_t(n));
  }
};

// D record fields.
inline uint16_t fieldIndex(const Record& r) { return loadU16(r.bytes + kFieldIndexAt); }
inline void setFieldIndex(Record& r, uint16_t index) { storeU16(r.bytes + kFieldIndexAt, index); }
inline uint8_t fieldType(const Record& r) { return r.bytes[kFieldTypeAt]; }
inline uint8_t fieldLink(const Record& r) { return r.bytes[kFieldLinkAt]; }
inline void setFieldLink(Record& r, uint8_t link) { r.bytes[kFieldLinkAt] = link; }
inline int fieldValueBytes(const Record& r) { return r.length - kFieldValueAt; }
inline uint8_t* fieldValue(Record& r) { return r.bytes + kFieldValueAt; }
inline const uint8_t* fieldValue(const Record& r) { return r.bytes + kFieldValueAt; }

}  // namespace common
