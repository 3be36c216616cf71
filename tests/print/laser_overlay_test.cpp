// Laser style on an HP printer: every page of a form sends the form image
// compiled from the form's print source, then the data-only lines, which
// land (under the image's two-column margin) on the columns and lines the
// draft print of the same return gives them.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_output.h"
#include "fields/schE.h"
#include "fields/schEPart.h"
#include "print/control_codes.h"
#include "print/print_output.h"

#include "return_print_fixture.h"

namespace print_test {
namespace {

using test_support::commandOutput;

namespace fs = std::filesystem;

constexpr size_t kImageMargin = 2;  // the image's left margin, in columns

std::vector<std::string> split(const std::string& s, const std::string& by) {
  std::vector<std::string> out;
  size_t at = 0;
  for (size_t e; (e = s.find(by, at)) != std::string::npos; at = e + by.size()) out.push_back(s.substr(at, e - at));
  out.push_back(s.substr(at));
  return out;
}

// The form images of the program directory by name.
std::map<std::string, std::string> shippedImages() {
  std::map<std::string, std::string> images;
  for (const auto& entry : fs::directory_iterator(KEV91_DIST_DIR)) {
    if (entry.path().extension() != ".HP") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    images[entry.path().stem().string()] = s.str();
  }
  return images;
}

class LaserOverlayTest : public ReturnPrintTest {
 protected:
  void SetUp() override {
    ReturnPrintTest::SetUp();
    settings_.printerKind = '5';
    print::LoadPrinterDriver(settings_);
    std::memset(settings_.setupText, ' ', sizeof settings_.setupText - 1);
  }
  std::string printedIn(char quality, char formsMode) {
    settings_.printQuality = quality;
    settings_.formsMode = formsMode;
    return printed();
  }
  // A draft line as it stands on paper: the driver's codes taken out.
  static std::string withoutCodes(std::string line) {
    for (int slot = 0; slot < print::kControlCodeSlots; ++slot) {
      const std::string code(print::controlCodes().code(slot));
      for (size_t p; !code.empty() && (p = line.find(code)) != std::string::npos;) line.erase(p, code.size());
    }
    return line;
  }
  // The data-only lines of a laser page against the draft of the same page.
  static void expectDataWhereTheDraftPutsIt(const std::string& name, const std::string& laserData,
                                            const std::string& draftPage) {
    const std::vector<std::string> data = split(laserData, "\r\n");
    const std::vector<std::string> drawn = split(draftPage, "\r\n");
    ASSERT_LE(data.size(), drawn.size()) << name;
    for (size_t row = 0; row < data.size(); ++row) {
      const std::string onPaper = withoutCodes(drawn[row]);
      const std::string& line = data[row];
      // An entry the draft puts in column 1 or 2 cannot move further left
      // than the laser margin: it starts the line and stands at most two
      // columns right of the draft's place.
      size_t at = 0;
      if (!line.empty() && line[0] != ' ') {
        const std::string first = line.substr(0, line.find("  "));
        bool found = false;
        for (size_t shift = 0; shift <= kImageMargin; ++shift)
          found = found || onPaper.compare(kImageMargin - shift, first.size(), first) == 0;
        EXPECT_TRUE(found) << name << " row " << row << ": " << first;
        at = first.size();
      }
      for (; at < line.size(); ++at) {
        if (line[at] == ' ') continue;
        const size_t column = at + kImageMargin;
        ASSERT_LT(column, onPaper.size()) << name << " row " << row;
        EXPECT_EQ(line[at], onPaper[column]) << name << " row " << row << " column " << column;
      }
    }
  }
};

TEST_F(LaserOverlayTest, EveryFormPageSendsItsImageAndTheDataLandsWhereTheDraftPutsIt) {
  buildGoldenReturn();
  const std::vector<std::string> laser = split(printedIn('3', '3'), "\f");
  const std::vector<std::string> draft = split(printedIn('1', '1'), "\f");
  ASSERT_EQ(laser.size(), draft.size()) << "both styles print the same pages";
  const std::map<std::string, std::string> images = shippedImages();
  ASSERT_TRUE(images.count("F1040P1") && images.count("F1040P2") && images.count("SCHA1"));

  std::vector<std::string> imagesSent;
  for (size_t k = 0; k < laser.size(); ++k) {
    std::string name;
    for (const auto& [n, image] : images)
      if (laser[k].rfind(image, 0) == 0) name = n;
    if (name.empty()) continue;
    imagesSent.push_back(name);
    expectDataWhereTheDraftPutsIt(name, laser[k].substr(images.at(name).size()), draft[k]);
  }
  // Form 1040's two pages, then Schedules A and B.
  ASSERT_GE(imagesSent.size(), 4u);
  EXPECT_EQ(imagesSent[0], "F1040P1");
  EXPECT_EQ(imagesSent[1], "F1040P2");
  EXPECT_EQ(imagesSent[2], "SCHA1");
  EXPECT_EQ(imagesSent[3], "SCHB1");
  EXPECT_NE(laser[0].find("JOHN Q"), std::string::npos) << "the data follows the image";

  // The statements after the laser pages start from the printer's page-top
  // state, not with the last image's margin and line spacing.
  const std::string pageTop = std::string(print::controlCodes().code(0)) + std::string(print::controlCodes().code(10));
  size_t statements = 0;
  while (statements < laser.size() && laser[statements].find("Statements  (Attach") == std::string::npos) ++statements;
  ASSERT_LT(statements, laser.size());
  EXPECT_EQ(laser[statements].rfind(pageTop, 0), 0u);
  EXPECT_EQ(draft[statements].rfind(pageTop, 0), std::string::npos) << "drafts reset at every page top already";
}

TEST_F(LaserOverlayTest, APdfOfALaserRunDrawsTheImageWithTheDataOnItsLines) {
  buildGoldenReturn();
  settings_.printToFile = 'N';
  ::setenv("KEV91_LPT1", "pdf", 1);
  printedIn('3', '3');
  ASSERT_TRUE(print::closePdfOutput());
  ::unsetenv("KEV91_LPT1");
  const fs::path pdf = fs::path(std::getenv("KEV91_DRIVE_W")) / "GOLDEN.PDF";
  ASSERT_TRUE(fs::exists(pdf));
  const std::string text = commandOutput("pdftotext -layout -f 1 -l 1 '" + pdf.string() + "' - 2>&1");
  // The image's text and the data stand on the same printed lines.
  auto onOneLine = [&](const std::string& label, const std::string& amount) {
    for (const std::string& line : split(text, "\n"))
      if (line.find(label) != std::string::npos && line.find(amount) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(onOneLine("Wages, salaries, tips", "52,345.67")) << text;
  EXPECT_TRUE(onOneLine("Dividend income", "987.65")) << text;
  EXPECT_TRUE(onOneLine("Adjusted gross income", "79,758.51")) << text;
  EXPECT_NE(text.find("Your first name and initial"), std::string::npos) << text;
}

// Schedule E page 2 places the partnership rows' fields at tab stops: in
// laser style they move left with the row's first entry.
TEST_F(LaserOverlayTest, PartnershipRowsOfScheduleEPage2LandUnderTheirColumns) {
  namespace m = forms::f1040;
  namespace e = forms::schE;
  namespace p = forms::schEPart;
  type(m::filingStatus, '1');
  type(m::firstName, "JOHN");
  type(m::lastName, "SAMPLE");
  const int schE = supportOf(0, m::line18SchE.index);
  leave(schE);
  const int sheet = supportOf(schE, e::line31.index);
  type(p::passive(0), 'N');
  type(p::name(0), "OAK PARTNERS");
  type(p::type(0), 'P');
  type(p::foreign(0), 'Y');
  type(p::ein(0), "12-3456789");
  type(p::atRisk(0), 'N');
  type(p::sec179(0), 50000);
  type(p::nonpassiveIncome(0), 300000);
  leave(sheet);
  leave(schE);
  showMain();
  const std::vector<std::string> laser = split(printedIn('3', '3'), "\f");
  const std::vector<std::string> draft = split(printedIn('1', '1'), "\f");
  ASSERT_EQ(laser.size(), draft.size());
  const std::string image = shippedImages().at("SCHE21");
  size_t k = 0;
  while (k < laser.size() && laser[k].rfind(image, 0) != 0) ++k;
  ASSERT_LT(k, laser.size()) << "Schedule E page 2 prints on its image";
  ASSERT_NE(laser[k].find("OAK PARTNERS"), std::string::npos);
  expectDataWhereTheDraftPutsIt("SCHE21", laser[k].substr(image.size()), draft[k]);
}

}  // namespace
}  // namespace print_test
