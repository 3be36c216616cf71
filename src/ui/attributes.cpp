#include "ui/attributes.h"

#include "platform/video.h"

namespace ui {
namespace {

char kind = 'C';

constexpr uint8_t kColourDefaults[kColourCount] = {1, 7, 15, 7, 11, 11, 3, 0, 15, 15};
constexpr uint8_t kMonochromeDefaults[kColourCount] = {0, 7, 15, 7, 7, 15, 0, 7, 15, 15};

// A colour used as background: the blink bit is not a colour, so the bright
// colours fall back to their dark counterpart.
uint8_t background(uint8_t colour) { return uint8_t((colour > 7 ? colour - 8 : colour) * 16); }

}  // namespace

ScreenAttributes& attributes() {
  static ScreenAttributes a = deriveAttributes(kColourDefaults);
  return a;
}

ScreenAttributes deriveAttributes(const uint8_t* c) {
  const uint8_t bg1 = background(c[0]);
  const uint8_t bg2 = background(c[6]);
  ScreenAttributes a;
  a.attrText = uint8_t(bg1 + c[1]);
  a.attrTitle = uint8_t(bg1 + c[2]);
  a.attrValue = uint8_t(bg1 + c[3]);
  a.attrMessage = uint8_t(bg1 + c[4]);
  a.attrKeyNumber = uint8_t(bg1 + c[5]);
  a.attrClear = uint8_t(bg1 + 7);
  a.attrBoxText = uint8_t(bg2 + c[7]);
  a.attrBoxHighlight = uint8_t(bg2 + c[8]);
  a.attrBoxFrame = uint8_t(bg2 + c[9]);
  // The labels are the value colour's inverse: colour 4 behind, the work
  // area's background colour in front.
  a.attrKeyLabel = uint8_t(background(c[3]) + bg1 / 16);
  a.attrBar = bg2 != 0 ? c[8] : uint8_t(0x70);
  a.boxBackground = bg2;
  return a;
}

void setAttributesFromColours(const uint8_t* colours) { attributes() = deriveAttributes(colours); }

char displayKind() { return kind; }
void setDisplayKind(char k) { kind = k == 'M' ? 'M' : 'C'; }

char displayKindFromEquipment() { return (platform::equipmentWord() & 0x30) == 0x30 ? 'M' : 'C'; }

const uint8_t* defaultColours(char k) { return k == 'M' ? kMonochromeDefaults : kColourDefaults; }

}  // namespace ui
