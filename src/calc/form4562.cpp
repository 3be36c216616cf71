// Form 4562: the depreciation of one business, activity or Schedule A.
// Its asset sheets are computed one by one, placed in the rows of the
// form's parts and totalled; the total goes to the form it is attached to.
#include <algorithm>
#include <string_view>
#include <vector>

#include "calc/depreciation_engine.h"
#include "calc/figures_1991.h"
#include "calc/form4562_rows.h"
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "calc/recalculation.h"
#include "fields/asset.h"
#include "fields/f1040.h"
#include "fields/schC.h"
#include "forms/copies.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace r = forms::f4562;
namespace d = forms::asset;
namespace s = summary;
namespace fig = figures;
using f4562rows::Group;
using f4562rows::kRows;
using f4562rows::kSection179;
using f4562rows::RowLines;
using f4562rows::rowLines;

constexpr std::string_view kStatementRow = "See Stmt";
constexpr std::string_view kStatementNote = "See Depreciation Stmt";

// One asset of this copy, as the engine left it.
struct Asset {
  AssetRecord record;
  char description[d::description.width + 1];
};

// Runs the routine of each asset sheet attached to copy k; the copy is
// current again afterwards.
std::vector<Asset> ComputeAssets(int k) {
  std::vector<Asset> assets;
  const forms::Model& m = forms::model();
  const FormRoutine sheetRoutine = routineOf(d::kFormNumber);
  for (int j = 1, n = m.catalog[d::kFormNumber].copiesInUse; j <= n && sheetRoutine; ++j) {
    const int copy = forms::nthCopy(d::kFormNumber, j);
    if (m.copies[copy].parentForm != r::kFormNumber || m.copies[copy].parentSequence != k) continue;
    makeCopyCurrent(copy);
    sheetRoutine(j);
    Asset a{assetRecord(), {}};
    const std::string_view description = d::Values().text(d::description);
    std::copy(description.begin(), description.end(), a.description);
    a.description[description.size()] = 0;
    assets.push_back(a);
  }
  makeCopyCurrent(forms::nthCopy(r::kFormNumber, k));
  forms::swapValueBlock(r::kFormNumber);
  return assets;
}

// Step 1: whose depreciation the statement names.
char OwnerLetter(int k) {
  if (forms::f1040::Values().mark(forms::f1040::filingStatus) != '2') return 'T';
  const common::FormCopy& copy = forms::model().copies[forms::nthCopy(r::kFormNumber, k)];
  if (copy.parentForm != forms::schC::kFormNumber) return 'J';
  const char code = copyMark(s::schCOwner, copy.parentSequence);
  return code == '2' || code == '4' ? 'S' : 'T';
}

void ClearRow(r::Values& form, const RowLines& row) {
  for (const auto text : {row.description, row.date, row.life, row.method, row.convention}) form.setText(text, "");
  for (const auto amount : {row.cost, row.basis, row.sec179, row.depreciation, row.remainingBasis, row.lifeNumber})
    form.setAmount(amount, 0);
}

void FillRow(r::Values& form, const RowLines& row, const Asset& asset) {
  const AssetRecord& a = asset.record;
  form.setMark(row.mark, 'C');
  form.setText(row.description, asset.description);
  form.setText(row.date, a.placedInService);
  form.setText(row.life, a.life);
  form.setText(row.method, a.methodText);
  form.setText(row.convention, a.convention);
  form.setAmount(row.cost, a.cost);
  form.setAmount(row.basis, a.basis);
  form.setAmount(row.sec179, a.sec179);
  form.setAmount(row.depreciation, a.depreciation);
  form.setAmount(row.remainingBasis, a.remainingBasis);
  form.setAmount(row.lifeNumber, LifeInHundredths(a.life, 4));
}

void AddAmounts(r::Values& form, const RowLines& to, const RowLines& from) {
  for (const auto& [t, f] : {std::pair{to.cost, from.cost}, std::pair{to.basis, from.basis},
                             std::pair{to.sec179, from.sec179}, std::pair{to.depreciation, from.depreciation},
                             std::pair{to.remainingBasis, from.remainingBasis}})
    form.setAmount(t, form.amount(t) + form.amount(f));
}

// Places an asset in the first free row of a group; a full group gathers
// its rows into its first row, which then stands for the statement. The
// gathered rows stay taken, so every later asset of the group joins the
// statement row. Gives whether the group went to the statement.
bool Place(r::Values& form, const Group& group, const Asset& asset) {
  for (int row = group.first; row < group.first + group.rows; ++row) {
    const RowLines lines = rowLines(row);
    if (form.mark(lines.mark) == 'C') continue;
    FillRow(form, lines, asset);
    return false;
  }
  const RowLines first = rowLines(group.first);
  for (const auto text : {first.description, first.date, first.life, first.method, first.convention})
    form.setText(text, "");
  form.setText(group.statementInDescription ? first.description : first.date, kStatementRow);
  form.setAmount(first.lifeNumber, 0);
  for (int row = group.first + 1; row < group.first + group.rows; ++row) {
    const RowLines lines = rowLines(row);
    AddAmounts(form, first, lines);
    ClearRow(form, lines);
  }
  const AssetRecord& a = asset.record;
  form.setAmount(first.cost, form.amount(first.cost) + a.cost);
  form.setAmount(first.basis, form.amount(first.basis) + a.basis);
  form.setAmount(first.sec179, form.amount(first.sec179) + a.sec179);
  form.setAmount(first.depreciation, form.amount(first.depreciation) + a.depreciation);
  form.setAmount(first.remainingBasis, form.amount(first.remainingBasis) + a.remainingBasis);
  return true;
}

