// A temporary directory mapped as the current drive, with an optional B:
// drive, for loading driver files through the DOS layer.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos_files.h"
#include "platform/video.h"
#include "print/control_codes.h"
#include "print/driver_parameters.h"
#include "ui/attributes.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace print_test {

class DriverDirectories : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kev91printXXXXXX";
    base_ = ::mkdtemp(pattern);
    std::filesystem::create_directories(base_ / "current");
    std::filesystem::create_directories(base_ / "diskette");
    ::setenv("KEV91_DRIVE_P", (base_ / "current").c_str(), 1);
    ::setenv("KEV91_DRIVE_B", (base_ / "diskette").c_str(), 1);
    previousDrive_ = platform::dos::currentDrive();
    ASSERT_TRUE(platform::dos::setCurrentDrive('P'));
    print::controlCodes().clear();
    print::driverParameters().clear();
    ui::setAttributesFromColours(ui::defaultColours('C'));
    ui::setCurrentAttribute(0x07);
    ui::clearArea(1, 1, 25, 80);
  }
  void TearDown() override {
    platform::dos::setCurrentDrive(previousDrive_);
    ::unsetenv("KEV91_DRIVE_P");
    ::unsetenv("KEV91_DRIVE_B");
    std::error_code ignored;
    std::filesystem::remove_all(base_, ignored);
  }
  // Writes a driver file into the current directory (or onto drive B:).
  void driver(const std::string& name, const std::string& bytes, bool onDiskette = false) {
    std::ofstream(base_ / (onDiskette ? "diskette" : "current") / name, std::ios::binary) << bytes;
  }
  // Copies a driver file of the program directory into the current one.
  void shipped(const std::string& name) {
    std::filesystem::copy_file(std::filesystem::path(KEV91_DIST_DIR) / name, base_ / "current" / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  static std::string messageLine() {
    std::string s;
    for (int c = 1; c <= 53; ++c) s += char(platform::readCharAt(24, c));
    return s;
  }

 private:
  std::filesystem::path base_;
  char previousDrive_ = 'C';
};

}  // namespace print_test
