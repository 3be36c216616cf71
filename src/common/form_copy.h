// The copy record: one form copy of a return, 38 bytes, also the body of a
// return file's F record.
#pragma once
#include <cstdint>
#include <cstring>

namespace common {

struct FormCopy {
  uint8_t form = 0;
  uint8_t sequence = 0;
  uint8_t parentForm = 0;
  uint8_t parentSequence = 0;
  uint8_t parentLine = 0;
  uint8_t parentLine2 = 0;
  char lineCode[4] = {' ', ' ', ' ', 0};
  uint8_t nextCopy = 0;
  uint8_t level = 0;
  char description[20] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                          ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  uint8_t descriptionEnd = 0;
  uint8_t reserved = 0;
  int32_t workOffset = -1;
};

constexpr int kFormCopyBytes = 38;

// The record as the return file holds it (little-endian).
void encodeFormCopy(const FormCopy& copy, uint8_t out[kFormCopyBytes]);
FormCopy decodeFormCopy(const uint8_t in[kFormCopyBytes]);

}  // namespace common
