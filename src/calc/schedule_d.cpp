// Schedule D: short-term and long-term gains and losses from its rows, the
// continuation sheets, Forms 2119, 6252 and 4797 and the capital gain
// distributions; the net gain or allowed loss for Form 1040 line 13 and the
// loss carryovers to 1992.
#include <algorithm>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "calc/recalculation.h"
#include "calc/tax_function.h"
#include "fields/f1040.h"
#include "fields/f2119.h"
#include "fields/f4797.h"
#include "fields/f6252.h"
#include "fields/schB.h"
#include "fields/schD.h"
#include "fields/schDLong.h"
#include "fields/schDShort.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace d = forms::schD;
namespace f = forms::f1040;
namespace s = summary;
namespace fig = figures;

// One sale's columns on the schedule.
struct Row {
  // These are field handles, not amounts. The same four columns describe a sale's row and the
  // lines that take the continuation sheets' totals.
  forms::AmountField<d::kFormNumber> sales, cost, loss, gain;
};
// Losses are positive amounts in a column of their own, so a net result is the gain column minus
// the loss column.
struct RowTotals {
  Amount sales = 0, cost = 0, loss = 0, gain = 0;
};
// The summary entries of the continuation sheets' column totals.
struct SheetEntries {
  // The first four are summary entries; count is the length of their per-copy arrays and is handed
  // to sumOf.
  int sales, cost, loss, gain, count;
};

// The handles follow the order of Row: sales, cost, loss, gain. All four have the same type, so a
// swapped pair would compile and put amounts in the wrong column.
constexpr Row kLine2a[] = {
    {d::line2aSales1, d::line2aCost1, d::line2aLoss1, d::line2aGain1},
    {d::line2aSales2, d::line2aCost2, d::line2aLoss2, d::line2aGain2},
    {d::line2aSales3, d::line2aCost3, d::line2aLoss3, d::line2aGain3},
    {d::line2aSales4, d::line2aCost4, d::line2aLoss4, d::line2aGain4},
    {d::line2aSales5, d::line2aCost5, d::line2aLoss5, d::line2aGain5},
    {d::line2aSales6, d::line2aCost6, d::line2aLoss6, d::line2aGain6},
    {d::line2aSales7, d::line2aCost7, d::line2aLoss7, d::line2aGain7},
    {d::line2aSales8, d::line2aCost8, d::line2aLoss8, d::line2aGain8}};
constexpr Row kLine2c[] = {{d::line2cSales1, d::line2cCost1, d::line2cLoss1, d::line2cGain1},
                           {d::line2cSales2, d::line2cCost2, d::line2cLoss2, d::line2cGain2},
                           {d::line2cSales3, d::line2cCost3, d::line2cLoss3, d::line2cGain3}};
constexpr Row kLine9a[] = {
    {d::line9aSales1, d::line9aCost1, d::line9aLoss1, d::line9aGain1},
    {d::line9aSales2, d::line9aCost2, d::line9aLoss2, d::line9aGain2},
    {d::line9aSales3, d::line9aCost3, d::line9aLoss3, d::line9aGain3},
    {d::line9aSales4, d::line9aCost4, d::line9aLoss4, d::line9aGain4},
    {d::line9aSales5, d::line9aCost5, d::line9aLoss5, d::line9aGain5},
    {d::line9aSales6, d::line9aCost6, d::line9aLoss6, d::line9aGain6},
    {d::line9aSales7, d::line9aCost7, d::line9aLoss7, d::line9aGain7},
    {d::line9aSales8, d::line9aCost8, d::line9aLoss8, d::line9aGain8}};
constexpr Row kLine9c[] = {{d::line9cSales1, d::line9cCost1, d::line9cLoss1, d::line9cGain1},
                           {d::line9cSales2, d::line9cCost2, d::line9cLoss2, d::line9cGain2},
                           {d::line9cSales3, d::line9cCost3, d::line9cLoss3, d::line9cGain3}};

// Each sale's loss (price below cost) or gain column, and the column totals.
template <size_t N>
RowTotals sales(d::Values& schedule, const Row (&rows)[N]) {
  RowTotals t;
  for (const Row& r : rows) {
    const Amount price = schedule.amount(r.sales);
    const Amount cost = schedule.amount(r.cost);
    t.sales += price;
    t.cost += cost;
    // The totals add what computeAmount returns, the figure the line then holds, so a typed-over
    // loss or gain counts as typed. A price of 800 against a cost of 1,000 gives a loss of 200 and
    // a gain of 0; equal amounts give 0 in both.
    t.loss += schedule.computeAmount(r.loss, price < cost ? cost - price : 0);
    t.gain += schedule.computeAmount(r.gain, price < cost ? 0 : price - cost);
  }
  return t;
}

