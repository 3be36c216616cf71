/*
 * Runs makeFormCurrent, selectFormStorage and clearFormValues against small libraries written to
 * temporary drives T and B. Making a form current brings its layout into shared tables, from the
 * cache if it is there and otherwise from the library file; the cache tests delete that file
 * first, so a success there needs no read. Values travel separately: supporting forms take turns
 * in one working area and are saved to their homes when another moves in. All of this lives in one
 * global model, which SetUp resets before loading the catalogue.
 */
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

#include "form_bindings.h"
#include "forms/catalogue.h"
#include "forms/form_pool.h"
#include "forms/form_storage.h"
#include "forms/layout_cache.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "forms_support.h"
#include "platform/dos_files.h"

namespace {

using forms::catalogEntry;
using forms::makeFormCurrent;
using forms::model;
using forms::selection;
using forms_test::buildLibrary;
using forms_test::Stream;
using forms_test::writeDosFile;

Stream layoutOf(const std::string& title) {
  return Stream()
      .page(1).text(1, 30, 10, 1, title).text(3, 2, 11, 0, "Name")
      .field(3, 10, 0, 0, 5, 20, "L7")   // A
      .field(4, 10, 1, 0, 1)             // B
      .field(5, 10, 2, 0, 1)             // Y
      .field(6, 10, 3, 0, 0x80 | 4)      // I, protected
      .field(7, 10, 5, 1, 9, 0, "8a")    // $
      .field(8, 10, 12, 0, 9)            // 12 reads as A
      .page(2).text(3, 2, 10, 0, title + " page 2")
      .end();
}

// The tag ends up in the titles, so a test can tell which file a layout came from. Forms left out
// of the map, such as 1 and 5, keep offset zero.
std::vector<uint8_t> library(const std::string& tag) {
  return buildLibrary({{2, layoutOf("Schedule A " + tag)}, {3, layoutOf("Schedule B " + tag)},
                       {7, layoutOf("Schedule D sheet " + tag)}, {37, layoutOf("Form 1040A " + tag)}});
}

const char* title() { return model().formTables.texts[0].text; }

class FormStorage : public ::testing::Test {
 protected:
  forms_test::MappedDrives drives{"TB"};
  void SetUp() override {
    setenv("KEV91_MEMORY_KB", "1048576", 1);   // every test takes a pool of its own
    forms::resetModel();
    writeDosFile("FORMS.S91", std::string(64, '\n'));
    writeDosFile("T:KEV91.S91", library("T"));
    ASSERT_TRUE(forms::loadCatalogue());
    ASSERT_TRUE(forms::initFormPool());
  }
  void removeLibrary(const std::string& path = "T:KEV91.S91") { ASSERT_TRUE(platform::dos::remove(path)); }
};

TEST_F(FormStorage, MakingTheCurrentFormCurrentAgainReadsNothing) {
  ASSERT_EQ(makeFormCurrent(2), 1);
  EXPECT_EQ(model().currentLayout, 2);
  removeLibrary();
  EXPECT_EQ(makeFormCurrent(2), 1);
  EXPECT_STREQ(title(), "Schedule A T");
  EXPECT_EQ(catalogEntry(2).lastField, 5);
  EXPECT_EQ(catalogEntry(2).lastPage, 2);
}

TEST_F(FormStorage, CachedLayoutComesBackWithoutTheLibrary) {
  ASSERT_EQ(makeFormCurrent(2), 1);
  const uint32_t units = forms::cacheUnitsNeeded(2);
  // "Schedule A T" + "Name" + "Schedule A T page 2", 3 texts, 6 fields.
  EXPECT_EQ(units, (13u + 5u + 20u + 3 * 6 + 6 * 14 + 15) / 16);
  forms::FieldDescriptor before[6];
  std::copy_n(model().formTables.fields, 6, before);
  const uint32_t freeBefore = model().pool.freeUnits;

  ASSERT_EQ(makeFormCurrent(3), 1);
  // Form 2's layout has entered the cache by the time form 3 replaces it, and that is what took
  // the units.
  EXPECT_EQ(model().pool.freeUnits, freeBefore - units);
  EXPECT_EQ(catalogEntry(2).textLength, 38);
  removeLibrary();

  ASSERT_EQ(makeFormCurrent(2), 1);
  EXPECT_EQ(model().currentLayout, 2);
  EXPECT_STREQ(title(), "Schedule A T");
  EXPECT_STREQ(model().formTables.texts[2].text, "Schedule A T page 2");
  for (int i = 0; i < 6; ++i) {
    const forms::FieldDescriptor& f = model().formTables.fields[i];
    EXPECT_EQ(f.typeCode, before[i].typeCode) << i;
    EXPECT_EQ(f.storage, before[i].storage) << i;
    EXPECT_EQ(f.lineCode, before[i].lineCode) << i;
  }
  EXPECT_STREQ(model().formTables.fields[0].lineCode, "L7");
  ASSERT_EQ(makeFormCurrent(3), 1);
  EXPECT_STREQ(title(), "Schedule B T");
  // Refreshing an entry takes no new units.
  EXPECT_EQ(model().pool.freeUnits, freeBefore - units - forms::cacheUnitsNeeded(3));
}

TEST_F(FormStorage, FullCacheAreaReadsTheLibraryEachTime) {
  ASSERT_EQ(makeFormCurrent(2), 1);
  // One unit short is enough to keep a layout out of the cache: cacheFields stays null, the switch
  // still succeeds and no units are lost.
  const uint32_t tooFew = forms::cacheUnitsNeeded(2) - 1;
  model().pool.freeUnits = tooFew;
  ASSERT_EQ(makeFormCurrent(3), 1);
  EXPECT_EQ(catalogEntry(2).cacheFields, nullptr);
  // The longer tag moves the later layouts, but form 2's still starts at 252, right behind the 63
  // four-byte offsets, so the offset already in the catalogue holds.
  writeDosFile("T:KEV91.S91", library("again"));
  ASSERT_EQ(makeFormCurrent(2), 1);
  EXPECT_STREQ(title(), "Schedule A again");
  EXPECT_EQ(model().pool.freeUnits, tooFew);
  EXPECT_EQ(catalogEntry(3).cacheFields, nullptr);
}

TEST_F(FormStorage, LibraryOnlyOnDriveBIsReadFromBFromThenOn) {
  // Tags B and T are equally long, so the layouts sit at the same offsets in both files.
  writeDosFile("B:KEV91.S91", library("B"));
  removeLibrary();
  ASSERT_EQ(makeFormCurrent(2), 1);
  EXPECT_STREQ(title(), "Schedule A B");
  EXPECT_EQ(model().libraryLocation, 'B');
  writeDosFile("T:KEV91.S91", library("T"));
  ASSERT_EQ(makeFormCurrent(3), 1);
  EXPECT_STREQ(title(), "Schedule B B");
}

TEST_F(FormStorage, FailedReadKeepsTheCurrentLayout) {
  ASSERT_EQ(makeFormCurrent(2), 1);
  removeLibrary();
  EXPECT_EQ(makeFormCurrent(3), 0);
  EXPECT_EQ(model().currentLayout, 2);
  EXPECT_STREQ(title(), "Schedule A T");
}

TEST_F(FormStorage, FormOutsideTheLibraryReadsNothing) {
  ASSERT_EQ(catalogEntry(5).libraryOffset, 0u);
  EXPECT_EQ(makeFormCurrent(5), 0);
  EXPECT_EQ(model().currentLayout, 0);
  EXPECT_EQ(model().libraryLocation, ' ');   // nothing wrong with the drive
  EXPECT_EQ(makeFormCurrent(2), 1);
}

TEST_F(FormStorage, MainFormsCountOneCopyWhenMadeCurrent) {
  EXPECT_EQ(makeFormCurrent(37), 1);
  EXPECT_EQ(catalogEntry(37).copiesInUse, 1);
  // The load fails, yet the copy is counted: for a main form the count does not depend on getting
  // the layout.
  EXPECT_EQ(makeFormCurrent(1), 0);   // not in this library
  EXPECT_EQ(catalogEntry(1).copiesInUse, 1);
}

// For form 0, copiesInUse doubles as the loaded mark. At 1 the screen tables are kept even with
// the file gone; setting it to 0 forces a read of the file named in currentScreenLibrary, which
// may be found on B. When neither drive has it, the call returns 0 and the mark stays 0.
TEST_F(FormStorage, ScreenFormComesFromTheScreenFileOnceUntilUnmarked) {
  writeDosFile("SCREEN1.S91", Stream().page(0).text(2, 5, 11, 0, "1 Start").end().bytes);
  ASSERT_EQ(makeFormCurrent(0), 1);
  EXPECT_EQ(catalogEntry(0).copiesInUse, 1);
  EXPECT_STREQ(model().screenTables.texts[0].text, "1 Start");
  EXPECT_EQ(selection().tables, &model().screenTables);
  removeLibrary("T:SCREEN1.S91");
  EXPECT_EQ(makeFormCurrent(0), 1);

  writeDosFile("B:SCREEN2.S91", Stream().page(0).text(2, 5, 11, 0, "1 From B").end().bytes);
  std::strcpy(model().currentScreenLibrary, "SCREEN2.S91");
  catalogEntry(0).copiesInUse = 0;
  ASSERT_EQ(makeFormCurrent(0), 1);
  EXPECT_STREQ(model().screenTables.texts[0].text, "1 From B");
  EXPECT_EQ(model().libraryLocation, 'B');

  catalogEntry(0).copiesInUse = 0;
  removeLibrary("B:SCREEN2.S91");
  EXPECT_EQ(makeFormCurrent(0), 0);
  EXPECT_EQ(catalogEntry(0).copiesInUse, 0);
}

TEST_F(FormStorage, SwappingValueBlocksKeepsEachFormsValues) {
  uint8_t* area = model().workingArea;
  forms::selectFormStorage(2);
  EXPECT_EQ(selection().valueBlock, area);
  EXPECT_EQ(selection().valueSize, 344);
  std::memset(area, 0x22, 344);
  // Form 2's bytes must reach its home before form 3's home is copied over the area, or the 0x22
  // values would be lost.
  forms::selectFormStorage(3);
  EXPECT_EQ(model().workingAreaOccupant, 3);
  EXPECT_EQ(area[0], 0);   // form 3's home was empty
  std::memset(area, 0x33, 870);
  forms::selectFormStorage(2);
  EXPECT_EQ(area[0], 0x22);
  EXPECT_EQ(area[343], 0x22);
  EXPECT_EQ(catalogEntry(3).valueHome[869], 0x33);
  EXPECT_EQ(catalogEntry(2).valueHome + 344, catalogEntry(3).valueHome);

  forms::selectFormStorage(37);   // the main forms leave the working area alone
  EXPECT_EQ(selection().valueBlock, model().mainBlock);
  EXPECT_EQ(selection().lineLinks, catalogEntry(37).lineLinks);
  EXPECT_EQ(model().workingAreaOccupant, 2);
  forms::selectFormStorage(62);
  EXPECT_EQ(selection().entry, &catalogEntry(37));
}

// With no previous occupant the area is taken as it stands: it keeps 0x11, and the 0x33 in form
// 3's home is not copied over it.
TEST_F(FormStorage, FirstOccupantAfterNoneBringsNothingIn) {
  std::memset(catalogEntry(3).valueHome, 0x33, 870);
  std::memset(model().workingArea, 0x11, 10);
  forms::selectFormStorage(3);
  EXPECT_EQ(model().workingArea[0], 0x11);
}

// The sheet's columns lie apart, so each clear shows its exact extent.
TEST_F(FormStorage, ClearingGivesEveryKindItsEmptyValue) {
  ASSERT_EQ(makeFormCurrent(7), 1);
  // The 0xAA and 0x85 fills reveal bytes that the clear must not touch. Field 0, five wide, takes
  // five blanks and a NUL, so byte 6 is still 0xAA. The links of the six fields become zero and
  // the seventh keeps 0x85.
  std::memset(model().workingArea, 0xAA, forms::kWorkingAreaSize);
  std::memset(catalogEntry(7).lineLinks, 0x85, forms::kMaxFields);
  forms::clearFormValues(7);
  const forms::FieldDescriptor* f = model().formTables.fields;
  EXPECT_EQ(std::memcmp(f[0].storage, "     \0", 6), 0);
  EXPECT_EQ(f[0].storage[6], 0xAA);
  EXPECT_EQ(*f[1].storage, ' ');
  EXPECT_EQ(*f[2].storage, '_');
  EXPECT_EQ(std::memcmp(f[3].storage, "\0\0\xAA", 3), 0);
  EXPECT_EQ(std::memcmp(f[4].storage, "\0\0\0\0\xAA", 5), 0);
  EXPECT_EQ(std::memcmp(f[5].storage, "         \0\xAA", 11), 0);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(catalogEntry(7).lineLinks[i], 0) << i;
  EXPECT_EQ(catalogEntry(7).lineLinks[6], 0x85);
}

TEST_F(FormStorage, SummaryViewsAreNeverCleared) {
  ASSERT_EQ(makeFormCurrent(2), 1);
  std::memset(model().workingArea, 0xAA, forms::kWorkingAreaSize);
  // This library has no layout for form 49, so lastField and a link are set by hand to give the
  // clear something it could wrongly empty.
  catalogEntry(49).lastField = 5;
  catalogEntry(49).lineLinks[0] = 3;
  forms::clearFormValues(49);
  EXPECT_EQ(model().workingArea[0], 0xAA);
  EXPECT_EQ(catalogEntry(49).lineLinks[0], 3);
}

}  // namespace

