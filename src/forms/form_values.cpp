#include "forms/form_values.h"

#include <cassert>
#include <cstring>

#include "forms/model.h"

namespace forms {
namespace {

bool isMainForm(int form) { return form == kForm1040 || form == kForm1040A; }

uint8_t* scratch() {
  static uint8_t bytes[kMaxFields + 1];
  std::memset(bytes, 0, sizeof bytes);
  return bytes;
}

}  // namespace

uint8_t* fieldBytes(int form, int index, FieldPlace place, int size) {
  Model& m = model();
  uint8_t* base = nullptr;
  int regionSize = 0;
  switch (place.region) {
    case Region::Main:
      base = m.mainBlock;
      regionSize = kMainBlockSize;
      break;
    case Region::Summary:
      base = m.summaryArea;
      regionSize = kSummaryAreaSize;
      break;
    case Region::Block:
      if (isMainForm(form)) {
        base = m.mainBlock;
        regionSize = kMainBlockSize;
      } else if (form > 0 && form < kCatalogSize && m.workingAreaOccupant == form) {
        base = m.workingArea;
        regionSize = kWorkingAreaSize;
      } else if (form > 0 && form < kCatalogSize) {
        base = m.catalog[form].valueHome;
        regionSize = m.catalog[form].valueSize;
      }
      break;
  }
  const bool inside = base && index >= 0 && index < kMaxFields && place.offset + size <= regionSize;
  assert(inside && "field outside its storage");
  return inside ? base + place.offset : scratch();
}

uint8_t fieldLink(int form, int index) {
  const bool inside = form > 0 && form < kCatalogSize && index >= 0 && index < kMaxFields;
  assert(inside && "line link outside the form");
  return inside ? model().catalog[form].lineLinks[index] : 0;
}

}  // namespace forms
