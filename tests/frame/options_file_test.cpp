#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "frame/options_file.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "platform/dos_files.h"
#include "platform/file_faults.h"
#include "support/default_options_text.h"
#include "ui/attributes.h"

namespace {

// The defaults as start-up leaves them: a driver found in the current
// directory fills the manual codes, which start-up then forgets.
frame::ProgramOptions defaultsAt(const char* dir) {
  frame::setDefaultOptions();
  frame::forgetManualCodes();
  frame::ProgramOptions o = frame::options();
  std::strcpy(o.priorYearDir, dir);
  std::strcpy(o.returnsDir, dir);
  std::strcpy(o.workDir, dir);
  return o;
}

TEST(OptionsFile, DefaultsAreWrittenLineByLineInTheFixedOrder) {
  const frame::ProgramOptions o = defaultsAt("C:\\TAX");
  const std::string text = frame::formatOptionsText(o);
  EXPECT_EQ(text, test_support::defaultOptionsText("C:\\TAX"));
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
  // Codes set by hand: reading line V back then keeps the table as it is
  // (driver codes would refill it).
  o.print.codeSource = 'M';
  o.print.manualCodes[3][0] = 27;
  o.print.manualCodes[3][1] = 50;
  o.print.pdfOutput = 'Y';
  std::strcpy(o.print.pdfFile, "D:\\PDFS\\");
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
  // The PDF output comes last, on a line of its own that a program knowing
  // only lines A to 6 passes over.
  EXPECT_EQ(text.substr(text.rfind("\r\n", text.size() - 3)), "\r\n7YD:\\PDFS\\\r\n");
  EXPECT_STREQ(back.print.pdfFile, "D:\\PDFS\\");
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

std::string fileText(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The options are written at every exit: a full disk or a crash at any
// change of that write leaves the file of the last exit or the new one,
// never a text cut off before the preparer, state-program and fee lines.
TEST(OptionsFile, AWriteCutShortKeepsTheLastWholeFile) {
  namespace dos = platform::dos;
  namespace faults = dos::faults;
  std::string dir = (std::filesystem::temp_directory_path() / "k91optXXXXXX").string();
  ASSERT_TRUE(mkdtemp(dir.data()));
  setenv("KEV91_DRIVE_O", dir.c_str(), 1);
  const char previousDrive = dos::currentDrive();
  const frame::ProgramOptions previousOptions = frame::options();
  ASSERT_TRUE(dos::setCurrentDrive('O'));
  ASSERT_TRUE(dos::setCurrentDirectory("\\"));
  const std::string file = dir + "/KEV91.OPT";

  frame::options() = defaultsAt("O:\\");
  std::memcpy(frame::options().preparer[2], "OLD PREPARER", 12);
  ASSERT_TRUE(frame::writeOptions());
  const std::string oldText = fileText(file);
  std::memcpy(frame::options().preparer[2], "NEW PREPARER", 12);
  const std::string newText = frame::formatOptionsText(frame::options());
  ASSERT_NE(oldText, newText);

  faults::arm(faults::Kind::None, 0);
  ASSERT_TRUE(frame::writeOptions());
  const int changes = faults::changes();
  faults::disarm();
  EXPECT_EQ(fileText(file), newText);

  for (faults::Kind kind : {faults::Kind::FailOne, faults::Kind::StopAll}) {
    for (int n = 1; n <= changes; ++n) {
      SCOPED_TRACE((kind == faults::Kind::StopAll ? "stopped at change " : "failed change ") + std::to_string(n));
      std::ofstream(file, std::ios::binary | std::ios::trunc) << oldText;
      faults::arm(kind, n);
      const bool written = frame::writeOptions();
      faults::disarm();
      const std::string now = fileText(file);
      EXPECT_TRUE(now == oldText || now == newText) << "a whole options file";
      if (written) {
        EXPECT_EQ(now, newText);
      }
    }
  }

  frame::options() = previousOptions;
  dos::setCurrentDrive(previousDrive);
  unsetenv("KEV91_DRIVE_O");
  std::filesystem::remove_all(dir);
}

TEST(WorkFilePath, BackslashOnlyAfterALongerDirectory) {
  EXPECT_EQ(frame::buildWorkFilePath("C:\\"), "C:\\TEMP!.S91");
  EXPECT_EQ(frame::buildWorkFilePath("C:\\TAX"), "C:\\TAX\\TEMP!.S91");
  EXPECT_EQ(frame::buildWorkFilePath("C:\\ "), "C:\\TEMP!.S91");
}

}  // namespace

namespace {

frame::ProgramOptions withDirectories(const char* returns, const char* work) {
  frame::ProgramOptions o;
  std::strcpy(o.returnsDir, returns);
  std::strcpy(o.workDir, work);
  return o;
}

TEST(WorkFileMode, KeptOpenUnlessReturnsAndWorkShareASmallDrive) {
  unsetenv("KEV91_DRIVE_Q");
  unsetenv("KEV91_DRIVE_R");
  // An unmapped drive answers no size: it counts as small.
  EXPECT_EQ(frame::workFileMode(withDirectories("Q:\\RETURNS", "Q:\\WORK")), 1);
  EXPECT_EQ(frame::workFileMode(withDirectories("R:\\RETURNS", "Q:\\WORK")), 2);
  // The host root drive is far above two million bytes.
  EXPECT_EQ(frame::workFileMode(withDirectories("C:\\", "C:\\TMP")), 2);
}

}  // namespace