namespace {

// A damaged library giving a field more width than its place has room for
// must not let its value run past the resident block.
TEST_F(FormStorage, FieldRunningPastItsRegionGetsHarmlessStorage) {
  const forms::FormBinding* b = forms::generatedBinding(1);
  ASSERT_NE(b, nullptr);
  // Looks for the block field with the highest offset, so that 127 characters and a NUL, 128
  // bytes, must run past the end of the main block.
  int last = 0;
  for (int i = 0; i < b->fieldCount; ++i)
    if (b->places[i].region == forms::Region::Block && b->places[i].offset > b->places[last].offset) last = i;
  ASSERT_GT(b->places[last].offset + 128, forms::kMainBlockSize);
  Stream s;
  // Filler fields bring the wide one to index last, where that place is bound to it.
  for (int i = 0; i < last; ++i) s.field(3, 1, 5, 0, 9);
  s.field(3, 1, 0, 0, 127);   // A, 127 characters
  writeDosFile("T:KEV91.S91", buildLibrary({{1, s.end()}}));
  // The catalogue was loaded from a library without form 1, so it must be loaded again to learn
  // the new offset.
  forms::resetModel();
  ASSERT_TRUE(forms::loadCatalogue());
  ASSERT_EQ(makeFormCurrent(1), 1);
  EXPECT_EQ(model().formTables.fields[last].storage, model().unboundSink);
  EXPECT_EQ(model().formTables.fields[0].storage, model().mainBlock + b->places[0].offset);
  forms::clearFormValues(1);
  // A text clears to blanks, so a zero here shows that none spilled to the start of the working
  // area.
  EXPECT_EQ(model().workingArea[0], 0);
}

}  // namespace
