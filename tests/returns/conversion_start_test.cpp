// Starting the conversion utility: one run per marked prior-year file with
// the arguments of its level, the search on B:, the messages when it cannot
// run, and the real utility turning a prior-year file into this year's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/prior_year_return.h"
#include "directory_fixture.h"
#include "platform/dos_files.h"
#include "returns/conversion_start.h"
#include "ui/attributes.h"
#include "ui/messages.h"

namespace directory_test {
namespace {

using namespace platform::key;
namespace dos = platform::dos;
using test_support::priorYearReturn;

// Drives U: and B: are host directories made for each test, so a test decides where a conversion
// utility can be found.
class ConversionStart : public DirectoryTest {
 protected:
  void SetUp() override {
    DirectoryTest::SetUp();
    char pattern[] = "/tmp/kev91-programsXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    programs_ = pattern;
    setenv("KEV91_DRIVE_U", (programs_ + "/current").c_str(), 1);
    setenv("KEV91_DRIVE_B", (programs_ + "/b").c_str(), 1);
    std::filesystem::create_directories(programs_ + "/current");
    std::filesystem::create_directories(programs_ + "/b");
  }
  void TearDown() override {
    unsetenv("KEV91_DRIVE_U");
    unsetenv("KEV91_DRIVE_B");
    std::filesystem::remove_all(programs_);
    DirectoryTest::TearDown();
  }

  // A stand-in utility that logs its arguments, one run a line.
  void standInOnB() {
    const std::string path = programs_ + "/b/KEV91CV.EXE";
    // With IFS set to a bar, "$*" joins the arguments with bars. The log lies beside the script
    // and is appended to, so successive runs add up.
    std::ofstream(path) << "#!/bin/sh\nIFS='|'; printf '%s\\n' \"$*\" >> \"$(dirname \"$0\")/RUNS\"\n";
    ::chmod(path.c_str(), 0755);
  }
  std::string runs() const { return read(programs_ + "/b/RUNS"); }

  std::string programs_;
};

TEST_F(ConversionStart, ArgumentsOfOneFile) {
  // The last argument carries the attribute with bit 0x08 set: 0x13 becomes 0x1B.
  const auto args = returns::conversionArguments('2', "SMITH", "C:\\TAX90", "C:\\TAX91", 0x13);
  EXPECT_EQ(args, (std::vector<std::string>{" ", "-!!", "-2", "-AC:\\TAX90", "-BSMITH.R90", "-CC:\\TAX91", "-Z\x1b"}));
}

TEST_F(ConversionStart, RunsTheUtilityOncePerMarkedFileWithItsLevel) {
  priorFile("ADAMS.R90", "x");
  priorFile("BAKER.R90", "x");
  priorFile("CLARK.R90", "x");
  standInOnB();
  ASSERT_TRUE(dos::setCurrentDrive('U'));   // no utility in the current directory
  std::strcpy(priorDir, "S:\\ ");
  stale = false;
  // A digit marks the file and moves on: '1' marks ADAMS and goes to BAKER, Down passes to CLARK,
  // and '2' marks that.
  type({'1', Down, '2', Enter});
  EXPECT_EQ(returns::convertPriorYear(), 1);
  const std::string z(1, char(ui::attributes().attrMessage | 0x08));
  EXPECT_EQ(runs(), "-!!|-1|-AS:\\|-BADAMS.R90|-CR:\\|-Z" + z + "\n" +
                        "-!!|-2|-AS:\\|-BCLARK.R90|-CR:\\|-Z" + z + "\n");
  EXPECT_TRUE(stale) << "the list is read from disk next time";
  EXPECT_EQ(shownMessage(), -1);

  // The list starts at the top again, so one Down reaches BAKER.
  type({Down, Enter});
  returns::convertPriorYear();
  EXPECT_NE(runs().find("-2|-AS:\\|-BBAKER.R90|"), std::string::npos) << "Enter alone converts at level 2";

  type({Esc});
  // Esc is returned as its key code, 27, where a conversion gives 1.
  EXPECT_EQ(returns::convertPriorYear(), 27);
}

TEST_F(ConversionStart, AUtilityNowhereToBeFoundIsReportedAndEndsTheRuns) {
  priorFile("ADAMS.R90", "x");
  priorFile("BAKER.R90", "x");
  ASSERT_TRUE(dos::setCurrentDrive('U'));
  // U: is an empty directory and B: is now gone, so neither place has the utility.
  unsetenv("KEV91_DRIVE_B");
  type({'1', '1', Enter});
  EXPECT_EQ(returns::convertPriorYear(), 1);
  EXPECT_EQ(shownMessage(), 34);
}

TEST_F(ConversionStart, TheRealUtilityWritesThisYearsReturnIntoTheDataDirectory) {
  priorFile("SMITH.R90", priorYearReturn("SMITH JOHN"));
  // Written second but listed first, as the names are sorted; the Down below therefore leads to
  // SMITH.
  priorFile("JONES.R90", priorYearReturn("JONES MARY"));
  // The current directory is the program directory, which holds KEV91CV.
  type({Down, '1', Enter});
  EXPECT_EQ(returns::convertPriorYear(), 1);
  EXPECT_EQ(shownMessage(), -1);
  ASSERT_TRUE(exists(dataHost("SMITH.R91")));
  EXPECT_FALSE(exists(dataHost("JONES.R91")));
  const std::string converted = read(dataHost("SMITH.R91"));
  // The header record is 41 bytes: two of length, the letter H, 13 of version and time, and 25 of
  // description, which starts at 16. Checked first because substr throws when it starts beyond the
  // end.
  ASSERT_GE(converted.size(), 41u);
  EXPECT_EQ(converted.substr(3, 8), "KEV91CV1");
  EXPECT_EQ(converted.substr(16, 10), "SMITH JOHN");
}

}  // namespace
}  // namespace directory_test
