// Laser style through the real program: with an HP printer, each page of
// Form 1040 sends its form image from the program's own directory, then
// the data on it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "program_run.h"

namespace {

using e2e::contains;
using e2e::ProgramDirectory;

const std::string kToWages = "<PGDN><PGDN><DOWN><DOWN><DOWN>";

// Laser style for the main form and the other forms, on an HP Laserjet.
void chooseLaserOnHp(const ProgramDirectory& dir) {
  std::istringstream in(dir.read("KEV91.OPT"));
  std::string text, line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == 'D' && line.size() >= 6) line[2] = line[5] = '3';
    if (!line.empty() && line[0] == 'S' && line.size() >= 2) line[1] = '5';
    text += line + "\n";
  }
  dir.write("KEV91.OPT", text);
}

TEST(PrintingInLaserStyle, EachPageOfTheFormSendsItsImageAndThenTheData) {
  ProgramDirectory dir;
  dir.run("Q");
  ASSERT_TRUE(dir.exists("KEV91.OPT"));
  chooseLaserOnHp(dir);
  const auto run = dir.run("11ANNA<ENTER>SAMPLE<ENTER>" + kToWages + "52345.67<ENTER><F7>5<DUMP>", {},
                           {{"KEV91_LPT1", dir.file("PRINTER.OUT")}});
  ASSERT_FALSE(run.screens.empty());
  for (const std::string& screen : run.screens) EXPECT_FALSE(contains(screen, "Laser Forms Software not installed"));
  const std::string printed = dir.read("PRINTER.OUT");
  const std::string first = dir.read("F1040P1.HP"), second = dir.read("F1040P2.HP");
  ASSERT_FALSE(first.empty());
  const size_t image1 = printed.find(first), image2 = printed.find(second);
  ASSERT_NE(image1, std::string::npos);
  ASSERT_NE(image2, std::string::npos);
  // Page 1's data (the name and line 7) between its image and page 2's.
  const std::string page1 = printed.substr(image1 + first.size(), image2 - image1 - first.size());
  EXPECT_TRUE(contains(page1, "ANNA")) << page1;
  EXPECT_TRUE(contains(page1, "52,345.67")) << page1;
}

TEST(LaserFormsDataFile, TheReturnsDataFileHoldsNoFormFeed) {
  ProgramDirectory dir;
  // Print options field 10 on, organizers off, all forms: a return with
  // no statements to attach.
  dir.run("11ANNA<ENTER>SAMPLE<ENTER>" + kToWages + "52345.67<ENTER><F7>2" +
          "<DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN>Y<ESC>4N5<DUMP>");
  ASSERT_TRUE(dir.exists("TAX.LDT"));
  const std::string data = dir.read("TAX.LDT");
  EXPECT_TRUE(contains(data, "\\\\F1040P1")) << "the form image's name marks its data";
  EXPECT_TRUE(contains(data, "52,345.67"));
  EXPECT_EQ(data.find('\f'), std::string::npos) << "a line break ends each page, never a form feed";
}

}  // namespace
