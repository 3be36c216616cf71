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
// Converted, waiting among the pending files to be put in place.
constexpr int kPending = -1;

struct FileJob {
  std::string input;       // the prior-year file
  std::string output;      // the new return file, written first beside it as .$$$
  std::string inputHost;   // the host file `input` was listed as; empty: to be looked for
};

struct Progress {
  bool silent = false;     // row 23 in the attribute instead of a console line
  uint8_t attribute = kNormalAttribute;
};

// The job's output and temporary paths: `<directory>\<name>.R91` and `.$$$`.
FileJob fileJob(const std::string& input, const std::string& directory, const std::string& name);

// Converted files waiting to take their names: flushed to the disk together,
// then each renamed over the name it replaces, then the directory flushed
// once, so that a crash leaves each name with its old file or the complete
// new one, at the cost of a few flushes for many files. While one batch is
// being flushed the next one is converted.
class PendingFiles {
 public:
  static constexpr size_t kBatchFiles = 256;

  bool full() const { return filling().waiting.size() >= kBatchFiles; }
  // `output` holds the whole converted file under `temporary`, to replace `target`.
  void add(platform::dos::Handle output, platform::dos::FoundPath temporary, platform::dos::FoundPath target,
           std::vector<std::string> notes);
  // Puts the batch flushed before in place and starts flushing this one.
  void advance(Console& console);
  // Puts every file in place. The result of the last one; kConverted when
  // none was pending.
  int finish(Console& console);

 private:
  struct Waiting {
    std::string output;
    std::vector<std::string> notes;
  };
  struct Batch {
    platform::dos::ReplaceBatch files;
    std::vector<Waiting> waiting;
  };
  const Batch& filling() const { return batches_[current_]; }
  Batch& filling() { return batches_[current_]; }
  Batch& flushing() { return batches_[1 - current_]; }
  // Tells, in order, what each file of the batch came to: its notes, or why
  // it could not be saved. The result of the last one.
  static int putInPlace(Batch& batch, Console& console);

  Batch batches_[2];
  int current_ = 0;
};

// Converts one file; a converted file joins `pending` (kPending), every
// other outcome is told and returned at once.
int convertReturnFile(const FileJob& job, char level, const Progress& progress, const ConversionTables& tables,
                      Console& console, PendingFiles& pending);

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
// The same from the whole prior-year file in memory to the bytes of the new
// one (WriteFailed never happens here).
ConversionOutcome convertRecords(const std::vector<uint8_t>& input, std::vector<uint8_t>& output, char level,
                                 const ConversionTables& tables, ConversionReport& report);

}  // namespace convert