Amount sumOf(int form, int entry, int arrayCount) {
  Amount total = 0;
  for (int k = 1, n = copiesOf(form, arrayCount); k <= n; ++k) total += copyAmount(entry, k);
  return total;
}

// The continuation sheets' column totals. The cost line carries the sheets'
// link: the four lines are written unless the user typed over them, and
// give the totals as they then stand.
RowTotals sheets(d::Values& schedule, int form, const SheetEntries& e, const Row& lines) {
  auto put = [&](forms::AmountField<d::kFormNumber> line, int entry) {
    // Without sheets the sum is 0 and is still written, which clears totals of sheets that are
    // gone. Sheet losses of 300 and 200 put 500 on the line; a typed 450 would stay and be the
    // amount returned.
    if (!schedule.typedOver(line)) schedule.setAmount(line, sumOf(form, entry, e.count));
    return schedule.amount(line);
  };
  RowTotals t;
  t.sales = put(lines.sales, e.sales);
  t.cost = put(lines.cost, e.cost);
  t.loss = put(lines.loss, e.loss);
  t.gain = put(lines.gain, e.gain);
  return t;
}

// Capital (not business) Form 6252 gains of one holding period.
Amount installmentGains(char holding) {
  Amount total = 0;
  for (int k = 1, n = copiesOf(forms::f6252::kFormNumber, s::f6252GainCount); k <= n; ++k)
    if (copyMark(s::f6252Business, k) != 'Y' && copyMark(s::f6252Holding, k) == holding)
      total += copyAmount(s::f6252Gain, k);
  return total;
}

}  // namespace

