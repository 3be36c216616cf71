// The driver files the program ships carry what the print run sends.
#include <string>
#include <vector>

#include "print/printer_driver.h"
#include "print/printer_kinds.h"
#include "print_fixture.h"

namespace print_test {
namespace {

// Image bytes of a parameter list: runs (-k, v) expanded.
std::vector<int> expanded(const std::vector<int16_t>& list) {
  // A negative entry is a repeat count for the value after it: -3, 0, 255 becomes 0, 0, 0, 255.
  std::vector<int> bytes;
  for (size_t i = 0; i < list.size(); ++i) {
    // A negative entry at the very end has no value to repeat; it is kept as it is and then fails
    // the 0 to 255 check of the test.
    if (list[i] < 0 && i + 1 < list.size()) {
      bytes.insert(bytes.end(), size_t(-list[i]), list[i + 1]);
      ++i;
    } else {
      bytes.push_back(list[i]);
    }
  }
  return bytes;
}

class ShippedDrivers : public DriverDirectories {};

TEST_F(ShippedDrivers, EveryKindLoadsTheCodesPrintFilesSend) {
  // Kinds 1 to 4 are the dot-matrix drivers; 5 and 6 both load HP.DRV.
  for (char kind = '1'; kind <= '6'; ++kind) {
    shipped(print::driverFileName(kind));
    print::PrintSettings s;
    s.printerKind = kind;
    s.codeSource = 'D';
    print::LoadPrinterDriver(s);
    const bool hp = print::isHpPrinter(kind);
    // Slot 7 is not asked for here, and slot 14 has its own check below because only the HP driver
    // fills it.
    for (int slot : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13})
      EXPECT_FALSE(print::controlCodes().code(slot).empty()) << "kind " << kind << " slot " << slot;
    EXPECT_EQ(print::controlCodes().code(14).empty(), !hp) << "slot 14 ends HP images only; kind " << kind;
    for (int slot : {2, 3, 4, 5, 8, 9, 11, 12})
      EXPECT_LE(print::controlCodes().code(slot).size(), hp ? 15u : 5u)
          << "dot-matrix codes fit the manual table's five columns; kind " << kind << " slot " << slot;
    for (int number = 1; number <= 4; ++number) {
      const std::vector<int> image = expanded(print::driverParameters().list(number));
      ASSERT_FALSE(image.empty()) << "kind " << kind << " image " << number;
      for (int b : image) EXPECT_TRUE(b >= 0 && b <= 255) << "kind " << kind << " image " << number;
      // The image bytes must divide evenly among the eight rows.
      if (hp) {
        EXPECT_EQ(image.size() % 8, 0u) << "eight raster rows; image " << number;
      }
    }
    EXPECT_EQ(messageLine().find("Can't find"), std::string::npos);
  }
}

}  // namespace
}  // namespace print_test
