// The Save screen: Go saves under the directory and name in its fields, a
// failed save keeps the screen, Esc leaves without saving.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "returns/save_screen.h"
#include "returns_fixture.h"

namespace {

using returns_test::ReturnsTest;
using SaveScreen = ReturnsTest;

// Checks how a typed directory is turned into a path, then runs the Save screen with scripted
// keys. SaveFields carries data both ways: the screen takes directory, name and description from
// it and leaves the completed directory and the stale mark in it. The result is 1 after a save and
// 0 after leaving by Esc.
TEST(SaveDirectory, DriveLettersBecomeRoots) {
  EXPECT_EQ(returns::saveDirectory("A"), "A:\\");
  EXPECT_EQ(returns::saveDirectory("A:   "), "A:\\");
  EXPECT_EQ(returns::saveDirectory("C:\\DATA   "), "C:\\DATA");
}

TEST_F(SaveScreen, GoSavesUnderTheFieldsDirectoryAndName) {
  for (platform::KeyCode go : {platform::key::F2, platform::KeyCode('+')}) {
    returns::SaveFields fields{"R", "SMITH", "SMITH FAMILY", false};
    keys = {go};
    EXPECT_EQ(returns::saveScreen(fields), 1);
    EXPECT_EQ(fields.directory, "R:\\");
    EXPECT_TRUE(fields.directoryListStale) << "the list shows the file's new date and time";
    EXPECT_TRUE(fileExists("SMITH.R91"));
    EXPECT_EQ(readFile("SMITH.R91").substr(16, 25), "SMITH FAMILY             ");
    // Otherwise the second round would find an existing file, and the save would ask whether to
    // replace it.
    std::filesystem::remove(hostPath("SMITH.R91"));
  }
}

TEST_F(SaveScreen, AFailedSaveKeepsTheScreenAndEscLeaves) {
  returns::SaveFields fields{"R:\\MISSING", "SMITH", "", false};
  keys = {platform::key::F2, platform::key::Esc};
  EXPECT_EQ(returns::saveScreen(fields), 0);
  EXPECT_TRUE(keys.empty());
  EXPECT_NE(std::find(messagesAtKeys.begin(), messagesAtKeys.end(), 6), messagesAtKeys.end())
      << "message 6 is shown while the screen waits";
  EXPECT_FALSE(fileExists("SMITH.R91"));
}

}  // namespace
