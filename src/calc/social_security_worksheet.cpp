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
  const Amount line3 = sheet.amount(ws::line1) + sheet.amount(ws::line2);
  sheet.setAmount(ws::line3, line3);
  income.setAmount(f::line21a, line3);
  const Amount line4 = ApplyRate(line3, fig::kHalf);
  sheet.setAmount(ws::line4, line4);

  // Line 5: the income lines with the tax-exempt interest.
  Amount line5 = 0;
  for (const forms::AmountField<f::kFormNumber> line :
       {f::line7, f::line8a, f::line8b, f::line9, f::line10, f::line11, f::line12, f::line13, f::line14, f::line15,
        f::line16b, f::line17b, f::line18, f::line19, f::line20, f::line22})
    line5 += income.amount(line);
  sheet.setAmount(ws::line5, line5);
  const Amount line6 = line5 + line4;
  sheet.setAmount(ws::line6, line6);
  const Amount line7 = income.amount(f::line30);
  sheet.setAmount(ws::line7, line7);
  const Amount line8 = std::max(line6 - line7, 0);
  sheet.setAmount(ws::line8, line8);

  const Amount base = status == '2'                    ? fig::kBenefitsBaseJoint
                      : status == '3' && answer == 'Y' ? 0
                                                       : fig::kBenefitsBaseOther;
  sheet.setAmount(ws::line9, base);
  const Amount line10 = std::max(line8 - base, 0);
  sheet.setAmount(ws::line10, line10);
  const Amount line11 = ApplyRate(line10, fig::kHalf);
  sheet.setAmount(ws::line11, line11);
  const Amount line12 = std::min(line11, line4);
  sheet.setAmount(ws::line12, line12);

  if (forms::returnMainForm() == forms::kForm1040A)
    giveTaxableBenefits(f1040A::line13b, f1040A::line13Note, line12, answer);
  else
    giveTaxableBenefits(f::line21b, f::line21Note, line12, answer);
}

}  // namespace calc
