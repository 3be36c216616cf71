/*
 * Checks how the form catalogue is filled and how the form pool is laid out from it. The list
 * tests hand text straight to readFormList, while the others write the form list and the library
 * directory as DOS files on mapped drives and call loadCatalogue. Pool tests load the catalogue
 * first, because the homes are sized from its value sizes. They steer the available memory through
 * an environment variable.
 */
#include <cstdlib>
#include <gtest/gtest.h>

#include "forms/catalogue.h"
#include "forms/form_pool.h"
#include "forms/model.h"
#include "forms_support.h"
#include "platform/dos_files.h"
#include "platform/memory.h"

namespace {

using forms::catalogEntry;
using forms_test::writeDosFile;

void readList(const std::string& text) {
  forms::readFormList(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

class FormList : public ::testing::Test {
 protected:
  void SetUp() override { forms::resetModel(); }
};

// The position of a line is the form number, counted from 0. Of the third field only the first
// letter is kept, so "Yes" gives 'Y', and an empty limit reads as 0.
TEST_F(FormList, LinesGiveTheRecordsOfFormsInOrder) {
  readList("SCREEN,Screen form,N,0,\r\n"
           "F1040,Form 1040,N,1,\r\n"
           "SCHA,Schedule A,Yes,12x,\n"
           "SCHC,Schedule C,N,,\n"
           "SCHX,Missing comma,N,7");   // no LF: not a record
  EXPECT_STREQ(catalogEntry(0).printName, "SCREEN");
  EXPECT_STREQ(catalogEntry(1).title, "Form 1040");
  EXPECT_STREQ(catalogEntry(1).printName, "F1040");   // CR dropped
  EXPECT_EQ(catalogEntry(1).copyLimit, 1);
  EXPECT_EQ(catalogEntry(2).plainTextFlag, 'Y');
  EXPECT_EQ(catalogEntry(2).copyLimit, 12);
  EXPECT_EQ(catalogEntry(3).copyLimit, 0);
  EXPECT_STREQ(catalogEntry(4).title, "");
  EXPECT_EQ(catalogEntry(4).copyLimit, 0);
  EXPECT_EQ(catalogEntry(4).plainTextFlag, 0);
}

// A carriage return counts as part of the line end only directly before the line feed. Inside a
// field or at the start of a line it stays in the name.
TEST_F(FormList, OnlyTheCrOfALineEndIsDropped) {
  readList("A\rB,T\r\r,N,2,\r\n"
           "\rC,U,N,3,\n");
  EXPECT_STREQ(catalogEntry(0).printName, "A\rB");
  EXPECT_STREQ(catalogEntry(0).title, "T\r\r");
  EXPECT_EQ(catalogEntry(0).copyLimit, 2);
  EXPECT_STREQ(catalogEntry(1).printName, "\rC");
  EXPECT_EQ(catalogEntry(1).copyLimit, 3);
}

// Reading stops at the first character that is not a digit, so a leading blank or letter gives 0.
// Values too large for a byte are held at 255.
TEST_F(FormList, CopyLimitReadsLeadingDigitsOnly) {
  struct Case { const char* field; int limit; };
  const Case cases[] = {{"4", 4}, {"25 copies", 25}, {"x9", 0}, {" 3", 0}, {"", 0}, {"999", 255}};
  std::string text;
  for (const Case& c : cases) text += std::string("P,T,N,") + c.field + ",\n";
  readList(text);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(catalogEntry(int(i)).copyLimit, cases[i].limit) << cases[i].field;
}

// Only names that still fit whole are stored: 35 titles take 735 of 750 bytes and leave 15, too
// few for another 21. The record itself is still read, so form 63 has its copy limit without a
// name.
TEST_F(FormList, NamesThatOverflowTheirStoresStayEmpty) {
  std::string text;
  for (int i = 0; i < 64; ++i) text += "PRINTNAM," + std::string(20, char('A' + i % 26)) + ",N,1,\n";
  readList(text);
  // 750 bytes hold 35 titles of 21 bytes; 350 bytes hold 38 print names of 9.
  EXPECT_EQ(std::string(catalogEntry(34).title).size(), 20u);
  EXPECT_STREQ(catalogEntry(35).title, "");
  EXPECT_STREQ(catalogEntry(37).printName, "PRINTNAM");
  EXPECT_STREQ(catalogEntry(38).printName, "");
  EXPECT_EQ(catalogEntry(63).copyLimit, 1);
}

class Catalogue : public FormList {
 protected:
  forms_test::MappedDrives drives{"TB"};
  void SetUp() override {
    FormList::SetUp();
    setMemoryKilobytes(1048576);   // every test takes a pool of its own
  }
  void TearDown() override { setMemoryKilobytes(1048576); }
  static void setMemoryKilobytes(uint32_t kb) { setenv("KEV91_MEMORY_KB", std::to_string(kb).c_str(), 1); }
  // Paragraphs the platform has handed out so far in this run.
  static uint32_t usedParagraphs() {
    // The limit is raised first so that it does not hide free memory; 1 KB is 64 paragraphs of 16
    // bytes. The raised limit stays in force, so a test must set its own limit after this call.
    setMemoryKilobytes(1048576);
    return 1048576u * 64 - platform::largestFreeParagraphs();
  }
  void loadEmptyCatalogue() {
    writeDosFile("FORMS.S91", "S,Screen,N,0,\n");
    writeDosFile("KEV91.S91", directory());
    ASSERT_TRUE(forms::loadCatalogue());
  }
  // The directory is 63 little-endian offsets of 4 bytes, with form n at byte 4 * (n - 1). For
  // form 37 that is byte 144, where 78 00 01 00 reads as 0x010078. Zero entries stay offset 0.
  std::vector<uint8_t> directory() {
    std::vector<uint8_t> d(252, 0);
    d[0] = 0x00; d[1] = 0x01;                 // form 1 at 256
    d[4 * 36] = 0x78; d[4 * 36 + 2] = 0x01;   // form 37 at 0x010078
    return d;
  }
};

TEST_F(Catalogue, ReadsListDirectoryAndValueSizes) {
  writeDosFile("FORMS.S91", "S,Screen,N,0,\nF1040,Form 1040,N,1,\n");
  writeDosFile("KEV91.S91", directory());
  ASSERT_TRUE(forms::loadCatalogue());
  EXPECT_STREQ(catalogEntry(1).title, "Form 1040");
  EXPECT_EQ(catalogEntry(1).libraryOffset, 256u);
  EXPECT_EQ(catalogEntry(37).libraryOffset, 0x010078u);
  EXPECT_EQ(catalogEntry(2).libraryOffset, 0u);
  struct Size { int form, bytes; };
  for (Size s : {Size{0, 0}, {1, 1264}, {37, 1264}, {7, 780}, {41, 1662}, {49, 1}, {61, 230}, {62, 0}})
    EXPECT_EQ(catalogEntry(s.form).valueSize, s.bytes) << s.form;
}

TEST_F(Catalogue, EachFileFallsBackToDriveB) {
  writeDosFile("B:FORMS.S91", "S,Screen,N,0,\nF1040,Form 1040 on B,N,1,\n");
  writeDosFile("KEV91.S91", directory());
  ASSERT_TRUE(forms::loadCatalogue());
  EXPECT_STREQ(catalogEntry(1).title, "Form 1040 on B");
  EXPECT_EQ(catalogEntry(1).libraryOffset, 256u);

  forms::resetModel();
  writeDosFile("FORMS.S91", "S,Screen,N,0,\n");
  writeDosFile("B:KEV91.S91", directory());
  // The first half left this file on the default drive. It has to go, or the copy on B would not
  // be needed.
  ASSERT_TRUE(platform::dos::remove("KEV91.S91"));
  ASSERT_TRUE(forms::loadCatalogue());
  EXPECT_EQ(catalogEntry(37).libraryOffset, 0x010078u);
}

TEST_F(Catalogue, MissingFileOnBothDrivesFails) {
  writeDosFile("FORMS.S91", "S,Screen,N,0,\n");
  EXPECT_FALSE(forms::loadCatalogue());
  forms::resetModel();
  writeDosFile("B:KEV91.S91", directory());
  ASSERT_TRUE(platform::dos::remove("FORMS.S91"));
  EXPECT_FALSE(forms::loadCatalogue());
}

TEST_F(Catalogue, PoolGivesConsecutiveHomesAndTheCacheArea) {
  loadEmptyCatalogue();
  ASSERT_TRUE(forms::initFormPool());
  uint32_t total = 0;
  for (int form = 2; form <= 62; ++form) {
    // Homes follow each other without gaps or rounding: each starts where the value sizes of all
    // forms from 2 up to the one before it add up to.
    EXPECT_EQ(catalogEntry(form).valueHome, catalogEntry(2).valueHome + total) << form;
    total += catalogEntry(form).valueSize;
  }
  const forms::FormPool& pool = forms::model().pool;
  // Units are 16 bytes, and the division always adds one: a total of 32 bytes would take 3 units,
  // not 2.
  EXPECT_EQ(pool.nextFreeUnit, total / 16 + 1);
  EXPECT_EQ(pool.freeUnits, forms::kCacheUnits);
  EXPECT_EQ(catalogEntry(1).valueHome, nullptr);
  EXPECT_EQ(catalogEntry(63).valueHome, nullptr);
}

TEST_F(Catalogue, ShortMemoryGivesThePoolWithoutCacheArea) {
  loadEmptyCatalogue();
  uint32_t total = 0;
  for (int form = 2; form <= 62; ++form) total += catalogEntry(form).valueSize;
  const uint32_t homeUnits = total / 16 + 1;
  // Room for the homes and half the cache area.
  setMemoryKilobytes((usedParagraphs() + homeUnits + forms::kCacheUnits / 2) / 64);
  ASSERT_TRUE(forms::initFormPool());
  // When the whole cache area does not fit, the pool shrinks to the homes alone; the half that
  // would have fitted is not taken.
  EXPECT_EQ(forms::model().pool.units, homeUnits);
  EXPECT_EQ(forms::model().pool.freeUnits, 0u);
  EXPECT_NE(catalogEntry(62).valueHome, nullptr);
}

TEST_F(Catalogue, RefusedMemoryFailsThePool) {
  loadEmptyCatalogue();
  // The limit equals what is already handed out, rounded down to whole kilobytes, so nothing is
  // left even for the homes.
  setMemoryKilobytes(usedParagraphs() / 64);
  EXPECT_FALSE(forms::initFormPool());
  EXPECT_EQ(catalogEntry(2).valueHome, nullptr);
}

}  // namespace
