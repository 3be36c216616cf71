#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/options_file.h"
#include "frame/program_state.h"
#include "ui/attributes.h"

namespace {

std::string spaces(int n) { return std::string(n, ' '); }

// The options file for the defaults, written out line by line from the
// options-file table.
std::string expectedDefaultsText(const std::string& dir) {
  std::string fees;
  for (int i = 0; i < 63; ++i) fees += "  0.00";
  std::string t;
  auto line = [&t](const std::string& s) { t += s + "\r\n"; };
  line("A" + dir);
  line("B" + dir);
  line("C" + dir);
  line("D11NN1YNYYNN1Y");
  line("E01071507111103001515");
  line("FN2YY");
  line("G" + spaces(40));
  line("H" + spaces(3));
  line("I" + spaces(3));
  line("J" + spaces(1));
  line("K" + spaces(11));
  line("L" + spaces(30));
  line("M" + spaces(30));
  line("N" + spaces(20));
  line("O" + spaces(10));
  line("P" + spaces(11));
  line("Q" + spaces(6));
  line("R" + spaces(12));
  line("S11");
  line("T" + spaces(2));
  line("U" + spaces(30));
  line("VD" + std::string(110, '0'));
  line("X  ");
  line("Y  ");
  line("Z  ");
  line("1  ");
  line("2  ");
  line("3" + spaces(25));
  line("4" + spaces(25));
  line("5" + fees);
  line("6  0.00  0.00");
  return t;
}

frame::ProgramOptions defaultsAt(const char* dir) {
  frame::setDefaultOptions();
  frame::ProgramOptions o = frame::options();
  std::strcpy(o.priorYearDir, dir);
  std::strcpy(o.returnsDir, dir);
  std::strcpy(o.workDir, dir);
  return o;
}

TEST(OptionsFile, DefaultsAreWrittenLineByLineInTheFixedOrder) {
  const frame::ProgramOptions o = defaultsAt("C:\\TAX");
  const std::string text = frame::formatOptionsText(o);
  EXPECT_EQ(text, expectedDefaultsText("C:\\TAX"));
}

TEST(OptionsFile, RoundTripKeepsEverySetting) {
  frame::ProgramOptions o = defaultsAt("D:\\RETURNS");
  std::strcpy(o.preparer[2], "ANN PREPARER                  ");
  std::strcpy(o.preparer[9], "12-3456789 ");
  o.print.printerKind = '5';
  o.print.port = '2';
  std::strcpy(o.print.horizontalOffsetText, " -2");
  std::strcpy(o.stateSlots[1].code, "CA");
  std::strcpy(o.stateSlots[1].directory, "C:\\STATE");
  o.letters.formFees[0] = 5000;
  o.letters.formFees[62] = -1234;
  o.letters.stateFees[1] = 99999;
  o.colours[6] = 9;
  const std::string text = frame::formatOptionsText(o);

  frame::ProgramOptions back;
  frame::parseOptionsText(text, back);
  EXPECT_EQ(frame::formatOptionsText(back), text);
  EXPECT_EQ(back.letters.formFees[0], 5000);
  EXPECT_EQ(back.letters.formFees[62], -1234);
  EXPECT_EQ(back.letters.stateFees[1], 99999);
  EXPECT_EQ(back.print.horizontalOffset, -2);
  EXPECT_STREQ(back.stateSlots[1].directory, "C:\\STATE");
  EXPECT_NE(text.find("\r\n5 50.00"), std::string::npos) << "fifty dollars is a space and 50.00";
}

TEST(OptionsFile, LinesInAnyOrderOrMissingChangeOnlyWhatIsPresent) {
  frame::ProgramOptions o;
  const std::string before = frame::formatOptionsText(o);
  frame::parseOptionsText("S52\nFY4NN\r\nWjunk line\n#other\nBC:\\R91\r\n", o);
  EXPECT_EQ(o.print.printerKind, '5');
  EXPECT_EQ(o.print.port, '2');
  EXPECT_EQ(o.roundToDollars, 'Y');
  EXPECT_EQ(o.directorySort, '4');
  EXPECT_STREQ(o.returnsDir, "C:\\R91");
  EXPECT_STREQ(o.workDir, "") << "a missing line leaves the value as it was";
  EXPECT_EQ(o.autoAdvance, 'N');
  EXPECT_EQ(o.print.copies, ' ');
}

TEST(OptionsFile, ColourLineStartingWith09GivesWorkAreaBackground1) {
  frame::ProgramOptions o;
  frame::parseOptionsText("E09071507111103001515\r\n", o);
  EXPECT_EQ(o.colours[0], 9);
  EXPECT_EQ(ui::attributes().attrText >> 4, 1);
  EXPECT_EQ(ui::attributes().attrText & 0x0F, 7);
}

TEST(OptionsFile, DirectoriesAreCutToTheirHeldLength) {
  frame::ProgramOptions o;
  frame::parseOptionsText("A" + std::string(100, 'X') + "\n", o);
  EXPECT_EQ(std::strlen(o.priorYearDir), size_t(frame::kDirectoryLength));
}

TEST(WorkFilePath, BackslashOnlyAfterALongerDirectory) {
  EXPECT_EQ(frame::buildWorkFilePath("C:\\"), "C:\\TEMP!.S91");
  EXPECT_EQ(frame::buildWorkFilePath("C:\\TAX"), "C:\\TAX\\TEMP!.S91");
  EXPECT_EQ(frame::buildWorkFilePath("C:\\ "), "C:\\TEMP!.S91");
}

}  // namespace
