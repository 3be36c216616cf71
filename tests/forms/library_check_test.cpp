// The shipped data files held to what was compiled for them at start-up:
// cut or altered copies of the library, the screen-text files and the form
// list are found out, a missing screen-text file is left to its selection,
// and a layout read after the check is held to it too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "forms/catalogue.h"
#include "forms/form_pool.h"
#include "forms/form_storage.h"
#include "forms/layout_check.h"
#include "forms/model.h"
#include "forms_support.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A file that cannot be opened gives an empty vector, not an error; the first test checks the
// library for that.
Bytes shipped(const std::string& name) {
  std::ifstream in(std::string(KEV91_DIST_DIR) + "/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The directory holds one four-byte offset per form, low byte first, starting with form 1: form
// 2's offset is in bytes 4 to 7.
uint32_t directoryOffset(const Bytes& library, int form) {
  const uint8_t* d = library.data() + 4 * (form - 1);
  return uint32_t(d[0]) | uint32_t(d[1]) << 8 | uint32_t(d[2]) << 16 | uint32_t(d[3]) << 24;
}

// Where the items of a stream sit: the number byte of each page mark, the
// kind byte of each field item.
struct ItemPlaces {
  std::vector<size_t> pageNumbers, fieldKinds;
};
// Walks the items from the given offset to the tilde or the end of the bytes. It expects whole
// items, so the places are taken from an undamaged stream before a byte is changed.
ItemPlaces itemsOf(const Bytes& b, size_t at) {
  ItemPlaces places;
  auto skipRun = [&] {
    while (at < b.size() && b[at] != 0xFF) ++at;
    // Steps over the 0xFF as well, so that the next item starts right behind it.
    ++at;
  };
  while (at < b.size() && b[at] != '~') {
    if (b[at] == '-') {
      places.pageNumbers.push_back(at + 1);
      at += 2;
      continue;
    }
    const size_t kind = at + 2;
    at += 3;
    // The low four bits alone tell a text from a field; the upper bits are masked off.
    if ((b[kind] & 0x0F) == 10 || (b[kind] & 0x0F) == 11) {
      skipRun();
      continue;
    }
    places.fieldKinds.push_back(kind);
    const uint8_t support = b[kind + 2];
    at = kind + 3;
    // A support byte of 0xFF is itself the end of the item. Skipping a run after it would swallow
    // the next item up to its 0xFF.
    if (support != 0xFF) skipRun();
  }
  return places;
}

// One way to spoil a file. The name becomes part of the test name, so it must be unique and made
// of letters and digits.
struct Damage {
  const char* name;
  const char* file;
  std::function<void(Bytes&)> apply;
};

void cutTo(Bytes& b, size_t percent) { b.resize(b.size() * percent / 100); }

// Form 1 as the library holds it.
ItemPlaces form1040Items(const Bytes& library) { return itemsOf(library, directoryOffset(library, 1)); }

// Cuts change the size, while the other entries mostly alter single bytes and leave the stream
// readable, so that a check of size alone would miss them. Directory entries are addressed as 4 *
// (form - 1): 4 * 2 + 3 is the high byte of form 3's offset, and 4 * 10 starts form 11's.
const Damage kDamages[] = {
    {"LibraryCutTo4Percent", "KEV91.S91", [](Bytes& b) { cutTo(b, 4); }},
    {"LibraryCutToHalf", "KEV91.S91", [](Bytes& b) { cutTo(b, 50); }},
    {"LibraryWithoutItsLastEndMark", "KEV91.S91", [](Bytes& b) { b.pop_back(); }},
    {"TextFieldMadeAnAmount", "KEV91.S91", [](Bytes& b) { b[form1040Items(b).fieldKinds[0]] = 0x05; }},
    {"FieldWidened", "KEV91.S91", [](Bytes& b) { ++b[form1040Items(b).fieldKinds[0] + 1]; }},
    {"FieldUnprotected", "KEV91.S91",
     [](Bytes& b) {
       for (size_t k : form1040Items(b).fieldKinds)
         if (b[k + 1] & 0x80) {
           // Clears the protection bit and keeps the width: 0x80 | 12 becomes 12.
           b[k + 1] &= 0x7F;
           return;
         }
     }},
    {"SupportingFormChanged", "KEV91.S91",
     [](Bytes& b) {
       for (size_t k : form1040Items(b).fieldKinds)
         if (b[k + 2] != 0xFF) {
           // Picks a value that differs from the old one and is not 0xFF, which would end the item
           // early.
           b[k + 2] = uint8_t(b[k + 2] == 2 ? 3 : 2);
           return;
         }
     }},
    {"LastPageRenumbered", "KEV91.S91", [](Bytes& b) { ++b[form1040Items(b).pageNumbers.back()]; }},
    {"DirectoryPastTheEnd", "KEV91.S91", [](Bytes& b) { b[4 * 2 + 3] = 0x7F; }},
    {"FormLeftOutOfTheDirectory", "KEV91.S91", [](Bytes& b) { std::memset(b.data() + 4 * 10, 0, 4); }},
    {"ScreenLibraryCut", "SCREEN1.S91", [](Bytes& b) { cutTo(b, 60); }},
    {"ScreenFieldWidened", "SCREEN3.S91", [](Bytes& b) { ++b[itemsOf(b, 0).fieldKinds[3] + 1]; }},
    {"ScreenFieldMadeAnAmount", "SCREEN2.S91", [](Bytes& b) { b[itemsOf(b, 0).fieldKinds.at(0)] = 0x05; }},
    {"CopyLimitRaised", "FORMS.S91",
     [](Bytes& b) {
       // Positions in this copy match those in the bytes, so the hit can index them directly. If
       // the row is missing, the assertion leaves just this function, and the test then stops
       // because nothing was changed.
       std::string text(b.begin(), b.end());
       const size_t at = text.find("Schedule F,N,1,");
       ASSERT_NE(at, std::string::npos);
       b[at + std::strlen("Schedule F,N,")] = '2';
     }},
};

// Serves both parameterised and plain tests. The plain ones have no parameter, so the fixture
// itself must not call GetParam().
class LibraryCheck : public ::testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    forms::resetModel();
    for (const char* name : {"FORMS.S91", "KEV91.S91", "SCREEN1.S91", "SCREEN2.S91", "SCREEN3.S91", "PROSCRN.S91"})
      files_[name] = shipped(name);
  }
  // Puts the given bytes in place of one file, writes the set to T:, the current drive, and loads
  // the form list before the libraries are compared. A form list that fails to load counts as
  // damage found.
  bool checkWith(const std::string& file, const Bytes& bytes) {
    files_[file] = bytes;
    for (const auto& [name, content] : files_) forms_test::writeDosFile(name, content);
    if (!forms::loadCatalogue()) return false;
    return forms::librariesAsCompiled();
  }
  // Returns a copy, so a test can alter it freely. After checkWith() it gives the bytes passed
  // there.
  Bytes original(const std::string& file) { return files_.at(file); }

  forms_test::MappedDrives drives{"TB"};
  std::map<std::string, Bytes> files_;
};

