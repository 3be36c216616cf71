// Form 2106: one person's employee business expenses, with the vehicle
// expenses of two vehicles; the allowable total goes to Schedule A and
// reimbursements above the expenses to Form 1040 line 7.
#include <algorithm>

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
  forms::MarkField<e::kFormNumber> method;
  forms::AmountField<e::kFormNumber> totalMiles, businessMiles, businessUse, standard, operating, rentals, inclusion,
      netRentals, employerValue, actual, businessPart, depreciation, depreciationResult, actualTotal, expense;
};
constexpr VehicleLines kVehicles[] = {
    {e::method1, e::line13v1, e::line14v1, e::line15v1, e::line22v1, e::line23v1, e::line24av1, e::line24bv1,
     e::line24cv1, e::line25v1, e::line26v1, e::line27v1, e::line28v1, e::line38v1, e::line29v1,
     e::vehicleExpense1},
    {e::method2, e::line13v2, e::line14v2, e::line15v2, e::line22v2, e::line23v2, e::line24av2, e::line24bv2,
     e::line24cv2, e::line25v2, e::line26v2, e::line27v2, e::line28v2, e::line38v2, e::line29v2,
     e::vehicleExpense2},
};

Amount VehicleExpense(e::Values& form, const VehicleLines& v) {
  const char method = form.mark(v.method);
  if (method == '1') {
    for (const auto line : {v.netRentals, v.actual, v.businessPart, v.depreciation, v.actualTotal})
      form.setAmount(line, 0);
    const Amount standard =
        form.computeAmount(v.standard, ApplyRate(figures::kStandardMileageRate, form.amount(v.businessMiles)));
    return form.computeAmount(v.expense, standard);
  }
  form.setAmount(v.standard, 0);
  if (method != '2') return form.computeAmount(v.expense, 0);
  const Rate businessUse =
      form.computeAmount(v.businessUse, RatioBasisPoints(form.amount(v.businessMiles), form.amount(v.totalMiles)));
  const Amount netRentals = form.computeAmount(v.netRentals, form.amount(v.rentals) - form.amount(v.inclusion));
  const Amount actual =
      form.computeAmount(v.actual, form.amount(v.operating) + netRentals + form.amount(v.employerValue));
  const Amount businessPart = form.computeAmount(v.businessPart, ApplyRate(actual, businessUse));
  // The vehicle's depreciation as its depreciation lines hold it.
  const Amount depreciation = form.computeAmount(v.depreciation, form.amount(v.depreciationResult));
  const Amount total = form.computeAmount(v.actualTotal, businessPart + depreciation);
  return form.computeAmount(v.expense, total);
}

}  // namespace

void Form2106(int k) {
  forms::swapValueBlock(e::kFormNumber);
  e::Values form;

  form.computeAmount(e::businessMiles, form.amount(e::line14v1) + form.amount(e::line14v2));
  Amount vehicles = 0;
  for (const VehicleLines& v : kVehicles) vehicles += VehicleExpense(form, v);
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

  setCopyMark(s::f2106Owner, k, form.mark(e::owner) == '1' ? '1' : '2');
  setCopyAmount(s::f2106Line7, k, excess);
  setCopyAmount(s::f2106Allowable, k, allowable);
  setCopyAmount(s::f2106Meals, k, meals);
}

}  // namespace calc
