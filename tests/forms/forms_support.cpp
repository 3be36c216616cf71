/*
 * Writes the byte format of the form library and puts it on temporary drives for the tests. A
 * Stream collects the records of one layout, buildLibrary joins the layouts behind a table of
 * offsets, and writeDosFile stores the result through the DOS file layer. The drives come from a
 * live MappedDrives, which points drive letters at a fresh directory and undoes this when
 * destroyed.
 */
#include "forms_support.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <gtest/gtest.h>

#include "platform/dos_files.h"

namespace forms_test {

namespace dos = platform::dos;

Stream& Stream::page(int p) { return raw({'-', p}); }

Stream& Stream::text(int row, int column, int kind, int attribute, const std::string& s) {
  // Kind goes in the low four bits with attribute above it: kind 10 and attribute 1 give 0x1A.
  raw({row, column, (attribute << 4) | kind});
  bytes.insert(bytes.end(), s.begin(), s.end());
  return raw({0xFF});
}

Stream& Stream::field(int row, int column, int kind, int attribute, int widthByte, int support,
                      const std::string& code) {
  raw({row, column, (attribute << 4) | kind, widthByte});
  // A negative support ends the record after the width byte; zero still writes a support byte,
  // followed by the code.
  if (support < 0) return raw({0xFF});
  raw({support});
  bytes.insert(bytes.end(), code.begin(), code.end());
  return raw({0xFF});
}

Stream& Stream::raw(std::initializer_list<int> b) {
  for (int v : b) bytes.push_back(uint8_t(v));
  return *this;
}

Stream& Stream::end() { return raw({'~'}); }

std::vector<uint8_t> buildLibrary(const std::map<int, Stream>& layouts) {
  // The 63 offsets, low byte first, fill 252 bytes, so the first layout starts at 252, stored as
  // FC 00 00 00. A form without a layout keeps 0; form numbers must be 1 to 63.
  std::vector<uint8_t> lib(63 * 4, 0);
  for (const auto& [form, stream] : layouts) {
    const uint32_t offset = uint32_t(lib.size());
    for (int i = 0; i < 4; ++i) lib[size_t(4 * (form - 1) + i)] = uint8_t(offset >> (8 * i));
    lib.insert(lib.end(), stream.bytes.begin(), stream.bytes.end());
  }
  return lib;
}

MappedDrives::MappedDrives(const std::string& letters) : letters_(letters) {
  // Unique per run: several test programs may share the temp directory.
  // A parameterised test's name holds a '/': one directory, not two.
  std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(test.begin(), test.end(), '/', '_');
  base_ = std::filesystem::temp_directory_path() /
          ("kev91-forms-" + std::to_string(std::random_device{}()) + "-" + test);
  std::filesystem::remove_all(base_);
  for (char letter : letters_) {
    std::filesystem::create_directories(root(letter));
    setenv((std::string("KEV91_DRIVE_") + letter).c_str(), root(letter).c_str(), 1);
  }
  previousDrive_ = dos::currentDrive();
  dos::setCurrentDrive(letters_[0]);
  dos::setCurrentDirectory("\\");
}

MappedDrives::~MappedDrives() {
  dos::setCurrentDrive(previousDrive_);
  for (char letter : letters_) unsetenv((std::string("KEV91_DRIVE_") + letter).c_str());
  std::filesystem::remove_all(base_);
}

std::filesystem::path MappedDrives::root(char letter) const { return base_ / std::string(1, letter); }

void writeDosFile(const std::string& dosPath, const std::vector<uint8_t>& bytes) {
  const dos::Handle h = dos::create(dosPath);
  // A failed ASSERT returns from this helper, not from the test that called it.
  ASSERT_GE(h, 0) << dosPath;
  ASSERT_EQ(dos::write(h, bytes.data(), int(bytes.size())), int(bytes.size()));
  dos::close(h);
}

void writeDosFile(const std::string& dosPath, const std::string& text) {
  writeDosFile(dosPath, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace forms_test
