// Child programs started by DOS name from a mapped drive: the exit code of
// a child that ran, its argument vector, and "not found" for missing and
// invalid programs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/child_programs.h"
#include "platform/dos_files.h"
#include "temp_tree.h"

namespace {

using platform::ChildResult;
using platform_test::ScopedEnv;
using platform_test::TempTree;

// Maps Q: to a fresh temporary directory and fills it with shell scripts that stand in for DOS
// programs.
class ChildPrograms : public ::testing::Test {
 protected:
  ChildPrograms() : drive_("KEV91_DRIVE_Q", tree_.root()) {}

  // A shell script that records its arguments one a line and ends with `code`.
  void script(const std::string& name, int code) {
    // ARGS is written beside the script, found through $0, so the child's working directory does
    // not matter. "$@" in quotes keeps an argument with blanks on one line.
    tree_.file(name, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/ARGS\"\nexit " +
                         std::to_string(code) + "\n");
    ::chmod(tree_.path(name).c_str(), 0755);
  }
  // Gives an empty string when ARGS is missing as well as when the script got no arguments.
  std::string recordedArguments() const {
    std::ifstream in(tree_.path("ARGS"));
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }

  // Declared before drive_ because members are built in this order, and drive_ needs the tree's
  // root.
  TempTree tree_;
  ScopedEnv drive_;
};

TEST_F(ChildPrograms, RunsTheProgramWithItsArgumentVectorAndGivesItsExitCode) {
  script("conv", 5);
  // The first element is the child's argv[0], which "$@" leaves out, so five elements give four
  // recorded lines. The blank, the backslash and the escape byte must arrive unchanged.
  const ChildResult r = platform::loadAndExecute("Q:\\CONV.EXE", {" ", "-!!", "-A C:\\MY DIR", "$(touch X)", "-Z\x1b"});
  ASSERT_EQ(r.status, ChildResult::Ran);
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_EQ(recordedArguments(), "-!!\n-A C:\\MY DIR\n$(touch X)\n-Z\x1b\n") << "no shell sees the arguments";
  EXPECT_FALSE(platform::dos::exists("Q:\\X"));
}

TEST_F(ChildPrograms, FindsTheNameWithOrWithoutItsExtensionInAnyCase) {
  // A host file without an extension answers to the .EXE name, but one with a different extension,
  // such as kev91cv.com, does not.
  struct Case {
    const char* hostName;
    const char* dosName;
    ChildResult::Status expected;
  } cases[] = {
      {"kev91cv", "Q:\\KEV91CV.EXE", ChildResult::Ran},
      {"KEV91CV.EXE", "Q:kev91cv.exe", ChildResult::Ran},
      {"Tool.Exe", "Q:\\TOOL.EXE", ChildResult::Ran},
      {"other", "Q:\\KEV91CV.EXE", ChildResult::NotFound},
      {"kev91cv.com", "Q:\\KEV91CV.EXE", ChildResult::NotFound},
  };
  for (const Case& c : cases) {
    // Each case gets its own directory and mapping of Q:, so a file left by an earlier case cannot
    // satisfy a later one.
    TempTree tree;
    ScopedEnv drive("KEV91_DRIVE_Q", tree.root());
    tree.file(c.hostName, "#!/bin/sh\nexit 3\n");
    ::chmod(tree.path(c.hostName).c_str(), 0755);
    const ChildResult r = platform::loadAndExecute(c.dosName, {" "});
    EXPECT_EQ(r.status, c.expected) << c.hostName << " as " << c.dosName;
    if (c.expected == ChildResult::Ran) {
      EXPECT_EQ(r.exitCode, 3) << c.hostName;
    }
  }
}

TEST_F(ChildPrograms, MissingInvalidAndUnreachableProgramsAreNotFound) {
  tree_.file("DATA.EXE", "not a program at all");            // not executable
  // The literal is split after \x7f because E is a hexadecimal digit and would otherwise be read
  // as part of the escape. The file gets its execute bit below, so only loading it can fail.
  tree_.file("BAD.EXE", "\x7f" "ELF garbage that cannot be loaded");
  ::chmod(tree_.path("BAD.EXE").c_str(), 0755);
  tree_.directory("DIR.EXE");
  for (const char* name : {"Q:\\NONE.EXE", "Q:\\DATA.EXE", "Q:\\BAD.EXE", "Q:\\DIR.EXE", "Y:\\KEV91CV.EXE"})
    EXPECT_EQ(platform::loadAndExecute(name, {" "}).status, ChildResult::NotFound) << name;
}

TEST_F(ChildPrograms, ArgumentsBeyondWhatTheSystemTakesAreLackOfMemory) {
  // The program exists and could run, so the failure can come only from the arguments.
  script("conv", 0);
  // 4 << 20 is 4194304, a single argument of 4 MiB.
  const ChildResult r = platform::loadAndExecute("Q:\\CONV.EXE", {" ", std::string(4 << 20, 'x')});
  EXPECT_EQ(r.status, ChildResult::NoMemory);
}

TEST_F(ChildPrograms, ExecuteInPlaceReturnsOnlyWhenTheProgramCannotStart) {
  EXPECT_EQ(platform::executeInPlace("Q:\\NONE.EXE", {" "}).status, ChildResult::NotFound);
  script("state", 0);
  // A successful call replaces the running process, so it is made in a child process of the test.
  // Exit code 0 can come only from the script, because a call that returned would end with 99.
  EXPECT_EXIT(
      {
        platform::executeInPlace("Q:\\STATE.EXE", {"STATE", "one"});
        std::_Exit(99);
      },
      ::testing::ExitedWithCode(0), "");
  // The file on disk outlives the child process, so the parent can read it. "STATE" went in as
  // argv[0] and is not recorded.
  EXPECT_EQ(recordedArguments(), "one\n");
}

}  // namespace
