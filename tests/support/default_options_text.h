// The options file that the default settings give, written out line by line
// from the options-file table (dir: the directory of lines A, B and C).
#pragma once
#include <string>

namespace test_support {

inline std::string defaultOptionsText(const std::string& dir) {
  auto blanks = [](int n) { return std::string(n, ' '); };
  std::string fees;
  for (int i = 0; i < 63; ++i) fees += "  0.00";
  const std::string lines[] = {
      "A" + dir, "B" + dir, "C" + dir, "D11NN1YNYYNN1Y", "E01071507111103001515", "FN2YY",
      "G" + blanks(40), "H" + blanks(3), "I" + blanks(3), "J" + blanks(1), "K" + blanks(11),
      "L" + blanks(30), "M" + blanks(30), "N" + blanks(20), "O" + blanks(10), "P" + blanks(11),
      "Q" + blanks(6), "R" + blanks(12), "S11", "T" + blanks(2), "U" + blanks(30),
      "VD" + std::string(110, '0'), "X  ", "Y  ", "Z  ", "1  ", "2  ", "3" + blanks(25),
      "4" + blanks(25), "5" + fees, "6  0.00  0.00", "7N"};
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace test_support
