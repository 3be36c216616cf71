/*
 * Gives each test a reset form model, a blank screen and a scripted keyboard. SetUp installs the
 * backends before it touches the ui state, and setPage then fills the screen form from one running
 * text index. The cell helpers bypass the ui code and read platform memory directly, so they check
 * drawing independently.
 */
#include "ui_fixture.h"

#include "ui/attributes.h"
#include "ui/clock_display.h"
#include "ui/key_context.h"
#include "ui/key_wait.h"
#include "ui/menu_selector.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace uitest {

void UiTest::SetUp() {
  forms::resetModel();
  // The backends work through plain pointers to members of this fixture, so every test installs
  // its own.
  platform::setVideoBackend(std::make_unique<CountingVideo>(&beeps));
  platform::setKeySource(std::make_unique<ListedKeys>(&keyState));
  ui::setDisplayKind('C');
  ui::setAttributesFromColours(ui::defaultColours('C'));
  ui::updateLockIndicators(true);  // no locks known: both drawn off
  // The attribute must be set before the clearing, which paints with it.
  ui::setCurrentAttribute(0x07);
  ui::clearArea(1, 1, 25, 80);
  ui::resetKeyContext();
  ui::keyContext().pagingAllowed = false;
  ui::lastMenuItem() = 0;
  ui::messageShown() = false;
  ui::forgetShownTime();
}

void UiTest::TearDown() { EXPECT_FALSE(keyState.ranOut) << "the test ran out of keys"; }

void UiTest::keys(std::initializer_list<platform::KeyCode> list) { keyState.keys.assign(list.begin(), list.end()); }

// Three items on page 0 and then two on page 1 return 0 and 3, and leave page starts 0, 3, 5 with
// lastText 4. The start of page + 1 serves as the end of this page.
int UiTest::setPage(int page, const std::vector<Item>& items) {
  forms::Model& m = forms::model();
  forms::FormCatalogEntry& screen = m.catalog[forms::kScreenForm];
  const int first = nextText_;
  screen.pageFirstText[page] = uint8_t(first);
  for (const Item& item : items) {
    // Each string has its own allocation, so the text pointer stays valid when strings_ grows.
    strings_.push_back(std::make_unique<std::string>(item.text));
    forms::TextItem& t = m.screenTables.texts[nextText_++];
    t.rowAndFlags = uint8_t(item.row | (item.selectable ? forms::kTextSelectable : 0) | (item.colourClass << 6));
    t.column = uint8_t(item.column);
    t.text = strings_.back()->data();
  }
  screen.pageFirstText[page + 1] = uint8_t(nextText_);
  screen.lastText = uint8_t(nextText_ - 1);
  if (page > screen.lastPage) screen.lastPage = uint8_t(page);
  return first;
}

std::string UiTest::textAt(int row, int column, int length) {
  std::string s;
  for (int c = column; c < column + length; ++c) s += char(charAt(row, c));
  return s;
}

uint8_t UiTest::charAt(int row, int column) {
  return platform::screenMemory()[(row - 1) * 80 + (column - 1)].character;
}

uint8_t UiTest::attrAt(int row, int column) {
  return platform::screenMemory()[(row - 1) * 80 + (column - 1)].attribute;
}

std::vector<platform::Cell> UiTest::cells() {
  const platform::Cell* m = platform::screenMemory();
  return std::vector<platform::Cell>(m, m + 25 * 80);
}

// Every cell different from its neighbours, so that a misplaced copy shows.
void UiTest::fillScreen() {
  platform::Cell* m = platform::screenMemory();
  for (int i = 0; i < 25 * 80; ++i) {
    // The characters run from '!' to 'z' and never include a space, so a filled cell differs from
    // a blank one.
    m[i].character = uint8_t('!' + i % 90);
    m[i].attribute = uint8_t(i % 251);
  }
}

}  // namespace uitest
