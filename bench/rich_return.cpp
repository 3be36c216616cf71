/*
 * Builds the same sample tax return in memory each time a benchmark asks for one. startModel() has
 * to run first: it maps the drives, loads the library and points the model at the work file
 * variables kept here. buildRichReturn() then clears the return, sets up Form 1040 as copy 0 and
 * attaches the other forms below it, filling in one before going on to the next. The first step
 * that fails ends the build with its message and leaves the return partly built.
 */
#include "rich_return.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "calc/arithmetic.h"
#include "calc/recalculation.h"
#include "fields/f1040.h"
#include "fields/schA.h"
#include "fields/schB.h"
#include "fields/schC.h"
#include "fields/schD.h"
#include "fields/schDLong.h"
#include "fields/w2.h"
#include "forms/add_copies.h"
#include "forms/catalogue.h"
#include "forms/form_pool.h"
#include "forms/form_storage.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"
#include "forms/model.h"
#include "forms/work_file.h"
#include "platform/dos_files.h"
#include "returns/return_loader.h"

namespace bench {
namespace {

// Static because startModel() hands out pointers to these three, not copies, so they have to
// outlive every use of the work file.
std::string workPath = "W:\\TEMP!.S91";
int workHandle = -1;
int workMode = forms::kWorkFileKeptOpen;

// F6 on the line of `parent`: a new copy of `form` attached there, current
// for entry; 0 when the line refuses it.
int attach(int form, int parent, int line) {
  calc::makeCopyCurrent(parent);
  const int copy = forms::addSupportingCopy(form, parent, line);
  // 0 can stand for failure because copy 0 is Form 1040 itself, never a supporting copy.
  if (copy <= 0) return 0;
  calc::makeCopyCurrent(copy);
  return copy;
}

}  // namespace

// Made on first use, removed when the benchmarks end.
struct TemporaryDirectory {
  std::string path;
  TemporaryDirectory() {
    // The process id keeps benchmark programs running at the same time out of each other's
    // directories.
    const auto d = std::filesystem::temp_directory_path() / ("kev91-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    path = d.string();
  }
  ~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

const std::string& workDirectory() {
  static const TemporaryDirectory dir;
  return dir.path;
}

bool startModel() {
  setenv("KEV91_DRIVE_P", KEV91_DIST_DIR, 1);
  setenv("KEV91_DRIVE_W", workDirectory().c_str(), 1);
  setenv("KEV91_MEMORY_KB", "1048576", 1);
  if (!platform::dos::setCurrentDrive('P') || !platform::dos::setCurrentDirectory("\\")) return false;
  // An earlier benchmark may have left its work file open; the handle is closed before -1
  // overwrites it, or each start would leak one.
  if (workHandle >= 0) platform::dos::close(workHandle);
  workHandle = -1;
  forms::resetModel();
  if (!forms::loadCatalogue() || !forms::initFormPool()) return false;
  forms::workFileSettings() = {&workPath, &workHandle, &workMode};
  calc::roundingOption() = 'N';
  return true;
}

std::string buildRichReturn(RichReturn& r) {
  namespace f = forms::f1040;
  if (forms::resetWorkFile('1') != 1) return "the work file cannot be made";
  returns::clearReturn();
  forms::Model& m = forms::model();
  // Copy 0 has to be in place before the first attach(), which is given 0 as the parent.
  m.copies[0] = common::FormCopy{};
  m.copies[0].form = f::kFormNumber;
  m.copies[0].sequence = 1;
  m.lastCopyIndex = 0;
  if (forms::makeFormCurrent(f::kFormNumber) != 1) return "Form 1040 cannot be made current";
  forms::clearFormValues(f::kFormNumber);
  f::Values main;
  main.setMark(f::filingStatus, '2');

  auto leave = [](int copy) { calc::RecalculateChain(copy); };
  namespace w2 = forms::w2;
  // Both W-2s go on the same line, and the address in `copy` tells which one is being filled.
  // Amounts are in cents, so 4250000 is 42,500.00.
  for (int* copy : {&r.w2a, &r.w2b}) {
    *copy = attach(w2::kFormNumber, 0, f::w2WagesYou.index);
    if (!*copy) return "no W-2";
    // A Values object names no copy, so it is made only after attach() has made the new copy
    // current.
    w2::Values w;
    w.setMark(w2::owner, copy == &r.w2a ? '1' : '2');
    w.setText(w2::employer, copy == &r.w2a ? "Acme Tool and Die" : "County Schools");
    w.setAmount(w2::box10Wages, copy == &r.w2a ? 4250000 : 3100000);
    w.setAmount(w2::box9FederalTax, copy == &r.w2a ? 610000 : 380000);
    w.setAmount(w2::box12SsWages, copy == &r.w2a ? 4250000 : 3100000);
    w.setAmount(w2::box14MedicareWages, copy == &r.w2a ? 4250000 : 3100000);
    w.setAmount(w2::box24StateTax1, copy == &r.w2a ? 180000 : 120000);
    leave(*copy);
  }

  namespace a = forms::schA;
  if (!(r.scheduleA = attach(a::kFormNumber, 0, f::itemized.index))) return "no Schedule A";
  a::Values itemized;
  itemized.setAmount(a::line1, 350000);
  itemized.setAmount(a::line6, 240000);
  itemized.setAmount(a::line9a, 910000);
  itemized.setAmount(a::line13, 150000);
  leave(r.scheduleA);

  namespace b = forms::schB;
  if (!(r.scheduleB = attach(b::kFormNumber, 0, f::line8a.index))) return "no Schedule B";
  b::Values interest;
  interest.setText(b::payer1, "First Federal Savings");
  interest.setAmount(b::interest1, 62000);
  interest.setText(b::payer2, "City Credit Union");
  interest.setAmount(b::interest2, 18000);
  leave(r.scheduleB);

  namespace c = forms::schC;
  if (!(r.business = attach(c::kFormNumber, 0, f::line12.index))) return "no Schedule C";
  c::Values shop;
  shop.setMark(c::owner, '1');
  shop.setAmount(c::line1, 2800000);
  leave(r.business);

  namespace d = forms::schD;
  if (!(r.scheduleD = attach(d::kFormNumber, 0, f::line13.index))) return "no Schedule D";
  d::Values gains;
  gains.setAmount(d::line9aSales1, 1000000);
  gains.setAmount(d::line9aCost1, 750000);
  namespace s = forms::schDLong;
  // The sheet hangs from Schedule D, not from Form 1040, so r.scheduleD must already be set.
  if (!(r.sheet = attach(s::kFormNumber, r.scheduleD, d::contLongSales.index))) return "no Schedule D sheet";
  s::Values sheet;
  for (int row = 0; row < 6; ++row) {
    sheet.setText(s::desc(row), "100 sh Widget Corp");
    // Rows 0 to 5 sell for 1,200.00 to 1,250.00 and cost 900.00 to 925.00: 7,350.00 less 5,475.00,
    // a gain of 1,875.00.
    sheet.setAmount(s::salesPrice(row), 120000 + row * 1000);
    sheet.setAmount(s::cost(row), 90000 + row * 500);
  }
  leave(r.sheet);
  // Schedule D was not left on its own after its entries; this full pass covers it with the rest.
  calc::RecalculateReturn();
  return {};
}

}  // namespace bench
