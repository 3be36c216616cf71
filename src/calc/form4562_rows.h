// The 21 asset rows of Form 4562 and the groups of the form's parts they
// make up. Each row shows ten items; the two it has no room for on the
// screen (the remaining basis and the life as a number) are kept past the
// form's last line in the copy's block, as data/forms/24_f4562.frm records.
#pragma once
#include <cstdint>

#include "fields/f4562.h"
#include "forms/field_handles.h"

namespace calc::f4562rows {

namespace r = forms::f4562;
using AmountLine = forms::AmountField<r::kFormNumber>;
using TextLine = forms::TextField<r::kFormNumber>;

constexpr int kRows = r::markARows + r::markBRows + r::markCRows;
static_assert(kRows == 21, "Form 4562 has 21 asset rows");

struct RowLines {
  forms::MarkField<r::kFormNumber> mark;
  TextLine description, date, life, method, convention;
  AmountLine cost, basis, sec179, depreciation;
  // Not lines of the form: the places past line 41.
  AmountLine remainingBasis, lifeNumber;
};

// The block past line 41 (the form source's reserved ranges): the
// remaining basis of rows 0-20, then their lives in hundredths of years.
constexpr int kExtraSize = 4;
static_assert(r::rowRemainingBasisSize == kRows * kExtraSize && r::rowLifeNumberSize == kRows * kExtraSize,
              "one amount per asset row");

// A reserved place of the block, reached through the handle of the row's
// depreciation line (whose kind and width it shares).
constexpr AmountLine extra(AmountLine owner, forms::FieldPlace range, int row) {
  return {owner.index, {forms::Region::Block, uint16_t(range.offset + row * kExtraSize)}, owner.width, owner.kind};
}

constexpr RowLines rowLines(int row) {
  if (row < r::markARows) {
    const int i = row;
    return {r::markA(i),   r::descA(i),    r::dateA(i),  r::lifeA(i),
            r::methodA(i), r::convA(i),    r::costA(i),  r::basisA(i),
            r::sec179A(i), r::deprA(i),    extra(r::deprA(i), r::rowRemainingBasisPlace, row),
            extra(r::deprA(i), r::rowLifeNumberPlace, row)};
  }
  if (row < r::markARows + r::markBRows) {
    const int i = row - r::markARows;
    return {r::markB(i),   r::descB(i),    r::dateB(i),  r::lifeB(i),
            r::methodB(i), r::convB(i),    r::costB(i),  r::basisB(i),
            r::sec179B(i), r::deprB(i),    extra(r::deprB(i), r::rowRemainingBasisPlace, row),
            extra(r::deprB(i), r::rowLifeNumberPlace, row)};
  }
  const int i = row - r::markARows - r::markBRows;
  return {r::markC(i),   r::descC(i),    r::dateC(i),  r::lifeC(i),
          r::methodC(i), r::convC(i),    r::costC(i),  r::basisC(i),
          r::sec179C(i), r::deprC(i),    extra(r::deprC(i), r::rowRemainingBasisPlace, row),
            extra(r::deprC(i), r::rowLifeNumberPlace, row)};
}

// The groups of rows, first row and row count.
struct Group {
  int first, rows;
  bool statementInDescription;  // "See Stmt" goes into the description, else the date
};
constexpr Group kSection179{0, 2, true};
constexpr Group kListedQualified{15, 3, true};
constexpr Group kListedOther{18, 3, true};
// MACRS rows of the classes: class 1 (and a class outside the table) on
// row 2, classes 2 to 6 on rows 3 to 7, 27.5-year on 8-9, 31.5-year on
// 10-11, classes 9 to 11 on rows 12 to 14.
constexpr Group MacrsGroupOf(int classCode) {
  if (classCode >= 2 && classCode <= 6) return {classCode + 1, 1, false};
  if (classCode == 7) return {8, 2, false};
  if (classCode == 8) return {10, 2, false};
  if (classCode >= 9 && classCode <= 11) return {classCode + 3, 1, false};
  return {2, 1, false};
}
constexpr int kFirstMacrsRow = 2;
constexpr int kLastMacrsRow = 14;

}  // namespace calc::f4562rows
