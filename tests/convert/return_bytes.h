// Builds return files byte by byte, the way the prior-year program and
// this year's format lay them out, for fixtures and for expected results.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testing_files {

struct Bytes {
  std::string data;
  Bytes& u8(int v);
  Bytes& u16(int v);
  Bytes& i32(int32_t v);
  Bytes& text(const std::string& s, size_t width);   // padded with spaces
  Bytes& zeros(size_t n);
  Bytes& raw(const std::string& s);
};

// A copy record's contents, shared by both years' layouts.
struct CopyFields {
  int form = 1;
  int sequence = 1;
  int parentForm = 0;
  int parentSequence = 0;
  int parentLine = 0;
  int parentLine2 = 0;
  std::string lineCode = "   ";
  int nextCopy = 0;
  int level = 0;
  std::string description;
  int32_t workOffset = -1;
};

// A file written record by record: H, F and D records, then the block.
class ReturnBytes {
 public:
  // Header with a signature, "hh:mm" time and a description.
  ReturnBytes& header(const std::string& signature, const std::string& description = "SMITH JOHN");
  ReturnBytes& priorCopy(const CopyFields& copy);   // 43 bytes
  ReturnBytes& copy(const CopyFields& copy);        // 41 bytes
  ReturnBytes& amount(int field, int32_t value, int typeCode = 5, int link = 0);
  ReturnBytes& text(int field, const std::string& text, int width, int typeCode = 0, int link = 0);
  ReturnBytes& field(int field, int typeCode, int link, const std::string& value);
  ReturnBytes& block(char type, const std::string& block);
  ReturnBytes& raw(const std::string& bytes);
  const std::string& bytes() const { return bytes_.data; }

 private:
  Bytes bytes_;
};

// The prior-year summary block: 4,586 bytes.
std::string priorSummaryBlock();

// One record of a file: type, whole bytes (head included, block excluded).
struct ParsedRecord {
  char type;
  std::string bytes;
  std::string block;
};
// Splits this year's file into its records; false when the framing breaks.
bool parseReturnFile(const std::string& file, std::vector<ParsedRecord>& records);

}  // namespace testing_files
