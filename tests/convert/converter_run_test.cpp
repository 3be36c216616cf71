// The built utility, run in scripted mode the way a user or the main
// program starts it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/record_reader.h"
#include "common/return_header.h"
#include "platform/dos_files.h"
#include "return_bytes.h"
#include "support/scripted_run.h"
#include "temp_directory.h"

namespace {

using testing_files::CopyFields;
using testing_files::ReturnBytes;
using testing_files::TempDirectory;

// Outcome of one scripted run. Rows are numbered from one as on the screen, and a row outside the
// captured range reads as an empty string instead of failing. An exit code of -1 means none has
// been filled in yet.
struct RunResult {
  int exitCode = -1;
  std::vector<std::string> rows;   // the last screen, rows 1 to 25
  std::string row(int r) const { return r >= 1 && r <= int(rows.size()) ? rows[size_t(r - 1)] : std::string(); }
  // Searches one row at a time, so a message that wraps onto a second row has to be checked in
  // pieces.
  bool shows(const std::string& text) const {
    for (const std::string& r : rows)
      if (r.find(text) != std::string::npos) return true;
    return false;
  }
};

// Strips trailing spaces only. Leading spaces stay, so tests can still check where text starts on
// a row.
std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Runs KEV91CV in `current` with the keys and arguments.
RunResult runConverter(const TempDirectory& current, const std::string& keys, const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& env = {}) {
  const test_support::ScriptedRun scripted =
      test_support::runScripted(std::string(KEV91_DIST_DIR) + "/KEV91CV", current.host(), keys, args, env);
  RunResult run;
  run.exitCode = scripted.exitCode;
  // Only the final screen is kept, so a text that was cleared or overwritten earlier in the run
  // can't be found through the result. With no screens at all, the rows stay empty.
  if (!scripted.screens.empty()) {
    std::istringstream last(scripted.screens.back());
    for (std::string line; std::getline(last, line);) run.rows.push_back(trimmed(line));
  }
  return run;
}

std::string smithReturn() {
  ReturnBytes r;
  r.header("RAZ-1.0 ", "SMITH RETURN").priorCopy(CopyFields{}).text(0, "JOHN", 15).text(105, "PRIZE", 15);
  CopyFields schedule;
  schedule.form = 2;
  schedule.parentForm = 1;
  schedule.parentSequence = 1;
  schedule.parentLine = schedule.parentLine2 = 136;
  schedule.nextCopy = 1;
  schedule.level = 1;
  r.priorCopy(schedule).text(9, "STATE TAX", 25);
  return r.block('S', testing_files::priorSummaryBlock()).bytes();
}

// A run that cannot start must not look like a bad -A directory (exit code 2).
TEST(ConverterRun, ARunThatCannotStartHasAnExitCodeOfItsOwn) {
  const std::string program = std::string(KEV91_DIST_DIR) + "/KEV91CV";
  const pid_t pid = fork();
  // The child sends its error output to /dev/null to keep the test log readable. If exec fails,
  // _exit ends the child at once, so it never goes on running the tests as a second process; its
  // 127 can't be mistaken for the expected 5.
  if (pid == 0) {
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 2);
    execl(program.c_str(), program.c_str(), "--keys", "/nonexistent/keys.txt", "-1", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // The exit status is only meaningful after a normal exit, so a child killed by a signal stops
  // the test here.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 5);
}

TEST(ConverterRun, ALevelOtherThanOneOrTwoIsRefused) {
  const TempDirectory current;
  const RunResult run = runConverter(current, "", {"-3"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.shows("Invalid conversion option. Must be -1 or -2"));
}

TEST(ConverterRun, AnArgumentWithoutDashShowsTheSyntax) {
  const TempDirectory current;
  const RunResult run = runConverter(current, "", {"SMITH"});
  // A parent sees only the low eight bits of an exit status, so 255 is the largest value that can
  // appear.
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_EQ(run.row(1), "Syntax: KEV91CV [-1] [-2] [-Apath90] [-Bfile90] [-Cpath91] [-Dfile91]");
  EXPECT_EQ(run.row(2), "");
  EXPECT_EQ(run.row(3), "-1 = Means to get only 1040 personal information.  Default.");
  EXPECT_EQ(run.row(20), "     be entered if the wildcard character (*) is entered in -A.");
  EXPECT_EQ(run.row(21), "");
  EXPECT_EQ(run.row(24), "     and create a 1991 tax file named MYTAX.R91 on drive B:");
  EXPECT_EQ(run.row(25), "");
}

TEST(ConverterRun, OptionChecksEndWithTheirCodes) {
  const TempDirectory current;
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::vector<std::string> texts;
  } cases[] = {
      {{"-2", "-A" + current.dos("MISSING")}, 2, {"Invalid -A parameter (drive for 1990 returns)."}},
      {{"-2", "-C" + current.dos("MISSING")}, 3, {"Invalid -C parameter (drive for 1990 returns)."}},
      {{"-2", "-BS*", "-DJONES"},
       4,
       {"Can't use 1990 filename with a wildcard character", "in the 1990 filename."}},
  };
  for (const auto& c : cases) {
    const RunResult run = runConverter(current, "", c.args);
    // The second argument labels a failure, so every case in the table needs at least two
    // arguments.
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args[1];
    for (const std::string& text : c.texts) EXPECT_TRUE(run.shows(text)) << text;
  }
}

TEST(ConverterRun, NoMatchingFileAfterTheBanner) {
  const TempDirectory current;
  // The single key answers the prompt for the data disk. The banner, the prompt and the error must
  // all still be on the last screen.
  const RunResult run = runConverter(current, "x", {"-2"});
  EXPECT_EQ(run.exitCode, 6);
  EXPECT_TRUE(run.shows("Fennick(tm) Conversion Utility (1988 -> 1991)"));
  EXPECT_TRUE(run.shows("Press any key when your 1990 data disk is ready......"));
  EXPECT_TRUE(run.shows("1990 tax return file not found."));
}

TEST(ConverterRun, ConvertsFromADriveRootIntoTheCurrentDirectory) {
  const TempDirectory current, diskette;
  diskette.write("SMITH.R90", smithReturn());
  // The environment variable makes the diskette directory stand in for drive A:. The name is given
  // in lower case and without an extension, yet must find SMITH.R90; with no -C, the result goes
  // to the current directory.
  const RunResult run = runConverter(current, "x", {"-2", "-AA:", "-Bsmith"}, {{"KEV91_DRIVE_A", diskette.host()}});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.shows("Converting... " + current.dos("SMITH.R91")));
  ASSERT_TRUE(current.exists("SMITH.R91"));
  EXPECT_FALSE(current.exists("SMITH.$$$"));

  // The new file's framing: the utility's header, the two copies with their
  // fields, the summary block, nothing after it.
  const platform::dos::Handle h = platform::dos::open(current.dos("SMITH.R91"), platform::dos::Access::Read);
  ASSERT_GE(h, 0);
  common::RecordReader reader(h);
  common::Record record;
  // The header is read on its own before the loop, which is why the type string below starts with
  // F and not H.
  ASSERT_EQ(reader.next(record), common::ReadStatus::Ok);
  common::ReturnHeader header;
  ASSERT_TRUE(common::decodeHeader(record, header));
  EXPECT_EQ(std::string(header.signature, 8), "KEV91CV1");
  EXPECT_TRUE(common::writtenByConverter(header));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(header.description), 12), "SMITH RETURN");
  std::string types;
  while (reader.next(record) == common::ReadStatus::Ok) {
    types += char(record.type());
    if (record.type() == common::RecordType::Copy) {
      // Prior-year copy records are 43 bytes long, so a length of 41 shows that they were
      // rewritten in the new layout and not passed through.
      EXPECT_EQ(record.length, 41);
    }
    if (record.type() == common::RecordType::Summary) {
      // The block lies outside the record's own length. It has to be consumed here, or the next
      // read would take its first bytes for a record head.
      std::vector<uint8_t> block(common::kSummaryBlockBytes);
      EXPECT_TRUE(reader.readBlock(block.data(), int(block.size())));
    }
  }
  EXPECT_EQ(types, "FDDFDS");
  // The loop stops on any status but Ok; this read tells a proper end of file from a framing
  // error.
  EXPECT_EQ(reader.next(record), common::ReadStatus::End);
  platform::dos::close(h);
}