struct Totals {
  Amount sec179Cost = 0;     // cost of the section 179 property
  Amount listedElected = 0;  // Part V column (i)
  Amount listedDepreciation = 0;  // Part V column (h)
  Amount before1991 = 0;     // line 16
  Amount other = 0;          // line 18
  bool statement = false;
};

// Step 3: each asset to its part.
Totals PlaceAssets(r::Values& form, const std::vector<Asset>& assets) {
  Totals t;
  for (const Asset& asset : assets) {
    const AssetRecord& a = asset.record;
    if (a.sec179 > 0) t.sec179Cost += a.cost;
    if (a.listed == 'Y') {
      const bool qualified = a.businessUse > fig::kQualifiedBusinessUse;
      t.statement |= Place(form, qualified ? f4562rows::kListedQualified : f4562rows::kListedOther, asset);
      t.listedElected += a.sec179;
      t.listedDepreciation += a.depreciation;
      continue;
    }
    if (a.sec179 > 0) t.statement |= Place(form, kSection179, asset);
    if (a.year != fig::kDepreciationYear || a.depreciation <= 0 || a.classCode == 0) {
      // Line 16 is MACRS of earlier years; ACRS and older property is line 18's.
      if (a.classCode != 0 && a.year >= fig::kFirstMacrsYear) {
        t.before1991 += a.depreciation;
        form.setMark(r::line16Mark, 'C');
      } else {
        t.other += a.depreciation;
        form.setMark(r::line18Mark, 'C');
      }
      continue;
    }
    t.statement |= Place(form, f4562rows::MacrsGroupOf(a.classCode), asset);
  }
  return t;
}

// Part I: the section 179 deduction (line 12).
Amount Section179(r::Values& form, const Totals& t) {
  const Amount line1 = form.computeAmount(r::line1, fig::kSection179Maximum);
  const Amount line2 = form.computeAmount(r::line2, RoundToDollars(t.sec179Cost));
  const Amount line3 = form.computeAmount(r::line3, fig::kSection179Threshold);
  const Amount line4 = form.computeAmount(r::line4, std::max(line2 - line3, Amount(0)));
  const Amount line5 = form.computeAmount(r::line5, std::max(line1 - line4, Amount(0)));
  const Amount line7 = form.computeAmount(r::line7, form.amount(r::line26));
  Amount elected = 0;
  for (int row = kSection179.first; row < kSection179.first + kSection179.rows; ++row)
    elected += form.amount(rowLines(row).sec179);
  const Amount line8 = form.computeAmount(r::line8, RoundToDollars(elected) + line7);
  const Amount line9 = form.computeAmount(r::line9, std::min(line5, line8));
  // Line 11 is the smaller of taxable income and line 5: left blank, line 5
  // alone limits, so a carryover never takes line 12 past the dollar
  // limitation.
  const Amount taxableIncome = form.amount(r::line11);
  const Amount line11 = taxableIncome > 0 ? std::min(taxableIncome, line5) : line5;
  const Amount allowed = line9 + form.amount(r::line10);
  const Amount line12 = form.computeAmount(r::line12, std::min(allowed, line11));
  form.computeAmount(r::line13, std::max(allowed - line12, Amount(0)));
  return line12;
}

}  // namespace

void Form4562(int k) {
  if (k < 1 || k > s::f4562TotalCount) return;
  const std::vector<Asset> assets = ComputeAssets(k);
  r::Values form;
  form.setMark(r::owner, OwnerLetter(k));

  // Every run starts from free rows and empty other-depreciation totals.
  for (int row = 0; row < kRows; ++row) {
    form.setMark(rowLines(row).mark, ' ');
    ClearRow(form, rowLines(row));
  }
  form.setMark(r::line16Mark, ' ');
  form.setMark(r::line18Mark, ' ');
  const Totals t = PlaceAssets(form, assets);
  form.setText(r::line20Note, t.statement ? kStatementNote : "");

  Amount sheets = 0;
  for (const Asset& a : assets) sheets += a.record.sec179 + a.record.depreciation;
  if (!assets.empty())
    form.setAmount(r::assetSheets, sheets);
  else
    form.computeAmount(r::assetSheets, 0);

  // Part V first: its elected cost enters Part I on line 7.
  const Amount line25 = form.computeAmount(r::line25, RoundToDollars(t.listedDepreciation));
  form.computeAmount(r::line26, RoundToDollars(t.listedElected));
  const Amount line12 = Section179(form, t);

  Amount macrs = 0;
  for (int row = f4562rows::kFirstMacrsRow; row <= f4562rows::kLastMacrsRow; ++row) macrs += form.amount(rowLines(row).depreciation);
  const Amount line16 = form.computeAmount(r::line16, RoundToDollars(t.before1991));
  const Amount line18 = form.computeAmount(r::line18, RoundToDollars(t.other));
  const Amount line19 = form.computeAmount(r::line19, line25);
  const Amount line20 = form.computeAmount(
      r::line20, line12 + RoundToDollars(macrs) + line16 + form.amount(r::line17) + line18 + line19);
  form.computeAmount(r::line41, form.amount(r::line39) + form.amount(r::line40));
  setCopyAmount(s::f4562Total, k, line20);
}

}  // namespace calc
