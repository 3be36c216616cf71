/*
 * Parses library and screen-text streams into throwaway tables and compares pages and fields with
 * the shapes compiled into the program. librariesAsCompiled does this for the files at start-up
 * and needs the catalogue's offsets and copy limits loaded first. Once it has set
 * librariesChecked, readLayout holds each later layout to the same shapes and calls forgetLayout
 * on one that fails.
 */
#include "forms/layout_check.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "forms/catalogue.h"
#include "forms/layout_reader.h"
#include "platform/dos_files.h"

namespace forms {
namespace {

namespace dos = platform::dos;

constexpr uint32_t kDirectoryBytes = kLibraryDirectoryEntries * 4;
constexpr const char* kScreenLibraries[] = {"SCREEN1.S91", "SCREEN2.S91", "SCREEN3.S91", "PROSCRN.S91"};

// The parser leaves a null line code on a field that has none, which must equal an empty compiled
// code.
bool sameCode(const char* parsed, const char* compiled) {
  return std::strcmp(parsed ? parsed : "", compiled) == 0;
}

class MemorySource : public ByteSource {
 public:
  // Keeps a reference, not a copy: the vector must outlive the source.
  MemorySource(const std::vector<uint8_t>& bytes, size_t from) : bytes_(bytes), at_(from) {}
  int next() override { return at_ < bytes_.size() ? bytes_[at_++] : -1; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_;
};

// A stream parsed into tables of its own, away from the program's.
bool streamMatches(const std::vector<uint8_t>& bytes, size_t offset, int stringsSize, const LayoutShape& shape) {
  auto entry = std::make_unique<FormCatalogEntry>();
  auto tables = std::make_unique<LayoutTables>();
  std::vector<char> strings(static_cast<size_t>(stringsSize));
  tables->strings = strings.data();
  tables->stringsSize = stringsSize;
  // The new entry has no label room yet, so the parser takes it from the start of this buffer and
  // the program's label store is untouched. The parsed line codes point in here, so it must last
  // until the shapes are compared.
  std::vector<char> labels(kLabelStoreSize);
  int labelsEnd = 0;
  LayoutTarget target{*entry, *tables, labels.data(), labelsEnd, kLabelStoreSize};
  MemorySource source(bytes, offset);
  return parseLayoutInto(target, source) && matchesShape(*entry, *tables, shape);
}

bool readEither(const std::string& name, std::vector<uint8_t>& bytes) {
  return dos::readWholeFile(name, bytes) || dos::readWholeFile(kDriveB + name, bytes);
}

bool copyLimitsAsCompiled() {
  for (int form = 0; form < kCatalogSize; ++form)
    if (catalogEntry(form).copyLimit != kCompiledCopyLimits[form]) return false;
  return true;
}

bool formLibraryAsCompiled() {
  std::vector<uint8_t> bytes;
  if (!readEither(kLibraryFile, bytes)) return false;
  for (int form = 1; form <= kLibraryDirectoryEntries; ++form) {
    const uint32_t offset = catalogEntry(form).libraryOffset;
    const LayoutShape* shape = compiledFormShape(form);
    if (!shape) {
      // A form with no compiled shape must have no layout in the library either.
      if (offset != 0) return false;
      continue;
    }
    // A layout can start only after the directory and before the end of the file.
    if (offset < kDirectoryBytes || offset >= bytes.size()) return false;
    if (!streamMatches(bytes, offset, kFormStringsSize, *shape)) return false;
  }
  return true;
}

// A screen-text file that is not there is reported when it is selected.
bool screenLibrariesAsCompiled() {
  for (const char* name : kScreenLibraries) {
    std::vector<uint8_t> bytes;
    if (!readEither(name, bytes)) continue;
    const LayoutShape* shape = compiledScreenShape(name);
    if (shape && !streamMatches(bytes, 0, kScreenStringsSize, *shape)) return false;
  }
  return true;
}

}  // namespace

bool matchesShape(const FormCatalogEntry& entry, const LayoutTables& tables, const LayoutShape& shape) {
  // lastField is the count less one in a byte: with no fields it is 255, and the cast wraps 256
  // back to 0.
  const int fields = uint8_t(entry.lastField + 1);
  if (fields != shape.fieldCount || entry.lastPage != shape.lastPage) return false;
  // Slot p + 1 ends page p, so one slot past the last page counts too: with lastPage 2, slots 0 to
  // 3 are compared.
  for (int p = 0; p <= shape.lastPage + 1; ++p)
    if (entry.pageFirstField[p] != shape.pageFirstField[p]) return false;
  for (int i = 0; i < fields; ++i) {
    const FieldDescriptor& d = tables.fields[i];
    const FieldShape& f = shape.fields[i];
    if (d.typeCode != f.typeCode || d.width != f.width || d.supportForm != f.supportForm ||
        !sameCode(d.lineCode, f.lineCode))
      return false;
  }
  return true;
}

bool layoutAsCompiled(int form) {
  Model& m = model();
  const LayoutShape* shape = form == kScreenForm ? compiledScreenShape(m.currentScreenLibrary) : compiledFormShape(form);
  if (!shape) return true;
  return matchesShape(m.catalog[form], form == kScreenForm ? m.screenTables : m.formTables, *shape);
}

void forgetLayout(int form) {
  FormCatalogEntry& e = catalogEntry(form);
  // 255 stands for none, since readers add one in a byte and get 0.
  e.lastField = e.lastText = uint8_t(-1);
  e.lastPage = 0;
  std::memset(e.pageFirstField, 0, sizeof e.pageFirstField);
  std::memset(e.pageFirstText, 0, sizeof e.pageFirstText);
}

bool librariesAsCompiled() {
  if (!copyLimitsAsCompiled() || !formLibraryAsCompiled() || !screenLibrariesAsCompiled()) return false;
  model().librariesChecked = true;
  return true;
}

}  // namespace forms
