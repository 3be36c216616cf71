// Row 24 of the form editor once the screen is connected: the tax status
// line and the recalculation's "Re-calculating.." that the calculation
// hands over.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/recalculation.h"
#include "calc/tax_status.h"
#include "editor/screen_connection.h"
#include "fields/f1040.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "key_feed.h"
#include "platform/video.h"
#include "ui/attributes.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

// Every test starts from a reset model, a cleared 25 by 80 screen and a connected editor, so text
// found in row 24 comes from the test's own calls.
class StatusRow : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::resetModel();
    platform::setVideoBackend(std::make_unique<entry_test::SilentVideo>());
    ui::setDisplayKind('C');
    ui::setAttributesFromColours(ui::defaultColours('C'));
    ui::setCurrentAttribute(0x07);
    ui::clearArea(1, 1, 25, 80);
    editor::connectScreen();
  }
  // The test program runs connected (connected_screen.cpp).
  void TearDown() override { editor::connectScreen(); }

  // Columns count from 1, while screen memory is a flat run of 80 cells a row counted from 0:
  // column 1 of row 24 is cell 23 * 80 + 1 - 1 = 1840.
  static std::string row24(int column, int length) {
    std::string s;
    for (int c = column; c < column + length; ++c) s += char(platform::screenMemory()[23 * 80 + c - 1].character);
    return s;
  }
  static uint8_t attributeAt(int column) { return platform::screenMemory()[23 * 80 + column - 1].attribute; }
};

TEST_F(StatusRow, TaxStatusShowsAtColumnOneInTheMessageAttribute) {
  forms::f1040::Values main;
  main.setAmount(forms::f1040::line53, 123456);
  main.setAmount(forms::f1040::line61, 10000);
  calc::ShowTaxStatus();
  // The two added blanks fill up the 53 compared cells, so the status text itself must be 51
  // characters wide. The attribute checks at columns 51 and 52 sit on either side of that edge.
  EXPECT_EQ(row24(1, 53), calc::TaxStatusText() + "  ");
  EXPECT_EQ(row24(1, 6), "TAX = ");
  EXPECT_EQ(attributeAt(1), ui::attributes().attrMessage);
  EXPECT_EQ(attributeAt(51), ui::attributes().attrMessage);
  EXPECT_EQ(attributeAt(52), ui::attributes().attrClear);
}

TEST_F(StatusRow, TaxStatusClearsTheMessageAreaOnlyAndKeepsCursorAndAttribute) {
  ui::setCurrentAttribute(0x4F);
  // Filling all 80 columns marks every cell the status line leaves alone: 53 are redrawn or
  // cleared, and 27 must still hold the filler.
  ui::putText(24, 1, std::string(80, '#').c_str());
  ui::messageShown() = true;
  ui::moveCursor(7, 12);
  ui::setCurrentAttribute(0x1E);
  calc::ShowTaxStatus();
  EXPECT_EQ(row24(52, 2), "  ");  // the rest of the message area is cleared
  EXPECT_EQ(attributeAt(53), ui::attributes().attrClear);
  EXPECT_EQ(row24(54, 27), std::string(27, '#'));  // indicators and page counter stay
  EXPECT_FALSE(ui::messageShown());
  EXPECT_EQ(ui::readCursor().row, 7);
  EXPECT_EQ(ui::readCursor().column, 12);
  EXPECT_EQ(ui::currentAttribute(), 0x1E);
}

TEST_F(StatusRow, AFullRunBlinksRecalculatingUntilItEnds) {
  ui::putText(24, 3, "an old message");
  calc::display().recalculating();
  EXPECT_EQ(row24(1, 20), "  Re-calculating..  ");
  // 0x80 is the blink bit of a text-mode attribute. The cast brings the int result of the "or"
  // back to the type of the screen cell.
  EXPECT_EQ(attributeAt(3), uint8_t(ui::attributes().attrMessage | 0x80));
  calc::display().recalculated();
  EXPECT_EQ(row24(1, 53), std::string(53, ' '));
}

TEST_F(StatusRow, DisconnectedNothingIsDrawn) {
  editor::disconnectScreen();
  calc::ShowTaxStatus();
  calc::display().recalculating();
  EXPECT_EQ(row24(1, 80), std::string(80, ' '));
}

}  // namespace
