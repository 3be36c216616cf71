/*
 * Takes one block of memory, lays the forms' value blocks end to end at its start and hands out
 * the rest in 16-byte units as cache. Before initFormPool succeeds, takeCacheUnits finds no base
 * and returns nullptr.
 */
#include "forms/form_pool.h"

#include "forms/model.h"
#include "platform/memory.h"

namespace forms {

bool initFormPool() {
  Model& m = model();
  uint32_t total = 0;
  for (int form = kFirstPooledForm; form <= kLastPooledForm; ++form) total += m.catalog[form].valueSize;
  // Rounds up, with a spare unit on exact multiples: 100 bytes give 7 units, and so do 96.
  const uint32_t homeUnits = total / 16 + 1;
  uint32_t request = homeUnits;
  if (homeUnits + kCacheUnits < platform::largestFreeParagraphs()) request += kCacheUnits;
  uint8_t* base = platform::allocateParagraphs(request);
  if (!base) return false;

  uint32_t offset = 0;
  for (int form = kFirstPooledForm; form <= kLastPooledForm; ++form) {
    m.catalog[form].valueHome = base + offset;
    offset += m.catalog[form].valueSize;
  }
  m.pool.base = base;
  m.pool.units = request;
  m.pool.nextFreeUnit = homeUnits;
  m.pool.freeUnits = request - homeUnits;
  return true;
}

uint8_t* takeCacheUnits(uint32_t units) {
  FormPool& pool = model().pool;
  if (!pool.base || units > pool.freeUnits) return nullptr;
  uint8_t* at = pool.base + pool.nextFreeUnit * 16;
  pool.nextFreeUnit += units;
  pool.freeUnits -= units;
  return at;
}

}  // namespace forms
