// The return files as the preparer meets them in the real program: the
// return directory after a save, deleting, copying (to a drive, onto a full
// disk) and restoring returns, read-only return files, and the return in
// memory around the load list and the editor's file utilities.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>

#include "program_run.h"
#include "support/file_size_limit.h"

namespace {

using e2e::contains;
using e2e::ProgramDirectory;

const std::string kToWages = "<PGDN><PGDN><DOWN><DOWN><DOWN>";
const std::string kSaveAsClient1 = "<F2><TAB>CLIENT1<TAB>SMITH<F2>";

// The date and time a DOS directory listing gives the host file, as the
// return directory shows them.
std::string listedDateAndTime(const std::string& hostFile) {
  struct stat info{};
  if (::stat(hostFile.c_str(), &info) != 0) return "no such file";
  std::tm local{};
  localtime_r(&info.st_mtime, &local);
  char text[32];
  std::strftime(text, sizeof text, "%m-%d-%y  %H:%M", &local);
  return text;
}

constexpr int kNoUserToRunAs = 126;

// Runs the program as a user without the privileges that pass over file
// permissions, so that a read-only file is one to it.
e2e::RunResult runUnprivileged(const ProgramDirectory& dir, const std::string& keys,
                               const std::map<std::string, std::string>& env = {}) {
  namespace fs = std::filesystem;
  fs::permissions(dir.path(), fs::perms::all);
  const std::string keyFile = dir.file("KEYS.TXT"), screenFile = dir.file("SCREEN.TXT");
  dir.write("KEYS.TXT", keys);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir("/") != 0) _exit(127);
    setenv("KEV91_CLOCK", "1992-04-10T09:30:00", 1);
    unsetenv("KEV91_DRIVE_B");
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(kNoUserToRunAs);
    const std::string program = dir.file("KEV91");
    execl(program.c_str(), program.c_str(), "--keys", keyFile.c_str(), "--screen", screenFile.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  e2e::RunResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const std::string all = dir.read("SCREEN.TXT");
  for (size_t at = 0, lines = 0, start = 0; at < all.size(); ++at) {
    if (all[at] != '\n' || ++lines % 25 != 0) continue;
    result.screens.push_back(all.substr(start, at + 1 - start));
    start = at + 1;
  }
  return result;
}

TEST(ReturnFiles, TheReturnDirectoryShowsTheTimeOfTheLastSave) {
  ProgramDirectory dir;
  dir.run("11" + kToWages + "35000<ENTER>" + kSaveAsClient1 + "<ESC>");
  ASSERT_TRUE(dir.exists("CLIENT1.R91"));
  std::filesystem::last_write_time(dir.file("CLIENT1.R91"),
                                   std::filesystem::last_write_time(dir.file("CLIENT1.R91")) - std::chrono::hours(24 * 9));
  const std::string before = listedDateAndTime(dir.file("CLIENT1.R91"));

  // Listed, loaded, saved again over itself (choice 2), listed again.
  const auto run = dir.run("12<DUMP><ENTER><F2><F2>2<ESC>12<DUMP>");
  ASSERT_GE(run.screens.size(), 2u);
  const std::string after = listedDateAndTime(dir.file("CLIENT1.R91"));
  ASSERT_NE(before, after);
  EXPECT_TRUE(contains(run.screens[0], "CLIENT1   " + before)) << run.screens[0];
  EXPECT_TRUE(contains(run.screens[1], "CLIENT1   " + after)) << run.screens[1];
}

TEST(ReturnFiles, ADeletedReturnIsNotOfferedBackAsAnUnfinishedSave) {
  ProgramDirectory dir;
  dir.run("11" + kToWages + "35000<ENTER>" + kSaveAsClient1 + "<ESC>");
  ASSERT_TRUE(dir.exists("CLIENT1.R91"));
  // An earlier run was stopped while saving CLIENT1 again: written whole,
  // not yet renamed over the return.
  std::filesystem::copy_file(dir.file("CLIENT1.R91"), dir.file("CLIENT1.$$$"));

  const auto deleted = dir.run("52 <ENTER>Y<DUMP>");
  ASSERT_FALSE(deleted.screens.empty());
  EXPECT_TRUE(contains(deleted.row(24), "1 tax return deleted")) << deleted.lastScreen();
  EXPECT_FALSE(dir.exists("CLIENT1.R91"));

  const auto next = dir.run("<DUMP>12<DUMP>");
  ASSERT_GE(next.screens.size(), 2u);
  for (const std::string& screen : next.screens) {
    EXPECT_FALSE(contains(screen, "Recover tax return CLIENT1")) << screen;
    EXPECT_FALSE(contains(screen, "last save did not finish")) << screen;
  }
  EXPECT_TRUE(contains(next.screens[0], "MAIN MENU")) << next.screens[0];
  EXPECT_TRUE(contains(next.screens[1], "No tax returns on diskette")) << next.screens[1];
  EXPECT_FALSE(dir.exists("CLIENT1.R91"));
}

TEST(ReturnFiles, AReturnThatDoesNotFitOnTheDestinationIsToldAfterTheOthersAreCopied) {
  ProgramDirectory dir;
  ProgramDirectory diskette(false);
  dir.write("ABIG.R91", std::string(20000, 'Z'));
  dir.write("CLIENT1.R91", std::string(3000, 'C'));
  e2e::RunResult run;
  {
    const test_support::FileSizeLimit full(12000);   // a full diskette
    run = dir.run("51++<ENTER>T:\\<ENTER><DUMP>", {}, {{"KEV91_DRIVE_T", diskette.path()}});
  }
  ASSERT_FALSE(run.screens.empty());
  EXPECT_EQ(diskette.read("CLIENT1.R91"), std::string(3000, 'C'));
  EXPECT_FALSE(diskette.exists("ABIG.R91"));
  EXPECT_FALSE(diskette.exists("ABIG.$$$"));
  EXPECT_TRUE(contains(run.row(24), "Diskette error (probably full)")) << run.lastScreen();
}

TEST(ReturnFiles, ACopyToADriveAsTypedGoesToTheRootOfThatDrive) {
  ProgramDirectory dir;
  dir.write("CLIENT1.R91", std::string(3000, 'C'));
  for (const std::string typed : {"A", "A:", "A:\\"}) {
    SCOPED_TRACE(typed);
    ProgramDirectory diskette(false);
    const auto run = dir.run("51<ENTER>" + typed + "<ENTER><DUMP>", {}, {{"KEV91_DRIVE_A", diskette.path()}});
    ASSERT_FALSE(run.screens.empty());
    EXPECT_EQ(diskette.read("CLIENT1.R91"), std::string(3000, 'C'));
    EXPECT_TRUE(contains(run.row(24), "1 tax return copied to A:\\")) << run.row(24);
    EXPECT_FALSE(dir.exists("ACLIENT1.R91")) << "no new return in the data directory";
    EXPECT_FALSE(dir.exists("A:CLIENT1.R91"));
  }
}

// A return left without saving stays in memory for "3" of the return menu:
// looking at the load list and leaving it, with returns to list or none,
// keeps it there.
TEST(ReturnFiles, LeavingTheLoadListKeepsTheReturnInMemory) {
  constexpr int kLine7Row = 11;
  const std::string leaveUnsaved = "11" + kToWages + "35000<ENTER><ESC>Y";
  for (const bool withReturns : {true, false}) {
    SCOPED_TRACE(withReturns ? "returns listed" : "nothing to list");
    ProgramDirectory dir;
    if (withReturns) dir.run("11" + kToWages + "100<ENTER>" + kSaveAsClient1 + "<ESC>");
    const std::string leaveList = withReturns ? "<ESC>" : "";
    const auto run = dir.run(leaveUnsaved + "12<DUMP>" + leaveList + "3<PGDN><PGDN><DUMP>");
    ASSERT_GE(run.screens.size(), 2u);
    EXPECT_TRUE(contains(run.screens[0], withReturns ? "LOAD A TAX RETURN" : "No tax returns on diskette"))
        << run.screens[0];
    EXPECT_TRUE(contains(run.row(1, 24), "PG  3 of ")) << "the editor again: " << run.screens[1];
    EXPECT_TRUE(contains(run.row(1, kLine7Row), "35000.00")) << run.screens[1];
  }
}

// A return the preparer made read-only is not replaced by a save: neither
// with the question about the existing file nor without it.
TEST(ReturnFiles, AReadOnlyReturnIsNotSavedOver) {
  ProgramDirectory dir;
  dir.run("11" + kToWages + "35000<ENTER>" + kSaveAsClient1 + "<ESC>Q");
  ASSERT_TRUE(dir.exists("CLIENT1.R91"));
  ASSERT_FALSE(dir.exists("TEMP!.S91"));
  const std::string kept = dir.read("CLIENT1.R91");
  std::filesystem::permissions(dir.file("CLIENT1.R91"),
                               std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                   std::filesystem::perms::others_read);

  const auto run = runUnprivileged(dir, "11" + kToWages + "100<ENTER>" + kSaveAsClient1 + "<DUMP>2<DUMP>");
  if (run.exitCode == kNoUserToRunAs) GTEST_SKIP() << "no unprivileged user to run the program as";
  ASSERT_FALSE(run.screens.empty());
  EXPECT_TRUE(dir.read("CLIENT1.R91") == kept) << "the read-only return is as it was";
  EXPECT_FALSE(dir.exists("CLIENT1.$$$"));
  EXPECT_TRUE(contains(run.row(0, 24), "Can't write tax return to disk")) << run.screens[0];
}

TEST(ReturnFiles, AReadOnlyReturnAtTheDestinationIsNotCopiedOver) {
  namespace fs = std::filesystem;
  ProgramDirectory dir;
  ProgramDirectory diskette(false);
  dir.write("CLIENT1.R91", std::string(3000, 'C'));
  diskette.write("CLIENT1.R91", "the archived copy");
  fs::permissions(diskette.path(), fs::perms::all);
  fs::permissions(diskette.file("CLIENT1.R91"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const auto run = runUnprivileged(dir, "51<ENTER>T:\\<ENTER><DUMP>", {{"KEV91_DRIVE_T", diskette.path()}});
  if (run.exitCode == kNoUserToRunAs) GTEST_SKIP() << "no unprivileged user to run the program as";
  ASSERT_FALSE(run.screens.empty());
  EXPECT_TRUE(diskette.read("CLIENT1.R91") == "the archived copy");
  EXPECT_FALSE(diskette.exists("CLIENT1.$$$"));
  EXPECT_TRUE(contains(run.row(0, 24), "Can't create tax file")) << run.screens[0];
}

TEST(ReturnFiles, AReadOnlyReturnIsNotRestoredFromItsBackup) {
  namespace fs = std::filesystem;
  ProgramDirectory dir;
  dir.write("CLIENT1.R91", "the finished return");
  dir.write("CLIENT1.BAK", "the save before");
  fs::permissions(dir.file("CLIENT1.R91"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const auto run = runUnprivileged(dir, "53<ENTER><DUMP>");
  if (run.exitCode == kNoUserToRunAs) GTEST_SKIP() << "no unprivileged user to run the program as";
  ASSERT_FALSE(run.screens.empty());
  EXPECT_EQ(dir.read("CLIENT1.R91"), "the finished return");
  EXPECT_EQ(dir.read("CLIENT1.BAK"), "the save before");
  EXPECT_TRUE(contains(run.row(0, 24), "Can't write tax return to disk")) << run.screens[0];
}

// From the editor's file utilities (editor menu item 8): once the return's
// own file is deleted or its backup put in its place, leaving the return
// asks before it is dropped; a utility that leaves the file alone does not.
TEST(ReturnFiles, LeavingAReturnWhoseFileTheUtilitiesChangedAsksFirst) {
  struct Case {
    const char* what;
    std::string utility;
    bool asks;
  };
  const Case cases[] = {{"deleted", "2<ENTER>Y", true},
                        {"restored from its backup", "3<ENTER>", true},
                        {"another return deleted", "2<DOWN><ENTER>Y", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramDirectory dir;
    dir.write("CLIENT1.BAK", "the save before");
    dir.write("CLIENT2.R91", "another client");
    const auto run = dir.run("11" + kToWages + "35000<ENTER>" + kSaveAsClient1 + "<F5>8" + c.utility +
                             "<ESC><ESC><DUMP>");
    ASSERT_FALSE(run.screens.empty());
    EXPECT_EQ(contains(run.lastScreen(), "OK to quit without saving tax return?"), c.asks) << run.lastScreen();
    EXPECT_EQ(contains(run.lastScreen(), "MAIN MENU"), !c.asks) << run.lastScreen();
  }
}

// A save that did not finish and whose recovery the preparer put off is
// not written over unasked by the next save under its name: the question
// about the existing file comes, and choice 1 keeps it as the backup.
TEST(ReturnFiles, ASaveOverAnUnfinishedSaveAsksAndCanKeepItAsTheBackup) {
  ProgramDirectory dir;
  dir.run("11" + kToWages + "35000<ENTER>" + kSaveAsClient1 + "<ESC>Q");
  ASSERT_TRUE(dir.exists("CLIENT1.R91"));
  std::filesystem::rename(dir.file("CLIENT1.R91"), dir.file("CLIENT1.$$$"));
  const std::string unfinished = dir.read("CLIENT1.$$$");

  const auto run = dir.run("N11" + kToWages + "100<ENTER>" + kSaveAsClient1 + "<DUMP>1<ESC>Q");
  ASSERT_FALSE(run.screens.empty());
  EXPECT_TRUE(contains(run.screens[0], "Keep the old file as a backup")) << run.screens[0];
  EXPECT_TRUE(dir.read("CLIENT1.BAK") == unfinished) << "the unfinished save is the backup";
  ASSERT_TRUE(dir.exists("CLIENT1.R91"));
  EXPECT_FALSE(dir.read("CLIENT1.R91") == unfinished);
  EXPECT_FALSE(dir.exists("CLIENT1.$$$"));
}

}  // namespace
