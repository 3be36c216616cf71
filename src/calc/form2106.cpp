// Form 2106: one person's employee business expenses, with the vehicle
// expenses of two vehicles; the allowable total goes to Schedule A and
// reimbursements above the expenses to Form 1040 line 7.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/depreciation_engine.h"
#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "fields/f2106.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace e = forms::f2106;
namespace s = summary;

// The lines of one vehicle column.
struct VehicleLines {
  // Mark '1' takes the standard mileage rate and '2' actual expenses; VehicleExpense gives a
  // vehicle with another mark an expense of 0.
  forms::MarkField<e::kFormNumber> method;
  // Both miles, operating, rentals, inclusion and employerValue are only read here; the other
  // amounts are results that VehicleExpense writes.
  forms::AmountField<e::kFormNumber> totalMiles, businessMiles, businessUse, standard, operating, rentals, inclusion,
      netRentals, employerValue, actual, businessPart, depreciation, actualTotal, expense;
};
// Section D of one vehicle column: the vehicle's depreciation (line 38).
struct DepreciationLines {
  forms::TextField<e::kFormNumber> placed, method, life;
  forms::YesNoField<e::kFormNumber> automobile, midQuarter;
  // sec179, prior and cost are inputs, and rate is one too when typed over; the rest are written
  // back from the engine's record.
  forms::AmountField<e::kFormNumber> sec179, prior, cost, businessBasis, rate, byRate, withSec179, tableLimit,
      limit, depreciation;
};
constexpr DepreciationLines kDepreciation[] = {
    {e::placed1, e::methodText1, e::life1, e::automobile1, e::midQuarter1, e::line31v1, e::priorDepr1, e::line30v1,
     e::line32v1, e::line33v1, e::line34v1, e::line35v1, e::line36v1, e::line37v1, e::line38v1},
    {e::placed2, e::methodText2, e::life2, e::automobile2, e::midQuarter2, e::line31v2, e::priorDepr2, e::line30v2,
     e::line32v2, e::line33v2, e::line34v2, e::line35v2, e::line36v2, e::line37v2, e::line38v2},
};

// A vehicle is 5-year property.
constexpr int16_t kVehicleClass = 2;

// The method code the typed method text names (blanks and case aside); 0
// leaves the engine's default.
int16_t MethodCode(std::string_view text) {
  // Only spaces are dropped and only a to z raised, so "200 db" becomes "200DB" and gives 2, while
  // "S-L" matches nothing and gives 0.
  std::string key;
  for (const char c : text)
    if (c != ' ') key += char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (key == "150DB") return 1;
  if (key == "200DB") return 2;
  if (key == "SL") return 3;
  if (key == "ACRS") return 5;
  if (key == "125DB") return 7;
  return 0;
}

// Fills a fixed-size record field: text is padded with blanks to N - 1 characters, longer text is
// cut there, and the last byte is the terminator.
template <size_t N>
void copyText(char (&to)[N], std::string_view from) {
  std::memset(to, ' ', N - 1);
  std::memcpy(to, from.data(), std::min(from.size(), N - 1));
  to[N - 1] = 0;
}

// Lines 30 to 38 by the depreciation engine, with the business use of
// line 15; a vehicle without business use has no depreciation.
Amount VehicleDepreciation(e::Values& form, const DepreciationLines& v, Rate businessUse) {
  AssetRecord& a = assetRecord();
  // The record is obtained by reference and keeps its contents between calls, so it is reset
  // first. Without that, vehicle 2 could inherit values of vehicle 1, and a vehicle without
  // business use would not get zeros on the lines below.
  a = AssetRecord{};
  if (businessUse > 0) {
    a.listed = 'Y';
    a.automobile = form.mark(v.automobile) == 'Y' ? 'Y' : 'N';
    a.midQuarter = form.mark(v.midQuarter) == 'Y' ? 'Y' : 'N';
    copyText(a.placedInService, form.text(v.placed));
    copyText(a.life, form.text(v.life));
    a.classCode = kVehicleClass;
    a.methodCode = MethodCode(form.text(v.method));
    a.cost = form.amount(v.cost);
    a.businessUse = businessUse;
    a.sec179 = form.amount(v.sec179);
    a.priorDepreciation = form.amount(v.prior);
    // A typed rate reaches the engine shifted by kEnteredRateOffset; otherwise the field keeps its
    // reset value.
    if (form.typedOver(v.rate)) a.rate = form.amount(v.rate) - kEnteredRateOffset;
    RunDepreciationEngine(a);
  }
  form.computeAmount(v.businessBasis, a.businessBasis);
  form.computeAmount(v.rate, a.rate);
  const Amount byRate = form.computeAmount(v.byRate, a.unlimitedDepreciation);
  form.computeAmount(v.withSec179, a.unlimitedSec179 + byRate);
  form.computeAmount(v.tableLimit, a.automobileLimit);
  form.computeAmount(v.limit, a.automobileLimit > 0 ? ApplyRate(a.automobileLimit, a.businessUse) : 0);
  return form.computeAmount(v.depreciation, a.sec179 + a.depreciation);
}

