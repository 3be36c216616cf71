/*
 * Checks that a state program's path is built from the directory and state code in an options
 * slot, with spaces dropped and one backslash before the file name.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "frame/program_options.h"
#include "frame/state_programs.h"

namespace {

TEST(StateProgramPath, DirectoryAndStateCode) {
  struct Case {
    const char* directory;
    const char* code;
    const char* path;
  };
  const Case cases[] = {
      {"C:\\", "MO", "C:\\MO91.EXE"},
      {"C:\\STATES", "MO", "C:\\STATES\\MO91.EXE"},
      {"                         ", "  ", "\\91.EXE"},  // a blank slot: the root of the current drive
      {"D:\\TAX PROGS", "KS", "D:\\TAXPROGS\\KS91.EXE"},  // spaces are dropped
  };
  for (const Case& c : cases) {
    // The path function counts slots from 1 and the array from 0, so slot 2 is index 1.
    frame::StateProgramSlot& slot = frame::options().stateSlots[1];
    std::strcpy(slot.directory, c.directory);
    std::strcpy(slot.code, c.code);
    EXPECT_EQ(frame::stateProgramPath(2), c.path) << c.directory;
  }
}

}  // namespace
