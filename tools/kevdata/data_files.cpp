/*
 * Builds the form list and the form library in memory from a finished Compilation; the streams
 * must have been encoded before.
 */
#include "kevdata/data_files.h"

#include "kevdata/fixed_facts.h"

namespace kevdata {

Bytes formsListFile(const Compilation& c) {
  Bytes out;
  // The list reaches at least kLastForm once there is any form, and gaps get a placeholder line so
  // that line k stays form k.
  int last = c.forms.empty() ? 0 : std::max(facts::kLastForm, c.forms.rbegin()->first);
  for (int n = 0; n <= last; ++n) {
    std::string line;
    auto it = c.forms.find(n);
    if (it != c.forms.end()) {
      const SourceFile& s = it->second.src;
      line = s.print.text + "," + s.title.text + "," + s.plain.text + "," + std::to_string(s.limit.number) + ",";
    } else {
      line = ",,N,0,";
    }
    out.insert(out.end(), line.begin(), line.end());
    out.insert(out.end(), {'\r', '\n'});
  }
  return out;
}

Bytes libraryFile(const Compilation& c) {
  Bytes out(size_t(facts::kLibraryDirectory) * 4, 0);
  for (const auto& [n, form] : c.forms) {
    if (n < 1 || n > facts::kLibraryDirectory || form.stream.empty()) continue;
    uint32_t at = uint32_t(out.size());
    // The offset counts from the start of the file, low byte first: with 63 entries the first
    // stream starts at 252, stored as FC 00 00 00.
    for (int k = 0; k < 4; ++k) out[size_t(n - 1) * 4 + size_t(k)] = uint8_t(at >> (8 * k));
    out.insert(out.end(), form.stream.begin(), form.stream.end());
  }
  return out;
}

}  // namespace kevdata
