/*
 * Checks item 6 of the main menu: the menu itself, a slot without a program, and a slot whose
 * program takes over. The options file must be written before a slot's program is looked for or
 * started.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "program_run.h"

namespace {

using e2e::contains;

using e2e::ProgramDirectory;

TEST(StatePrograms, SixShowsTheMenu) {
  ProgramDirectory dir;
  const auto result = dir.run("6<DUMP>");
  ASSERT_FALSE(result.screens.empty());
  EXPECT_TRUE(contains(result.screens.front(), "STATE PROGRAMS"));
}

TEST(StatePrograms, AnEmptySlotIsNotFoundAfterTheOptionsAreWritten) {
  ProgramDirectory dir;
  const auto result = dir.run("61<DUMP>");
  ASSERT_FALSE(result.screens.empty());
  EXPECT_TRUE(contains(result.screens.front(), "State program not found."));
  EXPECT_TRUE(dir.exists("KEV91.OPT"));
}

TEST(StatePrograms, TheSlotsProgramReplacesTheMainProgram) {
  ProgramDirectory dir;
  // The state program notes that it ran, and sees the options file the main
  // program wrote before starting it.
  dir.write("MO91", "#!/bin/sh\ncd \"$(dirname \"$0\")\"\necho ran > RAN\ngrep -q '^XMO' KEV91.OPT && echo options >> RAN\n");
  // A written file needs the execute bit before it can be started. The X line then names MO and
  // its directory, so key 1 runs MO91 there, and the script's RAN file is the evidence.
  ASSERT_EQ(chmod(dir.file("MO91").c_str(), 0755), 0);
  dir.write("KEV91.OPT", "XMO" + e2e::dosPath(dir.path()) + "\r\n");
  const auto result = dir.run("61");
  EXPECT_EQ(result.exitCode, 0);
  ASSERT_TRUE(dir.exists("RAN"));
  const std::string ran = dir.read("RAN");
  EXPECT_TRUE(contains(ran, "ran")) << ran;
  EXPECT_TRUE(contains(ran, "options")) << ran;
}

}  // namespace
