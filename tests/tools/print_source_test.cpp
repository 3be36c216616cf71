// Print sources: every shipped one compiles into its print file (and the
// main form's graphic file); a source that names a field its form lacks,
// prints over the picture's text or names no print item is refused with
// file and line; the sections hold what the drawn page shows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "compile_helpers.h"
#include "kevdata/print_source.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Schedule B's form source as shipped (with Form 1040's, whose places it
// shares), and a print source beside it.
kevdata::Compilation withScheduleB(const std::string& printSource, kevdata::Diagnostics& diag) {
  const std::string dir = std::string(KEV91_SOURCE_DIR) + "/data/forms/";
  return compileSet({{"forms/01_f1040.frm", readFile(dir + "01_f1040.frm")},
                     {"forms/03_schB.frm", readFile(dir + "03_schB.frm")},
                     {"print/SCHB.prt", printSource}},
                    diag);
}

TEST(PrintSources, EveryShippedSourceCompilesIntoItsPrintFiles) {
  kevdata::Diagnostics diag;
  const auto sources = kevdata::readSourceFolder(std::string(KEV91_SOURCE_DIR) + "/data", diag);
  const kevdata::Compilation c = kevdata::compileSources(sources, true, diag);
  ASSERT_TRUE(diag.ok()) << allMessages(diag);
  int printSources = 0;
  for (const kevdata::SourceText& s : sources) {
    if (s.path.size() < 4 || s.path.compare(s.path.size() - 4, 4, ".prt") != 0) continue;
    ++printSources;
    const std::string name = s.path.substr(6, s.path.size() - 10);  // print/NAME.prt
    ASSERT_TRUE(c.dataFiles.count(name + ".P91")) << name;
    const kevdata::Bytes& file = c.dataFiles.at(name + ".P91");
    const std::string bytes(file.begin(), file.end());
    EXPECT_EQ(bytes.rfind("//1", 0), 0u) << name << " starts with its draft section";
    EXPECT_NE(bytes.find("//2"), std::string::npos) << name << " has a data-only section";
  }
  EXPECT_GE(printSources, 9);
  for (const char* name : {"1040.P91", "DOT1040.P91", "DOT1040A.P91", "SCHA.P91", "SCHB.P91", "SCHC.P91", "SCHD.P91", "SE1.P91",
                           "SE2.P91", "W2.P91", "DEPS.P91"})
    EXPECT_TRUE(c.dataFiles.count(name)) << name;
}

TEST(PrintSources, TheDataSectionPlacesTheEntriesWhereTheDrawnPagePutsThem) {
  kevdata::Diagnostics diag;
  const std::string src = "print SCHB\nform 3\npage 1\n|Interest    " + std::string(20, '.') + "\n:" +
                          std::string(40, ' ') + "interest1\n|A//B\nend\n";
  const kevdata::Compilation c = withScheduleB(src, diag);
  ASSERT_TRUE(diag.ok()) << allMessages(diag);
  const kevdata::Bytes& f = c.dataFiles.at("SCHB.P91");
  const kevdata::Bytes expected = {
      '/', '/', '1', 228, 1, 241,                      // draft: page 1 in plain text
      'I', 143, 167, 't',                              // the label, "nter" and "es" as words
      223, 13, 242, '.', 19,                           // the leaders as one repeat
      223, 41, 225, 3, 221,                            // the amount at column 41
      'A', '/', 242, '/', 0, 'B', 240,                 // "//" is no section marker
      '/', '/', '2', 228, 1, 241,                      // data only: the entry alone
      223, 41, 225, 3, 240,
  };
  EXPECT_EQ(f, expected);
}

