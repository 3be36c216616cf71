/*
 * Drives selectListItem over a small list laid out as page 17 and checks which item a key sequence
 * chooses, where the bar starts, how it is coloured and how the list returns after help. Keys are
 * queued in keyState, and its onRead hook samples the screen at each read, while the bar still
 * stands where the earlier keys put it. A choice comes back as the index of a text, compared as
 * first plus an offset, and leaving the list gives -1. The last item chosen outlives a call, so
 * runs that must begin at the first item zero it.
 */
#include "ui/list_selector.h"

#include <cstring>

#include "ui/attributes.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/menu_selector.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using namespace platform::key;

constexpr int kList = 17;

class ListSelectorTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The three headings take offsets 0 to 2, so the choices are 3 to 5 in row 6 and 6 in row 7.
    // The blank slot at 7 cannot be selected, and the last number of each text is its colour
    // class.
    first = setPage(kList, {{3, 5, "FORMS LIST", false, 1},
                            {4, 5, "Choose a form", false, 0},
                            {5, 5, "-------------", false, 0},
                            {6, 5, "Form 1040", true, 3},
                            {6, 30, "Schedule A", true, 2},
                            {6, 55, "Schedule B", true, 2},
                            {7, 5, "Schedule C", true, 2},
                            {7, 30, "", false, 2}});
  }
  int first = 0;
};

TEST_F(ListSelectorTest, KeysMoveOverTheListAndChooseAnItem) {
  struct Case {
    std::vector<platform::KeyCode> keys;
    int item;  // offset from the page's first text item, -1 for none
  };
  // Down and Up step through the items in order, across rows: one Down from Form 1040 reaches
  // Schedule A beside it. Tab, Left and Right stay in the row and go round: Left twice from offset
  // 3 gives 5, then 4.
  const Case cases[] = {
      {{Enter}, 3},
      {{Tab, Enter}, 4},
      {{Right, Right, Enter}, 5},
      {{Tab, Tab, Tab, Enter}, 3},      // round within the row
      {{ShiftTab, Enter}, 5},
      {{Left, Left, Enter}, 4},
      {{Down, Down, Down, Tab, Enter}, 6},  // alone on its row: the bar stays
      {{Down, Enter}, 4},
      {{Up, Enter}, 6},                 // wraps, skipping the blank slot
      {{End, Down, Enter}, 3},
      {{End, Home, Enter}, 3},
      {{'x', F1, PgDn, Enter}, 3},      // other keys are ignored
      {{Esc}, -1},
      {{Down, F10}, -1},
  };
  for (const Case& c : cases) {
    // Without this a case would start at the item chosen by the one before it.
    ui::lastMenuItem() = 0;
    keyState.keys.assign(c.keys.begin(), c.keys.end());
    const int result = ui::selectListItem(kList);
    EXPECT_EQ(result, c.item < 0 ? -1 : first + c.item) << "case ending in key " << c.keys.back() << " after "
                                                          << c.keys.size() << " keys";
  }
}

// Where the bar offers F1 Help, F1 shows the help screen; its key goes
// back to the list, painted again, with the bar where it was.
TEST_F(ListSelectorTest, F1OnTheBarShowsHelpAndTheListComesBack) {
  ui::resetKeyContext();
  ui::keyContext().labels[1] = ui::kLabelHelp;
  ui::lastMenuItem() = 0;
  std::vector<std::string> shownAtRead;
  keyState.onRead = [&] { shownAtRead.push_back(textAt(6, 5, 9)); };
  // Four reads follow: two on the list, the third under the help screen, the fourth on the list
  // again. Esc closes only the help, so Enter still takes offset 4, where Down had put the bar.
  keyState.keys = {Down, F1, Esc, Enter};
  EXPECT_EQ(ui::selectListItem(kList), first + 4);
  ASSERT_EQ(shownAtRead.size(), 4u);
  EXPECT_NE(shownAtRead[2], "Form 1040") << "the help screen covers the list";
  EXPECT_EQ(shownAtRead[3], "Form 1040") << "the list is painted again";
  // The hook refers to a local vector, so it is removed before that vector goes away.
  keyState.onRead = nullptr;
}

