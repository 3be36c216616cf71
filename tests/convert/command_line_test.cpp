/*
 * Checks how the converter's arguments become a ConversionOptions: parseCommandLine starts from
 * defaults built on the current directory, then lets the arguments change them from left to right.
 * The letters A to D and Z set paths, file names and the progress colour; other text after the
 * dash sets the level. joinPath, tested last, puts a directory and a file name together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/command_line.h"

namespace {

using convert::ConversionOptions;
using convert::parseCommandLine;

const std::string kCurrent = "C:\\HOME\\ANN";

TEST(CommandLine, DefaultsComeFromTheCurrentDirectory) {
  const ConversionOptions o = parseCommandLine({}, kCurrent);
  EXPECT_EQ(o.level, '1');
  EXPECT_FALSE(o.silent);
  EXPECT_FALSE(o.syntaxError);
  EXPECT_EQ(o.path90, kCurrent);
  EXPECT_EQ(o.path91, kCurrent);
  EXPECT_EQ(o.file90, "*.R90");
  EXPECT_FALSE(o.file91Given);
  EXPECT_EQ(o.progressAttribute, 0x07);
}

TEST(CommandLine, OptionsAreReadInUpperCase) {
  // The value follows its letter without a space. "-aa:" is option A with the value "a:", which
  // becomes "A:" and then the root "A:\".
  const ConversionOptions o =
      parseCommandLine({"-2", "-aa:", "-bsmith", "-cc:\\data\\new", "-djones", "-zx"}, kCurrent);
  EXPECT_EQ(o.level, '2');
  EXPECT_EQ(o.path90, "A:\\");
  EXPECT_EQ(o.file90, "SMITH.R90");
  EXPECT_EQ(o.path91, "C:\\DATA\\NEW");
  EXPECT_EQ(o.file91, "JONES");
  EXPECT_TRUE(o.file91Given);
  // ...except the attribute byte: 'x' (0x78) is dark grey on white.
  EXPECT_EQ(o.progressAttribute, 0x78);
}

TEST(CommandLine, TheFileNameAlwaysGetsThePriorYearExtension) {
  // The name is cut at its first dot before the extension is added, so "A.B.C" gives "A.R90", and
  // an empty name still gives ".R90".
  struct Case {
    const char* argument;
    const char* file;
  } cases[] = {{"-BSMITH", "SMITH.R90"}, {"-BSMITH.TXT", "SMITH.R90"}, {"-BA.B.C", "A.R90"},
               {"-B*", "*.R90"},         {"-BS*.R90", "S*.R90"},       {"-B", ".R90"}};
  for (const Case& c : cases) EXPECT_EQ(parseCommandLine({c.argument}, kCurrent).file90, c.file) << c.argument;
}

TEST(CommandLine, ShortPathsNameADriveRoot) {
  // A value shorter than three characters gets a backslash at its end, whatever it holds: "A:",
  // "B" and the empty value. "D:X" has three and stays as typed.
  struct Case {
    const char* argument;
    const char* path;
  } cases[] = {{"-AA:", "A:\\"}, {"-AB", "B\\"}, {"-A", "\\"}, {"-AC:\\", "C:\\"}, {"-AD:X", "D:X"}};
  for (const Case& c : cases) EXPECT_EQ(parseCommandLine({c.argument}, kCurrent).path90, c.path) << c.argument;
  EXPECT_EQ(parseCommandLine({"-CA:"}, kCurrent).path91, "A:\\");
}

TEST(CommandLine, EveryOtherLetterSetsTheLevel) {
  EXPECT_EQ(parseCommandLine({"-3"}, kCurrent).level, '3');
  EXPECT_EQ(parseCommandLine({"-2", "-x"}, kCurrent).level, 'X');
  EXPECT_EQ(parseCommandLine({"-"}, kCurrent).level, '\0');
  // The main program's silent mark is a level too, so its level follows it.
  const ConversionOptions silentFirst = parseCommandLine({"-!!", "-2"}, kCurrent);
  EXPECT_TRUE(silentFirst.silent);
  EXPECT_EQ(silentFirst.level, '2');
  const ConversionOptions silentLast = parseCommandLine({"-2", "-!!"}, kCurrent);
  EXPECT_TRUE(silentLast.silent);
  EXPECT_EQ(silentLast.level, '!');
}

TEST(CommandLine, AnArgumentWithoutDashIsASyntaxError) {
  EXPECT_TRUE(parseCommandLine({"SMITH"}, kCurrent).syntaxError);
  // One bad argument marks the whole line, even between good ones.
  EXPECT_TRUE(parseCommandLine({"-2", "SMITH", "-3"}, kCurrent).syntaxError);
  EXPECT_TRUE(parseCommandLine({""}, kCurrent).syntaxError);
}

TEST(CommandLine, PathsJoinWithOneBackslash) {
  EXPECT_EQ(convert::joinPath("A:\\", "SMITH.R90"), "A:\\SMITH.R90");
  EXPECT_EQ(convert::joinPath("C:\\DATA", "SMITH.R90"), "C:\\DATA\\SMITH.R90");
  EXPECT_EQ(convert::joinPath("C:\\DATA\\", "SMITH.R90"), "C:\\DATA\\SMITH.R90");
  EXPECT_EQ(convert::joinPath("C:X", "SMITH.R90"), "C:X\\SMITH.R90");
  // After a bare drive no backslash is added, since in DOS "C:SMITH.R90" means the drive's current
  // directory and "C:\SMITH.R90" its root.
  EXPECT_EQ(convert::joinPath("C:", "SMITH.R90"), "C:SMITH.R90");
}

}  // namespace
