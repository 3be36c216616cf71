/*
 * Builds a letter or an invoice by stacking section files in a fixed order and then expanding the
 * code words. Conditional sections depend on the amounts and forms of the return, so LetterData
 * must be filled before the call.
 */
#include "letters/letter_assembly.h"

#include "fields/estTax.h"
#include "fields/f1040.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "letters/letter_sections.h"

namespace letters {
namespace {

constexpr int kElectronicFiling = 4;

bool hasCopies(int form) {
  const forms::Model& m = forms::model();
  for (int c = 0; c <= m.lastCopyIndex; ++c)
    if (m.copies[c].form == form) return true;
  return false;
}

// Appends sections one after another, each followed by one blank line.
class Sections {
 public:
  explicit Sections(LetterText& text) : text_(text) { text_.clear(); }
  void add(char letter) {
    if (line_ <= kLetterLines) line_ += ReadSection(line_, letter, text_);
  }

 private:
  LetterText& text_;
  int line_ = 1;
};

}  // namespace

void assembleLetter(LetterText& text, const LetterData& data) {
  Sections s(text);
  s.add(kLetterhead);
  s.add(hasCopies(kElectronicFiling) ? kOpeningElectronic : kOpeningMailed);
  s.add(kTaxSummary);
  if (forms::f1040::Values{}.amount(forms::f1040::line64) > 0) s.add(kFederalDue);
  const StateReturn* states = data.states.state;
  if (states[0].found && states[0].amounts[kStateDue] > 0) s.add(kState1Due);
  if (states[1].found && states[1].amounts[kStateDue] > 0) s.add(kState2Due);
  // The worksheet's presence is enough here; for a state, the fourth quarter's amount decides.
  const bool quarterly = hasCopies(forms::estTax::kFormNumber) || states[0].amounts[kStateQuarter4] > 0 ||
                         states[1].amounts[kStateQuarter4] > 0;
  if (quarterly) s.add(kQuarterlyPayments);
  s.add(kClosing);
  // Expansion comes last because CONTENTS moves the lines below it, closing section included.
  ExpandCodeWords(text, data);
}

void assembleInvoice(LetterText& text, const LetterData& data) {
  Sections s(text);
  s.add(kLetterhead);
  s.add(kStatementBody);
  ExpandCodeWords(text, data);
}

}  // namespace letters
