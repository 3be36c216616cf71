// The statements of wages, pensions and gambling winnings: each copy puts
// what Form 1040, Schedule A, Schedule SE, Form 4137 and Schedule R use of
// it into its per-copy results, so that they see every copy without loading
// it.
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "fields/w2.h"
#include "fields/w2g.h"
#include "fields/w2p.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace s = summary;

// A statement whose owner was never typed is the taxpayer's, as the entry
// of the owner line makes it.
char ownerOf(char typed) { return typed == '2' ? '2' : '1'; }

}  // namespace

// A sequence number beyond the arrays (a damaged copy table) would write
// into the next form's results; such a copy stores nothing.
void FormW2(int k) {
  namespace w = forms::w2;
  if (k < 1 || k > s::w2OwnerCount) return;
  forms::swapValueBlock(w::kFormNumber);
  const w::Values form;
  setCopyMark(s::w2Owner, k, ownerOf(form.mark(w::owner)));
  setCopyMark(s::w2Fringe, k, form.amount(w::box16aFringe) > 0 ? 'Y' : ' ');
  setCopyAmount(s::w2Wages, k, form.amount(w::box10Wages) + form.amount(w::extraWages));
  setCopyAmount(s::w2SsWages, k, form.amount(w::box12SsWages) + form.amount(w::box13SsTips));
  setCopyAmount(s::w2SsTax, k, form.amount(w::box11SsTax));
  setCopyAmount(s::w2FederalWithheld, k, form.amount(w::box9FederalTax));
  setCopyAmount(s::w2StateLocal, k, form.amount(w::box24StateTax1) + form.amount(w::box24StateTax2) +
                                        form.amount(w::box27LocalTax1) + form.amount(w::box27LocalTax2));
  setCopyAmount(s::w2AdvanceEic, k, form.amount(w::box8AdvanceEic));
  setCopyAmount(s::w2DepCare, k, form.amount(w::box22DependentCare));
  setCopyAmount(s::w2TipsReported, k, form.amount(w::box13SsTips));
  setCopyAmount(s::w2MedicareWages, k, form.amount(w::box14MedicareWages));
  setCopyAmount(s::w2MedicareTax, k, form.amount(w::box15MedicareTax));
}

void FormW2P(int k) {
  namespace p = forms::w2p;
  if (k < 1 || k > s::w2pOwnerCount) return;
  forms::swapValueBlock(p::kFormNumber);
  const p::Values form;
  setCopyMark(s::w2pOwner, k, ownerOf(form.mark(p::owner)));
  setCopyMark(s::w2pDisability, k, form.mark(p::disability) == 'Y' ? 'Y' : ' ');
  setCopyAmount(s::w2pGross, k, form.amount(p::box1Gross));
  setCopyAmount(s::w2pTaxable, k, form.amount(p::box2Taxable));
  setCopyAmount(s::w2pFederalWithheld, k, form.amount(p::box4FederalTax));
  setCopyAmount(s::w2pStateWithheld, k, form.amount(p::box10StateTax));
}

void FormW2G(int k) {
  namespace g = forms::w2g;
  if (k < 1 || k > s::w2gWinningsCount) return;
  forms::swapValueBlock(g::kFormNumber);
  const g::Values form;
  setCopyAmount(s::w2gWinnings, k, form.amount(g::box1Gross));
  setCopyAmount(s::w2gFederalWithheld, k, form.amount(g::box2FederalTax));
  setCopyAmount(s::w2gStateWithheld, k, form.amount(g::box14StateTax));
}

}  // namespace calc
