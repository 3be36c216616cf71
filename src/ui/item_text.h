// The codes inside the texts of a screen page: dictionary words, the repeat
// code '<' n c and the box code '@' of a page's first item.
#pragma once
#include <cstdint>
#include <string>

#include "ui/dictionary.h"

namespace ui {

struct BoxCode {
  int top = 0, left = 0, bottom = 0, right = 0;
};

constexpr int kBoxCodeLength = 13;  // '@' s tt s ll s bb s rr

// Reads the box code that starts at `text` ('@'); false when the bytes are
// not a complete code with two decimal digits per value and a box on screen.
bool parseBoxCode(const char* text, BoxCode& box);

// Walks an item text: `onChar(byte)` for every character shown, in order;
// `onBox(box)` for a box code when `boxAllowed`. Elsewhere a '@' is shown as
// it stands, and so is a '<' whose count or character is missing.
template <class OnChar, class OnBox>
void walkItemText(const char* text, bool boxAllowed, OnChar onChar, OnBox onBox) {
  if (!text) return;
  const auto* p = reinterpret_cast<const uint8_t*>(text);
  while (*p) {
    BoxCode box;
    if (*p == '@' && boxAllowed && parseBoxCode(reinterpret_cast<const char*>(p), box)) {
      onBox(box);
      p += kBoxCodeLength;
    } else if (*p == '<' && p[1] && p[2]) {
      for (int n = p[1]; n > 0; --n) onChar(p[2]);
      p += 3;
    } else if (isWordCode(*p)) {
      for (char c : expandWord(*p)) onChar(uint8_t(c));
      ++p;
    } else {
      onChar(*p++);
    }
  }
}

// The characters an item text shows, box codes left out.
std::string expandItemText(const char* text);

}  // namespace ui
