// The compiled files of the program directory, mapped as drive P: and made
// current, with the catalogue and the form pool loaded from them.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>

#include "forms/catalogue.h"
#include "forms/form_pool.h"
#include "forms/model.h"
#include "platform/dos_files.h"

namespace test_support {

class ShippedLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("KEV91_DRIVE_P", KEV91_DIST_DIR, 1);
    setenv("KEV91_MEMORY_KB", "1048576", 1);
    previousDrive_ = platform::dos::currentDrive();
    ASSERT_TRUE(platform::dos::setCurrentDrive('P'));
    ASSERT_TRUE(platform::dos::setCurrentDirectory("\\"));
    forms::resetModel();
    ASSERT_TRUE(forms::loadCatalogue());
    ASSERT_TRUE(forms::initFormPool());
  }
  void TearDown() override {
    platform::dos::setCurrentDrive(previousDrive_);
    unsetenv("KEV91_DRIVE_P");
    unsetenv("KEV91_MEMORY_KB");
  }

 private:
  char previousDrive_ = 0;
};

}  // namespace test_support
