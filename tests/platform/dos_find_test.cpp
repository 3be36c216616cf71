/*
 * Checks how DOS file searches and disk space queries show a host directory tree. The wildcard
 * rules are tested on plain strings, and the rest runs on a temporary tree mapped to drive E:,
 * with files made under host names and looked up by DOS patterns. Failures on an unmapped drive
 * show in two places, the call's result and the critical error kept until it is cleared.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <ctime>

#include "platform/dos_files.h"
#include "temp_tree.h"

namespace dos = platform::dos;
using platform_test::ScopedEnv;
using platform_test::TempTree;

// Name and extension are matched as separate, blank-padded parts. A '?' therefore also matches the
// blank past the end of a part, as "*.R9?" does with X.R9, while "A?C" fails on AC because its C
// meets a blank. A pattern without a dot matches only names without an extension.
TEST(DosWildcards, FollowDirectoryEntryRules) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.R91", "SMITH.R91", true},    {"*.R91", "smith.r91", true},  {"*.R91", "SMITH.R90", false},
      {"*.*", "README", true},         {"*.*", "A.B", true},          {"*", "README", true},
      {"*", "SMITH.R91", false},       {"SMITH?.*", "SMITH.R91", true}, {"SMITH?.*", "SMITH1.R91", true},
      {"SMITH?.*", "SMITH12.R91", false}, {"S*X.R91", "SMITH.R91", true},  // '*' ends the part
      {"????????.???", "A.B", true},   {"A?C", "ABC", true},           {"A?C", "AC", false},
      {"TEMP!.S91", "TEMP!.S91", true}, {"*.R9?", "X.R9", true},       {"*.", "NOEXT", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " / " + c.name);
    EXPECT_EQ(dos::wildcardMatch(c.pattern, c.name), c.match);
  }
}

class DosFindTest : public ::testing::Test {
 protected:
  TempTree tree;
  ScopedEnv driveE{"KEV91_DRIVE_E", tree.root()};

  // Collects names in the order the finder gives them. With attributes left at 0, directories are
  // not listed.
  std::vector<std::string> names(const std::string& pattern, uint8_t attributes = 0) {
    std::vector<std::string> out;
    dos::Finder finder;
    dos::FindData d;
    for (bool more = finder.first(pattern, attributes, d); more; more = finder.next(d)) out.push_back(d.name);
    return out;
  }
};

TEST_F(DosFindTest, ListsMatchingShortNamesInUpperCase) {
  tree.file("Ret/smith.r91");
  tree.file("Ret/JONES.R91");
  tree.file("Ret/jones.r90");
  tree.file("Ret/a long name.r91");
  // Eleven characters before the dot do not fit 8.3. Such names are left out of the listing, not
  // shortened, and so is x.r911 with its four-character extension.
  tree.file("Ret/toolongname.r91");
  tree.file("Ret/x.r911");
  tree.file("Ret/.hidden");
  tree.directory("Ret/SUB.R91");
  using V = std::vector<std::string>;
  EXPECT_EQ(names("E:\\RET\\*.R91"), (V{"JONES.R91", "SMITH.R91"}));
  // The directory attribute adds directories to the files; it does not restrict the search to
  // them.
  EXPECT_EQ(names("E:\\ret\\*.r91", dos::kAttrDirectory), (V{"JONES.R91", "SMITH.R91", "SUB.R91"}));
  EXPECT_EQ(names("E:\\RET\\*.*"), (V{"JONES.R90", "JONES.R91", "SMITH.R91"}));
  EXPECT_EQ(names("E:\\RET\\NONE.*"), V{});
  EXPECT_EQ(names("E:\\NODIR\\*.*"), V{});
}

TEST_F(DosFindTest, NamesThatDifferOnlyInCaseAreListedOnce) {
  tree.file("one.dat");
  tree.file("ONE.DAT");
  EXPECT_EQ(names("E:\\*.DAT"), std::vector<std::string>{"ONE.DAT"});
}

TEST_F(DosFindTest, GivesSizeDateAndTimeOfTheEntry) {
  tree.file("SIZE.DAT", "12345");
  struct tm t{};
  // tm counts years from 1900 and months from 0, so 92 and 3 mean April 1992. The -1 lets mktime
  // work out daylight saving time. The seconds are even because DOS times count in steps of two.
  t.tm_year = 92, t.tm_mon = 3, t.tm_mday = 10, t.tm_hour = 9, t.tm_min = 30, t.tm_sec = 20, t.tm_isdst = -1;
  const time_t when = mktime(&t);
  struct timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, tree.path("SIZE.DAT").c_str(), times, 0), 0);

  dos::Finder finder;
  dos::FindData d;
  ASSERT_TRUE(finder.first("E:\\SIZE.DAT", 0, d));
  EXPECT_EQ(d.size, 5u);
  EXPECT_EQ(d.date, dos::packDate(1992, 4, 10));
  EXPECT_EQ(d.time, dos::packTime(9, 30, 20));
  EXPECT_EQ(d.attributes & dos::kAttrDirectory, 0);
  // The pattern names a single file, so the search ends after it.
  EXPECT_FALSE(finder.next(d));
}

TEST_F(DosFindTest, UsesTheCurrentDirectoryOfTheNamedDrive) {
  tree.file("Work/W1.S91");
  ASSERT_TRUE(dos::setCurrentDirectory("E:\\WORK"));
  // Without a backslash after the colon, the pattern starts from E:'s current directory, here
  // \WORK.
  EXPECT_EQ(names("E:*.S91"), std::vector<std::string>{"W1.S91"});
  // The current directory is kept outside the fixture, so it is put back to the root for later
  // tests.
  ASSERT_TRUE(dos::setCurrentDirectory("E:\\"));
}

TEST_F(DosFindTest, UnmappedDriveFailsWithACriticalError) {
  ScopedEnv unmapped("KEV91_DRIVE_P", "");
  // Clearing first makes sure the error read below was raised by this search.
  dos::clearCriticalError();
  EXPECT_TRUE(names("P:\\*.*").empty());
  EXPECT_EQ(dos::lastCriticalError(), dos::kDriveNotReady);
}

TEST_F(DosFindTest, DiskSpaceFitsTheHostFileSystem) {
  dos::DiskSpace space;
  ASSERT_TRUE(dos::diskSpace('E', space));
  EXPECT_EQ(space.bytesPerSector, 512u);
  EXPECT_GT(space.totalClusters, 0u);
  EXPECT_LE(space.freeClusters, space.totalClusters);
  struct statvfs fs;
  ASSERT_EQ(statvfs(tree.root().c_str(), &fs), 0);
  const uint64_t hostTotal = uint64_t(fs.f_blocks) * fs.f_frsize;
  EXPECT_LE(space.totalBytes(), hostTotal);
  // The total is counted in whole clusters, so it may fall short of the host's by less than one
  // cluster. With 8 sectors of 512 bytes, that is less than 4096 bytes.
  EXPECT_GT(space.totalBytes(), hostTotal - uint64_t(space.sectorsPerCluster) * space.bytesPerSector);
  ScopedEnv unmapped("KEV91_DRIVE_P", "");
  dos::clearCriticalError();
  EXPECT_FALSE(dos::diskSpace('P', space));
  EXPECT_EQ(dos::lastCriticalError(), dos::kDriveNotReady);
}
