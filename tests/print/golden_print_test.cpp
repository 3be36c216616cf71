#include <fstream>

#include "print/control_codes.h"

#include "return_print_fixture.h"

namespace print_test {
namespace {

// The golden files are written by the program once, looked at, and kept:
// set KEV91_WRITE_GOLDEN to write them again after a print source changed.
void compareWithGolden(const std::string& printed, const std::string& name, const std::string& expected) {
  if (std::getenv("KEV91_WRITE_GOLDEN")) {
    std::ofstream(std::string(KEV91_SOURCE_DIR) + "/tests/print/data/" + name, std::ios::binary) << printed;
    return;
  }
  ASSERT_FALSE(expected.empty()) << name << " is missing";
  EXPECT_TRUE(printed == expected) << name << " differs from the print-out of the return";
}

TEST_F(ReturnPrintTest, DraftOnTheEpson9PinMatchesTheCheckedInPrintOut) {
  buildGoldenReturn();
  compareWithGolden(printed(), "golden_draft_epson9.prn", expectedFile("golden_draft_epson9.prn"));
}

TEST_F(ReturnPrintTest, DataOnlyWithOffsetsMatchesTheCheckedInPrintOut) {
  buildGoldenReturn();
  settings_.printQuality = print::kDataOnly;
  settings_.formsMode = print::kDataOnly;
  settings_.horizontalOffset = 3;
  settings_.verticalOffset = 2;
  compareWithGolden(printed(), "golden_data_only_h3_v2.prn", expectedFile("golden_data_only_h3_v2.prn"));
}

}  // namespace
}  // namespace print_test

namespace print_test {
namespace {

// The printed text of the first line of every page of a print-out (the
// driver's codes and the set-up string taken out).
std::vector<std::string> pageHeads(const std::string& out) {
  std::vector<std::string> heads;
  size_t at = 0;
  while (at < out.size()) {
    const size_t end = out.find('\f', at);
    std::string page = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
    for (int slot = 0; slot < print::kControlCodeSlots; ++slot) {
      const std::string code(print::controlCodes().code(slot));
      for (size_t p; !code.empty() && (p = page.find(code)) != std::string::npos;) page.erase(p, code.size());
    }
    page.erase(0, page.find_first_not_of("\r\n"));
    if (!page.empty()) heads.push_back(page.substr(0, page.find('\r')).substr(0, 30));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return heads;
}

TEST_F(ReturnPrintTest, CopiesPrintAsWholeSetsOrFormByForm) {
  buildGoldenReturn();
  const std::string once = printed();
  settings_.copies = '2';
  settings_.copiesGrouped = 'N';
  EXPECT_TRUE(printed() == once + once) << "grouping N prints the whole set twice";

  settings_.copiesGrouped = 'Y';
  const std::vector<std::string> heads = pageHeads(printed());
  const std::vector<std::string> single = pageHeads(once);
  ASSERT_EQ(heads.size(), 2 * single.size());
  // Form 1040's two pages twice, then Schedule A twice.
  EXPECT_EQ(heads[0], single[0]);
  EXPECT_EQ(heads[1], single[1]);
  EXPECT_EQ(heads[2], single[0]);
  EXPECT_EQ(heads[3], single[1]);
  EXPECT_EQ(heads[4], single[2]);
  EXPECT_EQ(heads[5], single[2]);
  EXPECT_EQ(single[2].substr(0, 13), "SCHEDULES A&B");
}

TEST_F(ReturnPrintTest, OnlyTheSelectedCopiesPrint) {
  buildGoldenReturn();
  settings_.formSelection = '3';
  EXPECT_EQ(printed(), "") << "no forms";
  settings_.formSelection = '1';
  const std::vector<std::string> heads = pageHeads(printed());
  ASSERT_FALSE(heads.empty());
  EXPECT_EQ(heads.front().substr(0, 10), " Form 1040");
}

}  // namespace
}  // namespace print_test