TEST(PrintSources, TheFormImageHoldsTheDrawnTextAndRulesWithoutTheEntries) {
  kevdata::Diagnostics diag;
  const std::string src = "print SCHB\nform 3\npage 1 overlay SCHB1\n|Interest    " + std::string(20, '.') + "\n:" +
                          std::string(40, ' ') + "interest1\n|\n| Total  ----- = \xe2\x94\x82\nend\n";
  const kevdata::Compilation c = withScheduleB(src, diag);
  ASSERT_TRUE(diag.ok()) << allMessages(diag);
  const kevdata::Bytes& image = c.dataFiles.at("SCHB1.HP");
  const std::string esc = "\x1b";
  const std::string expected =
      // portrait, 66 lines of 0.15 inch, 10-pitch Courier in PC-8, no underline
      esc + "&l0O" + esc + "&l7.2C" + esc + "&l1E" + esc + "&l66F" + esc + "&l0L" + esc + "(10U" + esc +
      "(s0p10h12v0s0b3T" + esc + "&d@" +
      // the text of each row at its line and column, never the entry
      esc + "&a0r0CInterest" + esc + "&a0r12C" + std::string(20, '.') +
      // a dash line is a rule; a box character prints as itself
      esc + "&a2r1CTotal" + esc + "&a2r8C" + esc + "&a-30V" + esc + "*c360h4v0P" + esc + "&a2r14C= \xb3" +
      // then the data's margin and the first line
      esc + "&a2L" + esc + "&a0R\r";
  EXPECT_EQ(std::string(image.begin(), image.end()), expected);

  // The data-only page names its image instead of switching to plain text.
  const kevdata::Bytes& f = c.dataFiles.at("SCHB.P91");
  const kevdata::Bytes data(f.begin() + long(std::string(f.begin(), f.end()).find("//2")), f.end());
  const kevdata::Bytes expectedData = {'/', '/', '2', 228, 1, 244, 'S', 'C', 'H', 'B', '1', '*', 223, 41, 225, 3, 240};
  EXPECT_EQ(data, expectedData);
}

TEST(PrintSources, AFormImageBelongsToOnePrintSource) {
  kevdata::Diagnostics diag;
  const std::string dir = std::string(KEV91_SOURCE_DIR) + "/data/forms/";
  compileSet({{"forms/01_f1040.frm", readFile(dir + "01_f1040.frm")},
              {"forms/02_schA.frm", readFile(dir + "02_schA.frm")},
              {"forms/03_schB.frm", readFile(dir + "03_schB.frm")},
              {"print/SCHA.prt", "print SCHA\nform 2\npage 1 overlay SCHAB\n|A\nend\n"},
              {"print/SCHB.prt", "print SCHB\nform 3\npage 1 overlay SCHAB\n|B\nend\n"}},
             diag);
  EXPECT_TRUE(hasMessage(diag, "print/SCHB.prt:1", "SCHAB is the image of a page of another print source"))
      << allMessages(diag);
}

TEST(PrintSources, RefusalsNameTheFileAndLine) {
  struct Case {
    const char* what;
    std::string source;
    int line;
    std::string message;
  };
  const std::string head = "print SCHB\nform 3\npage 1\n";
  const std::vector<Case> cases = {
      {"a field the form lacks", head + "|Interest\n:          interest99\nend\n", 5, "has no field 'interest99'"},
      {"an entry over the picture's text", head + "|Interest amount\n:  interest1\nend\n", 5, "over the picture's text"},
      {"an entry past column 80", head + "|\n:" + std::string(75, ' ') + "interest1\nend\n", 5, "runs past column 80"},
      {"an unknown print item", head + "|\n:*NOSUCH\nend\n", 5, "not a named print item"},
      {"a tab stop without its column", head + "|\n:*TABB\nend\n", 5, "takes two digits"},
      {"another form's print name", "print SCHA\nform 3\npage 1\n|x\nend\n", 1, "catalogue name SCHB"},
      {"graphic style on a schedule", "print SCHB\nform 3\ngraphic\npage 1\n|x\nend\n", 3, "only the main forms"},
      {"a row wider than the paper", head + "|" + std::string(81, 'x') + "\nend\n", 4, "80 columns"},
      {"an overlay that is no file name", "print SCHB\nform 3\npage 1 overlay sch-b\n|x\nend\n", 3,
       "upper-case letters or digits"},
      {"two pages with one image", "print SCHB\nform 3\npage 1 overlay SCHB1\n|x\nend\npage 2 overlay SCHB1\n|y\nend\n",
       6, "the image of page 1 already"},
      {"an entry left of the laser columns", "print SCHB\nform 3\npage 1 overlay SCHB1\n|\n: interest1\nend\n", 5,
       "prints at column 3 in laser style"},
  };
  for (const Case& c : cases) {
    kevdata::Diagnostics diag;
    withScheduleB(c.source, diag);
    EXPECT_TRUE(hasMessage(diag, "print/SCHB.prt:" + std::to_string(c.line), c.message))
        << c.what << "\n" << allMessages(diag);
  }
}

}  // namespace
