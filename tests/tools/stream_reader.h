// Reads a layout item stream the way the program's layout loader does, so
// that tests see what the program will see.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One number holds three things: the row in bits 0 to 4, the selectable flag in bit 5 and the
// colour class from bit 6 up. Row 5, selectable, class 2 is 5 + 32 + 128 = 165.
struct ReadText {
  int rowAndFlags = 0, column = 0;
  std::vector<uint8_t> text;
  int row() const { return rowAndFlags & 0x1F; }
  bool selectable() const { return rowAndFlags & 0x20; }
  int colourClass() const { return rowAndFlags >> 6; }
};

struct ReadField {
  int row = 0, column = 0, typeCode = 0, width = 0, supportForm = 0;
  std::string lineCode;
  bool hasLineCode = false;
};

struct ReadLayout {
  std::vector<ReadText> texts;
  std::vector<ReadField> fields;
  // Page p owns the entries from index p up to, but not including, index p + 1. The 27 places
  // therefore serve pages 0 to 25.
  int pageFirstField[27] = {};
  int pageFirstText[27] = {};
  int lastPage = 0;
  size_t end = 0;  // offset just after the '~'
};

inline ReadLayout readStream(const std::vector<uint8_t>& b, size_t at) {
  ReadLayout l;
  int page = 0;
  while (at < b.size() && b[at] != '~') {
    uint8_t first = b[at++];
    // A first byte of '-' opens a page, and the next byte is its number; any other value is the
    // row of a text or field.
    if (first == '-') {
      page = b[at++];
      // Start and end are set alike, so a page is empty until an item moves its end.
      l.pageFirstField[page] = l.pageFirstField[page + 1] = int(l.fields.size());
      l.pageFirstText[page] = l.pageFirstText[page + 1] = int(l.texts.size());
      l.lastPage = page;
      continue;
    }
    int row = first, col = b[at++], kindByte = b[at++];
    // The low half of the byte tells the kind, where 10 and 11 are texts, and the high half
    // carries the colour or emphasis.
    int kind = kindByte & 15, attr = kindByte >> 4;
    if (kind == 10 || kind == 11) {
      ReadText t;
      t.rowAndFlags = row + (kind == 11 ? 0x20 : 0) + (attr >= 1 && attr <= 3 ? attr * 64 : 0);
      t.column = col;
      while (b[at] != 0xFF) t.text.push_back(b[at++]);
      ++at;
      l.texts.push_back(t);
      l.pageFirstText[page + 1] = int(l.texts.size());
      continue;
    }
    ReadField f;
    f.row = row;
    f.column = col;
    int width = b[at++];
    f.width = width & 0x7F;
    // Kinds above 9 count as 0. Kind 7 with a width byte of 0x8A gives type code 0x87 and width
    // 10.
    f.typeCode = (kind > 9 ? 0 : kind) + (attr == 1 ? 0x40 : 0) + (width & 0x80);
    uint8_t s = b[at++];
    // 0xFF here ends the field at once. Otherwise the byte is the support form, and a line code,
    // possibly empty, follows up to its own 0xFF.
    if (s != 0xFF) {
      f.supportForm = s;
      if (b[at] != 0xFF) {
        f.hasLineCode = true;
        while (b[at] != 0xFF) f.lineCode.push_back(char(b[at++]));
      }
      ++at;
    }
    l.fields.push_back(f);
    l.pageFirstField[page + 1] = int(l.fields.size());
  }
  l.end = at + 1;
  return l;
}
