// The client-letter set-up kept in the options file.
#pragma once
#include <cstdint>

namespace letters {

constexpr int kFormFeeCount = 63;
constexpr int kStateDirectoryLength = 25;

struct LetterSetup {
  char state1Name[3] = {};
  char state2Name[3] = {};
  char state1Directory[kStateDirectoryLength + 1] = {};
  char state2Directory[kStateDirectoryLength + 1] = {};
  int32_t formFees[kFormFeeCount] = {};   // cents, catalogue order
  int32_t stateFees[2] = {};
};

}  // namespace letters
