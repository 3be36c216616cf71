#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/printer_setup_string.h"

namespace {

TEST(PrinterSetupString, BytesOfSetUpTexts) {
  struct Case {
    const char* text;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"\\27 E", "\x1b" "E\r"},
      {"", ""},
      {"                                        ", ""},  // the default: spaces send nothing
      {"\\27\\40  AB", "\x1b(AB\r"},
      {"\\27E", "#\r"},  // the E is folded into the number: (27 * 10 + 21) mod 256 = 35
      {"\\300", std::string(1, char(300 & 0xFF)) + "\r"},
      {"\\ A", std::string("\0A\r", 3)},             // a zero byte, which ends the string when sent
      {"x y\\12", "xy\x0c\r"},
  };
  for (const Case& c : cases) EXPECT_EQ(print::BuildPrinterSetupString(c.text), c.bytes) << '"' << c.text << '"';
}

}  // namespace
