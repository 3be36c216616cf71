/*
 * Keeps the one LetterSettings object that all callers share, built on first use.
 */
#include "letters/letter_settings.h"

namespace letters {

LetterSettings& letterSettings() {
  static LetterSettings settings;
  return settings;
}

}  // namespace letters
