// The social security benefits worksheet: the taxable part of the benefits,
// at most one-half, for the main form's line 21b (Form 1040A line 13b).
#include <algorithm>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "fields/ssWs.h"
#include "forms/attach.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"

namespace calc {
namespace {

namespace ws = forms::ssWs;
namespace f = forms::f1040;
namespace f1040A = forms::f1040A;
namespace fig = figures;

// The taxable benefits and the line's note "D" (lived apart from the spouse)
// on the main form's own lines, whose link byte decides whether the amount
// was overridden.
template <int Form>
void giveTaxableBenefits(forms::AmountField<Form> taxableBenefits, forms::MarkField<Form> note, Amount taxable,
                         char livedWithSpouse) {
  forms::FormValues<Form> main;
  main.computeAmount(taxableBenefits, taxable);
  main.setMark(note, livedWithSpouse == 'N' ? 'D' : ' ');
}

}  // namespace

void SocialSecurityWorksheet(int) {
  forms::swapValueBlock(ws::kFormNumber);
  ws::Values sheet;
  // Both main forms keep the income lines in the same places.
  f::Values income;

  const char status = income.mark(f::filingStatus);
  if (status == '3' && sheet.mark(ws::livedWithSpouse) != 'N') sheet.setMark(ws::livedWithSpouse, 'Y');
  const char answer = sheet.mark(ws::livedWithSpouse);

  // Line 3 = lines 1 + 2 = line 21a; line 4 = one-half of it.
  const Amount line3 = sheet.computeAmount(ws::line3, sheet.amount(ws::line1) + sheet.amount(ws::line2));
  income.setAmount(f::line21a, line3);
  const Amount line4 = sheet.computeAmount(ws::line4, ApplyRate(line3, fig::kHalf));

  // Line 5: the income lines with the tax-exempt interest.
  Amount income5 = 0;
  for (const forms::AmountField<f::kFormNumber> line :
       {f::line7, f::line8a, f::line8b, f::line9, f::line10, f::line11, f::line12, f::line13, f::line14, f::line15,
        f::line16b, f::line17b, f::line18, f::line19, f::line20, f::line22})
    income5 += income.amount(line);
  const Amount line5 = sheet.computeAmount(ws::line5, income5);
  const Amount line6 = sheet.computeAmount(ws::line6, line5 + line4);
  const Amount line7 = sheet.computeAmount(ws::line7, income.amount(f::line30));
  const Amount line8 = sheet.computeAmount(ws::line8, std::max(line6 - line7, 0));

  const Amount baseAmount = status == '2'                    ? fig::kBenefitsBaseJoint
                            : status == '3' && answer == 'Y' ? 0
                                                             : fig::kBenefitsBaseOther;
  const Amount base = sheet.computeAmount(ws::line9, baseAmount);
  const Amount line10 = sheet.computeAmount(ws::line10, std::max(line8 - base, 0));
  const Amount line11 = sheet.computeAmount(ws::line11, ApplyRate(line10, fig::kHalf));
  const Amount line12 = sheet.computeAmount(ws::line12, std::min(line11, line4));

  if (forms::returnMainForm() == forms::kForm1040A)
    giveTaxableBenefits(f1040A::line13b, f1040A::line13Note, line12, answer);
  else
    giveTaxableBenefits(f::line21b, f::line21Note, line12, answer);
}

}  // namespace calc
