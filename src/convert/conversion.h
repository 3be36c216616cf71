// Converting one prior-year return file into a new return file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "convert/console.h"
#include "convert/form_table.h"
#include "platform/dos_files.h"

namespace convert {

// Results of one file, also the program's exit code after the last one.
constexpr int kConverted = 0;
constexpr int kInputNotOpened = 7;    // also: the prior-year file is damaged
constexpr int kOutputNotCreated = 8;

struct FileJob {
  std::string input;       // the prior-year file
  std::string output;      // the new return file
  std::string temporary;   // written first, renamed to `output` when complete
};

struct Progress {
  bool silent = false;     // row 23 in the attribute instead of a console line
  uint8_t attribute = kNormalAttribute;
};

// The job's output and temporary paths: `<directory>\<name>.R91` and `.$$$`.
FileJob fileJob(const std::string& input, const std::string& directory, const std::string& name);

int convertReturnFile(const FileJob& job, char level, const Progress& progress, const ConversionTables& tables,
                      Console& console);

// What the record-by-record conversion came to.
enum class ConversionOutcome { Converted, NothingKept, Damaged, WriteFailed };

struct ConversionReport {
  std::string problem;              // why the prior-year file is damaged
  std::vector<std::string> notes;   // copies this year's return cannot hold
};

// Reads the prior-year records from `input` (positioned at its start) and
// writes the new return to `output`.
ConversionOutcome convertRecords(platform::dos::Handle input, platform::dos::Handle output, char level,
                                 const ConversionTables& tables, ConversionReport& report);

}  // namespace convert
