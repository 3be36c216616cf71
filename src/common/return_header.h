// The H record that opens every return file: signature, time of saving and
// the return's description.
#pragma once
#include <cstdint>

#include "common/return_record.h"

namespace common {

constexpr int kSignatureBytes = 8;
constexpr int kSaveTimeBytes = 5;
constexpr int kDescriptionBytes = 25;
constexpr int kSignatureAt = 3;
constexpr int kSaveTimeAt = 11;
constexpr int kDescriptionAt = 16;

// Written by the main program, and by the conversion utility: the loader
// recalculates a file whose signature starts like the utility's.
constexpr char kProgramSignature[] = "RAZ-1.1 ";
constexpr char kConverterSignature[] = "KEV91CV1";

struct ReturnHeader {
  char signature[kSignatureBytes] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  char saveTime[kSaveTimeBytes] = {' ', ' ', ':', ' ', ' '};
  uint8_t description[kDescriptionBytes] = {};
};

void encodeHeader(const ReturnHeader& header, Record& record);
// False when the record is not a header record of the right length.
bool decodeHeader(const Record& record, ReturnHeader& header);

void setSignature(ReturnHeader& header, const char (&signature)[kSignatureBytes + 1]);
bool writtenByConverter(const ReturnHeader& header);

}  // namespace common
