/*
 * Draws through the ui calls and reads the resulting cells back from screen memory with the
 * helpers of UiTest. Rows and columns count from 1 on a screen of 25 by 80. The fixture blanks the
 * screen with attribute 0x07 before each test, so a space or 0x07 next to a drawing shows that
 * nothing spilled over.
 */
#include "ui/screen.h"

#include "ui/attributes.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

class ScreenTest : public UiTest {};

TEST_F(ScreenTest, BoxOfTwoRowsIsClosedByTopAndBottomLines) {
  ui::drawBox(5, 10, 6, 20);
  const uint8_t frame = ui::attributes().attrBoxFrame;
  // In code page 437 the codes 201, 187, 200 and 188 are the double-line corners and 205 is the
  // horizontal line. With only two rows there is no room for sides.
  EXPECT_EQ(charAt(5, 10), 201);
  EXPECT_EQ(charAt(5, 20), 187);
  EXPECT_EQ(charAt(6, 10), 200);
  EXPECT_EQ(charAt(6, 20), 188);
  for (int c = 11; c < 20; ++c) {
    EXPECT_EQ(charAt(5, c), 205) << c;
    EXPECT_EQ(charAt(6, c), 205) << c;
  }
  for (int c = 10; c <= 20; ++c) {
    EXPECT_EQ(attrAt(5, c), frame);
    EXPECT_EQ(attrAt(6, c), frame);
  }
  EXPECT_EQ(charAt(7, 10), ' ');
  EXPECT_EQ(attrAt(7, 10), 0x07);
}

TEST_F(ScreenTest, LargerBoxHasSidesAndAClearedInside) {
  // Old text inside the coming box, so that a box drawn without clearing its inside would fail
  // below.
  ui::putText(8, 15, "old text");
  ui::drawBox(5, 10, 12, 40);
  const ui::ScreenAttributes& a = ui::attributes();
  EXPECT_EQ(textAt(5, 10, 3), "\xC9\xCD\xCD");
  EXPECT_EQ(charAt(5, 40), 187);
  for (int r = 6; r <= 11; ++r) {
    EXPECT_EQ(charAt(r, 10), 186) << r;
    EXPECT_EQ(charAt(r, 40), 186) << r;
    EXPECT_EQ(attrAt(r, 40), a.attrBoxFrame);
    // Columns 11 to 39 lie between the sides at 10 and 40, which makes 29 blanks.
    EXPECT_EQ(textAt(r, 11, 29), std::string(29, ' ')) << r;
    EXPECT_EQ(attrAt(r, 25), a.attrBoxText);
  }
  EXPECT_EQ(charAt(12, 10), 200);
  EXPECT_EQ(charAt(12, 39), 205);
  EXPECT_EQ(charAt(12, 40), 188);
  EXPECT_EQ(charAt(5, 9), ' ');
  EXPECT_EQ(charAt(5, 41), ' ');
}

TEST_F(ScreenTest, RestoringASavedAreaUndoesWhateverWasDrawnInside) {
  fillScreen();
  const std::vector<platform::Cell> before = cells();
  ui::saveArea(4, 7, 20, 78);
  // The box is larger than the saved area on all sides, so its cleared inside overwrites every
  // saved cell.
  ui::drawBox(3, 5, 21, 79);
  ui::setCurrentAttribute(0x4E);
  ui::putText(10, 20, "drawn over the saved area");
  ui::clearArea(12, 1, 14, 80);
  ui::restoreArea(4, 7, 20, 78);
  const std::vector<platform::Cell> after = cells();
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) {
      const size_t i = size_t((r - 1) * 80 + (c - 1));
      const bool inside = r >= 4 && r <= 20 && c >= 7 && c <= 78;
      // Cells outside the saved area may keep what was drawn, so they are not compared.
      if (!inside) continue;
      ASSERT_EQ(after[i].character, before[i].character) << r << "," << c;
      ASSERT_EQ(after[i].attribute, before[i].attribute) << r << "," << c;
    }
}

// The buffer holds 20 full rows; a larger area keeps its first 20 rows and
// nothing outside it is touched.
TEST_F(ScreenTest, AreaLargerThanTheBufferKeepsItsFirstTwentyRows) {
  fillScreen();
  const std::vector<platform::Cell> before = cells();
  ui::saveArea(1, 1, 25, 80);
  ui::setCurrentAttribute(0x07);
  ui::clearArea(1, 1, 25, 80);
  ui::restoreArea(1, 1, 25, 80);
  // Index 20 * 80 - 1 is row 20, column 80, the last cell the buffer can hold. Row 21 must stay as
  // clearArea left it.
  EXPECT_EQ(charAt(20, 80), before[20 * 80 - 1].character);
  EXPECT_EQ(charAt(1, 1), before[0].character);
  EXPECT_EQ(charAt(21, 1), ' ');
}

TEST_F(ScreenTest, WritesUseTheCurrentAttributeAndStayOnTheScreen) {
  ui::setCurrentAttribute(0x1E);
  // Only columns 78 to 80 are left for the six letters; the rest must be dropped and not wrap to
  // row 4.
  ui::putText(3, 78, "abcdef");
  EXPECT_EQ(textAt(3, 78, 3), "abc");
  EXPECT_EQ(attrAt(3, 79), 0x1E);
  EXPECT_EQ(charAt(4, 1), ' ');
  ui::putCharRepeat(4, 76, '-', 10);
  EXPECT_EQ(textAt(4, 76, 5), "-----");
  EXPECT_EQ(charAt(5, 1), ' ');
  EXPECT_EQ(ui::readScreenChar(3, 79), 'b');
  ui::putChar(0, 5, 'x');
  ui::putChar(26, 5, 'x');
  // The writes to rows 0 and 26 must not move the cursor off row 4.
  EXPECT_EQ(ui::readCursor().row, 4);
}

TEST_F(ScreenTest, CursorKeeperPutsCursorBackAsItWas) {
  ui::saveCursorShape();
  ui::setCursorHidden(false);
  ui::moveCursor(7, 12);
  {
    // The inner block ends the life of the keeper, and the cursor is checked after that.
    ui::CursorKeeper keep;
    EXPECT_TRUE(ui::readCursor().hidden());
    ui::putText(24, 3, "elsewhere");
  }
  const ui::CursorPlace p = ui::readCursor();
  EXPECT_EQ(p.row, 7);
  EXPECT_EQ(p.column, 12);
  EXPECT_FALSE(p.hidden());
}

TEST_F(ScreenTest, NonTextModeIsSwitchedToColourText) {
  for (int mode : {1, 4, 13}) {
    platform::setVideoMode(mode);
    ui::initDisplay();
    EXPECT_EQ(platform::videoMode(), 3) << mode;
  }
  platform::setVideoMode(7);
  ui::initDisplay();
  EXPECT_EQ(platform::videoMode(), 7);
  // Mode 3 is put back by hand because SetUp makes no setVideoMode call.
  platform::setVideoMode(3);
}

}  // namespace
}  // namespace uitest