TEST_F(LibraryCheck, TheShippedFilesHoldAndAMissingScreenLibraryIsLeftToItsSelection) {
  ASSERT_FALSE(original("KEV91.S91").empty()) << "the program directory has no library";
  EXPECT_TRUE(checkWith("KEV91.S91", original("KEV91.S91")));
  EXPECT_TRUE(forms::model().librariesChecked);

  forms::resetModel();
  files_.erase("SCREEN2.S91");
  EXPECT_TRUE(checkWith("KEV91.S91", original("KEV91.S91")));
}

TEST_P(LibraryCheck, DamageIsFoundOut) {
  const Damage& d = GetParam();
  Bytes damaged = original(d.file);
  d.apply(damaged);
  // Guards against a damage that changes nothing, which would make the expectations below
  // meaningless.
  ASSERT_NE(damaged, original(d.file));
  EXPECT_FALSE(checkWith(d.file, damaged));
  EXPECT_FALSE(forms::model().librariesChecked);
}

INSTANTIATE_TEST_SUITE_P(Files, LibraryCheck, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// A library changed behind the program's back after the start-up check: the
// form's layout is refused when it is read, and nothing of it is kept.
TEST_F(LibraryCheck, ALayoutReadAfterTheCheckIsHeldToItToo) {
  ASSERT_TRUE(checkWith("KEV91.S91", original("KEV91.S91")));
  // Set just for the pool's start-up and removed again, so that later tests in this process do not
  // see it.
  setenv("KEV91_MEMORY_KB", "1048576", 1);
  ASSERT_TRUE(forms::initFormPool());
  unsetenv("KEV91_MEMORY_KB");
  Bytes damaged = original("KEV91.S91");
  // XOR with a nonzero value changes the kind byte whatever it was.
  damaged[itemsOf(damaged, directoryOffset(damaged, 2)).fieldKinds[0]] ^= 0x05;
  forms_test::writeDosFile("KEV91.S91", damaged);
  forms_test::writeDosFile("B:KEV91.S91", damaged);
  EXPECT_EQ(forms::makeFormCurrent(2), 0);
  // After the refusal lastField is 255, the value for no fields, which wraps to 0 here.
  EXPECT_EQ(uint8_t(forms::catalogEntry(2).lastField + 1), 0);

  // Restoring the copy on B: alone is enough for the next read to succeed, so the earlier refusal
  // does not stick to the form.
  forms_test::writeDosFile("B:KEV91.S91", original("KEV91.S91"));
  EXPECT_EQ(forms::makeFormCurrent(2), 1);
  EXPECT_EQ(forms::catalogEntry(2).lastField + 1, 46);
}

}  // namespace
