/*
 * Prints wage and withholding summaries grouped by owner, and a depreciation statement in two
 * tables. The three summary functions each describe their form in a Summary, and printSummary runs
 * the shared course: collect the selected copies, go through them once per owner, print rows, add
 * totals and mark the copies printed. Rows and totals read the copy that useCopy made current
 * last, so that call has to come first. The depreciation statement looks in the same print marks
 * for Form 4562, so that form must be printed before the statement is asked for.
 */
#include "print/summaries.h"

#include <functional>
#include <string>
#include <vector>

#include "calc/arithmetic.h"
#include "fields/asset.h"
#include "fields/f1040.h"
#include "fields/f4562.h"
#include "fields/w2.h"
#include "fields/w2g.h"
#include "fields/w2p.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/support_lines.h"
#include "print/heading_names.h"
#include "print/print_engine.h"
#include "print/print_run.h"
#include "print/statement_page.h"

namespace print {
namespace {

namespace m = forms::f1040;

constexpr int kLineWidth = 80;
constexpr char kPrinted = 'Y';
constexpr int kPaperChangeFrom = 31;
constexpr char kOwners[] = {'1', '2'};

// A copy number beyond the mark table is passed over, so no mark is written outside it.
void markPrinted(int copy) {
  CopyMarks& marks = copyMarks();
  if (size_t(copy) < marks.printed.size()) marks.printed[size_t(copy)] = kPrinted;
}

// Keeps the order of the copy chain, which becomes the order of the rows.
std::vector<int> selectedCopies(int form) {
  std::vector<int> out;
  for (int copy : forms::copyChain(form))
    if (copySelected(copy)) out.push_back(copy);
  return out;
}

// What sets one summary apart: its title and column headings, the owner of
// a copy, its rows and its totals.
struct Summary {
  const char* title;
  std::string columns;
  int form;
  std::function<char()> owner;                         // of the current copy
  std::function<void()> rows;                          // of the current copy
  std::function<void(std::vector<int32_t>&)> addTotals;  // of the current copy
  // One print column per total, in the order addTotals fills them. Its length sets the size of the
  // totals vector, so addTotals must not index past it.
  std::vector<int> totalColumns;
};

// Puts the person's name and number above the rows. With 31 to 98 lines used the paper is changed
// first, so at 40 lines the heading starts a new sheet; above 98 the count is just set back to
// zero. The second test reads the count again after ChangePaper.
void personHeading(char owner) {
  PrintRunState& run = printRun();
  if (run.linesOnPage >= kPaperChangeFrom && run.linesOnPage <= 98) ChangePaper();
  if (run.linesOnPage >= kPaperChangeFrom) run.linesOnPage = 0;
  const m::Values main;
  putText(3, owner == '1' ? headingNames().taxpayerName : headingNames().spouseName);
  putText(67, owner == '1' ? main.text(m::ssn) : main.text(m::spouseSsn), m::ssn.width);
  endLine();
}

// True means the title was printed, even when no selected copy carries owner '1' or '2'. A copy
// with another owner mark gets no row and is not marked printed.
bool printSummary(const Summary& s) {
  const std::vector<int> copies = selectedCopies(s.form);
  if (copies.empty()) return false;
  for (int i = 0; i < 3; ++i) NewLine();
  putText(0, s.title);
  endLine();
  ruleLine('=', kLineWidth);
  NewLine();
  for (char owner : kOwners) {
    // The heading waits for the owner's first copy, so a person without copies gets neither
    // heading nor totals.
    bool first = true;
    std::vector<int32_t> totals(s.totalColumns.size(), 0);
    for (int copy : copies) {
      useCopy(copy);
      if (s.owner() != owner) continue;
      if (first) {
        personHeading(owner);
        ruleLine('-', kLineWidth);
        putText(0, s.columns);
        endLine();
        ruleLine('-', kLineWidth);
        first = false;
      }
      s.rows();
      s.addTotals(totals);
      markPrinted(copy);
    }
    // One total above zero is enough for the line: 0, 0 and 12 print, while 0, 0 and -5 leave out
    // both the line and its closing rule.
    bool anyPositive = false;
    for (int32_t t : totals) anyPositive = anyPositive || t > 0;
    if (first || !anyPositive) continue;
    NewLine();
    putText(8, "Totals");
    for (size_t i = 0; i < totals.size(); ++i) putAmount(s.totalColumns[i], totals[i]);
    endLine();
    ruleLine('=', kLineWidth);
    NewLine();
  }
  return true;
}

}  // namespace

// The lambdas capture nothing and build their Values when called, so they work on the copy
// printSummary has just selected.
bool printW2Summary() {
  namespace w = forms::w2;
  Summary s{"(1991)  W-2 Summary   (Do not file this statement)",
            std::string("Employer             Wages     Fed W/H  Soc Sec. ") + "State Tax WH    Local Tax W/H  ",
            w::kFormNumber,
            [] { return w::Values().mark(w::owner); },
            [] {
              const w::Values v;
              putText(0, v.text(w::employer), 18);
              putAmount(18, v.amount(w::box10Wages));
              putAmount(28, v.amount(w::box9FederalTax));
              // Social security and Medicare tax share one column: 1240 and 290 print as 1530. The
              // totals add the same pair, so the column adds up.
              putAmount(37, v.amount(w::box11SsTax) + v.amount(w::box15MedicareTax));
              putAmount(50, v.amount(w::box24StateTax1));
              // The state starts at column 49 and the amount's field at 50, so a two-letter state
              // shares column 50 with it. The text is put after the amount.
              putText(49, v.text(w::state1));
              putText(62, v.text(w::locality1));
              putAmount(69, v.amount(w::box27LocalTax1));
              endLine();
              // Whatever the totals count of a second state or locality shows on a row.
              if (v.amount(w::box25StateWages2) > 0 || v.amount(w::box28LocalWages2) > 0 ||
                  v.amount(w::box24StateTax2) != 0 || v.amount(w::box27LocalTax2) != 0) {
                // This row has no employer name and reads as a continuation of the one above.
                // Positive second-state wages bring it out even when both taxes are zero, though
                // the wages themselves are not shown.
                putAmount(50, v.amount(w::box24StateTax2));
                putText(49, v.text(w::state2));
                putText(62, v.text(w::locality2));
                putAmount(69, v.amount(w::box27LocalTax2));
                endLine();
              }
            },
            [](std::vector<int32_t>& t) {
              const w::Values v;
              // The order follows the column list below: t[0] lands in column 18 and t[4] in
              // column 69. State and local tax take both boxes, to match the one or two rows
              // printed.
              t[0] += v.amount(w::box10Wages);
              t[1] += v.amount(w::box9FederalTax);
              t[2] += v.amount(w::box11SsTax) + v.amount(w::box15MedicareTax);
              t[3] += v.amount(w::box24StateTax1) + v.amount(w::box24StateTax2);
              t[4] += v.amount(w::box27LocalTax1) + v.amount(w::box27LocalTax2);
            },
            {18, 28, 37, 50, 69}};
  return printSummary(s);
}

// Works like the W-2 summary with a single row per copy. The state text at 64 has no total, so
// t[3] belongs to column 68.
bool printW2pSummary() {
  namespace w = forms::w2p;
  Summary s{"(1991)  W-2P Summary   (Do not file this statement)",
            std::string("Payer                      Gross Amt  Taxable Amt ") + "Federal W/H   ST   State W/H  ",
            w::kFormNumber,
            [] { return w::Values().mark(w::owner); },
            [] {
              const w::Values v;
              putText(0, v.text(w::payer), 26);
              putAmount(26, v.amount(w::box1Gross));
              putAmount(38, v.amount(w::box2Taxable));
              putAmount(50, v.amount(w::box4FederalTax));
              putText(64, v.text(w::box12State));
              putAmount(68, v.amount(w::box10StateTax));
              endLine();
            },
            [](std::vector<int32_t>& t) {
              const w::Values v;
              t[0] += v.amount(w::box1Gross);
              t[1] += v.amount(w::box2Taxable);
              t[2] += v.amount(w::box4FederalTax);
              t[3] += v.amount(w::box10StateTax);
            },
            {26, 38, 50, 68}};
  return printSummary(s);
}

// Row positions and total columns have to move together: federal tax stands at 37 in the row, and
// its total t[1] at 37 as well.
bool printW2gSummary() {
  namespace w = forms::w2g;
  Summary s{"(1991)  W-2G Summary   (Do not file this statement)",
            std::string("Payer                      Gross Amt ") + "Federal W/H   ST   State W/H  ",
            w::kFormNumber,
            [] { return w::Values().mark(w::owner); },
            [] {
              const w::Values v;
              putText(0, v.text(w::payer), 26);
              putAmount(26, v.amount(w::box1Gross));
              putAmount(37, v.amount(w::box2FederalTax));
              putText(51, v.text(w::box13State));
              putAmount(55, v.amount(w::box14StateTax));
              endLine();
            },
            [](std::vector<int32_t>& t) {
              const w::Values v;
              t[0] += v.amount(w::box1Gross);
              t[1] += v.amount(w::box2FederalTax);
              t[2] += v.amount(w::box14StateTax);
            },
            {26, 37, 55}};
  return printSummary(s);
}

namespace {

namespace a = forms::asset;

constexpr int kAssetsPerPage = 20;
// Two pages of twenty. printDepreciationStatement makes at most two page calls, so raising this
// alone would leave the additional assets unprinted.
constexpr int kMostAssets = 40;

// Decides what the Rate/Life column shows: these four method codes print the rate, other codes the
// life followed by "yr".
bool rateFromClass(int16_t method) { return method == 1 || method == 2 || method == 3 || method == 5; }

// Pads with a blank, not a zero, and keeps the last two digits: 7 gives " 7" and 123 gives "23".
std::string twoDigits(int n) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%2d", n % 100);
  return buffer;
}

std::string assetNumber(int n) { return twoDigits(n) + "."; }

// The print name of the form the asset sheet belongs to and its copy
// number: "4562(01)".
std::string owningForm(int sheet) {
  const common::FormCopy& c = forms::model().copies[sheet];
  std::string name;
  // At most four characters are taken and shorter names are padded, so the bracketed copy number
  // lines up from row to row. A null name comes out as four blanks.
  for (const char* p = forms::catalogEntry(c.parentForm).printName; p && *p && name.size() < 4; ++p) name.push_back(*p);
  name.resize(4, ' ');
  char number[8];
  std::snprintf(number, sizeof number, "(%02d)", c.parentSequence % 100);
  return name + number;
}

// Prints one page as two tables over the same assets, as the columns together are wider than 80.
// The index first counts from zero: with 27 assets, page 2 gets first 20, last becomes 27 and the
// rows are numbered 21 to 27.
void depreciationPage(const std::vector<int>& assets, int first, int page) {
  for (int i = 0; i < 3; ++i) NewLine();
  putText(0, "(1991)  Depreciation Statement  (Attach to your return)");
  putText(70, "Page " + twoDigits(page));
  endLine();
  ruleLine('-', kLineWidth);
  putText(0, headingNames().jointName, 60);
  putText(61, "SSN:");
  putText(67, forms::f1040::Values().text(forms::f1040::ssn));
  endLine();
  ruleLine('-', kLineWidth);
  const int last = std::min(int(assets.size()), first + kAssetsPerPage);
  for (const char* l : {"                        |        |Date in |       |   Depr  | Rate/ | Cost less ",
                        "    Property            |  Form  |Service | Class |  Method |  Life | prior 179 ",
                        "    ----------------------------------------------------------------------------"}) {
    putText(0, l);
    endLine();
  }
  for (int i = first; i < last; ++i) {
    useCopy(assets[size_t(i)]);
    const a::Values v;
    putText(0, assetNumber(i + 1));
    putText(4, v.text(a::description), 20);
    putText(25, owningForm(assets[size_t(i)]));
    putText(34, v.text(a::placedInService));
    putText(43, v.text(a::classText));
    putText(51, v.text(a::methodText));
    putText(58, v.text(a::convention));
    if (rateFromClass(v.count(a::methodCode))) {
      putText(61, calc::FormatAmount(v.amount(a::rate), a::rate.width, 2));
    } else {
      putText(61, v.text(a::life));
      putText(66, "yr");
    }
    // Cost 10000 with 4000 expensed under section 179 prints 6000; the expense itself follows in
    // the second table.
    putAmount(69, v.amount(a::cost) - v.amount(a::sec179));
    endLine();
  }
  ruleLine('=', 78);
  for (const char* l : {"      Bus. | Sec. 179  |           | Prior Depr|    Depr   |  Tax Pref ",
                        "      Use% |  Expense  | Depr Basis| Deduction | Deduction |   Amount  ",
                        "    -------------------------------------------------------------------"}) {
    putText(0, l);
    endLine();
  }
  // The second pass selects each copy again and numbers from first as before, so a row here pairs
  // with the row of the same number above.
  for (int i = first; i < last; ++i) {
    useCopy(assets[size_t(i)]);
    const a::Values v;
    putText(0, assetNumber(i + 1));
    putText(4, calc::FormatAmount(v.amount(a::businessUse), a::businessUse.width, 2));
    putAmount(12, v.amount(a::sec179));
    putAmount(24, v.amount(a::basis));
    putAmount(36, v.amount(a::priorDepreciation));
    putAmount(48, v.amount(a::depreciation));
    putAmount(60, v.amount(a::taxPreference));
    endLine();
  }
}

}  // namespace

bool printDepreciationStatement() {
  std::vector<int> assets = forms::copyChain(a::kFormNumber);
  bool form4562Printed = false;
  // One printed copy of Form 4562 is enough. The size test guards the index into the mark table.
  for (int copy : forms::copyChain(forms::f4562::kFormNumber))
    form4562Printed = form4562Printed || (size_t(copy) < copyMarks().printed.size() && copyMarks().printed[size_t(copy)] == kPrinted);
  if (assets.empty() || !form4562Printed) return false;
  if (assets.size() > size_t(kMostAssets)) assets.resize(kMostAssets);
  depreciationPage(assets, 0, 1);
  // Exactly 20 assets stay on one page; the 21st opens the second.
  if (assets.size() > size_t(kAssetsPerPage)) {
    ChangePaper();
    depreciationPage(assets, kAssetsPerPage, 2);
  }
  // Ends the statement's last sheet, so whatever prints next starts on new paper.
  ChangePaper();
  return true;
}

}  // namespace print
