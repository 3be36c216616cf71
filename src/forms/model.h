// The return model: the form catalogue, the current-layout tables, the value
// storage regions and the copy table. Process-wide, as the program has one
// return in memory at a time.
#pragma once
#include <cstdint>
#include <memory>

#include "common/form_copy.h"

namespace forms {

constexpr int kCatalogSize = 64;        // form numbers 0..63
constexpr int kMaxFields = 255;
constexpr int kMaxTexts = 255;
constexpr int kFormStringsSize = 5600;  // text strings of forms 1..63
constexpr int kScreenStringsSize = 3900;  // text strings of the screen form
constexpr int kLabelStoreSize = 3146;
constexpr int kPageSlots = 27;          // page numbers 0..25, entry p+1 ends page p
constexpr int kMainBlockSize = 1264;
constexpr int kWorkingAreaSize = 1662;
constexpr int kSummaryAreaSize = 4980;
constexpr int kMaxCopies = 100;

constexpr int kScreenForm = 0;
constexpr int kForm1040 = 1;
constexpr int kForm1040A = 37;

// Kind codes (low four bits of a descriptor's typeCode).
enum Kind : uint8_t { KindA = 0, KindB, KindY, KindI, KindN, KindDollar, KindPercent, KindZ, KindAt, KindX };
constexpr uint8_t kTypeEmphasis = 0x40;
constexpr uint8_t kTypeProtected = 0x80;

struct FieldDescriptor {
  uint8_t row = 0;
  uint8_t column = 0;
  uint8_t typeCode = 0;
  uint8_t width = 0;
  uint8_t supportForm = 0;
  const char* lineCode = nullptr;
  uint8_t* storage = nullptr;
};

constexpr uint8_t kTextSelectable = 0x20;
struct TextItem {
  uint8_t rowAndFlags = 0;   // bits 0-4 row, bit 5 selectable, bits 6-7 colour class
  uint8_t column = 0;
  const char* text = nullptr;  // zero-terminated, in the layout's text strings
  int row() const { return rowAndFlags & 0x1F; }
  bool selectable() const { return rowAndFlags & kTextSelectable; }
  int colourClass() const { return rowAndFlags >> 6; }
};

// The tables that one current layout fills (one set for the screen form, one
// for forms 1..63).
struct LayoutTables {
  FieldDescriptor fields[kMaxFields];
  TextItem texts[kMaxTexts];
  char* strings = nullptr;     // kFormStringsSize or kScreenStringsSize bytes
  int stringsSize = 0;
};

struct FormCatalogEntry {
  const char* printName = nullptr;
  const char* title = nullptr;
  char plainTextFlag = 0;
  uint8_t copyLimit = 0;
  uint8_t copiesInUse = 0;
  uint8_t firstCopy = 0;
  uint8_t lastCopy = 0;
  uint8_t activeCopy = 0;
  uint8_t lastPage = 0;
  uint8_t pageFirstField[kPageSlots] = {};
  uint8_t pageFirstText[kPageSlots] = {};
  uint8_t lastField = 0;
  uint8_t lastText = 0;
  char* cacheStrings = nullptr;
  TextItem* cacheTexts = nullptr;
  FieldDescriptor* cacheFields = nullptr;
  uint8_t* valueHome = nullptr;
  uint16_t valueSize = 0;
  char* labelStore = nullptr;
  uint16_t textLength = 0;
  uint32_t libraryOffset = 0;
  uint8_t lineLinks[kMaxFields] = {};   // the form type's line links (active copy)
  uint16_t labelRoom = 0;   // bytes of the label store taken at the first load
};

// Real storage behind a form's cache pointers. The cache budget is counted in
// pool units; the tables themselves are kept here at their in-memory size.
struct LayoutCacheEntry {
  std::unique_ptr<char[]> strings;
  std::unique_ptr<TextItem[]> texts;
  std::unique_ptr<FieldDescriptor[]> fields;
  uint16_t stringRoom = 0;
  uint16_t textRoom = 0;
  uint16_t fieldRoom = 0;
};

// The form memory pool: value-block homes of forms 2..62, then the layout
// cache area handed out in 16-byte units and never given back.
constexpr uint32_t kCacheUnits = 3000;
struct FormPool {
  uint8_t* base = nullptr;
  uint32_t units = 0;
  uint32_t nextFreeUnit = 0;
  uint32_t freeUnits = 0;
};

// The whole model. One instance, reached through model().
struct Model {
  FormCatalogEntry catalog[kCatalogSize];
  LayoutTables formTables;
  LayoutTables screenTables;
  char formStrings[kFormStringsSize] = {};
  char screenStrings[kScreenStringsSize] = {};
  char labelStore[kLabelStoreSize] = {};
  int labelStoreEnd = 0;
  char titleStore[750] = {};
  char printNameStore[350] = {};
  uint8_t mainBlock[kMainBlockSize] = {};
  uint8_t workingArea[kWorkingAreaSize] = {};
  uint8_t summaryArea[kSummaryAreaSize] = {};
  int currentLayout = 0;        // form whose layout is in formTables (0 = none)
  // The current layout's texts came from its cache entry and are unchanged:
  // the texts of a form layout change only when it is read from the library.
  bool currentTextsInCache = false;
  int workingAreaOccupant = 0;  // form whose block is in workingArea (0 = none)
  char libraryLocation = ' ';   // 'B' once the library was found only on B:
  char currentScreenLibrary[12] = "SCREEN1.S91";
  // Start-up found the library and the screen-text files as compiled: every
  // later layout read is held to the same.
  bool librariesChecked = false;
  // Set when the return has been saved, cleared by every change of a value.
  bool returnSaved = false;
  common::FormCopy copies[kMaxCopies] = {};
  int16_t lastCopyIndex = 0;
  FormPool pool;
  LayoutCacheEntry cache[kCatalogSize];
  // Storage of descriptor slots that no binding reaches (a layout with more
  // fields than its form binds, or a field too wide for its place at the end
  // of a region): harmless to show and to type into.
  uint8_t unboundSink[kMaxFields + 1] = {};

  Model();
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;
};

// One instance for the program, reached inline: the calculation reads
// lines through it at every step.
inline Model& model() {
  static Model m;
  return m;
}
// Back to the state before start-up (the pool memory itself is kept by the
// platform until exit).
void resetModel();
inline FormCatalogEntry& catalogEntry(int form) { return model().catalog[form]; }

// The tables and storage that selectFormStorage() pointed at last.
struct StorageSelection {
  LayoutTables* tables = nullptr;
  FormCatalogEntry* entry = nullptr;
  uint8_t* lineLinks = nullptr;
  uint8_t* valueBlock = nullptr;
  uint16_t valueSize = 0;
};
StorageSelection& selection();

}  // namespace forms
