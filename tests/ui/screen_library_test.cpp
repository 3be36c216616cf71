/*
 * Checks how the texts of a page reach the screen: word and repeat codes are expanded, a box code
 * in the first text draws a frame, and the colour class picks the attribute. The painting tests
 * lay out a page with setPage, paint it and read the cells back. Tax form pages take the same
 * route but draw from the form tables instead of the screen tables. Selecting a library changes
 * the model even when the file cannot be found.
 */
#include "ui/screen_library.h"

#include <cstring>

#include "ui/attributes.h"
#include "ui/dictionary.h"
#include "ui/screen.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

class ScreenLibraryTest : public UiTest {};

TEST_F(ScreenLibraryTest, TextCodesExpandToWordsAndRuns) {
  struct Case {
    std::string text;
    std::string shown;
  };
  // A repeat code is '<', a count byte and the character to repeat, so count 5 and '=' give five
  // of them. The literal before "b" is split because the hex escape would otherwise take the b as
  // another digit.
  const Case cases[] = {
      {std::string("T") + char(131) + ' ' + char(132), "Ttax Form"},
      {"<\x05=", "====="},
      {std::string("E") + char(143) + " " + char(130) + char(127), "Enter the==>"},
      {std::string(1, char(169)) + char(170) + char(176) + char(205), "\xA9\xAA\xB0\xCD"},  // no word: as they are
      {std::string("a<\x03") + char(196) + "b", "a\xC4\xC4\xC4" "b"},
      {"a<", "a<"},        // a repeat code cut short shows as it stands
      {"@ 03 04 05", "@ 03 04 05"},
  };
  int page = 0;
  for (const Case& c : cases) {
    // The filler comes first because a page's first text is where a box code is looked for; the
    // text under test is the second.
    setPage(page, {{2, 1, "first"}, {10, 5, c.text}});
    ui::clearArea(10, 1, 10, 80);
    ui::paintTexts(forms::kScreenForm, page);
    // One column more than the text is compared, so anything drawn after its end fails the case.
    EXPECT_EQ(textAt(10, 5, int(c.shown.size()) + 1), c.shown + " ") << "page " << page;
    ++page;
  }
}

TEST_F(ScreenLibraryTest, BoxCodeOnlyInThePagesFirstItem) {
  // The four numbers are top row, left column, bottom row and right column, so the corners are at
  // 4, 10 and 8, 50. The title still starts at column 12, as if the 13 characters of the code were
  // not there.
  setPage(0, {{4, 12, "@,04,10,08,50Title"}, {6, 20, "@,04,10,08,50"}});
  ui::paintTexts(forms::kScreenForm, 0);
  EXPECT_EQ(charAt(4, 10), 201);
  EXPECT_EQ(charAt(8, 50), 188);
  EXPECT_EQ(textAt(4, 12, 5), "Title");  // the code takes no room
  EXPECT_EQ(textAt(6, 20, 13), "@,04,10,08,50");
  EXPECT_EQ(attrAt(5, 30), ui::attributes().attrBoxText);
}

TEST_F(ScreenLibraryTest, MalformedOrOffScreenBoxCodeIsShownAsText) {
  setPage(0, {{4, 12, "@ 04 10 30 50"}});  // row 30 is off the screen
  ui::paintTexts(forms::kScreenForm, 0);
  EXPECT_EQ(textAt(4, 12, 13), "@ 04 10 30 50");
  setPage(1, {{5, 12, "@ 04 1x 08 50"}});
  ui::paintTexts(forms::kScreenForm, 1);
  EXPECT_EQ(textAt(5, 12, 13), "@ 04 1x 08 50");
}

