/*
 * Keeps the summary area in step when copies of a form move up or go away. One table names the
 * arrays that hold an element per copy, another the worksheet rows a form owns, and the operations
 * search them for the given form, so a form found in neither is left untouched. A move overwrites
 * its target and then empties its source, so when a gap is closed the element just after the gap
 * must move first. Callers pass element numbers counted from 0; nothing here checks them against
 * the copies in use.
 */
#include "forms/copy_summary.h"

#include <cstdint>
#include <cstring>

#include "form_fields.h"
#include "forms/model.h"
#include "summary_area.h"

namespace forms {
namespace {

using namespace summary;

struct PerCopyArray {
  int form;
  int offset;
  int size;    // bytes of one element
  int count;   // elements
  char kind;   // '$' number, 'B' mark, 'A' text (size - 1 characters and a zero)
};

// Each macro pastes Size and Count onto the array's name, so an array can be listed only when all
// three constants exist. The letter decides how emptyElement clears it.
#define NUMBER(form, name) {form, name, name##Size, name##Count, '$'}
#define MARK(form, name) {form, name, name##Size, name##Count, 'B'}
#define TEXT(form, name) {form, name, name##Size, name##Count, 'A'}

// A form may have many entries, in any order, since the loops run through the whole table. An
// array left out would keep a deleted copy's value and would not shift when later copies move up.
constexpr PerCopyArray kArrays[] = {
    NUMBER(schC::kFormNumber, schCTentativeProfit), NUMBER(schC::kFormNumber, schCNetProfit),
    MARK(schC::kFormNumber, schCOwner),
    NUMBER(schDLong::kFormNumber, schDLongSales), NUMBER(schDLong::kFormNumber, schDLongCost),
    NUMBER(schDLong::kFormNumber, schDLongLoss), NUMBER(schDLong::kFormNumber, schDLongGain),
    NUMBER(schDShort::kFormNumber, schDShortSales), NUMBER(schDShort::kFormNumber, schDShortCost),
    NUMBER(schDShort::kFormNumber, schDShortLoss), NUMBER(schDShort::kFormNumber, schDShortGain),
    NUMBER(schERent::kFormNumber, schERentEntries), NUMBER(schERent::kFormNumber, schERentNet),
    NUMBER(schERent::kFormNumber, schERentRents), NUMBER(schERent::kFormNumber, schERentRoyalties),
    NUMBER(schERent::kFormNumber, schERentExpenses), NUMBER(schERent::kFormNumber, schERentDepreciation),
    NUMBER(schERent::kFormNumber, schERentIncome), NUMBER(schERent::kFormNumber, schERentLosses),
    NUMBER(schERent::kFormNumber, schERentLossLimited),
    NUMBER(f4797Prop::kFormNumber, f4797PGain), NUMBER(f4797Prop::kFormNumber, f4797POrdinary),
    NUMBER(f4797Prop::kFormNumber, f4797PSec1231), NUMBER(f4797Prop::kFormNumber, f4797PCasualtyGain),
    NUMBER(f4797Prop::kFormNumber, f4797PCasualtyOrdinary), NUMBER(f4797Prop::kFormNumber, f4797PSalesPrice),
    NUMBER(f4797Prop::kFormNumber, f4797PBasis), TEXT(f4797Prop::kFormNumber, f4797PDescription),
    TEXT(f4797Prop::kFormNumber, f4797PAcquired), TEXT(f4797Prop::kFormNumber, f4797PSold),
    MARK(schSE::kFormNumber, schSEOwner), NUMBER(schSE::kFormNumber, schSETax),
    MARK(f2106::kFormNumber, f2106Owner), NUMBER(f2106::kFormNumber, f2106Line7),
    NUMBER(f2106::kFormNumber, f2106Allowable), NUMBER(f2106::kFormNumber, f2106Meals),
    MARK(f4137::kFormNumber, f4137Owner), NUMBER(f4137::kFormNumber, f4137Unreported),
    NUMBER(f4137::kFormNumber, f4137TipsSs), NUMBER(f4137::kFormNumber, f4137TipsMedicare),
    NUMBER(f4137::kFormNumber, f4137Tax),
    NUMBER(f4562::kFormNumber, f4562Total),
    MARK(f5329::kFormNumber, f5329Owner), NUMBER(f5329::kFormNumber, f5329Tax),
    NUMBER(f8283::kFormNumber, f8283Result),
    MARK(f8606::kFormNumber, f8606Owner),
    NUMBER(f8814::kFormNumber, f8814Line22), NUMBER(f8814::kFormNumber, f8814Tax),
    MARK(w2::kFormNumber, w2Owner), MARK(w2::kFormNumber, w2Fringe), NUMBER(w2::kFormNumber, w2Wages),
    NUMBER(w2::kFormNumber, w2SsWages), NUMBER(w2::kFormNumber, w2SsTax),
    NUMBER(w2::kFormNumber, w2FederalWithheld), NUMBER(w2::kFormNumber, w2StateLocal),
    NUMBER(w2::kFormNumber, w2AdvanceEic), NUMBER(w2::kFormNumber, w2DepCare),
    NUMBER(w2::kFormNumber, w2TipsReported), NUMBER(w2::kFormNumber, w2MedicareWages),
    NUMBER(w2::kFormNumber, w2MedicareTax),
    MARK(w2p::kFormNumber, w2pOwner), MARK(w2p::kFormNumber, w2pDisability), NUMBER(w2p::kFormNumber, w2pGross),
    NUMBER(w2p::kFormNumber, w2pTaxable), NUMBER(w2p::kFormNumber, w2pFederalWithheld),
    NUMBER(w2p::kFormNumber, w2pStateWithheld),
    NUMBER(w2g::kFormNumber, w2gWinnings), NUMBER(w2g::kFormNumber, w2gFederalWithheld),
    NUMBER(w2g::kFormNumber, w2gStateWithheld),
    NUMBER(schEPart::kFormNumber, schEPartEntries), NUMBER(schEPart::kFormNumber, schEPartPassiveIncome),
    NUMBER(schEPart::kFormNumber, schEPartPassiveLoss), NUMBER(schEPart::kFormNumber, schEPartNonpassiveIncome),
    NUMBER(schEPart::kFormNumber, schEPartNonpassiveLoss), NUMBER(schEPart::kFormNumber, schEPartSec179),
    NUMBER(schEPart::kFormNumber, schEPartSeTaxpayer), NUMBER(schEPart::kFormNumber, schEPartSeSpouse),
    NUMBER(asset::kFormNumber, assetAltDeprDiff), MARK(asset::kFormNumber, assetListed),
    NUMBER(asset::kFormNumber, assetYearPlaced),
    MARK(f4972::kFormNumber, f4972FirstAnswer), NUMBER(f4972::kFormNumber, f4972Tax),
    NUMBER(f8829::kFormNumber, f8829Line35),
};

#undef NUMBER
#undef MARK
#undef TEXT

// Worksheet rows of a form: `perCopy` rows for each copy, from row `first`.
struct RowBlock {
  int form;
  int first;
  int perCopy;
};
// The blocks lie end to end: schERent element 4 takes rows 12 to 14 and schEPart begins at 15;
// schEPart element 4 takes rows 31 to 34 and schE begins at 35. One element more would run into
// the next form's rows, because moveRow checks only the ends of the whole table.
constexpr RowBlock kRowBlocks[] = {
    {schERent::kFormNumber, 0, 3},
    {schE::kFormNumber, 35, 3},
    {schEPart::kFormNumber, 15, 4},
};

// Arrays of one value per row that a row move carries, and those it only
// empties (the worksheets compute them again).
constexpr int kMovedRowArrays[] = {actNet, actIncome, actLoss, actPriorUnallowed, actNetGain, actNetLoss};
constexpr int kClearedRowArrays[] = {actWs2Ratio, actWs2Allocation, actWs2Remaining, actWs3Ratio, actWs3Unallowed};
// One width steps through all the number arrays of a row, so each array in the two lists above
// must have elements of actNetSize bytes.
constexpr int kRowValueSize = actNetSize;
constexpr int kRows = actNetCount;

uint8_t* area() { return model().summaryArea; }

// Empty means zero for numbers but blank for marks and text. A text element of size 9 gets blanks
// in bytes 0 to 7 and a zero in byte 8. The element number is not checked here, so callers test it
// with inArray first.
void emptyElement(const PerCopyArray& a, int element) {
  uint8_t* at = area() + a.offset + element * a.size;
  switch (a.kind) {
    case 'B': *at = ' '; break;
    case 'A':
      std::memset(at, ' ', size_t(a.size - 1));
      at[a.size - 1] = 0;
      break;
    default: std::memset(at, 0, size_t(a.size)); break;
  }
}

bool inArray(const PerCopyArray& a, int element) { return element >= 0 && element < a.count; }

void clearRow(int row) {
  uint8_t* s = area();
  for (int offset : kMovedRowArrays) std::memset(s + offset + row * kRowValueSize, 0, kRowValueSize);
  for (int offset : kClearedRowArrays) std::memset(s + offset + row * kRowValueSize, 0, kRowValueSize);
  std::memset(s + actName + row * actNameSize, ' ', actNameSize - 1);
  s[actName + row * actNameSize + actNameSize - 1] = 0;
  s[actCategory + row * actCategorySize] = ' ';
}

// Copies row b onto row a, then empties row b (a row moved onto itself is
// emptied).
void moveRow(int b, int a) {
  // A row outside the table cancels the whole move, so the valid row of the pair is not emptied
  // either.
  if (a < 0 || b < 0 || a >= kRows || b >= kRows) return;
  uint8_t* s = area();
  // Has to be memmove: clearWorksheetRows passes the same row twice, and source and target then
  // overlap.
  for (int offset : kMovedRowArrays)
    std::memmove(s + offset + a * kRowValueSize, s + offset + b * kRowValueSize, kRowValueSize);
  std::memmove(s + actName + a * actNameSize, s + actName + b * actNameSize, actNameSize);
  s[actCategory + a * actCategorySize] = s[actCategory + b * actCategorySize];
  clearRow(b);
}

// Null means that the form owns no worksheet rows, which the callers take as nothing to do.
const RowBlock* rowBlock(int form) {
  for (const RowBlock& r : kRowBlocks)
    if (r.form == form) return &r;
  return nullptr;
}

}  // namespace

bool hasWorksheetRows(int form) { return rowBlock(form) != nullptr; }

// Each array is judged by its own count, so a short one is skipped while the form's others still
// move. For schEPart from element 2 to 1, rows 23 to 26 go to rows 19 to 22.
void movePerCopyEntries(int form, int from, int to) {
  for (const PerCopyArray& a : kArrays) {
    if (a.form != form || !inArray(a, from) || !inArray(a, to)) continue;
    std::memmove(area() + a.offset + to * a.size, area() + a.offset + from * a.size, size_t(a.size));
    emptyElement(a, from);
  }
  if (const RowBlock* r = rowBlock(form))
    for (int i = 0; i < r->perCopy; ++i) moveRow(r->first + from * r->perCopy + i, r->first + to * r->perCopy + i);
}

void clearPerCopyEntries(int form, int element) {
  for (const PerCopyArray& a : kArrays)
    if (a.form == form && inArray(a, element)) emptyElement(a, element);
}

void clearWorksheetRows(int form, int element) {
  if (const RowBlock* r = rowBlock(form))
    for (int i = 0; i < r->perCopy; ++i) {
      const int row = r->first + element * r->perCopy + i;
      // Moving a row onto itself leaves it empty, and moveRow's range check keeps an element
      // beyond the table from being written.
      moveRow(row, row);
    }
}

}  // namespace forms
