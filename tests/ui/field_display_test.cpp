/*
 * Checks how stored field values become characters on the screen. Most tests place one value in
 * the fixture's buffer, describe it with a field descriptor and compare the string from
 * fieldDisplayText. The last test goes the whole way: it fills the shared form model with fields
 * and line links, lets paintPage draw them and reads characters and attributes back from the
 * screen.
 */
#include "ui/field_display.h"

#include <cstring>

#include "ui/attributes.h"
#include "ui/screen.h"
#include "ui/screen_library.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

class FieldDisplayTest : public UiTest {
 protected:
  // The descriptor points into the fixture's single buffer, so the next call overwrites the value
  // of the one before: use each descriptor before building another. Clearing the buffer first puts
  // zeros behind a short value, which ends texts passed without their own zero. The value must fit
  // the 64 bytes.
  forms::FieldDescriptor field(uint8_t kind, int width, const void* value, size_t size) {
    std::memset(storage, 0, sizeof storage);
    std::memcpy(storage, value, size);
    forms::FieldDescriptor f;
    f.row = 5;
    f.column = 20;
    f.typeCode = kind;
    f.width = uint8_t(width);
    f.storage = storage;
    return f;
  }
  forms::FieldDescriptor amount(uint8_t kind, int width, int32_t value) { return field(kind, width, &value, 4); }
  uint8_t storage[64];
};

