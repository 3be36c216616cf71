// The depreciation detail view, copy k: shows the figures its Form 8829
// stored for the home's depreciation (business basis, depreciation, date
// placed in service).
#include <string_view>

#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "fields/deprDetail.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace d = forms::deprDetail;
namespace s = summary;

std::string_view storedDate(int k) {
  const uint8_t* at = forms::model().summaryArea + s::deprDetailDate + s::deprDetailDateSize * (k - 1);
  return {reinterpret_cast<const char*>(at), size_t(s::deprDetailDateSize - 1)};
}

}  // namespace

void DepreciationDetail(int k) {
  // A copy beyond the stored arrays has nothing to show.
  if (k < 1 || k > s::deprDetailBasisCount) return;
  forms::swapValueBlock(d::kFormNumber);
  d::Values view;
  view.setText(d::placedInService, storedDate(k));
  view.computeAmount(d::basis, copyAmount(s::deprDetailBasis, k));
  view.computeAmount(d::depreciation, copyAmount(s::deprDetailDepr, k));
}

}  // namespace calc
