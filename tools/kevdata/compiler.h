// The whole compilation: every source of data/ in, every data file and
// generated table out.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kevdata/diagnostics.h"
#include "kevdata/layout.h"
#include "kevdata/places.h"
#include "kevdata/source_model.h"
#include "kevdata/summary_list.h"

namespace kevdata {

struct CompiledSource {
  SourceFile src;
  Layout layout;
  std::vector<ResolvedPlace> places;
  Bytes stream;  // empty for catalogue-only forms
};

struct Compilation {
  std::map<int, CompiledSource> forms;             // by form number
  std::map<std::string, CompiledSource> libraries;  // by file name, e.g. SCREEN1.S91
  SummaryList summary;
  // Data files by name (FORMS.S91, KEV91.S91, SCREEN1.S91 ...).
  std::map<std::string, Bytes> dataFiles;
  // Generated C++ files by name, and the listing.
  std::map<std::string, std::string> generated;
  std::string listing;
};

struct SourceText {
  std::string path;  // relative to the source folder: forms/07_x.frm, screens/SCREEN1.scr, print/SCHA.prt, summary.lst
  std::string text;
};

// complete: the real build, which needs a source for every form 0..61, all
// four screen libraries, the summary list, the five printer drivers and the
// ten letter sections.
// Tests compile partial sets.
Compilation compileSources(const std::vector<SourceText>& sources, bool complete, Diagnostics& diag);

// Reads forms/*.frm, screens/*.scr, printers/*.driver, print/*.prt,
// letters/*.ltr and summary.lst of a source folder.
std::vector<SourceText> readSourceFolder(const std::string& dir, Diagnostics& diag);

// Writes the data files to dist, the C++ files to generated, the listing to listing.
bool writeOutputs(const Compilation& c, const std::string& dist, const std::string& generated,
                  const std::string& listing, Diagnostics& diag);

}  // namespace kevdata
