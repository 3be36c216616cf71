/*
 * Turns one-byte codes into words by table lookup, and leaves other bytes as they are.
 */
#include "ui/dictionary.h"

namespace ui {
namespace {

constexpr uint8_t kFirstWord = 127;
constexpr uint8_t kLastWord = 175;

// Indexed by byte - 127; codes 169 and 170 have no word.
constexpr const char* kWords[kLastWord - kFirstWord + 1] = {
    "==>",     "line",     "from",  "the",     "tax",    "Form",   "you",      "able",  "Add",
    "income",  "amount",   "instruction", "tion", "in",  "Subtract", "Total", "nter",  "loss",
    "redit",   "pouse",    "employ", "child",  "Amount", "ent",    "Schedule", "heck",  "en",
    "ed",      "Drevian",  "are",   "all",     "total",  "er",     "on",       "or",    "of",
    "is",      "and",      "re",    "PART",    "es",     "through", nullptr,   nullptr, "ate",
    "age",     "to",       "ecurity", "with",
};

}  // namespace

// The range is tested first so that the index stays inside the table; the null entries then rule
// out 169 and 170.
bool isWordCode(uint8_t byte) { return byte >= kFirstWord && byte <= kLastWord && kWords[byte - kFirstWord]; }

// For example, 130 is entry 3 and gives "the", while 65 gives "A".
std::string expandWord(uint8_t byte) {
  if (isWordCode(byte)) return kWords[byte - kFirstWord];
  return std::string(1, char(byte));
}

}  // namespace ui
