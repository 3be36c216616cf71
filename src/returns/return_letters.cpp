/*
 * Holds the one pair of letters that loading fills and saving writes.
 */
#include "returns/return_letters.h"

namespace returns {

ReturnLetters& returnLetters() {
  static ReturnLetters letters;
  return letters;
}

}  // namespace returns
