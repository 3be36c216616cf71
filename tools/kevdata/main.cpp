// kevdata: compiles the data sources into the program's data files and the
// generated C++ tables. Any error in a source stops the build.
#include <iostream>
#include <string>

#include "kevdata/compiler.h"

// Exit codes: 2 for a bad command line, 1 for errors in the sources or the output step, 0 for
// success.
int main(int argc, char** argv) {
  std::string source, dist, generated, listing;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    std::string* target = a == "--source" ? &source : a == "--dist" ? &dist : a == "--generated" ? &generated
                        : a == "--listing" ? &listing : nullptr;
    // Each option needs a value after it; a repeated option keeps its last value.
    if (!target || i + 1 >= argc) {
      std::cerr << "usage: kevdata --source DIR --dist DIR --generated DIR --listing FILE\n";
      return 2;
    }
    *target = argv[++i];
  }
  // The listing is not required here: without it writeOutputs receives an empty name.
  if (source.empty() || dist.empty() || generated.empty()) {
    std::cerr << "usage: kevdata --source DIR --dist DIR --generated DIR --listing FILE\n";
    return 2;
  }
  kevdata::Diagnostics diag;
  auto sources = kevdata::readSourceFolder(source, diag);
  kevdata::Compilation c = kevdata::compileSources(sources, true, diag);
  // Writing reports into the same diag, which is why ok() is asked again below.
  if (diag.ok()) kevdata::writeOutputs(c, dist, generated, listing, diag);
  const size_t shown = 300;
  for (size_t i = 0; i < diag.messages().size() && i < shown; ++i) std::cerr << diag.messages()[i] << "\n";
  // With 312 messages, 300 are printed and this line says 12 more.
  if (diag.messages().size() > shown) std::cerr << "... and " << diag.messages().size() - shown << " more\n";
  if (!diag.ok()) {
    std::cerr << "kevdata: " << diag.messages().size() << " error(s); no data files written\n";
    return 1;
  }
  return 0;
}
