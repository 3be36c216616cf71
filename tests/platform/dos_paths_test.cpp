#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <filesystem>

#include "platform/dos_files.h"
#include "platform/dos_internal.h"
#include "temp_tree.h"

namespace dos = platform::dos;
using platform_test::ScopedEnv;
using platform_test::TempTree;

class DosPathTest : public ::testing::Test {
 protected:
  TempTree tree;
  ScopedEnv driveD{"KEV91_DRIVE_D", tree.root()};
  void SetUp() override { dos::clearCriticalError(); }
};

TEST_F(DosPathTest, ExistingComponentsMatchWithoutRegardToCase) {
  tree.file("Returns/Smith.r91");
  EXPECT_EQ(dos::hostPath("D:\\RETURNS\\SMITH.R91"), tree.path("Returns/Smith.r91"));
  EXPECT_EQ(dos::hostPath("d:/returns/smith.R91"), tree.path("Returns/Smith.r91"));
  EXPECT_TRUE(dos::exists("D:\\RETURNS\\SMITH.R91"));
  EXPECT_TRUE(dos::exists("D:\\RETURNS\\SMITH   .R91"));
  tree.directory("My Documents");
  EXPECT_EQ(dos::hostPath("D:\\MY DOCUMENTS\\X"), tree.path("My Documents/X"));
  EXPECT_TRUE(dos::isDirectory("D:\\returns"));
  EXPECT_FALSE(dos::isDirectory("D:\\RETURNS\\SMITH.R91"));
}

TEST_F(DosPathTest, NewNamesAreUpperCaseBelowTheExistingPart) {
  tree.directory("Returns");
  EXPECT_EQ(dos::hostPath("D:\\returns\\new.r91"), tree.path("Returns/NEW.R91"));
  EXPECT_EQ(dos::hostPath("D:\\returns\\sub\\new.r91"), tree.path("Returns/SUB/NEW.R91"));
  // As a DOS directory entry holds it: blanks padding a part and characters beyond 8.3 are not kept.
  EXPECT_EQ(dos::hostPath("D:\\returns\\SMITH   .R91"), tree.path("Returns/SMITH.R91"));
  EXPECT_EQ(dos::hostPath("D:\\returns\\longfilename.text"), tree.path("Returns/LONGFILE.TEX"));

  const dos::Handle h = dos::create("D:\\returns\\jones.r91");
  ASSERT_GE(h, 0);
  EXPECT_EQ(dos::write(h, "abc", 3), 3);
  EXPECT_TRUE(dos::close(h));
  EXPECT_TRUE(std::filesystem::exists(tree.path("Returns/JONES.R91")));
}

TEST_F(DosPathTest, DotsAndRelativePathsFollowTheDriveDirectory) {
  tree.directory("A/B");
  ASSERT_TRUE(dos::setCurrentDirectory("D:\\a\\b"));
  EXPECT_EQ(dos::currentDirectory('D'), "\\A\\B");
  EXPECT_EQ(dos::hostPath("D:X.TXT"), tree.path("A/B/X.TXT"));
  EXPECT_EQ(dos::hostPath("D:..\\Y.TXT"), tree.path("A/Y.TXT"));
  EXPECT_EQ(dos::hostPath("D:\\..\\..\\Z.TXT"), tree.path("Z.TXT"));
  EXPECT_FALSE(dos::setCurrentDirectory("D:\\NOWHERE"));
  EXPECT_EQ(dos::currentDirectory('D'), "\\A\\B");
}

