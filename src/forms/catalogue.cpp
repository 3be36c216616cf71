#include "forms/catalogue.h"

#include <cstring>
#include <string>
#include <vector>

#include "forms/model.h"
#include "platform/dos_files.h"

namespace forms {
namespace {

namespace dos = platform::dos;

// Value-block sizes by form number; forms 1 and 37 share the resident block.
constexpr uint16_t kValueSizes[kCatalogSize] = {
    0,    1264, 344,  870, 452, 458,  1440, 780,  780, 556,   // 0-9
    294,  452,  660,  70,  128, 344,  116,  408,  346, 112,   // 10-19
    76,   120,  316,  340, 1604, 770, 842,  322,  208, 184,   // 20-29
    250,  1136, 48,   58,  140, 88,   178,  1264, 870, 346,   // 30-39
    70,   1662, 760,  328, 138, 254,  288,  100,  110, 1,     // 40-49
    26,   22,   66,   24,  206, 50,   36,   42,   246, 48,    // 50-59
    516,  230,  0,    0};                                     // 60-63

// Appends a field to a string store; nullptr when it does not fit.
class StringStore {
 public:
  StringStore(char* base, int size) : base_(base), size_(size) {}
  const char* add(const char* text, size_t length) {
    if (used_ + int(length) + 1 > size_) return nullptr;
    char* at = base_ + used_;
    std::memcpy(at, text, length);
    at[length] = 0;
    used_ += int(length) + 1;
    return at;
  }
 private:
  char* base_;
  int size_;
  int used_ = 0;
};

// Splits one line into its comma-ended fields; a field missing its comma
// runs to the end of the line.
std::vector<std::string> lineFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (fields.size() < 4 && start <= line.size()) {
    size_t comma = line.find(',', start);
    if (comma == std::string::npos) comma = line.size();
    fields.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  while (fields.size() < 4) fields.emplace_back();
  return fields;
}

uint8_t leadingNumber(const std::string& field) {
  unsigned value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') break;
    value = value * 10 + unsigned(c - '0');
    if (value > 255) value = 255;   // a copy limit is a byte
  }
  return uint8_t(value);
}

void fillRecord(FormCatalogEntry& e, const std::string& line, StringStore& printNames,
                StringStore& titles) {
  const std::vector<std::string> f = lineFields(line);
  // A name that no longer fits its store stays empty rather than overrun it.
  if (const char* p = printNames.add(f[0].data(), f[0].size())) e.printName = p;
  if (const char* t = titles.add(f[1].data(), f[1].size())) e.title = t;
  e.plainTextFlag = f[2].empty() ? 0 : f[2][0];
  e.copyLimit = leadingNumber(f[3]);
}

bool openEither(const std::string& name, dos::Handle& h) {
  h = dos::open(name, dos::Access::Read);
  if (h < 0) h = dos::open(kDriveB + name, dos::Access::Read);
  return h >= 0;
}

bool readFormListFile() {
  std::vector<uint8_t> bytes;
  if (!dos::readWholeFile(kFormListFile, bytes) &&
      !dos::readWholeFile(std::string(kDriveB) + kFormListFile, bytes))
    return false;
  readFormList(bytes.data(), bytes.size());
  return true;
}

bool readLibraryDirectory() {
  dos::Handle h;
  if (!openEither(kLibraryFile, h)) return false;
  uint8_t directory[kLibraryDirectoryEntries * 4] = {};
  const int got = dos::read(h, directory, int(sizeof directory));
  dos::close(h);
  // A short directory leaves the missing forms out of the library.
  const int entries = got > 0 ? got / 4 : 0;
  for (int i = 0; i < entries; ++i) {
    const uint8_t* d = directory + 4 * i;
    catalogEntry(i + 1).libraryOffset =
        uint32_t(d[0]) | uint32_t(d[1]) << 8 | uint32_t(d[2]) << 16 | uint32_t(d[3]) << 24;
  }
  return true;
}

}  // namespace

uint16_t valueBlockSize(int form) {
  return form >= 0 && form < kCatalogSize ? kValueSizes[form] : 0;
}

void readFormList(const uint8_t* text, size_t size) {
  Model& m = model();
  StringStore printNames(m.printNameStore, kPrintNameStoreSize);
  StringStore titles(m.titleStore, kTitleStoreSize);
  int form = 0;
  std::string line;
  for (size_t i = 0; i < size && form < kCatalogSize; ++i) {
    const char c = char(text[i]);
    // Text mode drops only the CR of a CR LF; a lone CR is a character.
    if (c == '\r' && i + 1 < size && text[i + 1] == '\n') continue;
    if (c != '\n') {
      line += c;
      continue;
    }
    fillRecord(m.catalog[form++], line, printNames, titles);
    line.clear();
  }
  // A last line without its LF is not a record.
}

bool loadCatalogue() {
  if (!readFormListFile()) return false;
  if (!readLibraryDirectory()) return false;
  for (int form = 0; form < kCatalogSize; ++form) catalogEntry(form).valueSize = kValueSizes[form];
  return true;
}

}  // namespace forms