TEST_F(FieldDisplayTest, EachKindShowsItsValue) {
  using namespace forms;
  struct Case {
    const char* what;
    uint8_t kind;
    int width;
    int32_t value;
    // The form number matters for zero amounts: they are blank on form 1, but lines to fill in for
    // $ on form 7 and % on form 8.
    int form;
    const char* shown;
  };
  // Except for N, amounts are in hundredths: 150075 shows as 1500.75, and -7 as -.07 without a
  // leading zero. Z and @ print a zero as 0.00 where $ and % leave it out. X drops the hundredths
  // but keeps the point, so 123456 gives 1234. and 99 gives nothing. Emphasis and protection bits
  // do not change the text.
  const Case cases[] = {
      {"N zero", KindN, 6, 0, 1, "      "},
      {"N", KindN, 6, -42, 1, "   -42"},
      {"$ zero", KindDollar, 8, 0, 1, "        "},
      {"$ zero on form 7", KindDollar, 8, 0, 7, "________"},
      {"% zero on form 8", KindPercent, 5, 0, 8, "_____"},
      {"$", KindDollar, 8, 150075, 1, " 1500.75"},
      {"%", KindPercent, 6, 2500, 3, " 25.00"},
      {"Z zero", KindZ, 8, 0, 7, "    0.00"},
      {"@ zero", KindAt, 6, 0, 1, "  0.00"},
      {"Z", KindZ, 8, -7, 1, "    -.07"},
      {"X", KindX, 8, 123456, 1, "   1234."},
      {"X under a unit", KindX, 8, 99, 1, "        "},
      {"X zero", KindX, 8, 0, 1, "        "},
      {"code above 9 reads X", 12, 6, 500, 1, "    5."},
      {"emphasised protected $", KindDollar | kTypeEmphasis | kTypeProtected, 6, 100, 1, "  1.00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::fieldDisplayText(amount(c.kind, c.width, c.value), c.form, false), c.shown) << c.what;
}

TEST_F(FieldDisplayTest, SmallIntegersShowUnderscoresForZero) {
  // This kind is stored in two bytes, unlike the four-byte amounts above.
  const int16_t zero = 0, two = 2;
  EXPECT_EQ(ui::fieldDisplayText(field(forms::KindI, 3, &zero, 2), 1, false), "___");
  EXPECT_EQ(ui::fieldDisplayText(field(forms::KindI, 3, &two, 2), 1, false), "  2");
}

TEST_F(FieldDisplayTest, TextsShowTrailingBlanksAsLines) {
  const char name[] = "ANN B    ";
  // Only the blanks at the end turn into lines; the one inside the name stays.
  EXPECT_EQ(ui::fieldDisplayText(field(forms::KindA, 9, name, sizeof name), 1, false), "ANN B____");
  EXPECT_EQ(ui::fieldDisplayText(field(forms::KindA, 9, name, sizeof name), 0, true), "ANN B    ");
  const char shortText[] = "AB";  // ends before the width
  EXPECT_EQ(ui::fieldDisplayText(field(forms::KindA, 5, shortText, sizeof shortText), 1, false), "AB___");
  EXPECT_EQ(ui::fieldDisplayText(field(forms::KindY, 1, "_", 1), 1, false), "_");
  EXPECT_EQ(ui::fieldDisplayText(field(forms::KindB, 1, "X", 1), 1, false), "X");
  // An empty mark shows as a line to fill in, except on free-text pages.
  EXPECT_EQ(ui::fieldDisplayText(field(forms::KindB, 1, "", 1), 1, false), "_");
  EXPECT_EQ(ui::fieldDisplayText(field(forms::KindB, 1, " ", 1), 1, false), "_");
  EXPECT_EQ(ui::fieldDisplayText(field(forms::KindB, 1, " ", 1), 0, true), " ");
}

TEST_F(FieldDisplayTest, FreeTextPagesOfTheLibraries) {
  forms::Model& m = forms::model();
  std::strcpy(m.currentScreenLibrary, "PROSCRN.S91");
  // The answer depends on the library named in the model as well as on form and page: page 9
  // counts in PROSCRN.S91 and page 12 in SCREEN1.S91, both with form 0.
  EXPECT_TRUE(ui::showsFreeText(0, 9));
  EXPECT_FALSE(ui::showsFreeText(0, 12));
  EXPECT_FALSE(ui::showsFreeText(1, 9));
  std::strcpy(m.currentScreenLibrary, "SCREEN1.S91");
  EXPECT_TRUE(ui::showsFreeText(0, 12));
  EXPECT_FALSE(ui::showsFreeText(0, 9));
}

TEST_F(FieldDisplayTest, PagePaintsValuesAndLineMarks) {
  forms::Model& m = forms::model();
  int32_t wages = 3000000, interest = 0, dividends = 1200;
  char name[6] = "JO   ";
  forms::FieldDescriptor* f = m.formTables.fields;
  f[3] = {4, 10, forms::KindA, 5, 0, nullptr, reinterpret_cast<uint8_t*>(name)};
  f[4] = {6, 60, forms::KindDollar, 10, 0, nullptr, reinterpret_cast<uint8_t*>(&wages)};
  f[5] = {7, 60, forms::KindDollar | forms::kTypeEmphasis, 10, 0, nullptr, reinterpret_cast<uint8_t*>(&interest)};
  f[6] = {8, 60, forms::KindDollar, 10, 0, nullptr, reinterpret_cast<uint8_t*>(&dividends)};
  f[7] = {9, 60, forms::KindDollar, 10, 0, nullptr, nullptr};  // next page
  // Page 1 gets fields 3 to 6. Field 7 starts page 2 and has no storage, so painting page 1 must
  // leave it alone.
  m.catalog[1].pageFirstField[1] = 3;
  m.catalog[1].pageFirstField[2] = 7;
  // The low bits of a link hold the copy number and 0x80 marks an override. When both are present,
  // as for field 6, the override's O is shown and not the star.
  m.catalog[1].lineLinks[5] = 4;     // supported by copy 4
  m.catalog[1].lineLinks[6] = 0x84;  // supported and overridden
  m.catalog[1].lineLinks[4] = 0x80;  // overridden

  ui::setCurrentAttribute(0x07);
  // Both marks are there before painting. The one on row 6 must give way to the O of field 4,
  // while the one on row 9 must survive.
  ui::putText(6, 57, "C");
  ui::putText(9, 57, "C");
  ui::paintPage(1, 1, false);

  const ui::ScreenAttributes& a = ui::attributes();
  EXPECT_EQ(textAt(4, 10, 5), "JO___");
  // The mark stands three columns before the field: 57 for a field at 60. The 13 characters read
  // are the mark, two blanks and the ten of the amount.
  EXPECT_EQ(textAt(6, 57, 13), "O  " + std::string("  30000.00"));
  // The zero amount is blank, which leaves the star as the only character.
  EXPECT_EQ(textAt(7, 57, 13), "*" + std::string(12, ' '));
  EXPECT_EQ(textAt(8, 57, 13), "O  " + std::string("     12.00"));
  EXPECT_EQ(charAt(9, 57), 'C');  // off the page: untouched
  EXPECT_EQ(charAt(4, 7), ' ');   // no link, no mark
  EXPECT_EQ(attrAt(6, 57), a.attrTitle);
  EXPECT_EQ(attrAt(6, 60), a.attrValue);
  EXPECT_EQ(attrAt(7, 60), a.attrBoxHighlight);
}

}  // namespace
}  // namespace uitest