// Lines are worked out from top to bottom, and the value each computeAmount returns is carried on
// instead of the raw result. A figure typed over a subtotal therefore flows into the net gain or
// loss, Form 1040 and the carryovers.
void ScheduleD(int) {
  // The sheets run first because each swaps in its own value block and leaves its totals in the
  // summary area. Schedule D's block is swapped in only after both, and the totals are then ready
  // for sheets().
  RunEachCopy(forms::schDShort::kFormNumber);
  RunEachCopy(forms::schDLong::kFormNumber);
  forms::swapValueBlock(d::kFormNumber);
  d::Values schedule;
  f::Values main;

  const bool homeSale = present(forms::f2119::kFormNumber);
  // The presence test keeps a gain left in the summary area by a removed Form 2119 out of the
  // schedule. The long-term mark is read without such a test, which does no harm because the gain
  // is then 0.
  const Amount homeGain = homeSale ? copyAmount(s::f2119TaxableGain, 1) : 0;
  const bool homeLongTerm = copyMark(s::f2119LongTerm, 1) == 'Y';

  // Part I: short-term.
  RowTotals line2a = sales(schedule, kLine2a);
  line2a.cost = schedule.computeAmount(d::line2aTotalCost, line2a.cost);
  line2a.loss = schedule.computeAmount(d::line2aTotalLoss, line2a.loss);
  line2a.gain = schedule.computeAmount(d::line2aTotalGain, line2a.gain);
  const RowTotals shortSheets =
      sheets(schedule, forms::schDShort::kFormNumber,
             {s::schDShortSales, s::schDShortCost, s::schDShortLoss, s::schDShortGain, s::schDShortSalesCount},
             {d::contShortSales, d::contShortCost, d::contShortLoss, d::contShortGain});
  // The continuation sheets continue line 2a's Form 1099-B sales.
  const Amount line2b = schedule.computeAmount(d::line2b, line2a.sales + shortSheets.sales);
  RowTotals line2c = sales(schedule, kLine2c);
  line2c.sales = schedule.computeAmount(d::line2cTotalSales, line2c.sales);
  line2c.cost = schedule.computeAmount(d::line2cTotalCost, line2c.cost);
  line2c.loss = schedule.computeAmount(d::line2cTotalLoss, line2c.loss);
  line2c.gain = schedule.computeAmount(d::line2cTotalGain, line2c.gain);
  const Amount line3 = schedule.computeAmount(d::line3, homeLongTerm ? 0 : homeGain);
  const Amount line4 = schedule.computeAmount(d::line4, installmentGains('S'));
  const Amount line7Loss = schedule.computeAmount(
      d::line7Loss, line2a.loss + shortSheets.loss + line2c.loss + schedule.amount(d::line5Loss) +
                        schedule.amount(d::line6));
  const Amount line7Gain = schedule.computeAmount(
      d::line7Gain, line2a.gain + shortSheets.gain + line2c.gain + line3 + line4 + schedule.amount(d::line5Gain));
  const Amount line8 = schedule.computeAmount(d::line8, line7Gain - line7Loss);

  // Part II: long-term.
  RowTotals line9a = sales(schedule, kLine9a);
  line9a.cost = schedule.computeAmount(d::line9aTotalCost, line9a.cost);
  line9a.loss = schedule.computeAmount(d::line9aTotalLoss, line9a.loss);
  line9a.gain = schedule.computeAmount(d::line9aTotalGain, line9a.gain);
  const RowTotals longSheets =
      sheets(schedule, forms::schDLong::kFormNumber,
             {s::schDLongSales, s::schDLongCost, s::schDLongLoss, s::schDLongGain, s::schDLongSalesCount},
             {d::contLongSales, d::contLongCost, d::contLongLoss, d::contLongGain});
  const Amount line9b = schedule.computeAmount(d::line9b, line9a.sales + longSheets.sales);
  RowTotals line9c = sales(schedule, kLine9c);
  line9c.sales = schedule.computeAmount(d::line9cTotalSales, line9c.sales);
  line9c.cost = schedule.computeAmount(d::line9cTotalCost, line9c.cost);
  line9c.loss = schedule.computeAmount(d::line9cTotalLoss, line9c.loss);
  line9c.gain = schedule.computeAmount(d::line9cTotalGain, line9c.gain);
  const Amount line10 = schedule.computeAmount(d::line10, homeLongTerm ? homeGain : 0);
  const Amount line11 = schedule.computeAmount(d::line11, installmentGains('L'));
  const Amount line13 = schedule.computeAmount(
      d::line13, present(forms::schB::kFormNumber) ? forms::schB::Values{}.amount(forms::schB::line7) : 0);
  const Amount line14 = schedule.computeAmount(
      d::line14, present(forms::f4797::kFormNumber) ? copyAmount(s::f4797SchD, 1) : 0);
  const Amount line16Loss = schedule.computeAmount(
      d::line16Loss, line9a.loss + longSheets.loss + line9c.loss + schedule.amount(d::line12Loss) +
                         schedule.amount(d::line15));
  const Amount line16Gain = schedule.computeAmount(
      d::line16Gain, line9a.gain + longSheets.gain + line9c.gain + line10 + line11 +
                         schedule.amount(d::line12Gain) + line13 + line14);
  const Amount line17 = schedule.computeAmount(d::line17, line16Gain - line16Loss);

  // Part III: the net gain, or the loss allowed this year.
  const Amount line18 = schedule.computeAmount(d::line18, line8 + line17);
  // Filing status '3' has a limit of its own. The limit is a positive amount and is compared with
  // the loss after its sign is turned.
  const Amount limit = schedule.computeAmount(
      d::lossLimit, MainFilingStatus() == '3' ? fig::kCapitalLossLimitSeparate : fig::kCapitalLossLimit);
  const Amount allowedLoss = schedule.computeAmount(d::line18Loss, line18 < 0 ? std::min(-line18, limit) : 0);
  // Form 1040 line 13 always comes from this schedule, whose copy its link
  // names.
  main.setAmount(f::line13, line18 >= 0 ? line18 : -allowedLoss);

  // Part V: the loss not allowed carries over, short-term loss first.
  const bool loss = line18 < 0;
  const Amount line28 = schedule.computeAmount(d::line28, loss ? std::max(-line8, 0) : 0);
  const Amount line29 = schedule.computeAmount(d::line29, loss ? std::max(line17, 0) : 0);
  const Amount line30 = schedule.computeAmount(d::line30, std::max(line28 - line29, 0));
  const Amount line31 = schedule.computeAmount(d::line31, std::min(allowedLoss, line30));
  schedule.computeAmount(d::line32, line30 - line31);
  const Amount line33 = schedule.computeAmount(d::line33, loss ? allowedLoss - line31 : 0);
  const Amount line34 = schedule.computeAmount(d::line34, loss ? std::max(-line17, 0) : 0);
  const Amount line35 = schedule.computeAmount(d::line35, loss ? std::max(line8, 0) : 0);
  schedule.computeAmount(d::line36, std::max(line34 - line35 - line33, 0));

  // The Form 1099-B sales listed against the total reported.
  const Amount listed = schedule.computeAmount(d::line1Listed, line2b + line9b);
  schedule.computeAmount(d::line1Difference, schedule.amount(d::line1) - listed);
}

}  // namespace calc
