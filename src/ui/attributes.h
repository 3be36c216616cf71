// The eleven screen attributes, derived from the ten colour numbers of the
// options, and the kind of display they were chosen for.
#pragma once
#include <cstdint>

namespace ui {

constexpr int kColourCount = 10;

struct ScreenAttributes {
  uint8_t attrText = 0x17;
  uint8_t attrTitle = 0x1F;
  uint8_t attrValue = 0x17;
  uint8_t attrMessage = 0x1B;
  uint8_t attrKeyNumber = 0x1B;
  uint8_t attrClear = 0x17;
  uint8_t attrBoxText = 0x30;
  uint8_t attrBoxHighlight = 0x3F;
  uint8_t attrBoxFrame = 0x3F;
  uint8_t attrKeyLabel = 0x71;
  uint8_t attrBar = 0x0F;
  // Background nibble of boxes and menus (from colour 7), already shifted;
  // the list selector picks its bar colour by it.
  uint8_t boxBackground = 0x30;
};

// The attributes every screen draws with.
ScreenAttributes& attributes();

// The attributes that colours 1 to 10 (colours[0] is colour 1) give.
ScreenAttributes deriveAttributes(const uint8_t* colours);
// Derives the attributes from the colours and makes them the ones in use.
void setAttributesFromColours(const uint8_t* colours);

// 'C' colour display, 'M' monochrome display.
char displayKind();
void setDisplayKind(char kind);
// 'M' when the equipment word reports an 80 x 25 monochrome adapter.
char displayKindFromEquipment();

// Colour 1 to colour 10 as set when there is no options file.
const uint8_t* defaultColours(char kind);

}  // namespace ui
