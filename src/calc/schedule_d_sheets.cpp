// The Schedule D continuation sheets (long-term and short-term): each sale's
// loss or gain column, and the sheet's four column totals for Schedule D.
#include <algorithm>

#include "calc/form_routines.h"
#include "calc/main_form_lines.h"
#include "calc/per_copy_results.h"
#include "form_fields.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace lt = forms::schDLong;
namespace st = forms::schDShort;
namespace s = summary;

struct SheetResults {
  int sales, cost, loss, gain;
};

template <typename Sheet>
void ContinuationSheet(int k, const SheetResults& results) {
  forms::swapValueBlock(Sheet::kFormNumber);
  FormLines sheet(Sheet::kFormNumber);
  Amount salesTotal = 0, costTotal = 0, lossTotal = 0, gainTotal = 0;
  for (int row = 0; row < Sheet::salesPriceRows; ++row) {
    const Amount sales = sheet.amount(Sheet::salesPrice(row));
    const Amount cost = sheet.amount(Sheet::cost(row));
    // A sale below its cost is a loss, anything else a gain.
    const Amount loss = sheet.computeAmount(Sheet::loss(row), sales < cost ? cost - sales : 0);
    const Amount gain = sheet.computeAmount(Sheet::gain(row), sales < cost ? 0 : sales - cost);
    salesTotal += sales;
    costTotal += cost;
    lossTotal += loss;
    gainTotal += gain;
  }
  setCopyAmount(results.sales, k, salesTotal);
  setCopyAmount(results.cost, k, costTotal);
  setCopyAmount(results.loss, k, lossTotal);
  setCopyAmount(results.gain, k, gainTotal);
}

// The generated names of one sheet, so the routine reads like the form.
struct LongSheet {
  static constexpr int kFormNumber = lt::kFormNumber;
  static constexpr int salesPriceRows = lt::salesPriceRows;
  static constexpr int salesPrice(int row) { return lt::salesPrice(row); }
  static constexpr int cost(int row) { return lt::cost(row); }
  static constexpr int loss(int row) { return lt::loss(row); }
  static constexpr int gain(int row) { return lt::gain(row); }
};
struct ShortSheet {
  static constexpr int kFormNumber = st::kFormNumber;
  static constexpr int salesPriceRows = st::salesPriceRows;
  static constexpr int salesPrice(int row) { return st::salesPrice(row); }
  static constexpr int cost(int row) { return st::cost(row); }
  static constexpr int loss(int row) { return st::loss(row); }
  static constexpr int gain(int row) { return st::gain(row); }
};

}  // namespace

void ScheduleDLongSheet(int k) {
  if (k < 1 || k > s::schDLongSalesCount) return;
  ContinuationSheet<LongSheet>(k, {s::schDLongSales, s::schDLongCost, s::schDLongLoss, s::schDLongGain});
}

void ScheduleDShortSheet(int k) {
  if (k < 1 || k > s::schDShortSalesCount) return;
  ContinuationSheet<ShortSheet>(k, {s::schDShortSales, s::schDShortCost, s::schDShortLoss, s::schDShortGain});
}

}  // namespace calc
