// Form 8829: the expenses for business use of the home of one Schedule C
// business, limited by the business's tentative profit, with the home's
// depreciation and the carryovers to 1992.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "calc/recalculation.h"
#include "fields/deprDetail.h"
#include "fields/f4684.h"
#include "fields/f8829.h"
#include "fields/schC.h"
#include "forms/copies.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace h = forms::f8829;
namespace s = summary;

namespace fig = figures;

constexpr uint8_t kCopyBits = 0x7f;

// The summary keeps the date placed in service as the form holds it.
static_assert(s::deprDetailDateSize == h::placedInService.size());

Amount notBelowZero(Amount value) { return std::max<Amount>(value, 0); }

// The 31.5-year percentage of the month the home was placed in service.
std::string_view PercentageFor(int16_t placed) {
  if (placed < DayNumber(fig::kFirstDayOfYear)) return fig::kPercentageBefore1991;
  for (const fig::MonthPercentage& m : fig::kHomeOfficeMonths)
    if (placed < DayNumber(m.before)) return m.percentage;
  return fig::kPercentageDecember;
}

// The business percentage is a ratio, never rounded to whole dollars.
Rate BusinessPercentage(Rate hours, Rate area) {
  char& option = roundingOption();
  const char saved = option;
  option = 'N';
  const Rate percentage = ApplyRate(hours, area);
  option = saved;
  return percentage;
}

// Part I: the business percentage of the home (line 7).
Rate PartOne(h::Values& form) {
  const Rate share = std::min(RatioBasisPoints(form.amount(h::line1), form.amount(h::line2)), fig::kWhole);
  const Rate area = form.computeAmount(h::line3, share);
  Rate hours = fig::kWhole;
  if (form.mark(h::dayCare) == 'Y') {
    const Amount inYear = form.computeAmount(h::line5, fig::kHoursInYear);
    hours = std::min(RatioBasisPoints(form.amount(h::line4), inYear), fig::kWhole);
  } else {
    // Without day care the hours lines are empty.
    form.setAmount(h::line4, 0);
    form.computeAmount(h::line5, 0);
  }
  hours = form.computeAmount(h::line6, hours);
  return form.computeAmount(h::line7, BusinessPercentage(hours, area));
}

// Part III: the depreciation of the business part of the home (line 41).
Amount Depreciation(h::Values& form, Rate business) {
  const bool computed = !form.typedOver(h::line41);
  if (form.amount(h::line36) == 0) {
    form.computeAmount(h::line38, 0);
    form.computeAmount(h::line39, 0);
    if (!form.overridden(h::line40)) form.setText(h::line40, "");
    if (computed) form.setAmount(h::line41, 0);
    return form.amount(h::line41);
  }
  const int16_t placed = DayNumber(form.text(h::placedInService));
  if (placed >= DayNumber(fig::kFirstRecoveryDate) && !form.overridden(h::line40))
    form.setText(h::line40, PercentageFor(placed));
  const Amount building = form.computeAmount(h::line38, notBelowZero(form.amount(h::line36) - form.amount(h::line37)));
  const Amount basis = form.computeAmount(h::line39, ApplyRate(building, business));
  // Read right-justified; a percentage the user typed over stays as typed.
  std::string percentage(form.text(h::line40));
  RightJustify(percentage.data(), h::line40.width);
  if (!form.overridden(h::line40)) form.setText(h::line40, percentage);
  const double rate = std::strtod(percentage.c_str(), nullptr);
  if (computed) form.setAmount(h::line41, RoundToDollars(TruncateToInt32(double(basis) * rate / 100.0)));
  return form.amount(h::line41);
}

