// The depreciation asset sheet: one asset, copied into the asset work
// record, computed by the engine and shown again with its results; the
// results Form 6251 and the depreciation statement need are kept per copy.
#include <algorithm>
#include <cstring>

#include "calc/depreciation_engine.h"
#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "fields/asset.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace d = forms::asset;
namespace s = summary;

char answer(const d::Values& sheet, forms::YesNoField<d::kFormNumber> line) {
  return sheet.mark(line) == 'Y' ? 'Y' : 'N';
}

template <size_t N>
void copyText(char (&to)[N], std::string_view from) {
  const size_t n = std::min(from.size(), N - 1);
  std::memset(to, ' ', N - 1);
  std::memcpy(to, from.data(), n);
  to[N - 1] = 0;
}

void FillRecord(const d::Values& sheet, AssetRecord& a) {
  a = AssetRecord{};
  a.listed = answer(sheet, d::listed);
  a.automobile = answer(sheet, d::automobile);
  copyText(a.placedInService, sheet.text(d::placedInService));
  copyText(a.life, sheet.text(d::life));
  copyText(a.altLife, sheet.text(d::altLife));
  a.midQuarter = answer(sheet, d::midQuarter);
  a.classCode = sheet.count(d::classCode);
  a.methodCode = sheet.count(d::methodCode);
  a.cost = sheet.amount(d::cost);
  a.businessUse = sheet.amount(d::businessUse);
  a.basisReduction = sheet.amount(d::basisReduction);
  a.sec179 = sheet.amount(d::sec179);
  a.priorDepreciation = sheet.amount(d::priorDepreciation);
  // What the user typed over stands in for the computed value.
  if (sheet.typedOver(d::rate)) a.rate = sheet.amount(d::rate) - kEnteredRateOffset;
  if (sheet.typedOver(d::depreciation)) a.depreciation = sheet.amount(d::depreciation) - kEnteredDepreciationOffset;
  a.altDifferenceEntered = sheet.typedOver(d::taxPreference);
  if (a.altDifferenceEntered) a.altDifference = sheet.amount(d::taxPreference);
}

void ShowResults(d::Values& sheet, const AssetRecord& a, int16_t method) {
  sheet.setMark(d::listed, a.listed);
  sheet.setText(d::methodText, a.methodText);
  sheet.setText(d::convention, a.convention);
  sheet.setText(d::classText, a.classText);
  sheet.setText(d::life, a.life);
  sheet.setCount(d::classCode, a.classCode);
  sheet.setCount(d::methodCode, method);
  sheet.setMark(d::midQuarter, a.midQuarter);
  sheet.computeAmount(d::sec179, a.sec179);
  sheet.computeAmount(d::basis, a.basis);
  sheet.computeAmount(d::rate, a.rate);
  sheet.computeAmount(d::depreciation, a.depreciation);
  sheet.computeAmount(d::taxPreference, a.altDifference);
}

}  // namespace

void AssetSheet(int k) {
  // A copy beyond the result arrays would write into the next array.
  if (k < 1 || k > s::assetAltDeprDiffCount) return;
  forms::swapValueBlock(d::kFormNumber);
  d::Values sheet;
  AssetRecord& a = assetRecord();
  FillRecord(sheet, a);
  const int16_t enteredMethod = a.methodCode;
  RunDepreciationEngine(a);
  // Listed property held to straight line by its business use keeps the
  // method entered, so that a corrected business use gives it back.
  const bool heldToStraightLine = a.listed == 'Y' && a.businessUse <= figures::kQualifiedBusinessUse;
  ShowResults(sheet, a, heldToStraightLine ? enteredMethod : a.methodCode);
  setCopyAmount(s::assetAltDeprDiff, k, a.altDifference);
  setCopyMark(s::assetListed, k, a.listed);
  setCopyCount(s::assetYearPlaced, k, a.year);
}

}  // namespace calc
