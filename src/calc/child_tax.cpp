// The tax of a child's investment income: Form 8615 for a child under 14
// taxed at the parent's rate, and Form 8814 for a parent who reports a
// child's interest and dividends.
#include <optional>

#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "calc/tax_function.h"
#include "calc/tax_worksheets.h"
#include "fields/f1040.h"
#include "fields/f8615.h"
#include "fields/f8814.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace k = forms::f8615;
namespace p = forms::f8814;
namespace f = forms::f1040;

template <class Field>
std::optional<Amount> typedOver(const k::Values& form, Field line) {
  if (!form.overridden(line)) return std::nullopt;
  return form.amount(line);
}

}  // namespace

void Form8615(int) {
  forms::swapValueBlock(k::kFormNumber);
  k::Values form;
  const f::Values main;

  ChildTaxInput in;
  in.totalIncome = form.computeAmount(k::totalIncome, main.amount(f::line23));
  in.earnedIncome = form.computeAmount(k::earnedIncome, main.amount(f::earnedYou));
  in.taxableIncome = main.amount(f::line37);
  in.parentTaxableIncome = form.amount(k::line6);
  in.otherChildrenIncome = form.amount(k::line7);
  in.parentTax = form.amount(k::line10);
  in.parentFilingStatus = form.mark(k::parentStatus);
  in.childFilingStatus = MainFilingStatus();
  in.returnHasForm1040 = forms::model().copies[0].form == forms::kForm1040;
  in.scheduleDTax = main.amount(f::taxSchD);
  in.line1 = typedOver(form, k::line1);
  in.line2 = typedOver(form, k::line2);
  in.line9 = typedOver(form, k::line9);
  in.line15 = typedOver(form, k::line15);
  in.line17 = typedOver(form, k::line17);
  const ChildTaxResult r = ChildTax(in);

  // The parent's figures (lines 6, 7 and 10) are the user's and stay.
  form.computeAmount(k::line1, r.line1);
  form.computeAmount(k::line2, r.line2);
  form.computeAmount(k::line3, r.line3);
  form.computeAmount(k::line4, r.line4);
  form.computeAmount(k::line5, r.line5);
  form.computeAmount(k::line8, r.line8);
  form.computeAmount(k::line9, r.line9);
  form.computeAmount(k::line11, r.line11);
  form.computeAmount(k::line12a, r.line12a);
  form.computeAmount(k::line12b, r.line12b);
  form.computeAmount(k::line13, r.line13);
  form.computeAmount(k::line14, r.line14);
  form.computeAmount(k::line15, r.line15);
  form.computeAmount(k::line16, r.line16);
  if (!form.overridden(k::line17)) form.setMark(k::line17Mark, r.line17Mark);
  form.computeAmount(k::line17, r.line17);
  // Its place is the main form's Form 8615 tax.
  form.computeAmount(k::line18, r.tax);
}

void Form8814(int k) {
  forms::swapValueBlock(p::kFormNumber);
  p::Values form;
  const ParentsElectionResult r =
      ParentsElection({form.amount(p::line1a), form.amount(p::line1b), form.amount(p::line2),
                       form.mark(p::under14) != 'N'});
  form.computeAmount(p::line1c, r.line1c);
  form.computeAmount(p::line3, r.line3);
  form.computeAmount(p::line4, r.line4);
  form.computeAmount(p::line6, r.line6);
  form.computeAmount(p::line7, r.line7);
  // Their places are the copy's results for Form 1040 lines 22 and 38.
  setCopyAmount(summary::f8814Line22, k, form.computeAmount(p::line5, r.line5));
  setCopyAmount(summary::f8814Tax, k, form.computeAmount(p::line8, r.line8));
}

}  // namespace calc