// The home's depreciation shown on the depreciation detail copy of line 41.
void ShowDepreciation(const h::Values& form, int k) {
  const int detail = form.link(h::line41) & kCopyBits;
  if (form.typedOver(h::line41) || detail == 0) return;
  const forms::Model& m = forms::model();
  if (detail > m.lastCopyIndex || m.copies[detail].form != forms::deprDetail::kFormNumber) return;
  const int sequence = m.copies[detail].sequence;
  if (sequence < 1 || sequence > s::deprDetailBasisCount) return;
  setCopyAmount(s::deprDetailBasis, sequence, form.amount(h::line39));
  setCopyAmount(s::deprDetailDepr, sequence, form.amount(h::line41));
  uint8_t* date = forms::model().summaryArea + s::deprDetailDate + s::deprDetailDateSize * (sequence - 1);
  const std::string_view placed = form.text(h::placedInService);
  std::copy(placed.begin(), placed.end(), date);
  date[placed.size()] = 0;
  if (const FormRoutine display = routineOf(forms::deprDetail::kFormNumber)) {
    makeCopyCurrent(detail);
    display(sequence);
    makeCopyCurrent(forms::nthCopy(h::kFormNumber, k));
    forms::swapValueBlock(h::kFormNumber);
  }
}

}  // namespace

void Form8829(int k) {
  // A copy beyond the result arrays would write into the next array.
  if (k < 1 || k > s::f8829Line35Count) return;
  forms::swapValueBlock(h::kFormNumber);
  h::Values form;

  // 1-3. The business percentage.
  const Rate business = PartOne(form);

  // 4. The tentative profit of the Schedule C copy the form is attached to.
  const common::FormCopy& copy = forms::model().copies[forms::nthCopy(h::kFormNumber, k)];
  const Amount profit = form.computeAmount(
      h::line8, copy.parentForm == forms::schC::kFormNumber ? copyAmount(s::schCTentativeProfit, copy.parentSequence) : 0);

  // 5. Casualty losses, mortgage interest and real estate taxes.
  const Amount direct12 =
      form.computeAmount(h::line12a, form.amount(h::line9a) + form.amount(h::line10a) + form.amount(h::line11a));
  const Amount indirect12 =
      form.computeAmount(h::line12b, form.amount(h::line9b) + form.amount(h::line10b) + form.amount(h::line11b));
  const Amount line13 = form.computeAmount(h::line13, ApplyRate(indirect12, business));
  const Amount line14 = form.computeAmount(h::line14, direct12 + line13);
  const Amount line15 = form.computeAmount(h::line15, notBelowZero(profit - line14));

  // 6. Operating expenses, limited by line 15.
  const Amount direct21 = form.computeAmount(h::line21a, form.amount(h::line16a) + form.amount(h::line17a) +
                                                             form.amount(h::line18a) + form.amount(h::line19a) +
                                                             form.amount(h::line20a));
  const Amount indirect21 = form.computeAmount(h::line21b, form.amount(h::line16b) + form.amount(h::line17b) +
                                                               form.amount(h::line18b) + form.amount(h::line19b) +
                                                               form.amount(h::line20b));
  const Amount line22 = form.computeAmount(h::line22, ApplyRate(indirect21, business));
  const Amount line23 = form.computeAmount(h::line23, direct21 + line22);
  const Amount line25 = form.computeAmount(h::line25, line23 + form.amount(h::line24));
  const Amount line26 = form.computeAmount(h::line26, std::min(line25, line15));
  const Amount line27 = form.computeAmount(h::line27, line15 - line26);

  // 7, 8. Excess casualty losses and depreciation, limited by line 27.
  if (present(forms::f4684::kFormNumber))
    form.computeAmount(h::line28, copyAmount(s::f4684F8829a, 1) - copyAmount(s::f4684F8829b, 1));
  const Amount line28 = form.amount(h::line28);
  const Amount line29 = form.computeAmount(h::line29, Depreciation(form, business));
  const Amount line31 = form.computeAmount(h::line31, line28 + line29 + form.amount(h::line30));
  const Amount line32 = form.computeAmount(h::line32, std::min(line31, line27));

  // 9. The allowable expenses for the Schedule C home-office line.
  const Amount line33 = form.computeAmount(h::line33, line32 + line14 + line26);
  const Amount line34 = form.computeAmount(
      h::line34, form.amount(h::line9a) + ApplyRate(form.amount(h::line9b), business) + std::min(line27, line28));
  const Amount line35 = form.computeAmount(h::line35, notBelowZero(line33 - line34));
  setCopyAmount(s::f8829Line35, k, line35);

  // 10. Carryovers to 1992.
  form.computeAmount(h::line42, notBelowZero(line25 - line26));
  form.computeAmount(h::line43, notBelowZero(line31 - line32));

  // 11. The depreciation detail copy.
  ShowDepreciation(form, k);
}

}  // namespace calc
