// Texts of the screen items as the libraries store them: dictionary words,
// the repeat code '<' n c and the box code of a page's first item.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kevdata {

using Bytes = std::vector<uint8_t>;

// The word a dictionary byte stands for; nullptr for bytes without a word.
const char* dictionaryWord(uint8_t code);

// True for the bytes a text may show as they are (32-126, 169, 170, 176-254).
bool isShowableByte(uint8_t b);

// Compresses a plain text (showable bytes only). A selectable item keeps its
// first character as it is: it is the item's hot key.
Bytes encodeText(const Bytes& plain, bool keepFirstPlain);

// The box code: '@' s tt s ll s bb s rr.
Bytes encodeBox(int top, int left, int bottom, int right);

// What a text paints. Box codes are only recognised when firstItem is set;
// the box, when present, is returned through box.
struct Box {
  int top = 0, left = 0, bottom = 0, right = 0;
};
Bytes decodeText(const Bytes& stored, bool firstItem, std::optional<Box>* box = nullptr);

}  // namespace kevdata
