/*
 * Checks that printer codes set by hand give way to the driver's own when forgetManualCodes runs,
 * with the manual table left all zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/program_options.h"
#include "frame/startup.h"
#include "print/control_codes.h"
#include "print/printer_driver.h"
#include "support/shipped_library.h"

namespace {

using ManualCodes = test_support::ShippedLibrary;

TEST_F(ManualCodes, NeverSurviveARestart) {
  print::PrintSettings& p = frame::options().print;
  p.printerKind = '1';
  p.codeSource = 'D';
  print::LoadPrinterDriver(p);
  const std::string driverSlot0(print::controlCodes().code(0));
  // With an empty driver slot, the last comparison would also pass if the codes were merely
  // cleared, not restored.
  ASSERT_FALSE(driverSlot0.empty());

  // The options file said the codes were set by hand.
  p.codeSource = 'M';
  p.manualCodes[0][0] = 27;
  p.manualCodes[0][1] = 'Q';
  // Zeros after 27 and 'Q' end the sequence, so slot 0 reads back as exactly those two characters.
  for (int c = 2; c < print::kManualCodeColumns; ++c) p.manualCodes[0][c] = 0;
  print::ApplyManualCodes(p);
  ASSERT_EQ(std::string(print::controlCodes().code(0)), "\x1bQ");

  frame::forgetManualCodes();
  EXPECT_EQ(p.codeSource, 'D');
  EXPECT_EQ(std::string(print::controlCodes().code(0)), driverSlot0);
  for (const auto& row : p.manualCodes)
    for (int16_t value : row) EXPECT_EQ(value, 0);
}

}  // namespace
