// The invoice's figures: the fee total and the list of the return's forms.
#include <string_view>

#include "calc/recalculation.h"
#include "fields/schE.h"
#include "fields/schEPart.h"
#include "fields/schERent.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "letters/code_words.h"

namespace letters {
namespace {

// The total and the list both walk the form numbers from here to kLastForm, both included.
constexpr int kFirstForm = 1;
constexpr int kLastForm = 62;
constexpr int kElectronicFiling = 4;
constexpr int kScheduleDLong = 7;
constexpr int kScheduleDShort = 8;
constexpr int kEstimatedTaxWorksheet = 36;
constexpr int kFirstColumn = 10;
constexpr int kSecondColumn = 40;
constexpr const char* kElectronicFilingText = "ELECTRONIC FILING";

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// Counts by scanning the copies up to and including lastCopyIndex; a form missing from the return
// gives 0.
int copiesOf(int form) {
  const forms::Model& m = forms::model();
  int n = 0;
  for (int c = 0; c <= m.lastCopyIndex; ++c) n += m.copies[c].form == form;
  return n;
}

// The entries of a multi-entry sheet over all its copies: the rental
// properties of Schedule E page 1, the partnership rows of its sheet.
int filledEntries(int form) {
  const forms::Model& m = forms::model();
  int entries = 0;
  for (int c = 1; c <= m.lastCopyIndex; ++c) {
    if (m.copies[c].form != form) continue;
    // The sheet's fields are read from the current copy, so this has to come before Values is
    // used.
    calc::makeCopyCurrent(c);
    if (form == forms::schERent::kFormNumber) {
      namespace r = forms::schERent;
      const r::Values sheet;
      // A property adds one when its kind or its location is filled, never two: A with both and B
      // with a location alone make 2.
      entries += !blank(sheet.text(r::kindA)) || !blank(sheet.text(r::locationA));
      entries += !blank(sheet.text(r::kindB)) || !blank(sheet.text(r::locationB));
      entries += !blank(sheet.text(r::kindC)) || !blank(sheet.text(r::locationC));
    } else {
      namespace p = forms::schEPart;
      const p::Values sheet;
      for (int row = 0; row < p::nameRows; ++row) entries += !blank(sheet.text(p::name(row)));
    }
  }
  return entries;
}

// Schedule E page 2 counts once when it carries a result.
int scheduleECount() {
  namespace e = forms::schE;
  const int copy = forms::catalogEntry(e::kFormNumber).firstCopy;
  if (copy == 0 || copiesOf(e::kFormNumber) == 0) return 0;
  calc::makeCopyCurrent(copy);
  // Computed first, so that the test below sees up-to-date results.
  calc::ComputeFormCopy(copy);
  const e::Values sheet;
  // The comparison yields 0 or 1, however many of the three lines carry an amount.
  return sheet.amount(e::line40) != 0 || sheet.amount(e::line31) != 0 || sheet.amount(e::line36) != 0;
}

// Gives the number a form's fee is multiplied by: filled entries for the two multi-entry sheets, 0
// or 1 for Schedule E page 2 and form 8, and the number of copies for the others.
int invoiceCount(int form) {
  if (form == forms::schERent::kFormNumber || form == forms::schEPart::kFormNumber) return filledEntries(form);
  if (form == forms::schE::kFormNumber) return scheduleECount();
  // The continuation sheets of Schedule D are charged once, when it has any.
  if (form == kScheduleDShort) return copiesOf(kScheduleDShort) > 0 || copiesOf(kScheduleDLong) > 0;
  return copiesOf(form);
}

bool listedOnInvoice(int form) {
  // Electronic filing is left out here because FormContentsList writes it itself as the last
  // entry.
  if (form == kElectronicFiling || copiesOf(form) == 0) return false;
  // Forms flagged 'Y' stay off the list, with the estimated tax worksheet as the one exception.
  return forms::catalogEntry(form).plainTextFlag != 'Y' || form == kEstimatedTaxWorksheet;
}

}  // namespace

int32_t InvoiceTotal(const LetterData& data) {
  // Without a setup there are no fees; the zero makes the AMT word empty.
  if (!data.setup) return 0;
  int32_t total = 0;
  for (int form = kFirstForm; form <= kLastForm; ++form) {
    const int32_t fee = data.setup->formFees[form];
    // Forms without a fee are skipped before counting, which can switch copies and recompute. A
    // fee of 2500 for a form counted 3 times adds 7500.
    if (fee != 0) total += fee * invoiceCount(form);
  }
  for (int k = 0; k < 2; ++k)
    if (data.states.state[k].found) total += data.setup->stateFees[k];
  return total;
}

void FormContentsList(LetterText& text, int line, const LetterData& data) {
  int current = line;
  bool secondColumn = false;
  text.blankLine(line);
  // Ends the current list line: a blank line below it becomes current.
  auto newLine = [&] {
    // On the last letter line nothing is inserted; current then passes kLetterLines and write
    // ignores the remaining entries.
    if (current < kLetterLines) text.insertLine(current + 1);
    ++current;
    secondColumn = false;
  };
  auto write = [&](std::string_view s) {
    if (current <= kLetterLines) text.put(current, secondColumn ? kSecondColumn : kFirstColumn, s);
  };
  for (int form = kFirstForm; form <= kLastForm; ++form) {
    if (!listedOnInvoice(form)) continue;
    const char* title = forms::catalogEntry(form).title;
    write(title ? title : "");
    // Titles fill left, then right: the third of three starts a second line and leaves its right
    // column open.
    if (secondColumn) newLine();
    else secondColumn = true;
  }
  // The first state name takes a right column left open by the forms; each name then ends its
  // line.
  for (int k = 0; k < 2; ++k) {
    if (!data.states.state[k].found) continue;
    write(stateRow(data.states.state[k].row).name);
    newLine();
  }
  if (copiesOf(kElectronicFiling) > 0) {
    write(kElectronicFilingText);
    newLine();
  }
}

}  // namespace letters
