// Driver sources compile into driver files line for line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compile_helpers.h"
#include "kevdata/printer_driver.h"

namespace {

// Turns driver sources into driver file bytes and checks both what is accepted and what is
// refused. The first tests go through compiled(), which gives every source the name of the EPSON9
// driver and returns the bytes as a string; expected messages therefore start with that path. The
// last two run the whole compiler, to see how output files are named and that the shipped sources
// compile.
std::string compiled(const std::string& text, kevdata::Diagnostics& diag) {
  const kevdata::Bytes b = kevdata::compileDriverSource("printers/EPSON9.driver", text, diag);
  return std::string(b.begin(), b.end());
}

// An escape is a decimal byte of up to three digits, so \0270 is byte 27 followed by the character
// 0. Comments and blank lines vanish, and LF and CRLF sources both come out with CRLF.
TEST(DriverSource, EscapesBecomeBytesAndLinesEndInCrLf) {
  kevdata::Diagnostics diag;
  const std::string out = compiled(
      "; Epson\n"
      "\n"
      "A=\"\\27@\"\r\n"
      "G=\"\\0270\"\n"
      "K=\"\\27A\\12\\0272\"\n"
      "B=\"\\\\\\255\"\n"
      "P=129,-6,0, 3,\n",
      diag);
  ASSERT_TRUE(diag.ok()) << allMessages(diag);
  // The literals are split after \x1b where a hex digit follows, since C++ would otherwise read it
  // as part of the escape.
  EXPECT_EQ(out,
            "A=\"\x1b@\"\r\n"
            "G=\"\x1b" "0\"\r\n"
            "K=\"\x1b" "A\x0c\x1b" "2\"\r\n"
            "B=\"\\\xff\"\r\n"
            "P=129,-6,0, 3,\r\n");
}

TEST(DriverSource, LinesTheProgramWouldMisreadAreRefused) {
  struct Case {
    std::string line;
    std::string message;
  };
  // Bytes 0, 10, 13 and 34 are NUL, line feed, carriage return and the double quote, which would
  // break up a quoted line. In a number list a comma must follow each value, the last one too, and
  // a negative number is a run count that needs a value after it.
  const std::vector<Case> cases = {
      {"A=\"\\x\"", "a backslash needs"},
      {"A=\"\\256\"", "above 255"},
      {"A=\"\\0\"", "cannot stand in a driver line"},
      {"A=\"\\10\"", "cannot stand in a driver line"},
      {"A=\"\\13\"", "cannot stand in a driver line"},
      {"A=\"\\34\"", "cannot stand in a driver line"},
      {"A\\27E", "a key character, '=' and the value"},
      {"+=1,", "neither a code key"},
      {"A=\\27E", "one quoted string"},
      {"A=\"\\27\"E", "one quoted string"},
      {"A=\"\"", "an empty code"},
      {"P=27,64", "'64' would be dropped"},
      {"P=1,9999,", "the program adds it itself"},
      {"P=1,-3,", "run count"},
      {"P=-3,-2,5,", "must be followed by the value"},
      {"P=1,x,", "not a decimal number"},
      {"P=40000,", "not a 16-bit value"},
      {"P=", "without numbers"},
  };
  for (const Case& c : cases) {
    kevdata::Diagnostics diag;
    // The comment line in front puts the refused line at 2, which shows that skipped lines still
    // count.
    compiled("; first line\n" + c.line + "\n", diag);
    EXPECT_TRUE(hasMessage(diag, "printers/EPSON9.driver:2", c.message)) << c.line << "\n" << allMessages(diag);
  }
}

// All lists of a driver share one table. P takes 255 values and an end, 256 in all; Q=1 would need
// two more, and the message falls on Q's line.
TEST(DriverSource, SecondLineOfAKeyAndAnOverfullParameterTableAreRefused) {
  kevdata::Diagnostics twice;
  compiled("C=\"\\27-1\"\nC=\"\\27-2\"\n", twice);
  EXPECT_TRUE(hasMessage(twice, "printers/EPSON9.driver:2", "a second line with the key C")) << allMessages(twice);

  // 255 values and their end fill the table; one more list does not fit.
  std::string full = "P=";
  for (int i = 0; i < 255; ++i) full += "1,";
  kevdata::Diagnostics fits;
  compiled(full + "\n", fits);
  EXPECT_TRUE(fits.ok()) << allMessages(fits);
  kevdata::Diagnostics over;
  compiled(full + "\nQ=1,\n", over);
  EXPECT_TRUE(hasMessage(over, "printers/EPSON9.driver:2", "256 values")) << allMessages(over);
}

TEST(DriverSource, CompilationNamesTheDriverFilesAndRefusesOthers) {
  kevdata::Diagnostics diag;
  // The lower-case source name gives an upper-case file name, and the refused OKI source does not
  // keep HP.DRV from being made.
  kevdata::Compilation c = compileSet({{"printers/hp.driver", "A=\"\\27E\"\n"}, {"printers/OKI.driver", "A=\"\\27@\"\n"}}, diag);
  ASSERT_TRUE(c.dataFiles.count("HP.DRV"));
  EXPECT_EQ(std::string(c.dataFiles.at("HP.DRV").begin(), c.dataFiles.at("HP.DRV").end()), "A=\"\x1b" "E\"\r\n");
  EXPECT_FALSE(c.dataFiles.count("OKI.DRV"));
  EXPECT_TRUE(hasMessage(diag, "printers/OKI.driver:1", "the printer drivers are")) << allMessages(diag);
}

TEST(DriverSource, ShippedSourcesGiveAllFiveDrivers) {
  kevdata::Diagnostics diag;
  auto sources = kevdata::readSourceFolder(std::string(KEV91_SOURCE_DIR) + "/data", diag);
  kevdata::Compilation c = kevdata::compileSources(sources, true, diag);
  ASSERT_TRUE(diag.ok()) << allMessages(diag);
  for (const char* name : kevdata::kDriverFiles) {
    ASSERT_TRUE(c.dataFiles.count(name)) << name;
    const kevdata::Bytes& b = c.dataFiles.at(name);
    // The size test comes first so that the index size - 2 is valid; it also rejects a file
    // holding nothing but a line end.
    EXPECT_TRUE(b.size() > 2 && b[b.size() - 2] == '\r' && b.back() == '\n') << name << ": the last line is ended";
  }
}

}  // namespace
