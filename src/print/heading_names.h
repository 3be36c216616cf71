// The names at the head of printed statements and summaries, built from
// the main form's name lines at the start of every print pass.
#pragma once
#include <string>

namespace print {

struct HeadingNames {
  std::string jointName;      // "ANN & BOB SMITH", "ANN SMITH & BOB JONES", "ANN SMITH"
  std::string taxpayerName;   // first, a space, last
  std::string spouseName;     // blank without a spouse first name
};

HeadingNames& headingNames();

// From the taxpayer's and spouse's first and last names (each trimmed).
HeadingNames buildHeadingNames(std::string first, std::string last, std::string spouseFirst, std::string spouseLast);

// The names of the return in memory into headingNames().
void buildReturnHeadingNames();

}  // namespace print
