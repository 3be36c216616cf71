// Right-aligning a fixed-width text: trailing spaces move to the front.
#pragma once
#include <cstring>

namespace editor {

inline void rightAlign(char* text, int width) {
  int trailing = 0;
  while (trailing < width && text[width - 1 - trailing] == ' ') ++trailing;
  std::memmove(text + trailing, text, size_t(width - trailing));
  std::memset(text, ' ', size_t(trailing));
}

}  // namespace editor
