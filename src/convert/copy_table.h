// The copies of a prior-year return on their way into this year's copy
// table: which are kept at the chosen level, and how the chains and
// sequence numbers of the others close up behind the dropped ones.
#pragma once
#include <cstdint>
#include <vector>

#include "common/form_copy.h"
#include "common/return_record.h"
#include "convert/form_table.h"

namespace convert {

constexpr uint8_t kNoParentLine = 255;

struct ConvertedCopy {
  common::FormCopy copy;            // prior-year form numbers, this year's parent lines
  uint8_t priorSequence = 0;        // as the prior-year file had them
  uint8_t priorParentSequence = 0;
  int priorOrdinal = 0;             // its place among the file's copy records
  bool empty = false;               // dropped
  bool written = false;             // its copy record is in the new file
};

// A copy from a prior-year copy record, its parent lines translated.
ConvertedCopy convertedCopyFrom(const common::Record& priorCopyRecord, const ConversionTables& tables);

// Drops the copies that are not carried at the level, with everything
// that hangs on them, then removes the gaps.
void selectCopies(std::vector<ConvertedCopy>& copies, char level, const ConversionTables& tables);
void dropCopy(std::vector<ConvertedCopy>& copies, size_t index);
void compactCopies(std::vector<ConvertedCopy>& copies);

// The kept copy, not yet written, that the file's `ordinal`-th copy record
// (from 0) became; -1 when it was dropped. The second reading meets the copy
// records in the same order, so two alike records never trade places.
int findKeptCopy(const std::vector<ConvertedCopy>& copies, int ordinal);

// The 38 bytes of a kept copy as this year's file holds them.
void encodeKeptCopy(const ConvertedCopy& kept, const ConversionTables& tables,
                    uint8_t out[common::kFormCopyBytes]);

}  // namespace convert
