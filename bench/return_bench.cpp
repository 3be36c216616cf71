// The return in memory: a full recalculation, the chain after one edit, and
// saving and loading the return file.
#include <benchmark/benchmark.h>

#include <string>

#include "calc/recalculation.h"
#include "fields/schSE.h"
#include "fields/w2.h"
#include "forms/catalogue.h"
#include "forms/model.h"
#include "forms/form_values.h"
#include "forms/work_file.h"
#include "returns/return_loader.h"
#include "returns/return_writer.h"
#include "rich_return.h"

namespace {

// The rich return, built once per benchmark so that none depends on
// another's leftovers.
bool prepare(benchmark::State& state, bench::RichReturn& r) {
  if (!bench::startModel()) {
    state.SkipWithError("the shipped library could not be loaded");
    return false;
  }
  const std::string problem = bench::buildRichReturn(r);
  if (!problem.empty()) {
    state.SkipWithError(problem.c_str());
    return false;
  }
  state.counters["copies"] = double(forms::model().lastCopyIndex + 1);
  return true;
}

std::string returnPath() { return "W:\\BENCH.R91"; }

void BM_FullRecalculation(benchmark::State& state) {
  bench::RichReturn r;
  if (!prepare(state, r)) return;
  for (auto _ : state) calc::RecalculateReturn();
  state.counters["schSE"] = double(forms::catalogEntry(forms::schSE::kFormNumber).copiesInUse);
}

// A W-2's wages typed again, then the chain the editor recalculates on
// leaving the copy.
void BM_ChainAfterEdit(benchmark::State& state) {
  bench::RichReturn r;
  if (!prepare(state, r)) return;
  int32_t wages = 3100000;
  for (auto _ : state) {
    calc::makeCopyCurrent(r.w2b);
    forms::w2::Values().setAmount(forms::w2::box10Wages, ++wages);
    calc::RecalculateChain(r.w2b);
  }
}

void BM_Save(benchmark::State& state) {
  bench::RichReturn r;
  if (!prepare(state, r)) return;
  for (auto _ : state)
    if (returns::writeReturnFile(returnPath(), "Benchmark return") != 1) state.SkipWithError("not saved");
}

// As the return menu loads: a new work file, then the file read.
void BM_Load(benchmark::State& state) {
  bench::RichReturn r;
  if (!prepare(state, r)) return;
  if (returns::writeReturnFile(returnPath(), "Benchmark return") != 1) {
    state.SkipWithError("not saved");
    return;
  }
  for (auto _ : state) {
    returns::LoadedReturn loaded;
    if (forms::resetWorkFile('2') != 1 || returns::loadReturnFile(returnPath(), loaded) != 1)
      state.SkipWithError("not loaded");
  }
}

BENCHMARK(BM_FullRecalculation);
BENCHMARK(BM_ChainAfterEdit);
BENCHMARK(BM_Save);
BENCHMARK(BM_Load);

}  // namespace
