// The real program with files that another run or a stopped save left.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "program_run.h"

namespace {

using e2e::contains;

using e2e::ProgramDirectory;

const std::string kToWages = "<PGDN><PGDN><DOWN><DOWN><DOWN>";
constexpr int kLine7Row = 11;

TEST(ReturnSafety, AReturnWhoseSaveWasStoppedBeforeTheRenameIsOfferedAtStartUp) {
  ProgramDirectory dir;
  dir.run("11" + kToWages + "35000<ENTER><F2><TAB>CLIENT1<TAB>SMITH<F2><ESC>");
  ASSERT_TRUE(dir.exists("CLIENT1.R91"));
  // Written whole, then stopped before it took the return's name.
  std::filesystem::rename(dir.file("CLIENT1.R91"), dir.file("CLIENT1.$$$"));

  const auto declined = dir.run("<DUMP>N<DUMP>Q");
  ASSERT_GE(declined.screens.size(), 2u);
  EXPECT_TRUE(contains(declined.screens[0], "Recover tax return CLIENT1 from CLIENT1.$$$?")) << declined.screens[0];
  EXPECT_TRUE(contains(declined.screens[0], "Tax return's last save did not finish"));
  EXPECT_TRUE(contains(declined.screens[1], "MAIN MENU"));
  EXPECT_FALSE(dir.exists("CLIENT1.R91"));

  const auto recovered = dir.run("Y12<ENTER><PGDN><PGDN><DUMP>");
  ASSERT_FALSE(recovered.screens.empty());
  EXPECT_TRUE(dir.exists("CLIENT1.R91"));
  EXPECT_FALSE(dir.exists("CLIENT1.$$$"));
  EXPECT_TRUE(contains(e2e::RunResult(recovered).row(kLine7Row), "35000.00")) << recovered.lastScreen();
}

TEST(ReturnSafety, ASecondRunLeavesTheFirstRunsWorkFileAlone) {
  ProgramDirectory dir;
  const std::string theirs = "the inactive copies of the first run";
  dir.write("TEMP!.S91", theirs);
  // The first run holds its work file as the program does.
  const int held = ::open(dir.file("TEMP!.S91").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

  const auto second = dir.run("11<DUMP><ESC>Q");
  ASSERT_FALSE(second.screens.empty());
  EXPECT_TRUE(contains(second.screens[0], "Temp work file in use by another program")) << second.screens[0];
  EXPECT_FALSE(contains(second.screens[0], "PG  1 of")) << "no return is started";
  EXPECT_TRUE(contains(second.screens[0], "TAX RETURNS")) << "the return menu stays";
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(dir.read("TEMP!.S91"), theirs) << "neither used nor deleted at the second run's end";
  ::close(held);

  // Once the first run is gone, the work file is the next run's.
  const auto third = dir.run("11<DUMP>");
  ASSERT_FALSE(third.screens.empty());
  EXPECT_TRUE(contains(third.screens[0], "PG  1 of"));
  EXPECT_EQ(dir.read("TEMP!.S91").substr(0, 4), "WF91");
}

}  // namespace
