/*
 * Copies a FormCopy to and from its 38 bytes one field at a time at fixed offsets, so neither
 * struct padding nor the host's byte order reaches the record.
 */
#include "common/form_copy.h"

namespace common {

void encodeFormCopy(const FormCopy& copy, uint8_t out[kFormCopyBytes]) {
  out[0] = copy.form;
  out[1] = copy.sequence;
  out[2] = copy.parentForm;
  out[3] = copy.parentSequence;
  out[4] = copy.parentLine;
  out[5] = copy.parentLine2;
  std::memcpy(out + 6, copy.lineCode, 4);
  out[10] = copy.nextCopy;
  out[11] = copy.level;
  std::memcpy(out + 12, copy.description, 20);
  out[32] = 0;  // the description always ends as a text
  out[33] = 0;
  // Unsigned, so that the shifts are well defined for a negative offset: -1 goes out as four FF
  // bytes and decodes to -1 again.
  const uint32_t offset = uint32_t(copy.workOffset);
  for (int i = 0; i < 4; ++i) out[34 + i] = uint8_t(offset >> (8 * i));
}

FormCopy decodeFormCopy(const uint8_t in[kFormCopyBytes]) {
  FormCopy copy;
  copy.form = in[0];
  copy.sequence = in[1];
  copy.parentForm = in[2];
  copy.parentSequence = in[3];
  copy.parentLine = in[4];
  copy.parentLine2 = in[5];
  std::memcpy(copy.lineCode, in + 6, 4);
  copy.lineCode[3] = 0;  // at most 3 characters, whatever the file holds
  copy.nextCopy = in[10];
  copy.level = in[11];
  std::memcpy(copy.description, in + 12, 20);
  // Bytes 32 and 33 of the input are ignored, so even 20 full characters are followed by a zero.
  copy.descriptionEnd = 0;
  copy.reserved = 0;
  uint32_t offset = 0;
  for (int i = 0; i < 4; ++i) offset |= uint32_t(in[34 + i]) << (8 * i);
  copy.workOffset = int32_t(offset);
  return copy;
}

}  // namespace common
