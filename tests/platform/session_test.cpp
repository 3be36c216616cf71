/*
 * Runs scripted sessions from the command line to the end of the run and compares the screen file
 * with screenText. The fixture writes a key script, calls startSession and gets back the arguments
 * the session did not take. Keys are then read through keySource, and dumps are appended to the
 * screen file at dump tokens and when the run ends. Endings are tested in a child process, whose
 * dump the parent can read because both use the same file.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/keyboard.h"
#include "platform/session.h"
#include "platform/video.h"
#include "temp_tree.h"

using namespace platform;
using platform_test::TempTree;

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void show(const char* text) {
  scrollUpClear(1, 1, kScreenRows, kScreenColumns, 0x07);
  for (int i = 0; text[i]; ++i) writeCharAttr(1, 1 + i, uint8_t(text[i]), 0x07, 1);
}

}  // namespace

class ScriptedSession : public ::testing::Test {
 protected:
  TempTree tree;
  // These initialisers call tree.path, so tree must stay declared above them.
  std::string keys = tree.path("KEYS"), screen = tree.path("SCREEN");

  // Starts a scripted session the way main() does, leaving `rest` behind.
  void start(const std::string& script, std::vector<std::string>& rest) {
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // startSession reads it.
    std::ofstream(keys, std::ios::binary) << script;
    // The two options use both spellings, a separate value and one after an equals sign.
    std::vector<std::string> args = {"KEV91", "1", "--keys", keys, "--screen=" + screen, "x"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = int(args.size());
    std::string error;
    ASSERT_TRUE(startSession(argc, argv.data(), error)) << error;
    // The strings are copied because argv points into args, which ends with this function. Of six
    // arguments three are left, so argc is 3 and argv[3] must be null.
    rest.assign(argv.begin(), argv.begin() + argc);
    EXPECT_EQ(argv[size_t(argc)], nullptr);
  }
};

TEST_F(ScriptedSession, PlaysKeysDumpsAtDumpTokensAndEndsWhenUsedUp) {
  std::vector<std::string> rest;
  start("ab<DUMP><ENTER>", rest);
  EXPECT_EQ(rest, (std::vector<std::string>{"KEV91", "1", "x"}));
  EXPECT_TRUE(scripted());

  show("first");
  ASSERT_TRUE(keySource().keyReady(100));
  EXPECT_EQ(keySource().readKey(), 'a');
  EXPECT_EQ(keySource().readKey(), 'b');
  EXPECT_FALSE(keySource().keyReady(0)) << "a poll does not pass a dump point";
  EXPECT_EQ(readFile(screen), "");
  // A call that may wait passes the dump token, writes the screen and then finds Enter ready.
  ASSERT_TRUE(keySource().keyReady(100));
  EXPECT_EQ(readFile(screen), screenText());
  EXPECT_EQ(keySource().readKey(), key::Enter);
  // With the keys used up a poll just says no; the waiting call below ends the run with code 0.
  EXPECT_FALSE(keySource().keyReady(0));

  show("last");
  const std::string before = readFile(screen);
  EXPECT_EXIT(keySource().keyReady(100), ::testing::ExitedWithCode(0), "");
  const std::string after = readFile(screen);
  ASSERT_EQ(after.size(), before.size() + screenText().size()) << "one dump when the keys are used up";
  EXPECT_EQ(after.substr(before.size()), screenText());
}

TEST_F(ScriptedSession, ExitProgramDumpsAndKeepsTheCode) {
  std::vector<std::string> rest;
  start("", rest);
  show("fatal");
  EXPECT_EXIT(exitProgram(8), ::testing::ExitedWithCode(8), "");
  EXPECT_EQ(readFile(screen), screenText());
  EXPECT_EQ(readFile(screen).substr(0, 6), "fatal ");
}

TEST_F(ScriptedSession, RunEndedBySignalStillDumpsItsLastScreen) {
  std::vector<std::string> rest;
  start("", rest);
  show("crash");
  writeCharAttr(2, 1, 201, 0x07, 1);
  for (int sig : {SIGSEGV, SIGABRT, SIGTERM}) {
    SCOPED_TRACE(sig);
    const std::string before = readFile(screen);
    // The child must die of the signal itself, not exit with a code, once its dump is written.
    // Each pass adds one dump, so the sizes are compared with the file as it was before.
    EXPECT_EXIT(std::raise(sig), ::testing::KilledBySignal(sig), "");
    const std::string after = readFile(screen);
    ASSERT_EQ(after.size(), before.size() + screenText().size());
    EXPECT_EQ(after.substr(before.size()), screenText());
  }
}

TEST(Session, RefusesBadScriptsAndMissingFiles) {
  TempTree tree;
  tree.file("BAD", "ok\n<NOPE>");
  tree.file("GOOD", "<ESC>");
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"KEV91", "--keys", tree.path("BAD")}, "unknown key <NOPE>"},
      {{"KEV91", "--keys", tree.path("MISSING")}, "cannot read the key script"},
      {{"KEV91", "--keys"}, "--keys needs a file name"},
      {{"KEV91", "--keys", tree.path("GOOD"), "--screen", tree.path("NO/DIR/SCREEN")}, "cannot write the screen file"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(message);
    // startSession takes writable char pointers, and the strings in the table are const.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = int(copy.size());
    std::string error;
    EXPECT_FALSE(startSession(argc, argv.data(), error));
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

TEST(Session, ProgramDirectoryHoldsTheRunningProgram) {
  const std::string dir = programDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir[0], '/');
  // This ties the test to its program's file name: renaming test_platform makes it fail.
  EXPECT_TRUE(std::ifstream(dir + "/test_platform").good()) << dir;
}
