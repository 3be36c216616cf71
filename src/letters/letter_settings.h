// What the letters take from the program's settings and state: the letter
// set-up of the options and the current return's name. The frame points
// them at its records once at start-up.
#pragma once
#include <string>

#include "letters/letter_setup.h"

namespace letters {

struct LetterSettings {
  LetterSetup* setup = nullptr;
  const std::string* returnName = nullptr;  // 8 characters, blank when none
};

LetterSettings& letterSettings();

}  // namespace letters
