// The Schedule D continuation sheets (long-term and short-term): each sale's
// loss or gain column, and the sheet's four column totals for Schedule D.
#include <algorithm>

#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "fields/schDLong.h"
#include "fields/schDShort.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace lt = forms::schDLong;
namespace st = forms::schDShort;
namespace s = summary;

// The summary entries of a sheet's column totals.
struct SheetResults {
  int sales, cost, loss, gain;
};

// The columns of one sheet, so the routine reads like the form.
template <int Form>
struct SheetColumns {
  int rows;
  forms::AmountField<Form> (*salesPrice)(int row);
  forms::AmountField<Form> (*cost)(int row);
  forms::AmountField<Form> (*loss)(int row);
  forms::AmountField<Form> (*gain)(int row);
};
constexpr SheetColumns<lt::kFormNumber> kLongSheet{lt::salesPriceRows, lt::salesPrice, lt::cost, lt::loss, lt::gain};
constexpr SheetColumns<st::kFormNumber> kShortSheet{st::salesPriceRows, st::salesPrice, st::cost, st::loss, st::gain};

template <int Form>
void ContinuationSheet(int k, const SheetColumns<Form>& columns, const SheetResults& results) {
  forms::swapValueBlock(Form);
  forms::FormValues<Form> sheet;
  Amount salesTotal = 0, costTotal = 0, lossTotal = 0, gainTotal = 0;
  for (int row = 0; row < columns.rows; ++row) {
    const Amount sales = sheet.amount(columns.salesPrice(row));
    const Amount cost = sheet.amount(columns.cost(row));
    // A sale below its cost is a loss, anything else a gain.
    const Amount loss = sheet.computeAmount(columns.loss(row), sales < cost ? cost - sales : 0);
    const Amount gain = sheet.computeAmount(columns.gain(row), sales < cost ? 0 : sales - cost);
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

}  // namespace

void ScheduleDLongSheet(int k) {
  if (k < 1 || k > s::schDLongSalesCount) return;
  ContinuationSheet(k, kLongSheet, {s::schDLongSales, s::schDLongCost, s::schDLongLoss, s::schDLongGain});
}

void ScheduleDShortSheet(int k) {
  if (k < 1 || k > s::schDShortSalesCount) return;
  ContinuationSheet(k, kShortSheet, {s::schDShortSales, s::schDShortCost, s::schDShortLoss, s::schDShortGain});
}

}  // namespace calc
