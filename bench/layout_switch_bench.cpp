// Switching the current form between two layouts: from the layout cache, and
// from the library file when memory leaves no room for the cache.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "forms/catalogue.h"
#include "forms/form_pool.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "platform/dos_files.h"

namespace {

bool loadShippedLibrary(const char* memoryKb) {
  setenv("KEV91_DRIVE_P", KEV91_DIST_DIR, 1);
  setenv("KEV91_MEMORY_KB", memoryKb, 1);
  if (!platform::dos::setCurrentDrive('P') || !platform::dos::setCurrentDirectory("\\")) return false;
  forms::resetModel();
  return forms::loadCatalogue() && forms::initFormPool();
}

// The benchmark body runs several times; the pool is taken once per arena,
// since memory once given is never taken back.
void switchForms(benchmark::State& state, const char* memoryKb) {
  static std::string loadedWith;
  if (loadedWith != memoryKb && loadShippedLibrary(memoryKb)) loadedWith = memoryKb;
  if (loadedWith != memoryKb) {
    state.SkipWithError("the shipped library could not be loaded");
    return;
  }
  const int a = 1, b = 6;  // Form 1040 and Schedule D: two large layouts
  for (auto _ : state) {
    benchmark::DoNotOptimize(forms::makeFormCurrent(a));
    benchmark::DoNotOptimize(forms::makeFormCurrent(b));
  }
  state.counters["cacheUnitsFree"] = double(forms::model().pool.freeUnits);
}

// 64 KB leaves no room for the 48,000-byte cache; 560 KB does. The small
// arena runs first, before the large one has taken its pool.
void BM_SwitchFromFile(benchmark::State& state) { switchForms(state, "64"); }
void BM_SwitchFromCache(benchmark::State& state) { switchForms(state, "560"); }

BENCHMARK(BM_SwitchFromFile);
BENCHMARK(BM_SwitchFromCache);

}  // namespace
