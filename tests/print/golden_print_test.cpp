#include <fstream>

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
