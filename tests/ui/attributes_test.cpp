/*
 * Turns ten colour numbers into screen attribute bytes and compares them with known values. In
 * such a byte the high half is the background and the low half the foreground, so 0x17 is colour 7
 * on colour 1. Most tests look at the set that deriveAttributes returns; the last one changes the
 * shared set behind ui::attributes() and therefore has to put the colour defaults back.
 */
#include "ui/attributes.h"

#include <cstring>

#include "ui_fixture.h"

namespace uitest {
namespace {

TEST(Attributes, ColourDefaultsGiveWhiteOnBlueAndBlackOnCyan) {
  const ui::ScreenAttributes a = ui::deriveAttributes(ui::defaultColours('C'));
  EXPECT_EQ(a.attrText, 0x17);
  EXPECT_EQ(a.attrTitle, 0x1F);
  EXPECT_EQ(a.attrValue, 0x17);
  EXPECT_EQ(a.attrMessage, 0x1B);
  EXPECT_EQ(a.attrKeyNumber, 0x1B);
  EXPECT_EQ(a.attrClear, 0x17);
  EXPECT_EQ(a.attrBoxText, 0x30);
  EXPECT_EQ(a.attrBoxHighlight, 0x3F);
  EXPECT_EQ(a.attrBoxFrame, 0x3F);
  EXPECT_EQ(a.attrKeyLabel, 0x71);  // colour 4 behind, colour 1 in front
  EXPECT_EQ(a.attrBar, 0x0F);       // colour 9 where boxes are not black
}

TEST(Attributes, MonochromeDefaults) {
  const uint8_t expected[ui::kColourCount] = {0, 7, 15, 7, 7, 15, 0, 7, 15, 15};
  EXPECT_EQ(std::memcmp(ui::defaultColours('M'), expected, sizeof expected), 0);
  const ui::ScreenAttributes a = ui::deriveAttributes(ui::defaultColours('M'));
  EXPECT_EQ(a.attrText, 0x07);
  EXPECT_EQ(a.attrBoxText, 0x07);
  EXPECT_EQ(a.attrKeyLabel, 0x70);
  EXPECT_EQ(a.attrBar, 0x70);  // black boxes: black on grey
  EXPECT_EQ(a.boxBackground, 0);
}

TEST(Attributes, BrightBackgroundsFallBackToTheirDarkColour) {
  // An options line E starting 09: the work area gets background 1.
  const uint8_t colours[ui::kColourCount] = {9, 7, 15, 12, 11, 11, 14, 0, 15, 15};
  // A text-mode background has three bits, so 8 is taken off a bright number: 9 becomes 1, 12
  // becomes 4 and 14 becomes 6. Foregrounds keep all four bits.
  const ui::ScreenAttributes a = ui::deriveAttributes(colours);
  EXPECT_EQ(a.attrText, 0x17);
  EXPECT_EQ(a.attrClear, 0x17);
  EXPECT_EQ(a.attrBoxText, 0x60);   // colour 7 = 14 -> 6
  EXPECT_EQ(a.attrKeyLabel, 0x41);  // colour 4 = 12 -> 4 behind, bg1 in front
  EXPECT_EQ(a.attrBar, 15);
}

TEST(Attributes, SettingColoursChangesTheAttributesInUse) {
  const uint8_t colours[ui::kColourCount] = {4, 14, 15, 7, 11, 11, 0, 7, 15, 15};
  ui::setAttributesFromColours(colours);
  // Background 4 and foreground 14 give 0x4E. The seventh colour, behind the boxes, is 0 here,
  // hence the grey bar in the next check.
  EXPECT_EQ(ui::attributes().attrText, 0x4E);
  EXPECT_EQ(ui::attributes().attrBar, 0x70);
  ui::setAttributesFromColours(ui::defaultColours('C'));
}

}  // namespace
}  // namespace uitest