TEST_F(ListSelectorTest, StartsAtTheItemChosenLastTime) {
  keys({Down, Down, Enter});
  ASSERT_EQ(ui::selectListItem(kList), first + 5);
  // The bar starts at offset 5, the end of row 6, so Tab goes round to offset 3.
  keys({Tab, Enter});
  EXPECT_EQ(ui::selectListItem(kList), first + 3);
}

// The colours are numbered from 1 here, so colour7 to colour9 go into elements 6 to 8 of the
// colour table.
struct BarCase {
  const char* what;
  char display;
  uint8_t colour7, colour8, colour9;
  uint8_t plainBar;      // colour class 2
  uint8_t highlightBar;  // the other classes
};

TEST_F(ListSelectorTest, BarColourFollowsTheBoxBackgroundAndTheDisplay) {
  // On a coloured box the bar is black and keeps the text colour, 4 giving 0x04; black text would
  // vanish, so 0 becomes 7, or 15 for a highlight. On a black box the bar is grey with black text,
  // 0x70. A highlight of 14 gives 0x7E, but 7 would vanish on grey and becomes 15, 0x7F.
  // Monochrome gives 0x78.
  const BarCase cases[] = {
      {"cyan boxes, black text", 'C', 3, 0, 15, 0x07, 0x0F},
      {"cyan boxes, red text", 'C', 3, 4, 14, 0x04, 0x0E},
      {"bright background counts as its dark one", 'C', 11, 0, 0, 0x07, 0x0F},
      {"black boxes, colour", 'C', 0, 7, 14, 0x70, 0x7E},
      {"black boxes, grey highlight", 'C', 8, 7, 7, 0x70, 0x7F},
      {"black boxes, monochrome", 'M', 0, 7, 15, 0x70, 0x78},
  };
  for (const BarCase& c : cases) {
    uint8_t colours[ui::kColourCount];
    std::memcpy(colours, ui::defaultColours('C'), sizeof colours);
    colours[6] = c.colour7;
    colours[7] = c.colour8;
    colours[8] = c.colour9;
    ui::setAttributesFromColours(colours);
    ui::setDisplayKind(c.display);

    std::vector<uint8_t> bars;
    keyState.onRead = [&] { bars.push_back(attrAt(6, 30)); };
    keyState.keys = {Tab, Left, Enter};  // Schedule A (class 2), then Form 1040 (class 3)
    ui::lastMenuItem() = 0;
    ui::selectListItem(kList);
    keyState.onRead = nullptr;
    ASSERT_EQ(bars.size(), 3u);
    // Element 1 was sampled after Tab, with the bar on Schedule A; elements 0 and 2 were read with
    // the bar on Form 1040.
    EXPECT_EQ(bars[1], c.plainBar) << c.what;
    EXPECT_EQ(attrAt(6, 5), ui::attributes().attrBoxHighlight) << c.what;  // drawn back
    // The bar reaches one column to the left of the text, and that cell must be drawn back too.
    EXPECT_EQ(attrAt(6, 4), ui::attributes().attrBoxHighlight) << c.what;
    EXPECT_EQ(attrAt(6, 30), ui::attributes().attrBoxText) << c.what;

    std::vector<uint8_t> highlightBars;
    keyState.onRead = [&] { highlightBars.push_back(attrAt(6, 5)); };
    keyState.keys = {Enter};
    ui::lastMenuItem() = 0;
    ui::selectListItem(kList);
    keyState.onRead = nullptr;
    EXPECT_EQ(highlightBars.at(0), c.highlightBar) << c.what;
  }
}

}  // namespace
}  // namespace uitest
