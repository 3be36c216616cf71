// The shipped form library against the facts every other part relies on:
// field counts and block sizes, the lines supporting forms attach to, and
// the main-form and summary places that supporting forms share.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "forms/catalogue.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms_support.h"

namespace {

using forms::catalogEntry;
using forms::model;
using ShippedFacts = forms_test::ShippedLibrary;

struct CountAndBlock {
  int form, fields, block;
};

// A row gives form number, number of fields and bytes of the value block. The field count is one
// more than the last field index, so 214 for form 1 means a lastField of 213.
const CountAndBlock kCounts[] = {
    {1, 214, 1264}, {2, 46, 344},   {3, 52, 870},   {4, 48, 452},   {5, 72, 458},   {6, 220, 1440},
    {7, 105, 780},  {8, 105, 780},  {9, 117, 556},  {10, 55, 294},  {11, 86, 452},  {12, 166, 660},
    {13, 26, 70},   {14, 35, 128},  {15, 88, 344},  {16, 32, 116},  {17, 91, 408},  {18, 43, 346},
    {19, 29, 112},  {20, 24, 76},   {21, 38, 120},  {22, 29, 316},  {23, 53, 340},  {24, 242, 1604},
    {25, 112, 770}, {26, 134, 842}, {27, 62, 322},  {28, 50, 208},  {29, 47, 184},  {30, 48, 250},
    {31, 96, 1136}, {32, 21, 48},   {33, 15, 58},   {34, 27, 140},  {35, 13, 88},   {36, 46, 178},
    {37, 143, 1264}, {38, 41, 870}, {39, 36, 346},  {40, 26, 70},   {41, 99, 1662}, {42, 90, 760},
    {43, 43, 328},  {44, 13, 138},  {45, 19, 254},  {46, 80, 288},  {47, 27, 100},  {48, 21, 110},
    {49, 231, 1},   {50, 194, 26},  {51, 234, 22},  {52, 15, 66},   {53, 6, 24},    {54, 61, 206},
    {55, 13, 50},   {56, 9, 36},    {57, 11, 42},   {58, 36, 246},  {59, 4, 48},    {60, 30, 516},
    {61, 55, 230},
};

// Supporting form, parent form, parent field.
struct AttachLine {
  int form, parent, field;
};

// Fields are counted from 0. A form may hang on several lines, as form 3 does on fields 83 and 85
// of form 1, or under two parents, as form 4 does under 1 and 37.
const AttachLine kAttach[] = {
    {2, 1, 136},  {3, 1, 83},   {3, 1, 85},   {4, 1, 72},   {4, 37, 130}, {5, 1, 88},   {6, 1, 89},
    {7, 6, 146},  {8, 6, 56},   {9, 1, 97},   {10, 1, 98},  {11, 1, 100}, {12, 26, 133}, {13, 1, 159},
    {14, 1, 170}, {15, 1, 67},  {16, 1, 68},  {17, 1, 200}, {17, 37, 127}, {18, 1, 157}, {19, 1, 161},
    {20, 2, 26},  {21, 1, 192}, {22, 1, 176}, {23, 1, 172}, {25, 1, 69},  {26, 1, 70},  {27, 10, 52},
    {28, 1, 177}, {29, 1, 171}, {30, 1, 71},  {31, 2, 20},  {32, 1, 73},  {33, 47, 26}, {34, 1, 145},
    {34, 37, 102}, {35, 1, 108}, {36, 1, 74}, {36, 37, 129}, {38, 37, 71}, {38, 37, 73}, {39, 37, 106},
    {40, 37, 107}, {42, 1, 61}, {42, 37, 59}, {43, 1, 75},  {43, 1, 76},  {43, 37, 65}, {43, 37, 66},
    {44, 1, 95},  {44, 37, 76}, {45, 1, 107}, {46, 10, 0},  {47, 1, 114}, {47, 37, 86}, {49, 32, 0},
    {50, 32, 1},  {51, 32, 2},  {52, 1, 190}, {53, 2, 17},  {54, 1, 152}, {55, 1, 102}, {55, 37, 80},
    {56, 1, 141}, {57, 2, 45},  {58, 1, 189}, {58, 37, 121}, {60, 18, 0}, {60, 39, 0},
};

// A supporting form's field on the place of a Form 1040 field (and of the
// Form 1040A field bound there, -1 when none).
struct SharedPlace {
  int form, field, f1040, f1040A;
};

// The row {4, 11, 110, 82} says that field 11 of form 4, field 110 of Form 1040 and field 82 of
// Form 1040A have one address, so a value written through one is read through the others.
const SharedPlace kShared[] = {
    {2, 45, 136, -1},  {3, 21, 83, 71},   {3, 48, 85, 73},   {4, 11, 110, 82},  {4, 12, 179, 111},
    {4, 13, 181, 113}, {4, 14, 180, 112}, {4, 15, 197, 124}, {4, 16, 199, 126}, {13, 25, 159, 107},
    {18, 32, 157, 106}, {18, 42, 77, 67}, {19, 28, 161, -1}, {21, 37, 192, -1}, {23, 52, 172, -1},
    {29, 46, 171, -1}, {34, 26, 145, 102}, {38, 17, 83, 71}, {38, 40, 85, 73}, {39, 25, 157, 106},
    {39, 35, 77, 67},  {40, 25, 159, 107},
};

// A zero offset means that the library has no layout for the form.
bool inLibrary(int form) { return catalogEntry(form).libraryOffset != 0; }

// Storage of every field of a form, taken with the form current.
std::vector<uint8_t*> storageOf(int form) {
  // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
  EXPECT_EQ(forms::makeFormCurrent(form), 1) << "form " << form;
  std::vector<uint8_t*> places;
  // The descriptor table holds one form at a time, so the pointers are copied out before another
  // form replaces it. lastField is an index, hence the <=.
  for (int i = 0; i <= catalogEntry(form).lastField; ++i) places.push_back(model().formTables.fields[i].storage);
  return places;
}

TEST_F(ShippedFacts, EveryFormHasItsFieldCountAndBlockSize) {
  for (const CountAndBlock& c : kCounts) {
    EXPECT_EQ(catalogEntry(c.form).valueSize, c.block) << "form " << c.form;
    // Checked before makeFormCurrent, so that an absent layout is told apart from one that fails
    // to load.
    ASSERT_TRUE(inLibrary(c.form)) << "form " << c.form << " is not in the library";
    ASSERT_EQ(forms::makeFormCurrent(c.form), 1) << "form " << c.form;
    EXPECT_EQ(catalogEntry(c.form).lastField + 1, c.fields) << "form " << c.form;
  }
}

TEST_F(ShippedFacts, ParentLinesCarryTheirSupportingForm) {
  for (const AttachLine& a : kAttach) {
    ASSERT_TRUE(inLibrary(a.parent)) << "form " << a.parent;
    ASSERT_EQ(forms::makeFormCurrent(a.parent), 1);
    EXPECT_EQ(model().formTables.fields[a.field].supportForm, a.form)
        << "form " << a.parent << " field " << a.field << " should open form " << a.form;
  }
}

// Compares addresses, not values. The two main-form lists stay usable while the loop switches
// through the supporting forms, because they hold copies of the pointers.
TEST_F(ShippedFacts, SupportingFormsShareTheMainFormPlaces) {
  const std::vector<uint8_t*> f1040 = storageOf(forms::kForm1040);
  const std::vector<uint8_t*> f1040A = storageOf(forms::kForm1040A);
  for (const SharedPlace& s : kShared) {
    const std::vector<uint8_t*> own = storageOf(s.form);
    // A layout with fewer fields than expected stops here, before own is indexed past its end.
    ASSERT_LT(s.field, int(own.size())) << "form " << s.form;
    EXPECT_EQ(own[s.field], f1040[s.f1040]) << "form " << s.form << " field " << s.field;
    if (s.f1040A >= 0) {
      EXPECT_EQ(own[s.field], f1040A[s.f1040A]) << "form " << s.form << " field " << s.field;
    }
  }
}

TEST_F(ShippedFacts, PassiveActivityLinesLiveInTheSummaryArea) {
  const std::vector<uint8_t*> f8582 = storageOf(32);
  // Maps field to byte offset. The six places follow one another at steps of four bytes, and field
  // 6 is not among them.
  const std::map<int, int> places = {{3, 716}, {4, 720}, {5, 724}, {7, 728}, {8, 732}, {9, 736}};
  for (const auto& [field, offset] : places)
    EXPECT_EQ(f8582[field], model().summaryArea + offset) << "form 32 field " << field;
}

// Fields run row by row, seven to a row, while storage runs column by column. With 15 rows the
// first column takes 15 * 18 = 270 bytes, where the second base starts, and the last ends at 720 +
// 60 = 780, the block size in kCounts. Field 15, at row 2 and column 1, lies at 270 + 9 * 2 = 288.
TEST_F(ShippedFacts, TheContinuationSheetsUseTheTableRoutine) {
  for (int form : {7, 8}) {
    const std::vector<uint8_t*> places = storageOf(form);
    const int bases[7] = {0, 270, 405, 540, 600, 660, 720};
    const int sizes[7] = {18, 9, 9, 4, 4, 4, 4};
    for (int row = 0; row < 15; ++row)
      for (int column = 0; column < 7; ++column)
        EXPECT_EQ(places[7 * row + column], model().workingArea + bases[column] + sizes[column] * row)
            << "form " << form << " row " << row << " column " << column;
  }
}

}  // namespace
