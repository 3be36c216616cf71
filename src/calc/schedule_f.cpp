// Schedule F: the farm profit or loss of Form 1040 line 19, by the cash or
// the accrual method, with the depreciation of the attached Forms 4562.
#include "calc/form_routines.h"
#include "calc/statement_rows.h"
#include "fields/f1040.h"
#include "fields/f4562.h"
#include "fields/schF.h"
#include "forms/copies.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace sf = forms::schF;
namespace f = forms::f1040;
namespace s = summary;

constexpr char kAccrualMethod = '2';

constexpr ExpenseRow<sf::kFormNumber> kOtherExpenses[] = {
    {sf::line35aDesc, sf::line35a}, {sf::line35bDesc, sf::line35b}, {sf::line35cDesc, sf::line35c},
    {sf::line35dDesc, sf::line35d}, {sf::line35eDesc, sf::line35e},
};
static_assert(sf::line35aDesc.width >= int(kSeeStatement.size()), "the statement marker fits its slot");

// Attached forms record their parent's sequence rather than its index in the model, so the
// sequence is looked up here.
int sequenceOfFirstCopy() { return forms::model().copies[forms::nthCopy(sf::kFormNumber, 1)].sequence; }

// Tells an attached Form 4562 with a total of 0 from no attachment at all; the sum alone cannot.
bool depreciationAttached(int sequence) {
  const forms::Model& m = forms::model();
  for (int j = 1, n = m.catalog[forms::f4562::kFormNumber].copiesInUse; j <= n; ++j) {
    const common::FormCopy& copy = m.copies[forms::nthCopy(forms::f4562::kFormNumber, j)];
    if (copy.parentForm == sf::kFormNumber && copy.parentSequence == sequence) return true;
  }
  return false;
}

// Part I, cash method: line 11.
Amount CashIncome(sf::Values& sched) {
  const Amount line3 = sched.computeAmount(sf::line3, sched.amount(sf::line1) - sched.amount(sf::line2));
  const Amount line5b = LimitTo(sched, sf::line5b, sf::line5a);
  const Amount line6b = LimitTo(sched, sf::line6b, sf::line6a);
  const Amount line7c = LimitTo(sched, sf::line7c, sf::line7b);
  const Amount line8b = LimitTo(sched, sf::line8b, sf::line8a);
  return line3 + sched.amount(sf::line4) + line5b + line6b + sched.amount(sf::line7a) + line7c + line8b +
         sched.amount(sf::line8d) + sched.amount(sf::line9) + sched.amount(sf::line10);
}

// Part III, accrual method: line 52.
Amount AccrualIncome(sf::Values& sched) {
  const Amount line40b = LimitTo(sched, sf::line40b, sf::line40a);
  const Amount line41b = LimitTo(sched, sf::line41b, sf::line41a);
  const Amount line42c = LimitTo(sched, sf::line42c, sf::line42b);
  const Amount line46 = sched.computeAmount(
      sf::line46, sched.amount(sf::line39) + line40b + line41b + sched.amount(sf::line42a) + line42c +
                      sched.amount(sf::line43) + sched.amount(sf::line44) + sched.amount(sf::line45));
  const Amount line49 = sched.computeAmount(sf::line49, sched.amount(sf::line47) + sched.amount(sf::line48));
  const Amount line51 = sched.computeAmount(sf::line51, line49 - sched.amount(sf::line50));
  return sched.computeAmount(sf::line52, line46 - line51);
}

// Line 13: the attached Form 4562 copies, whatever the line held.
Amount Depreciation(sf::Values& sched) {
  const int sequence = sequenceOfFirstCopy();
  const Amount total = SumAttachedResults(forms::f4562::kFormNumber, sf::kFormNumber, sequence,
                                          forms::model().summaryArea + s::f4562Total);
  if (depreciationAttached(sequence)) {
    sched.setAmount(sf::line13, total);
    return total;
  }
  return sched.computeAmount(sf::line13, total);
}

// Part II: line 36, with the other expenses of line 35.
Amount TotalExpenses(sf::Values& sched) {
  Amount total = Depreciation(sched) + sched.computeAmount(sf::line35Total, ExpenseRowsTotal(sched, kOtherExpenses));
  for (const auto line : {sf::line12, sf::line14, sf::line15, sf::line16, sf::line17, sf::line18, sf::line19,
                          sf::line20, sf::line21, sf::line22, sf::line23a, sf::line23b, sf::line24, sf::line25,
                          sf::line26a, sf::line26b, sf::line27, sf::line28, sf::line29, sf::line30, sf::line31,
                          sf::line32, sf::line33, sf::line34})
    total += sched.amount(line);
  return sched.computeAmount(sf::line36, total);
}

}  // namespace

void ScheduleF(int) {
  forms::swapValueBlock(sf::kFormNumber);
  sf::Values sched;
  const Amount cash = CashIncome(sched);
  const Amount accrual = AccrualIncome(sched);
  // Any mark other than '2', a blank one included, takes the cash figure.
  const Amount line11 =
      sched.computeAmount(sf::line11, sched.mark(sf::lineC) == kAccrualMethod ? accrual : cash);
  const Amount line36 = TotalExpenses(sched);
  const Amount line37 = sched.computeAmount(sf::line37, line11 - line36);
  const Amount loss = sched.computeAmount(sf::lossLine, line37 < 0 ? line37 : 0);
  // A profit of 12,000 leaves the loss line at 0 and passes on as it is; a loss of 8,000 whose
  // loss line is typed over as -3,000 sends -3,000.
  const Amount toForm1040 = sched.computeAmount(sf::line1040, loss != 0 ? loss : line37);
  f::Values().setAmount(f::line19, toForm1040);
}

}  // namespace calc
