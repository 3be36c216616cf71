/*
 * Packs item texts into bytes and unpacks them. The encoder moves left to right and at each
 * position tries a repeat run, then the longest dictionary word, then a single byte. The decoder
 * reverses this, and both share one word table, so changing an entry alters how texts already
 * stored decode.
 */
#include "kevdata/text_codec.h"

#include <cstring>

namespace kevdata {
namespace {

// Indexed by code - 127. The two null slots, 169 and 170, are bytes that stand for themselves,
// matching isShowableByte.
constexpr const char* kWords[49] = {
    "==>", "line", "from", "the", "tax", "Form", "you", "able", "Add", "income",          // 127..136
    "amount", "instruction", "tion", "in", "Subtract", "Total", "nter", "loss", "redit",  // 137..145
    "pouse", "employ", "child", "Amount", "ent", "Schedule", "heck", "en", "ed",          // 146..154
    "Drevian", "are", "all", "total", "er", "on", "or", "of", "is", "and", "re", "PART",  // 155..166
    "es", "through", nullptr, nullptr, "ate", "age", "to", "ecurity", "with",             // 167..175
};

constexpr uint8_t kRepeat = '<';
constexpr uint8_t kBox = '@';
// A repeat code takes three bytes, so four equal bytes are the shortest run that saves space.
constexpr int kMinRun = 4;

}  // namespace

const char* dictionaryWord(uint8_t code) {
  if (code < 127 || code > 175) return nullptr;
  return kWords[code - 127];
}

bool isShowableByte(uint8_t b) {
  return (b >= 32 && b <= 126) || b == 169 || b == 170 || (b >= 176 && b <= 254);
}

Bytes encodeText(const Bytes& plain, bool keepFirstPlain) {
  Bytes out;
  size_t i = 0;
  auto literal = [&](uint8_t c) {
    // '<' and '@' would be read as codes: write them as a run of one.
    if (c == kRepeat || c == kBox) {
      out.insert(out.end(), {kRepeat, 1, c});
    } else {
      out.push_back(c);
    }
  };
  // Emitting this byte first keeps it out of runs and words: "Add" becomes 'A', 'd', 'd', not code
  // 135.
  if (keepFirstPlain && !plain.empty()) literal(plain[i++]);
  while (i < plain.size()) {
    size_t run = 1;
    while (i + run < plain.size() && plain[i + run] == plain[i] && run < 254) ++run;  // 255 ends a text
    if (run >= kMinRun) {
      out.insert(out.end(), {kRepeat, uint8_t(run), plain[i]});
      i += run;
      continue;
    }
    int best = -1;
    size_t bestLen = 0;
    // The longest match wins: "income" gives code 136, not 140 for "in" plus four letters.
    for (int code = 127; code <= 175; ++code) {
      const char* w = kWords[code - 127];
      if (!w) continue;
      size_t n = std::strlen(w);
      if (n > bestLen && i + n <= plain.size() && std::memcmp(plain.data() + i, w, n) == 0) {
        best = code;
        bestLen = n;
      }
    }
    if (best >= 0) {
      out.push_back(uint8_t(best));
      i += bestLen;
    } else {
      literal(plain[i++]);
    }
  }
  return out;
}

Bytes encodeBox(int top, int left, int bottom, int right) {
  Bytes out{kBox};
  for (int v : {top, left, bottom, right}) {
    out.push_back(',');
    // Two digits per value, so 7 gives "07"; only 0 to 99 survives the round trip.
    out.push_back(uint8_t('0' + v / 10 % 10));
    out.push_back(uint8_t('0' + v % 10));
  }
  return out;
}

Bytes decodeText(const Bytes& stored, bool firstItem, std::optional<Box>* box) {
  Bytes out;
  size_t i = 0;
  auto two = [&](size_t at) { return (stored[at] - '0') * 10 + (stored[at + 1] - '0'); };
  while (i < stored.size()) {
    uint8_t b = stored[i];
    // The box takes 13 bytes, '@' plus four groups of three, and adds nothing to the text.
    // Otherwise '@' is copied as is.
    if (b == kBox && firstItem && i + 13 <= stored.size()) {
      if (box) *box = Box{two(i + 2), two(i + 5), two(i + 8), two(i + 11)};
      // A '<' with fewer than two bytes after it is copied as plain text.
      i += 13;
    } else if (b == kRepeat && i + 2 < stored.size()) {
      out.insert(out.end(), stored[i + 1], stored[i + 2]);
      i += 3;
    } else if (const char* w = dictionaryWord(b)) {
      out.insert(out.end(), w, w + std::strlen(w));
      ++i;
    } else {
      out.push_back(b);
      ++i;
    }
  }
  return out;
}

}  // namespace kevdata