TEST_F(DosPathTest, CurrentDriveIsUsedWithoutALetter) {
  tree.file("Sub/KEV91.OPT", "options");
  const char before = dos::currentDrive();
  ASSERT_TRUE(dos::setCurrentDrive('d'));
  ASSERT_TRUE(dos::setCurrentDirectory("\\SUB"));
  EXPECT_EQ(dos::currentDrive(), 'D');
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(dos::readWholeFile("kev91.opt", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "options");
  ASSERT_TRUE(dos::setCurrentDirectory("D:\\"));
  ASSERT_TRUE(dos::setCurrentDrive(before));
}

TEST_F(DosPathTest, UnmappedOrUnreachableDriveIsACriticalError) {
  ScopedEnv unmapped("KEV91_DRIVE_Q", "");
  ScopedEnv gone("KEV91_DRIVE_R", tree.path("missing"));
  for (const char* path : {"Q:\\FILE.DAT", "R:\\FILE.DAT"}) {
    SCOPED_TRACE(path);
    dos::clearCriticalError();
    EXPECT_FALSE(dos::hostPath(path));
    EXPECT_EQ(dos::lastCriticalError(), dos::kDriveNotReady);
    dos::clearCriticalError();
    EXPECT_LT(dos::create(path), 0);
    EXPECT_EQ(dos::lastCriticalError(), dos::kDriveNotReady);
  }
  dos::clearCriticalError();
  EXPECT_FALSE(dos::setCurrentDrive('Q'));
  EXPECT_EQ(dos::lastCriticalError(), dos::kDriveNotReady);

  // A missing file on a good drive fails without a critical error.
  dos::clearCriticalError();
  EXPECT_LT(dos::open("D:\\NONE.DAT", dos::Access::Read), 0);
  EXPECT_EQ(dos::lastCriticalError(), 0);
}

TEST_F(DosPathTest, HostPathsComeBackAsDosPathsOfTheClosestDrive) {
  tree.directory("Returns");
  EXPECT_EQ(dos::dosPathOf(tree.path("Returns")), "D:\\RETURNS");
  EXPECT_EQ(dos::dosPathOf(tree.root()), "D:\\");
  EXPECT_EQ(dos::dosPathOf("/usr/lib"), "C:\\USR\\LIB");
}

TEST_F(DosPathTest, RenameNeverReplacesAnotherFile) {
  tree.file("OLD.R91", "old");
  tree.file("KEEP.BAK", "keep");
  EXPECT_FALSE(dos::rename("D:\\OLD.R91", "D:\\keep.bak"));
  EXPECT_TRUE(dos::rename("D:\\OLD.R91", "D:\\NEW.R91"));
  EXPECT_FALSE(dos::exists("D:\\OLD.R91"));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(dos::readWholeFile("D:\\new.r91", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old");
  EXPECT_FALSE(dos::remove("D:\\"));
  EXPECT_TRUE(dos::remove("D:\\KEEP.BAK"));
  EXPECT_FALSE(dos::exists("D:\\KEEP.BAK"));
}

TEST_F(DosPathTest, HandlesReadSeekAndAreReused) {
  tree.file("DATA.BIN", "0123456789");
  const dos::Handle h = dos::open("D:\\DATA.BIN", dos::Access::Read);
  ASSERT_GE(h, 0);
  char buffer[4] = {};
  EXPECT_EQ(dos::seek(h, -3, dos::Origin::End), 7);
  EXPECT_EQ(dos::read(h, buffer, 4), 3);
  EXPECT_EQ(std::string(buffer, 3), "789");
  EXPECT_EQ(dos::write(h, "x", 1), -1);  // opened for reading
  EXPECT_TRUE(dos::close(h));
  EXPECT_FALSE(dos::close(h));
  EXPECT_EQ(dos::read(h, buffer, 1), -1);
  EXPECT_LT(dos::open("D:\\", dos::Access::Read), 0);
  const dos::Handle again = dos::open("D:\\DATA.BIN", dos::Access::ReadWrite);
  EXPECT_EQ(again, h);
  dos::close(again);
}

TEST(DosDateTime, PacksAsDirectoryEntriesDo) {
  EXPECT_EQ(dos::packDate(1992, 4, 10), (12 << 9) | (4 << 5) | 10);
  EXPECT_EQ(dos::packTime(9, 30, 59), (9 << 11) | (30 << 5) | 29);
  EXPECT_EQ(dos::packDate(1970, 6, 1), (0 << 9) | (1 << 5) | 1);
}

// The drive and directory the program starts on come from where it was started.
TEST(DosStartDrive, IsTheDriveWhoseMappingHoldsTheWorkingDirectory) {
  TempTree tree;
  tree.directory("Taxes/Ann");
  char saved[4096];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  struct Case {
    const char* driveD;  // mapping of D: ("" = unmapped)
    const char* driveC;
    const char* cwd;     // below the tree
    char drive;
    std::string directory;
  };
  const std::string canonicalRoot = std::filesystem::canonical(tree.root()).string();
  std::string cRelative = canonicalRoot + "/Taxes/Ann";
  for (char& c : cRelative) c = c == '/' ? '\\' : char(std::toupper(static_cast<unsigned char>(c)));
  const Case cases[] = {
      {"", "", "Taxes/Ann", 'C', cRelative},
      {"ROOT", "", "Taxes/Ann", 'D', "\\TAXES\\ANN"},
      {"ROOT/Taxes", "", "Taxes", 'D', "\\"},
      {"", "ROOT/Taxes/Ann", "", 'C', "\\"},  // outside every drive: C: at its root
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cwd);
    auto mapped = [&](const char* m) { return std::string(m).empty() ? std::string() : tree.root() + std::string(m).substr(4); };
    ScopedEnv d("KEV91_DRIVE_D", mapped(c.driveD));
    ScopedEnv cDrive("KEV91_DRIVE_C", mapped(c.driveC));
    ASSERT_EQ(chdir(tree.path(c.cwd).c_str()), 0);
    dos::internal::resetDrives();
    EXPECT_EQ(dos::currentDrive(), c.drive);
    EXPECT_EQ(dos::currentDirectory(c.drive), c.directory);
  }
  ASSERT_EQ(chdir(saved), 0);
  dos::internal::resetDrives();
}

// A drive mapped to a relative directory keeps meaning the directory it named
// when the program started, however often the program changes directory.
TEST(DosDriveMapping, RelativeMappingStaysWhereTheProgramStarted) {
  TempTree tree;
  tree.file("Start/Data/FORMS.S91", "forms");
  tree.directory("Start/Data/Sub");
  char saved[4096];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  ASSERT_EQ(chdir(tree.path("Start").c_str()), 0);
  dos::internal::resetDrives();
  {
    ScopedEnv drive("KEV91_DRIVE_F", "Data");
    ASSERT_TRUE(dos::setCurrentDrive('F'));
    ASSERT_TRUE(dos::setCurrentDirectory("F:\\SUB"));
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(dos::readWholeFile("F:\\FORMS.S91", bytes));
    EXPECT_EQ(dos::hostPath("F:\\FORMS.S91"), tree.path("Start/Data/FORMS.S91"));
    EXPECT_EQ(dos::dosPathOf(tree.path("Start/Data/Sub")), "F:\\SUB");
  }
  ASSERT_EQ(chdir(saved), 0);
  dos::internal::resetDrives();
}

// Names in another case than the host's come from a listing of the
// directory kept between calls: it follows the program's own renames and
// deletes, and another program's changes once the directory's time moves.
// (Each change made here from outside sets the directory's time well into
// the past, as a change a clock tick earlier would show.)
TEST_F(DosPathTest, TheKeptListingOfADirectoryFollowsEveryChange) {
  namespace fs = std::filesystem;
  const fs::path in = tree.path("in");
  tree.file("in/smith.r90", "s");
  int changes = 0;
  auto changedOutside = [&] { fs::last_write_time(in, fs::file_time_type::clock::now() - std::chrono::hours(2 + changes++)); };
  changedOutside();
  EXPECT_EQ(dos::hostPath("D:\\IN\\SMITH.R90"), tree.path("in/smith.r90"));

  tree.file("in/brown.r90", "b");
  changedOutside();
  EXPECT_EQ(dos::hostPath("D:\\IN\\BROWN.R90"), tree.path("in/brown.r90"));

  ASSERT_TRUE(dos::rename("D:\\IN\\SMITH.R90", "D:\\IN\\jones.r90"));
  EXPECT_EQ(dos::hostPath("D:\\IN\\smith.r90"), tree.path("in/SMITH.R90")) << "gone: a new name";
  EXPECT_EQ(dos::hostPath("D:\\IN\\jones.R90"), tree.path("in/JONES.R90"));
  ASSERT_TRUE(dos::remove("D:\\IN\\BROWN.R90"));
  EXPECT_FALSE(dos::exists("D:\\IN\\BROWN.R90"));
  const dos::Handle h = dos::create("D:\\IN\\brown.r90");
  ASSERT_GE(h, 0);
  dos::close(h);
  EXPECT_EQ(dos::hostPath("D:\\IN\\Brown.r90"), tree.path("in/BROWN.R90"));

  // Two host names that fold alike: deleting one leaves the other found.
  tree.file("in/Case.txt", "1");
  tree.file("in/CASE.TXT", "2");
  changedOutside();
  EXPECT_TRUE(dos::exists("D:\\IN\\case.txt"));
  ASSERT_TRUE(dos::remove("D:\\IN\\CASE.TXT"));
  EXPECT_EQ(dos::hostPath("D:\\IN\\case.txt"), tree.path("in/Case.txt"));
  ASSERT_TRUE(dos::remove("D:\\IN\\case.txt"));
  EXPECT_FALSE(dos::exists("D:\\IN\\case.txt"));
}

// A directory on the way of a path is taken as found before only while the
// directory it was found in is unchanged: another program's new directory
// of the very name typed, a directory replaced or gone, and this program's
// own renames are all seen at the next path through them.
TEST_F(DosPathTest, DirectoriesFoundBeforeFollowEveryChange) {
  namespace fs = std::filesystem;
  const fs::path root = tree.root();
  int changes = 0;
  auto settle = [&](const fs::path& dir) {
    fs::last_write_time(dir, fs::file_time_type::clock::now() - std::chrono::hours(2 + changes++));
  };
  tree.file("data/sub/smith.r91");
  tree.directory("keep");
  settle(root);
  settle(root / "data");
  EXPECT_EQ(dos::hostPath("D:\\Data\\SUB\\SMITH.R91"), tree.path("data/sub/smith.r91"));
  EXPECT_EQ(dos::hostPath("D:\\KEEP\\X"), tree.path("keep/X"));

  // Another program makes the spelling typed: it is preferred from now on.
  tree.file("Data/sub/jones.r91");
  settle(root);
  EXPECT_EQ(dos::hostPath("D:\\Data\\SUB\\JONES.R91"), tree.path("Data/sub/jones.r91"));
  fs::remove_all(tree.path("Data"));
  settle(root);
  EXPECT_EQ(dos::hostPath("D:\\Data\\SUB\\SMITH.R91"), tree.path("data/sub/smith.r91"));

  // A directory replaced below one found before.
  fs::rename(tree.path("data/sub"), tree.path("data/old"));
  tree.file("data/SUB/smith.r91");
  settle(root / "data");
  EXPECT_EQ(dos::hostPath("D:\\Data\\SUB\\SMITH.R91"), tree.path("data/SUB/smith.r91"));

  // This program's own rename of a directory, and of a file beside it.
  ASSERT_TRUE(dos::rename("D:\\DATA", "D:\\NEWDATA"));
  EXPECT_EQ(dos::hostPath("D:\\DATA\\SUB\\SMITH.R91"), tree.path("DATA/SUB/SMITH.R91")) << "gone: new names";
  EXPECT_FALSE(dos::exists("D:\\DATA\\SUB\\SMITH.R91"));
  EXPECT_EQ(dos::hostPath("D:\\newdata\\sub\\SMITH.R91"), tree.path("NEWDATA/SUB/smith.r91"));
  const dos::Handle h = dos::create("D:\\NOTE.TXT");
  ASSERT_GE(h, 0);
  dos::close(h);
  EXPECT_EQ(dos::hostPath("D:\\KEEP\\X"), tree.path("keep/X"));
  EXPECT_EQ(dos::hostPath("D:\\NOTE.TXT\\X"), tree.path("NOTE.TXT/X"));
}
