// The Form 1040 routine: every derived line of the main form, from the
// entries, the per-copy results of the supporting forms and the routines of
// the supporting forms it runs in a fixed order.
#include <algorithm>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/main_form_steps.h"
#include "calc/main_form_totals.h"
#include "calc/per_copy_results.h"
#include "calc/preparer_block.h"
#include "calc/recalculation.h"
#include "calc/tax_function.h"
#include "form_fields.h"
#include "forms/add_copies.h"
#include "forms/copies.h"
#include "forms/delete_forms.h"
#include "forms/model.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace f = forms::f1040;
namespace s = summary;
namespace fig = figures;

// Business profit by Schedule C owner code: '1' and '2' the taxpayer's and
// the spouse's profit subject to self-employment tax, '3' and '4' not.
constexpr int kCodeYou = 0, kCodeSpouse = 1, kCodeYouNoSe = 2, kCodeSpouseNoSe = 3;

int ownerCode(char code) { return code >= '1' && code <= '4' ? code - '1' : -1; }

// A form the computation found required; it is computed in this run by the
// step that follows. A refusal has shown its message; the run goes on.
void attachRequired(int form) { forms::addRequiredCopy(form); }

// The steps of the routine, once.
void Form1040Steps() {
  f::Values form;
  const MainFormSteps steps(k1040Fields);
  MainFormTotals& t = mainFormTotals();
  t = MainFormTotals{};

  // 1. Filing status.
  const char status = steps.settleFilingStatus();
  const StatusFigures figures = statusFigures(status);

  // 2. Dependents; 3. passive activity losses.
  steps.countDependents();
  RunSupportingForm(forms::f8582::kFormNumber);

  // 4, 5. W-2 totals; taxable dependent care benefits without Form 2441.
  steps.gatherW2();
  form.computeAmount(f::w2Dcb, t.dependentCare);
  if (!present(forms::f2441::kFormNumber)) form.computeAmount(f::taxableDcb, t.dependentCare);

  // 6. W-2P totals.
  steps.gatherW2P();

  // 7. Form 2106 amounts for line 7 by person.
  if (const int copies = copiesOf(forms::f2106::kFormNumber, s::f2106Line7Count)) {
    for (int k = 1; k <= copies; ++k)
      t.otherWages[personOf(copyMark(s::f2106Owner, k))] += copyAmount(s::f2106Line7, k);
    form.setAmount(f::otherWages, t.otherWages[kTaxpayer] + t.otherWages[kSpouse]);
  }

  // 8. Form 4137: the tax on unreported tips, the tips for line 7.
  if (const int copies = copiesOf(forms::f4137::kFormNumber, s::f4137TaxCount)) {
    form.setAmount(f::line50, 0);
    RunEachCopy(forms::f4137::kFormNumber);
    Amount tips = 0;
    for (int k = 1; k <= copies; ++k) {
      form.setAmount(f::line50, form.amount(f::line50) + copyAmount(s::f4137Tax, k));
      const Amount unreported = copyAmount(s::f4137Unreported, k);
      t.otherWages[personOf(copyMark(s::f4137Owner, k))] += unreported;
      tips += unreported;
    }
    form.computeAmount(f::tips, tips);
  }

  // 9. Line 7.
  form.computeAmount(f::line7, form.amount(f::otherWages) + form.amount(f::w2WagesYou) + form.amount(f::w2WagesSpouse) +
                                   form.amount(f::tips));

  // 10. Schedule B writes lines 8a and 9.
  RunSupportingForm(forms::schB::kFormNumber);

  // 11. Business profit by owner code; line 12 without Schedule C is the
  // taxpayer's profit subject to self-employment tax.
  if (const int copies = copiesOf(forms::schC::kFormNumber, s::schCNetProfitCount)) {
    for (int k = 1; k <= copies; ++k) {
      const int code = ownerCode(copyMark(s::schCOwner, k));
      if (code >= 0) t.businessProfit[code] += copyAmount(s::schCNetProfit, k);
    }
    form.setAmount(f::line12, t.businessProfit[kCodeYou] + t.businessProfit[kCodeSpouse] +
                                  t.businessProfit[kCodeYouNoSe] + t.businessProfit[kCodeSpouseNoSe]);
  } else {
    t.businessProfit[kCodeYou] = form.amount(f::line12);
  }

  // 12. Sale of home: a taxable gain needs Schedule D.
  if (present(forms::f2119::kFormNumber)) {
    RunSupportingForm(forms::f2119::kFormNumber);
    if (copyAmount(s::f2119TaxableGain, 1) > 0 && !present(forms::schD::kFormNumber))
      attachRequired(forms::schD::kFormNumber);
  }

  // 13. Sales of property: installment gains of business property go to
  // Form 4797, the others to Schedule D.
  Amount businessSales = 0, capitalSales = 0;
  for (int k = 1, n = copiesOf(forms::f6252::kFormNumber, s::f6252GainCount); k <= n; ++k)
    (copyMark(s::f6252Business, k) == 'Y' ? businessSales : capitalSales) += copyAmount(s::f6252Gain, k);
  // Form 4684's section 1231 gain needs Form 4797 as well as those sales.
  if (present(forms::f4684::kFormNumber)) businessSales += copyAmount(s::f4684F4797, 1);
  const bool form4797ForScheduleD = present(forms::f4797::kFormNumber) && copyAmount(s::f4797SchD, 1) != 0;
  if ((form4797ForScheduleD || capitalSales > 0) && !present(forms::schD::kFormNumber))
    attachRequired(forms::schD::kFormNumber);
  if (businessSales != 0 && !present(forms::f4797::kFormNumber)) attachRequired(forms::f4797::kFormNumber);
  if (present(forms::f4797::kFormNumber)) {
    RunSupportingForm(forms::f4797::kFormNumber);
    const Amount casualty =
        attachedTotal(s::f4797PCasualtyGain, forms::f4797Prop::kFormNumber, forms::f4797::kFormNumber, 1) +
        attachedTotal(s::f4797PCasualtyOrdinary, forms::f4797Prop::kFormNumber, forms::f4797::kFormNumber, 1);
    if (casualty != 0 && !present(forms::f4684::kFormNumber)) attachRequired(forms::f4684::kFormNumber);
  }

  // 14. Line 15 from Form 4684 when Form 4797 does not take it.
  form.setText(f::line15Note, "");
  if (present(forms::f4684::kFormNumber)) {
    RunSupportingForm(forms::f4684::kFormNumber);
    const Amount casualty = copyAmount(s::f4684Line15a, 1) + copyAmount(s::f4684Line15b, 1);
    if (!present(forms::f4797::kFormNumber) && casualty != 0) {
      form.setAmount(f::line15, casualty);
      form.setText(f::line15Note, "F4684");
    }
  }

  // 15. Schedule D writes line 13; 16. capital gain distributions.
  const bool scheduleB = present(forms::schB::kFormNumber);
  const bool scheduleD = present(forms::schD::kFormNumber);
  RunSupportingForm(forms::schD::kFormNumber);
  if (scheduleD)
    form.computeAmount(f::line14, 0);
  else if (scheduleB)
    form.computeAmount(f::line14, forms::schB::Values().amount(forms::schB::line7));

  // 17. Taxable IRA distributions and pensions.
  steps.limitTaxableParts();

  // 18. Line 18: the rental pages and the Schedule E summary page.
  if (const int copies = copiesOf(forms::schERent::kFormNumber, s::schERentNetCount)) {
    form.setAmount(f::line18Rental, copiesTotal(s::schERentNet, forms::schERent::kFormNumber, copies));
  }
  form.computeAmount(f::line18, form.amount(f::line18Rental) + form.amount(f::line18SchE));
  RunEachCopy(forms::schERent::kFormNumber);

  // 19. Farm profit by person.
  if (present(forms::schF::kFormNumber)) {
    RunSupportingForm(forms::schF::kFormNumber);
    const char owner = forms::schF::Values().mark(forms::schF::owner);
    t.farmProfit[personOf(owner)] = form.amount(f::line19);
  } else {
    t.farmProfit[kTaxpayer] = form.amount(f::line19);
  }

  // 20. Partnership self-employment earnings by person.
  t.partnershipEarnings[kTaxpayer] =
      copiesTotal(s::schEPartSeTaxpayer, forms::schEPart::kFormNumber, s::schEPartSeTaxpayerCount);
  t.partnershipEarnings[kSpouse] =
      copiesTotal(s::schEPartSeSpouse, forms::schEPart::kFormNumber, s::schEPartSeSpouseCount);

  // 21. Self-employment earnings.
  t.selfEmployment[kTaxpayer] =
      t.partnershipEarnings[kTaxpayer] + t.farmProfit[kTaxpayer] + t.businessProfit[kCodeYou];
  t.selfEmployment[kSpouse] = t.farmProfit[kSpouse] + t.businessProfit[kCodeSpouse] + t.partnershipEarnings[kSpouse];

  // 22. Schedule SE for each person with more than $400 of earnings, not
  // exempt by Form 4361; the Form 4361 note.
  const Owners se = ownersOf(forms::schSE::kFormNumber, s::schSEOwner, s::schSEOwnerCount);
  if (t.selfEmployment[kTaxpayer] > fig::kSelfEmploymentThreshold && !se.you && form.mark(f::f4361You) != 'Y')
    attachRequired(forms::schSE::kFormNumber);
  if (t.selfEmployment[kSpouse] > fig::kSelfEmploymentThreshold && !se.spouse && form.mark(f::f4361Spouse) != 'Y')
    attachRequired(forms::schSE::kFormNumber);
  const bool exempt = form.mark(f::f4361You) == 'Y' || form.mark(f::f4361Spouse) == 'Y';
  form.setText(f::line47Note, exempt ? "Exempt F4361" : "");

  // 23. Self-employment tax.
  if (const int copies = copiesOf(forms::schSE::kFormNumber, s::schSETaxCount)) {
    form.setAmount(f::line47, 0);
    RunEachCopy(forms::schSE::kFormNumber);
    for (int k = 1; k <= copies; ++k) form.setAmount(f::line47, form.amount(f::line47) + copyAmount(s::schSETax, k));
  }

  // 24. Earned income.
  Amount earnedYou = form.computeAmount(
      f::earnedYou, t.businessProfit[kCodeYouNoSe] + t.businessProfit[kCodeYou] + t.farmProfit[kTaxpayer] +
                        t.otherWages[kTaxpayer] + form.amount(f::w2WagesYou) + t.partnershipEarnings[kTaxpayer]);
  Amount earnedSpouse =
      form.computeAmount(f::earnedSpouse, t.farmProfit[kSpouse] + t.otherWages[kSpouse] +
                                              t.businessProfit[kCodeSpouse] + t.businessProfit[kCodeSpouseNoSe] +
                                              t.partnershipEarnings[kSpouse] + form.amount(f::w2WagesSpouse));

  // 25. IRA deductions.
  t.nondeductibleIra[kTaxpayer] = t.nondeductibleIra[kSpouse] = 0;
  if (present(forms::iraWs::kFormNumber))
    RunSupportingForm(forms::iraWs::kFormNumber);
  else
    steps.limitIraDeductions(status);

  // 26. One-half of self-employment tax.
  form.computeAmount(f::line25, ApplyRate(form.amount(f::line47), fig::kHalf));

  // 27. Form 8606 for each person with nondeductible IRA contributions.
  attachForm8606();
  RunEachCopy(forms::f8606::kFormNumber);

  // 28. Keogh and SEP.
  form.computeAmount(f::line27, form.amount(f::keoghYou) + form.amount(f::keoghSpouse));

  // 29. Self-employed health insurance deduction.
  form.computeAmount(f::line26, SelfEmployedHealthDeduction());

  // 30. A line 22 with a detail list: the list sits on the entered amount.
  if (form.link(f::line22Entered) != 0) form.setText(f::line22Desc, "See Statement");

  // 31. Line 22: the entered amount, gambling winnings, Form 8814 amounts.
  if (const int copies = copiesOf(forms::w2g::kFormNumber, s::w2gWinningsCount)) {
    form.setAmount(f::line22W2g, attachedTotal(s::w2gWinnings, forms::w2g::kFormNumber, f::kFormNumber,
                                               forms::model().copies[0].sequence));
    t.withholding += copiesTotal(s::w2gFederalWithheld, forms::w2g::kFormNumber, copies);
  }
  if (present(forms::f8814::kFormNumber))
    form.setAmount(f::line22F8814, copiesTotal(s::f8814Line22, forms::f8814::kFormNumber, s::f8814Line22Count));
  form.computeAmount(f::line22,
                     form.amount(f::line22Entered) + form.amount(f::line22W2g) + form.amount(f::line22F8814));

  // 32. Total adjustments.
  form.computeAmount(f::line30, form.amount(f::line25) + form.amount(f::line26) + form.amount(f::line24a) +
                                    form.amount(f::line24b) + form.amount(f::keoghSpouse) + form.amount(f::line28) +
                                    form.amount(f::line29) + form.amount(f::keoghYou) + form.amount(f::otherAdj));

  // 33. Social security benefits: the worksheet, attached with line 21a.
  if (form.amount(f::line21a) > 0 && !present(forms::ssWs::kFormNumber)) {
    attachRequired(forms::ssWs::kFormNumber);
    if (present(forms::ssWs::kFormNumber)) forms::ssWs::Values().setAmount(forms::ssWs::line1, form.amount(f::line21a));
  }
  if (present(forms::ssWs::kFormNumber)) {
    RunSupportingForm(forms::ssWs::kFormNumber);
  } else {
    form.setMark(f::line21Note, ' ');
    form.computeAmount(f::line21b, 0);
  }

  // 34. Total income, unearned income, adjusted gross income.
  form.computeAmount(f::line23, form.amount(f::line7) + form.amount(f::line8a) + form.amount(f::line9) +
                                    form.amount(f::line10) + form.amount(f::line11) + form.amount(f::line12) +
                                    form.amount(f::line13) + form.amount(f::line14) + form.amount(f::line15) +
                                    form.amount(f::line16b) + form.amount(f::line17b) + form.amount(f::line18) +
                                    form.amount(f::line19) + form.amount(f::line20) + form.amount(f::line21b) +
                                    form.amount(f::line22));
  form.computeAmount(f::unearned, form.amount(f::line23) - earnedYou - earnedSpouse);
  form.computeAmount(f::line31, form.amount(f::line23) - form.amount(f::line30));

  // 35. Child and dependent care credit.
  RunSupportingForm(forms::f2441::kFormNumber);

  // 36. Taxable dependent care benefits count as wages.
  earnedYou = steps.addTaxableBenefits(earnedYou);
  const Amount agi = form.amount(f::line31);

  // 37. Earned income credit; 38. itemized deductions.
  steps.settleEarnedIncomeCredit(status, earnedYou, earnedSpouse);
  RunSupportingForm(forms::schA::kFormNumber);

  // 39, 40. Standard deduction.
  const Amount standard = form.computeAmount(f::standardDed, steps.standardDeduction(figures, earnedYou));

  // 41. The larger deduction; itemized deductions when equal.
  const Amount itemized = form.amount(f::itemized);
  const Amount deduction = form.computeAmount(f::line34, std::max(itemized, standard));
  form.setMark(f::itemizedMark, deduction == itemized && itemized > 0 ? 'X' : ' ');

  // 42. Line 35 = line 31 - line 34 (may be negative).
  const Amount line35 = form.computeAmount(f::line35, agi - deduction);

  // 43. Exemptions.
  const bool dependent = form.mark(f::canBeClaimed) == 'Y';
  form.setMark(f::line6a, dependent ? ' ' : 'X');
  form.setMark(f::line33b, dependent ? 'X' : ' ');
  if (status == '2') form.setMark(f::line6b, 'X');
  const int16_t boxes =
      form.computeCount(f::line6ab, int16_t((form.mark(f::line6a) == 'X') + (form.mark(f::line6b) == 'X')));
  const int16_t exemptions = form.computeCount(
      f::line6e, int16_t(boxes + form.count(f::line6cLived) + form.count(f::line6cApart) + form.count(f::line6cOther)));
  if (!present(forms::exemptWs::kFormNumber) && exemptions > 0 && agi > figures.phaseOutThreshold)
    attachRequired(forms::exemptWs::kFormNumber);
  if (present(forms::exemptWs::kFormNumber))
    RunSupportingForm(forms::exemptWs::kFormNumber);
  else
    form.setAmount(f::line36, exemptions * fig::kExemptionAmount);

  // 44. Taxable income.
  const Amount taxable = form.computeAmount(f::line37, std::max(line35 - form.amount(f::line36), 0));

  // 45. Tax by the tax table.
  const Amount tableTax = form.computeAmount(f::taxTable, TaxOnIncome(taxable, kTableMethod));

  // 46. Schedule D's maximum-rate tax and Form 8615.
  for (const auto box : {f::line38a, f::line38b, f::line38c, f::line38d}) form.setMark(box, ' ');
  if (scheduleD)
    ScheduleDTax();
  else
    form.setAmount(f::taxSchD, 0);
  RunSupportingForm(forms::f8615::kFormNumber);

  // 47. Line 38.
  if (form.amount(f::tax8615) > 0) {
    form.computeAmount(f::line38, form.amount(f::tax8615));
    form.setMark(f::line38d, 'X');
  } else if (form.amount(f::taxSchD) > 0) {
    form.computeAmount(f::line38, form.amount(f::taxSchD));
    form.setMark(f::line38c, 'X');
  } else {
    form.computeAmount(f::line38, tableTax);
    form.setMark(taxable >= fig::kTaxTableLimit ? f::line38b : f::line38a, 'X');
  }
  if (present(forms::f8814::kFormNumber))
    form.setAmount(f::tax8814, copiesTotal(s::f8814Tax, forms::f8814::kFormNumber, s::f8814TaxCount));
  form.computeAmount(f::line38, form.amount(f::line38) + form.amount(f::tax8814));

  // 48. Additional taxes of Form 4972.
  if (present(forms::f4972::kFormNumber)) {
    const Amount lumpSum = copiesTotal(s::f4972Tax, forms::f4972::kFormNumber, s::f4972TaxCount);
    form.setAmount(f::line39, lumpSum);
    if (lumpSum > 0) form.setMark(f::line39b, 'X');
  }
  form.computeAmount(f::line40, form.amount(f::line38) + form.amount(f::line39));

  // 49. Credits of Schedule R and Form 3800.
  RunSupportingForm(forms::schR::kFormNumber);
  if (present(forms::f3800::kFormNumber)) {
    RunSupportingForm(forms::f3800::kFormNumber);
    if (form.amount(f::line44) > 0) form.setMark(f::line44a, 'X');
  }

  // 50. The credits of lines 41 and 42 cannot exceed the tax they reduce
  // (Form 2441 line 10, Schedule R line 21); total credits; line 46 = line
  // 40 - line 45, not below 0.
  steps.limitCreditsToTax();
  form.computeAmount(f::line45,
                     form.amount(f::line41) + form.amount(f::line42) + form.amount(f::line43) + form.amount(f::line44));
  form.computeAmount(f::line46, std::max(form.amount(f::line40) - form.amount(f::line45), 0));

  // 51. Alternative minimum tax, recapture taxes, retirement plan taxes.
  RunSupportingForm(forms::f6251::kFormNumber);
  if (present(forms::f4255::kFormNumber)) {
    RunSupportingForm(forms::f4255::kFormNumber);
    if (form.amount(f::line49) > 0) form.setMark(f::line49a, 'X');
  }
  if (present(forms::f5329::kFormNumber))
    form.setAmount(f::line51, copiesTotal(s::f5329Tax, forms::f5329::kFormNumber, s::f5329TaxCount));

  // 52. Total tax.
  form.computeAmount(f::line53, form.amount(f::line46) + form.amount(f::line47) + form.amount(f::line48) +
                                    form.amount(f::line49) + form.amount(f::line50) + form.amount(f::line51) +
                                    form.amount(f::line52));

  // 53. Withholding and excess social security tax.
  const bool w2 = present(forms::w2::kFormNumber);
  if (w2 || present(forms::w2p::kFormNumber) || present(forms::w2g::kFormNumber))
    form.computeAmount(f::line54, t.withholding);
  if (w2) form.computeAmount(f::line58, excessSocialSecurity());

  // 54. Other payments of Form 4136.
  if (present(forms::f4136::kFormNumber)) {
    RunSupportingForm(forms::f4136::kFormNumber);
    form.setMark(f::line59b, 'X');
  } else if (form.amount(f::line59) == 0) {
    form.setMark(f::line59b, ' ');
  }

  // 55. Estimated tax payments; the extension payment.
  form.computeAmount(f::line55, form.amount(f::est1990) + form.amount(f::estPay1) + form.amount(f::estPay2) +
                                    form.amount(f::estPay3) + form.amount(f::estPay4));
  RunSupportingForm(forms::f4868::kFormNumber);

  // 56, 57. Total payments, refund or amount owed, the penalty.
  form.computeAmount(f::line60, form.amount(f::line54) + form.amount(f::line55) + form.amount(f::line56) +
                                    form.amount(f::line57) + form.amount(f::line58) + form.amount(f::line59));
  const bool penaltyForm = present(forms::f2210::kFormNumber);
  RunSupportingForm(forms::f2210::kFormNumber);
  steps.settleBalance(penaltyForm);

  // 58. The information sheet.
  RunSupportingForm(forms::f8453::kFormNumber);

  // 59. The paid-preparer block from the program options.
  copyPreparerBlock(k1040Preparer);
}

}  // namespace

// Form 8582 (step 3) and the IRA deduction worksheet (step 25) read income
// and adjustments that later steps write: while what they read is not what
// the run ended with, the steps run again, as a second recalculation would.
void Form1040(int) {
  for (int run = 1; run <= kMostMainFormRuns; ++run) {
    Form1040Steps();
    if (!Form8582IncomeChanged() && !IraWorksheetIncomeChanged()) break;
  }
}

}  // namespace calc
