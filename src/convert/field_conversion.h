// Turns the field records of one prior-year copy into this year's: the
// amounts that two prior-year lines add up to one line, the field index of
// this year's layout, the line link to the supporting copy, and the level
// at which a field is carried.
#pragma once
#include <cstdint>
#include <vector>

#include "common/return_record.h"
#include "convert/copy_table.h"
#include "convert/form_table.h"

namespace convert {

class FieldConverter {
 public:
  FieldConverter(const ConversionTables& tables, char level, const std::vector<ConvertedCopy>& copies)
      : tables_(tables), level_(level), copies_(copies) {}

  // The kept copy whose field records follow; starts the running sums over.
  void startCopy(int copyIndex);

  // One prior-year field record of the current copy; what is to be written
  // is appended to `out` (nothing when the field is not carried).
  void convert(common::Record record, std::vector<common::Record>& out);

  // After the copy's last field record: a remembered amount whose partner
  // line had no record of its own still reaches its new line.
  void finishCopy(std::vector<common::Record>& out);

 private:
  struct RunningSum {
    uint8_t form;
    uint16_t remembers;   // prior-year field whose value is kept
    uint16_t becomes;     // prior-year field that gets it added
    int32_t value = 0;
    bool pending = false; // remembered, not carried itself, not yet added
    uint8_t typeCode = 0;
    uint8_t link = 0;
  };

  void applyRunningSums(common::Record& record, std::vector<common::Record>& out);
  void flushSum(RunningSum& sum, std::vector<common::Record>& out);
  void translate(common::Record record, std::vector<common::Record>& out);
  uint8_t supportingCopy(uint16_t newField) const;

  const ConversionTables& tables_;
  char level_;
  const std::vector<ConvertedCopy>& copies_;
  int current_ = -1;
  RunningSum sums_[5] = {{48, 14, 15}, {48, 17, 19}, {15, 63, 73}, {15, 77, 87}, {30, 24, 26}};
};

}  // namespace convert