TEST_F(ScreenLibraryTest, ColourClassesAndHotKeys) {
  const ui::ScreenAttributes& a = ui::attributes();
  // The last text is of class 1, yet it is not drawn as a title: being selectable, it takes the
  // box colours, with its first character highlighted as the hot key.
  setPage(2, {{5, 10, "plain", false, 0},
              {6, 10, "title", false, 1},
              {7, 10, "box", false, 2},
              {8, 10, "bright", false, 3},
              {9, 10, "1 Choice", true, 1}});
  ui::paintTexts(forms::kScreenForm, 2);
  EXPECT_EQ(attrAt(5, 10), a.attrText);
  EXPECT_EQ(attrAt(6, 14), a.attrTitle);
  EXPECT_EQ(attrAt(7, 10), a.attrBoxText);
  EXPECT_EQ(attrAt(8, 15), a.attrBoxHighlight);
  EXPECT_EQ(attrAt(9, 10), a.attrBoxHighlight);
  EXPECT_EQ(attrAt(9, 11), a.attrBoxText);
  EXPECT_EQ(attrAt(9, 17), a.attrBoxText);
}

TEST_F(ScreenLibraryTest, FormsListItemsKeepTheirClassColour) {
  const ui::ScreenAttributes& a = ui::attributes();
  // Page 17 is the exception to the hot key rule: its selectable texts have one colour throughout,
  // chosen by class.
  setPage(17, {{5, 10, "FORMS", false, 1}, {6, 10, "Form 1040", true, 3}, {7, 10, "Schedule A", true, 2}});
  ui::paintTexts(forms::kScreenForm, 17);
  EXPECT_EQ(attrAt(6, 10), a.attrBoxHighlight);
  EXPECT_EQ(attrAt(6, 11), a.attrBoxHighlight);
  EXPECT_EQ(attrAt(7, 10), a.attrBoxText);
}

TEST_F(ScreenLibraryTest, TitleItemClearsTheTitleArea) {
  ui::setCurrentAttribute(0x07);
  ui::putCharRepeat(1, 1, '#', 80);
  setPage(0, {{1, 35, "NEW", false, 1}});
  ui::paintTexts(forms::kScreenForm, 0);
  // The blanks and the title show the cleared area to be columns 20 to 60: 15 blanks up to 34, NEW
  // at 35 to 37, then 23 blanks.
  EXPECT_EQ(textAt(1, 1, 80), std::string(19, '#') + std::string(15, ' ') + "NEW" + std::string(23, ' ') +
                                  std::string(20, '#'));
  EXPECT_EQ(attrAt(1, 20), ui::attributes().attrClear);
}

TEST_F(ScreenLibraryTest, TaxFormPagesComeFromTheFormTables) {
  forms::Model& m = forms::model();
  char text[] = "Wages";
  m.formTables.texts[4].rowAndFlags = 7;
  m.formTables.texts[4].column = 3;
  m.formTables.texts[4].text = text;
  m.catalog[1].pageFirstText[2] = 4;
  // The start of page 3 ends page 2, so page 2 holds just text 4.
  m.catalog[1].pageFirstText[3] = 5;
  ui::paintPage(1, 2, true);
  EXPECT_EQ(textAt(7, 3, 5), "Wages");
}

TEST_F(ScreenLibraryTest, DictionaryWords) {
  struct Case {
    uint8_t code;
    const char* word;
  };
  // A code without a word comes back as the character itself, as 126, 176 and the gap at 169 and
  // 170 show.
  const Case cases[] = {{127, "==>"}, {138, "instruction"}, {155, "Drevian"}, {168, "through"},
                        {169, "\xA9"}, {170, "\xAA"},        {171, "ate"},     {175, "with"},
                        {126, "~"},   {176, "\xB0"}};
  for (const Case& c : cases) EXPECT_EQ(ui::expandWord(c.code), c.word) << int(c.code);
}

TEST_F(ScreenLibraryTest, SelectingALibraryRecordsItsNameAndReloads) {
  // A count other than 0 is needed here to see that selecting resets it, even when the library is
  // not found.
  forms::model().catalog[forms::kScreenForm].copiesInUse = 1;
  EXPECT_EQ(ui::selectScreenLibrary("NOSUCH.S91"), 0);
  EXPECT_STREQ(forms::model().currentScreenLibrary, "NOSUCH.S91");
  EXPECT_EQ(forms::model().catalog[forms::kScreenForm].copiesInUse, 0);
  // The name of the missing library stays recorded, so the usual one is put back by hand.
  std::strcpy(forms::model().currentScreenLibrary, "SCREEN1.S91");
}

}  // namespace
}  // namespace uitest
