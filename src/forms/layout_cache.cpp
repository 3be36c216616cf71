#include "forms/layout_cache.h"

#include <algorithm>
#include <cstring>

#include "forms/form_pool.h"
#include "forms/model.h"

namespace forms {
namespace {

constexpr int kTextItemBudget = 6;
constexpr int kDescriptorBudget = 14;

int count(uint8_t last) { return uint8_t(last + 1); }   // 255 = none

}  // namespace

uint16_t currentTextLength(int form) {
  const FormCatalogEntry& e = catalogEntry(form);
  const int texts = count(e.lastText);
  if (texts == 0) return 0;
  const TextItem* t = model().formTables.texts;
  const long length = long(t[texts - 1].text - t[0].text) + long(std::strlen(t[texts - 1].text)) + 1;
  return uint16_t(std::clamp(length, 0L, long(kFormStringsSize)));
}

uint32_t cacheUnitsNeeded(int form) {
  const FormCatalogEntry& e = catalogEntry(form);
  return (uint32_t(currentTextLength(form)) + uint32_t(count(e.lastText)) * kTextItemBudget +
          uint32_t(count(e.lastField)) * kDescriptorBudget + 15) / 16;
}

void cacheLayout(int form) {
  if (form <= 0 || form >= kCatalogSize) return;
  Model& m = model();
  FormCatalogEntry& e = m.catalog[form];
  LayoutCacheEntry& c = m.cache[form];
  // Only the descriptors change while a layout is current (protection,
  // storage); texts its entry holds already are not copied again.
  if (e.cacheFields && m.currentTextsInCache) {
    std::copy_n(m.formTables.fields, count(e.lastField), e.cacheFields);
    return;
  }
  const uint16_t length = currentTextLength(form);
  const int texts = count(e.lastText);
  const int fields = count(e.lastField);
  e.textLength = length;

  if (e.cacheFields && (length > c.stringRoom || texts > c.textRoom || fields > c.fieldRoom)) {
    // The layout grew since it was cached (another library disk): its entry
    // cannot hold it, so the form is read from the library from now on.
    e.cacheStrings = nullptr;
    e.cacheTexts = nullptr;
    e.cacheFields = nullptr;
  }
  if (!e.cacheFields) {
    if (c.fields) return;   // an entry given up above is not made again
    if (!takeCacheUnits(cacheUnitsNeeded(form))) return;
    c.strings = std::make_unique<char[]>(std::max<size_t>(length, 1));
    c.texts = std::make_unique<TextItem[]>(std::max(texts, 1));
    c.fields = std::make_unique<FieldDescriptor[]>(std::max(fields, 1));
    c.stringRoom = length;
    c.textRoom = uint16_t(texts);
    c.fieldRoom = uint16_t(fields);
    e.cacheStrings = c.strings.get();
    e.cacheTexts = c.texts.get();
    e.cacheFields = c.fields.get();
  }
  std::memcpy(e.cacheStrings, m.formTables.strings, length);
  std::copy_n(m.formTables.texts, texts, e.cacheTexts);
  std::copy_n(m.formTables.fields, fields, e.cacheFields);
}

bool restoreCachedLayout(int form) {
  if (form <= 0 || form >= kCatalogSize) return false;
  Model& m = model();
  const FormCatalogEntry& e = m.catalog[form];
  if (!e.cacheFields) return false;
  std::memcpy(m.formTables.strings, e.cacheStrings, e.textLength);
  std::copy_n(e.cacheTexts, count(e.lastText), m.formTables.texts);
  std::copy_n(e.cacheFields, count(e.lastField), m.formTables.fields);
  m.currentTextsInCache = true;
  return true;
}

}  // namespace forms
