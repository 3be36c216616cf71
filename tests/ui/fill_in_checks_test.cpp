/*
 * Checks which typed values the program's screens accept, complete or refuse. A test first names
 * the current library, sets where the page's fields begin and stores a value, all in the shared
 * forms model; checkFillInField then finds its rule from that state and the page and field
 * numbers. A check may rewrite the stored text, and a refusal can leave a message on row 24, so
 * the tests look at the return value, the text and the screen.
 */
#include "ui/fill_in_checks.h"

#include <cstring>

#include "platform/dos_files.h"
#include "ui/messages.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

class FillInChecksTest : public UiTest {
 protected:
  // Field `index` of the screen form: a text of `width` holding `value`.
  void setField(int index, int width, const char* value, const char* lineCode = nullptr) {
    uint8_t* s = values[index];
    // The value is padded with blanks to the full width and closed by a zero behind them, so it
    // may be at most width characters long. A row of 72 bytes allows widths up to 71.
    std::memset(s, ' ', size_t(width));
    s[width] = 0;
    std::memcpy(s, value, std::strlen(value));
    forms::FieldDescriptor& f = forms::model().screenTables.fields[index];
    f.typeCode = forms::KindA;
    f.width = uint8_t(width);
    f.lineCode = lineCode;
    f.storage = s;
  }
  std::string stored(int index) { return reinterpret_cast<const char*>(values[index]); }
  void library(const char* name) { std::strcpy(forms::model().currentScreenLibrary, name); }
  // Gives the page 20 fields: pageStartsAt(3, 10) makes it own fields 10 to 29. Both limits are
  // kept in a byte, so the start may be at most 235.
  void pageStartsAt(int page, int field) {
    forms::model().catalog[forms::kScreenForm].pageFirstField[page] = uint8_t(field);
    forms::model().catalog[forms::kScreenForm].pageFirstField[page + 1] = uint8_t(field + 20);
  }
  std::string messageText() { return textAt(24, 3, 26); }

  uint8_t values[100][72];
};

TEST_F(FillInChecksTest, DirectoryFieldsAreCompletedOrRefused) {
  library("SCREEN3.S91");
  pageStartsAt(3, 10);
  // The source folder in DOS form serves as a path that is known to exist, for the one case with a
  // real directory.
  const auto here = platform::dos::dosPathOf(KEV91_SOURCE_DIR);
  ASSERT_TRUE(here);
  struct Case {
    std::string value;
    bool accepted;
    std::string stored;  // trailing blanks cut
  };
  // A bare drive letter or a drive with a colon is completed to its root, and the letter keeps its
  // case. An empty field is allowed. A path without a drive or to a missing directory is refused,
  // and the text stays as typed.
  const Case cases[] = {
      {"c", true, "c:\\"},
      {"D:", true, "D:\\"},
      {"A:\\", true, "A:\\"},
      {"", true, ""},
      {"1ABC", false, "1ABC"},
      {"\\TAXES", false, "\\TAXES"},
      {"C:\\NO\\SUCH\\PLACE", false, "C:\\NO\\SUCH\\PLACE"},
      {*here, true, *here},
  };
  for (const Case& c : cases) {
    // Without this, the message of a refused case would still be up when the next accepted one is
    // checked.
    ui::clearMessageLine();
    setField(10, 64, c.value.c_str(), "DIR");
    EXPECT_EQ(ui::checkFillInField(3, 10), c.accepted) << c.value;
    // The field may be padded with blanks up to its width, so these are cut before comparing.
    std::string s = stored(10);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    EXPECT_EQ(s, c.stored);
    EXPECT_EQ(ui::messageShown(), !c.accepted) << c.value;
    if (!c.accepted) {
      EXPECT_EQ(messageText(), "Drive and/or path invalid.");
    }
  }
}

struct ValueCase {
  const char* library;
  int page;
  int place;  // field within the page
  const char* value;
  bool accepted;
};

TEST_F(FillInChecksTest, ScreenRulesAcceptOnlyTheirValues) {
  // Rules are tried at their edge, such as 15 and 16 for a colour. A leading blank or underscore
  // is accepted, a letter is not. The ten colours are places 0 to 9 of their page, so 99 passes at
  // place 10.
  const ValueCase cases[] = {
      {"SCREEN3.S91", 3, 6, "4", true},   {"SCREEN3.S91", 3, 6, "5", false},  // directory sort
      {"SCREEN3.S91", 3, 5, "5", true},                                     // another field
      {"SCREEN3.S91", 4, 0, "15", true},  {"SCREEN3.S91", 4, 0, "16", false},  // colour numbers
      {"SCREEN3.S91", 4, 9, " 9", true},  {"SCREEN3.S91", 4, 3, "_7", true},
      {"SCREEN3.S91", 4, 2, "1x", false}, {"SCREEN3.S91", 4, 10, "99", true},  // past the colours
      {"SCREEN1.S91", 4, 0, "16", true},                                    // another library
      {"SCREEN2.S91", 8, 0, "4", true},   {"SCREEN2.S91", 8, 0, "5", false},  // print quality
      {"SCREEN2.S91", 8, 1, "3", true},   {"SCREEN2.S91", 8, 1, "4", false},  // forms mode
  };
  for (const ValueCase& c : cases) {
    library(c.library);
    pageStartsAt(c.page, 20);
    ui::clearMessageLine();
    setField(20 + c.place, 2, c.value);
    EXPECT_EQ(ui::checkFillInField(c.page, 20 + c.place), c.accepted)
        << c.library << " page " << c.page << " field " << c.place << " value " << c.value;
    if (!c.accepted) {
      // "Invalid value" has 13 characters, and 13 blanks fill up the 26 columns that messageText
      // reads.
      EXPECT_EQ(messageText(), "Invalid value" + std::string(13, ' '));
    }
  }
}

TEST_F(FillInChecksTest, LetterSettingsAcceptOnlyTheirCharacters) {
  library("PROSCRN.S91");
  forms::model().catalog[forms::kScreenForm].pageFirstField[22] = 40;
  pageStartsAt(1, 50);
  struct Case {
    // Here the number counts from the start of the field table, not from the start of the page as
    // in ValueCase: page 1 begins at 50, so 56 is its seventh field.
    int field;
    const char* value;
    bool accepted;
  };
  // Neighbouring fields have different rules: 1 is refused in field 57, and x is refused in 58 but
  // accepted in 59. Small and capital letters both occur among the accepted values.
  const Case cases[] = {
      {56, "3", true}, {56, " ", true}, {56, "4", false}, {57, "2", true}, {57, "1", false},
      {58, "s", true}, {58, "C", true}, {58, "x", false}, {59, "x", true},
  };
  for (const Case& c : cases) {
    setField(c.field, 1, c.value);
    EXPECT_EQ(ui::checkFillInField(1, c.field), c.accepted) << c.field << " " << c.value;
  }
}

}  // namespace
}  // namespace uitest