TEST(ConverterRun, SilentModeShowsProgressOnRow23) {
  const TempDirectory current, prior, next;
  prior.write("SMITH.R90", smithReturn());
  prior.write("JONES.R90", smithReturn());
  // No keys are supplied, because silent mode must not stop at a prompt.
  const RunResult run = runConverter(current, "", {"-!!", "-1", "-A" + prior.dos(), "-C" + next.dos(), "-Zo"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.shows("Press any key"));
  EXPECT_EQ(run.row(23).substr(0, 13), "  Converting ");
  // The prefix is 13 characters: two spaces, the ten letters and dots-free word "Converting", and
  // one space. What follows is the output path.
  const std::string shown = run.row(23).substr(13);
  // Either name is accepted, since the order in which the two files are converted is not fixed.
  EXPECT_TRUE(shown == next.dos("SMITH.R91") || shown == next.dos("JONES.R91")) << shown;
  EXPECT_TRUE(next.exists("SMITH.R91"));
  EXPECT_TRUE(next.exists("JONES.R91"));
}

TEST(ConverterRun, TheLastFilesResultIsTheExitCode) {
  const TempDirectory current, prior;
  // The header takes the first 41 bytes, so cutting at 60 leaves 19 bytes of the 43-byte copy
  // record and the file ends inside it.
  prior.write("BROKEN.R90", smithReturn().substr(0, 60));
  const RunResult run = runConverter(current, "", {"-!!", "-2", "-A" + prior.dos(), "-C" + current.dos()});
  EXPECT_EQ(run.exitCode, 7);
  EXPECT_TRUE(run.shows("damaged"));
  EXPECT_FALSE(current.exists("BROKEN.R91"));
}

}  // namespace
