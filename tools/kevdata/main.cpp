// Placeholder until the data compiler lands: writes empty outputs.
#include <fstream>
#include <cstdlib>
#include <string>
int main(int argc, char** argv) {
  std::string dist, gen, listing;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--dist") dist = argv[i + 1];
    if (a == "--generated") gen = argv[i + 1];
    if (a == "--listing") listing = argv[i + 1];
  }
  for (const char* f : {"FORMS.S91", "KEV91.S91", "SCREEN1.S91", "SCREEN2.S91", "SCREEN3.S91", "PROSCRN.S91"})
    std::ofstream(dist + "/" + f);
  std::system(("mkdir -p " + gen).c_str());
  std::ofstream(gen + "/form_bindings.cpp") << "#include \"form_bindings.h\"\n";
  std::ofstream(gen + "/form_bindings.h") << "#pragma once\n";
  std::ofstream(gen + "/form_fields.h") << "#pragma once\n";
  std::ofstream(gen + "/summary_area.h") << "#pragma once\n";
  std::ofstream(gen + "/summary_area.cpp") << "#include \"summary_area.h\"\n";
  std::ofstream out(listing);
}
