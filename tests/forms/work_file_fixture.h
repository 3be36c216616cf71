// A small return for the work-file tests: forms 7 and 8 allow several copies
// (their table binding gives every field a place of its own), forms 2 and 3
// one; the work file lies on drive W:, the library on the current drive T:.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "forms/catalogue.h"
#include "forms/form_pool.h"
#include "forms/form_storage.h"
#include "forms/kinds.h"
#include "forms/model.h"
#include "forms/work_file.h"
#include "forms_support.h"
#include "platform/dos_files.h"

namespace work_file_test {

using Bytes = std::vector<uint8_t>;

constexpr int kMultiForm = 7;
constexpr int kOtherMultiForm = 8;
constexpr int kSingleForm = 2;
constexpr int kOtherSingleForm = 3;
constexpr int kLastField = 5;

inline forms_test::Stream sixFields() {
  return forms_test::Stream()
      .page(1)
      .field(3, 10, 0, 0, 10)   // A, 10 characters
      .field(4, 10, 1, 0, 1)    // B
      .field(5, 10, 2, 0, 1)    // Y
      .field(6, 10, 5, 0, 9)    // $
      .field(7, 10, 5, 0, 9)    // $
      .field(8, 10, 3, 0, 5)    // I
      .end();
}

class WorkFileTest : public ::testing::Test {
 protected:
  forms_test::MappedDrives drives{"TW"};
  std::string path = "W:\\TEMP!.S91";
  int handle = -1;
  int mode = forms::kWorkFileKeptOpen;
  forms_test::RecordedReports reports;

  void SetUp() override {
    setenv("KEV91_MEMORY_KB", "1048576", 1);
    forms::resetModel();
    std::string list;
    for (int form = 0; form < 64; ++form) {
      const bool multi = form == kMultiForm || form == kOtherMultiForm;
      list += "F" + std::to_string(form) + ",Form " + std::to_string(form) + ",N," + (multi ? "9" : "1") + ",\n";
    }
    forms_test::writeDosFile("FORMS.S91", list);
    forms_test::writeDosFile("T:KEV91.S91", forms_test::buildLibrary({{kSingleForm, sixFields()},
                                                                      {kOtherSingleForm, sixFields()},
                                                                      {kMultiForm, sixFields()},
                                                                      {kOtherMultiForm, sixFields()}}));
    ASSERT_TRUE(forms::loadCatalogue());
    ASSERT_TRUE(forms::initFormPool());
    forms::model().copies[0].form = forms::kForm1040;
    forms::workFileSettings() = {&path, &handle, &mode};
    ASSERT_EQ(forms::resetWorkFile('1'), 1);
    reports.forget();
  }

  void TearDown() override {
    if (handle >= 0) platform::dos::close(handle);
    forms::workFileSettings() = {};
  }

  // Switches to reopened mode with a new, empty work file.
  void reopen() {
    mode = forms::kWorkFileReopened;
    ASSERT_EQ(forms::resetWorkFile('1'), 1);
  }

  // A new return, as the return menu starts it: a new work file and no
  // copies but the main one.
  void startReturn() {
    ASSERT_EQ(forms::resetWorkFile('1'), 1);
    for (int form = 1; form <= 62; ++form) {
      forms::FormCatalogEntry& e = forms::catalogEntry(form);
      e.copiesInUse = e.firstCopy = e.lastCopy = e.activeCopy = 0;
    }
    forms::model().lastCopyIndex = 0;
    forms::model().currentLayout = 0;
    forms::model().workingAreaOccupant = 0;
    reports.forget();
  }

  // Appends a copy of `form` to the copy table and to its form's chain.
  static int addCopy(int form, int parentForm = forms::kForm1040, int parentSequence = 1, int line = 0,
                     int line2 = -1) {
    forms::Model& m = forms::model();
    const int n = ++m.lastCopyIndex;
    common::FormCopy& c = m.copies[n];
    c = common::FormCopy{};
    forms::FormCatalogEntry& e = forms::catalogEntry(form);
    c.form = uint8_t(form);
    c.sequence = ++e.copiesInUse;
    c.parentForm = uint8_t(parentForm);
    c.parentSequence = uint8_t(parentSequence);
    c.parentLine = uint8_t(line);
    c.parentLine2 = uint8_t(line2 < 0 ? line : line2);
    c.nextCopy = uint8_t(n);
    if (e.firstCopy == 0) e.firstCopy = uint8_t(n);
    else m.copies[e.lastCopy].nextCopy = uint8_t(n);
    e.lastCopy = uint8_t(n);
    return n;
  }

  // What a push of the form's active copy writes: the value block, then the
  // line links.
  static Bytes current(int form) {
    forms::selectFormStorage(form);
    const forms::StorageSelection& s = forms::selection();
    Bytes b(s.valueBlock, s.valueBlock + s.valueSize);
    b.insert(b.end(), s.lineLinks, s.lineLinks + kLastField + 1);
    return b;
  }

  // Gives the form's variables values that no other seed gives.
  static Bytes fill(int form, uint8_t seed) {
    forms::selectFormStorage(form);
    const forms::StorageSelection& s = forms::selection();
    for (int i = 0; i < s.valueSize; ++i) s.valueBlock[i] = uint8_t(seed + i * 7);
    for (int i = 0; i <= kLastField; ++i) s.lineLinks[i] = uint8_t(seed + i);
    return current(form);
  }

  // What the user sees of the form's variables: each field's value and
  // the line links (the block's bytes outside the fields are nobody's).
  static Bytes fieldValues(int form) {
    forms::selectFormStorage(form);
    Bytes b;
    const forms::FieldDescriptor* f = forms::model().formTables.fields;
    for (int i = 0; i <= kLastField; ++i)
      b.insert(b.end(), f[i].storage, f[i].storage + forms::kindStorageSize(f[i].typeCode, f[i].width));
    const uint8_t* links = forms::catalogEntry(form).lineLinks;
    b.insert(b.end(), links, links + kLastField + 1);
    return b;
  }

  static void expectEmpty(int form) {
    ASSERT_EQ(forms::model().currentLayout, form);
    const forms::FieldDescriptor* f = forms::model().formTables.fields;
    EXPECT_EQ(std::memcmp(f[0].storage, "          ", 11), 0);
    EXPECT_EQ(*f[1].storage, ' ');
    EXPECT_EQ(*f[2].storage, '_');
    for (int i : {3, 4}) EXPECT_EQ(std::memcmp(f[i].storage, "\0\0\0\0", 4), 0) << i;
    EXPECT_EQ(std::memcmp(f[5].storage, "\0\0", 2), 0);
    for (int i = 0; i <= kLastField; ++i) EXPECT_EQ(forms::catalogEntry(form).lineLinks[i], 0) << i;
  }

  std::filesystem::path hostFile() const { return drives.root('W') / "TEMP!.S91"; }
  void writeHostFile(const Bytes& bytes) const {
    std::ofstream(hostFile(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                       std::streamsize(bytes.size()));
  }
  bool fileExists() const { return std::filesystem::exists(hostFile()); }
  Bytes fileBytes() const {
    std::ifstream in(hostFile(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  int lastMessage() const { return reports.lastMessage(); }
};

}  // namespace work_file_test
