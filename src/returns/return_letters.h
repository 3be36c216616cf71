// The return's two client letters as they are kept with it: the
// instruction letter and the invoice, each a letter-text image of 60 lines
// of 66 bytes, with a flag that says whether the text exists.
#pragma once
#include <cstdint>

#include "common/return_record.h"

namespace returns {

constexpr char kLetterExists = 'Y';
constexpr char kNoLetter = 'N';

struct ReturnLetters {
  char instructionFlag = kNoLetter;
  char invoiceFlag = kNoLetter;
  uint8_t instruction[common::kLetterBlockBytes] = {};
  uint8_t invoice[common::kLetterBlockBytes] = {};
};

ReturnLetters& returnLetters();

}  // namespace returns