constexpr VehicleLines kVehicles[] = {
    {e::method1, e::line13v1, e::line14v1, e::line15v1, e::line22v1, e::line23v1, e::line24av1, e::line24bv1,
     e::line24cv1, e::line25v1, e::line26v1, e::line27v1, e::line28v1, e::line29v1,
     e::vehicleExpense1},
    {e::method2, e::line13v2, e::line14v2, e::line15v2, e::line22v2, e::line23v2, e::line24av2, e::line24bv2,
     e::line24cv2, e::line25v2, e::line26v2, e::line27v2, e::line28v2, e::line29v2,
     e::vehicleExpense2},
};

Amount VehicleExpense(e::Values& form, const VehicleLines& v, const DepreciationLines& d) {
  // Line 15 is general information of every vehicle, whichever method.
  const Rate businessUse =
      form.computeAmount(v.businessUse, RatioBasisPoints(form.amount(v.businessMiles), form.amount(v.totalMiles)));
  const char method = form.mark(v.method);
  if (method == '1') {
    for (const auto line : {v.netRentals, v.actual, v.businessPart, v.depreciation, v.actualTotal})
      form.computeAmount(line, 0);
    // Business use 0 skips the engine, which sets the Section D results to 0; the return value is
    // not needed.
    VehicleDepreciation(form, d, 0);
    const Amount standard =
        form.computeAmount(v.standard, ApplyRate(figures::kStandardMileageRate, form.amount(v.businessMiles)));
    return form.computeAmount(v.expense, standard);
  }
  form.computeAmount(v.standard, 0);
  if (method != '2') {
    VehicleDepreciation(form, d, 0);
    return form.computeAmount(v.expense, 0);
  }
  const Amount netRentals = form.computeAmount(v.netRentals, form.amount(v.rentals) - form.amount(v.inclusion));
  const Amount actual =
      form.computeAmount(v.actual, form.amount(v.operating) + netRentals + form.amount(v.employerValue));
  const Amount businessPart = form.computeAmount(v.businessPart, ApplyRate(actual, businessUse));
  // Depreciation is figured with the business use already, so it is added whole, whereas the
  // running costs are prorated first: 2,400 at 25% gives 600, plus depreciation of 300 makes 900.
  const Amount depreciation = form.computeAmount(v.depreciation, VehicleDepreciation(form, d, businessUse));
  const Amount total = form.computeAmount(v.actualTotal, businessPart + depreciation);
  return form.computeAmount(v.expense, total);
}

}  // namespace

void Form2106(int k) {
  forms::swapValueBlock(e::kFormNumber);
  e::Values form;

  form.computeAmount(e::businessMiles, form.amount(e::line14v1) + form.amount(e::line14v2));
  Amount vehicles = 0;
  for (int i = 0; i < 2; ++i) vehicles += VehicleExpense(form, kVehicles[i], kDepreciation[i]);
  const Amount line1 = form.computeAmount(e::line1, vehicles);

  // Expenses less reimbursements, by column; reimbursements above the
  // expenses are wages.
  const Amount line6A = form.computeAmount(
      e::line6A, line1 + form.amount(e::line2) + form.amount(e::line3) + form.amount(e::line4));
  const Amount line6B = form.computeAmount(e::line6B, form.amount(e::line5));
  Amount excess = 0;
  Amount line8A = line6A - form.amount(e::line7A);
  if (line8A < 0) {
    excess -= line8A;
    line8A = 0;
  }
  line8A = form.computeAmount(e::line8A, line8A);
  Amount line8B = line6B - form.amount(e::line7B);
  if (line8B < 0) {
    excess -= line8B;
    line8B = 0;
  }
  line8B = form.computeAmount(e::line8B, line8B);
  const Amount reduction = form.computeAmount(e::line9, line8B > 0 ? ApplyRate(line8B, figures::kMealsReduction) : 0);
  const Amount meals = form.computeAmount(e::line10, line8B - reduction);
  excess = form.computeAmount(e::excessReimbursed, excess);
  const Amount allowable = form.computeAmount(e::line11, line8A + meals);

  // Any owner mark other than '1', a blank included, is posted as '2'.
  setCopyMark(s::f2106Owner, k, form.mark(e::owner) == '1' ? '1' : '2');
  setCopyAmount(s::f2106Line7, k, excess);
  setCopyAmount(s::f2106Allowable, k, allowable);
  setCopyAmount(s::f2106Meals, k, meals);
}

}  // namespace calc
