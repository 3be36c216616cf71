// The program-wide settings, held as the characters the options file holds,
// plus the values derived from them. A fresh record is blank and zero, as an
// options file that lacks lines leaves it.
#pragma once
#include <cstdint>

#include "letters/letter_setup.h"
#include "print/print_settings.h"

namespace frame {

constexpr int kDirectoryLength = 64;      // the set-up screen's directory fields (DOS path limit)
constexpr int kPreparerFieldCount = 11;
constexpr int kColourCount = 10;
constexpr int kStateProgramSlots = 3;
constexpr int kStateCodeLength = 2;
constexpr int kStateDirectoryLength = 25;

// Widths of preparer fields 1..11 (index 0 unused).
constexpr int kPreparerWidths[kPreparerFieldCount + 1] = {0, 1, 30, 30, 30, 20, 2, 10, 11, 11, 12, 6};

struct StateProgramSlot {
  char code[kStateCodeLength + 1] = {};
  char directory[kStateDirectoryLength + 1] = {};
};

struct ProgramOptions {
  char priorYearDir[kDirectoryLength + 1] = {};
  char returnsDir[kDirectoryLength + 1] = {};
  char workDir[kDirectoryLength + 1] = {};
  char laserFormsDir[kDirectoryLength + 1] = {};   // not kept in the options file
  char roundToDollars = ' ';
  char autoAdvance = ' ';
  char directorySort = ' ';
  char directoryOption = ' ';
  print::PrintSettings print;
  char preparer[kPreparerFieldCount + 1][31] = {};  // fields 1..11
  uint8_t colours[kColourCount] = {};
  StateProgramSlot stateSlots[kStateProgramSlots];
  letters::LetterSetup letters;
  int workFileMode = 1;   // 1 reopened for each access, 2 kept open
};

ProgramOptions& options();

}  // namespace frame
