// The Form 1040 routine: every derived line of the main form, from the
// entries, the per-copy results of the supporting forms and the routines of
// the supporting forms it runs in a fixed order.
#include <algorithm>

#include "calc/form_routines.h"
#include "calc/main_form_lines.h"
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

constexpr int kLine15NoteWidth = 5;
constexpr int kLine21NoteWidth = 1;
constexpr int kLine22DescWidth = 15;
constexpr int kLine47NoteWidth = 12;
constexpr int kDcbNoteWidth = 3;

constexpr Amount kExemptionAmount = 215000;  // $2,150 per exemption
constexpr Amount kPremiumRate = 2500;         // 25 % of health insurance premiums
constexpr Rate kHalf = 5000;

// Business profit by Schedule C owner code: '1' and '2' the taxpayer's and
// the spouse's profit subject to self-employment tax, '3' and '4' not.
constexpr int kCodeYou = 0, kCodeSpouse = 1, kCodeYouNoSe = 2, kCodeSpouseNoSe = 3;

int ownerCode(char code) { return code >= '1' && code <= '4' ? code - '1' : -1; }

constexpr Amount kSelfEmploymentThreshold = 40000;  // $400 of self-employment earnings
constexpr Amount kEarnedIncomeCreditLimit = 2125000;  // $21,250 of adjusted gross income

// A form the computation found required; it is computed in this run by the
// step that follows. A refusal has shown its message; the run goes on.
void attachRequired(int form) { forms::addRequiredCopy(form); }

// Whether a copy of a per-person form belongs to each person.
struct Owners {
  bool you = false, spouse = false;
};
Owners ownersOf(int form, int ownerEntry, int arrayCount) {
  Owners o;
  for (int k = 1, n = copiesOf(form, arrayCount); k <= n; ++k)
    (personOf(copyMark(ownerEntry, k)) == kTaxpayer ? o.you : o.spouse) = true;
  return o;
}

Amount sumOf(int entry, int form, int arrayCount) {
  Amount total = 0;
  for (int k = 1, n = copiesOf(form, arrayCount); k <= n; ++k) total += copyAmount(entry, k);
  return total;
}

}  // namespace

void Form1040(int) {
  FormLines lines(f::kFormNumber);
  const MainFormFields& fields = k1040Fields;
  MainFormTotals& t = mainFormTotals();
  t = MainFormTotals{};

  // 1. Filing status.
  const char status = settleFilingStatus(lines, fields);
  const StatusFigures figures = statusFigures(status);

  // 2. Dependents; 3. passive activity losses.
  countDependents(lines, fields);
  RunSupportingForm(forms::f8582::kFormNumber);

  // 4, 5. W-2 totals; taxable dependent care benefits without Form 2441.
  gatherW2(lines, fields);
  lines.computeAmount(f::w2Dcb, t.dependentCare);
  if (!present(forms::f2441::kFormNumber)) lines.computeAmount(f::taxableDcb, t.dependentCare);

  // 6. W-2P totals.
  gatherW2P(lines, fields);

  // 7. Form 2106 amounts for line 7 by person.
  if (const int copies = copiesOf(forms::f2106::kFormNumber, s::f2106Line7Count)) {
    for (int k = 1; k <= copies; ++k)
      t.otherWages[personOf(copyMark(s::f2106Owner, k))] += copyAmount(s::f2106Line7, k);
    lines.setAmount(f::otherWages, t.otherWages[kTaxpayer] + t.otherWages[kSpouse]);
  }

  // 8. Form 4137: the tax on unreported tips, the tips for line 7.
  if (const int copies = copiesOf(forms::f4137::kFormNumber, s::f4137TaxCount)) {
    lines.setAmount(f::line50, 0);
    RunEachCopy(forms::f4137::kFormNumber);
    Amount tips = 0;
    for (int k = 1; k <= copies; ++k) {
      lines.setAmount(f::line50, lines.amount(f::line50) + copyAmount(s::f4137Tax, k));
      const Amount unreported = copyAmount(s::f4137Unreported, k);
      t.otherWages[personOf(copyMark(s::f4137Owner, k))] += unreported;
      tips += unreported;
    }
    lines.computeAmount(f::tips, tips);
  }

  // 9. Line 7.
  lines.setAmount(f::line7, lines.amount(f::otherWages) + lines.amount(f::w2WagesYou) +
                                lines.amount(f::w2WagesSpouse) + lines.amount(f::tips));

  // 10. Schedule B writes lines 8a and 9.
  RunSupportingForm(forms::schB::kFormNumber);

  // 11. Business profit by owner code; line 12 without Schedule C is the
  // taxpayer's profit subject to self-employment tax.
  if (const int copies = copiesOf(forms::schC::kFormNumber, s::schCNetProfitCount)) {
    for (int k = 1; k <= copies; ++k) {
      const int code = ownerCode(copyMark(s::schCOwner, k));
      if (code >= 0) t.businessProfit[code] += copyAmount(s::schCNetProfit, k);
    }
    lines.setAmount(f::line12, t.businessProfit[kCodeYou] + t.businessProfit[kCodeSpouse] +
                                   t.businessProfit[kCodeYouNoSe] + t.businessProfit[kCodeSpouseNoSe]);
  } else {
    t.businessProfit[kCodeYou] = lines.amount(f::line12);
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
  if (present(forms::f4684::kFormNumber)) businessSales = copyAmount(s::f4684F4797, 1);
  const bool form4797ForScheduleD = present(forms::f4797::kFormNumber) && copyAmount(s::f4797SchD, 1) != 0;
  if ((form4797ForScheduleD || capitalSales > 0) && !present(forms::schD::kFormNumber))
    attachRequired(forms::schD::kFormNumber);
  if (businessSales != 0 && !present(forms::f4797::kFormNumber)) attachRequired(forms::f4797::kFormNumber);
  if (present(forms::f4797::kFormNumber)) {
    RunSupportingForm(forms::f4797::kFormNumber);
    const uint8_t* area = forms::model().summaryArea;
    const Amount casualty =
        SumAttachedResults(forms::f4797Prop::kFormNumber, forms::f4797::kFormNumber, 1, area + s::f4797PCasualtyGain) +
        SumAttachedResults(forms::f4797Prop::kFormNumber, forms::f4797::kFormNumber, 1,
                           area + s::f4797PCasualtyOrdinary);
    if (casualty != 0 && !present(forms::f4684::kFormNumber)) attachRequired(forms::f4684::kFormNumber);
  }

  // 14. Line 15 from Form 4684 when Form 4797 does not take it.
  lines.setText(f::line15Note, "", kLine15NoteWidth);
  if (present(forms::f4684::kFormNumber)) {
    RunSupportingForm(forms::f4684::kFormNumber);
    const Amount casualty = copyAmount(s::f4684Line15a, 1) + copyAmount(s::f4684Line15b, 1);
    if (!present(forms::f4797::kFormNumber) && casualty != 0) {
      lines.setAmount(f::line15, casualty);
      lines.setText(f::line15Note, "F4684", kLine15NoteWidth);
    }
  }

  // 15. Schedule D writes line 13; 16. capital gain distributions.
  const bool scheduleB = present(forms::schB::kFormNumber);
  const bool scheduleD = present(forms::schD::kFormNumber);
  RunSupportingForm(forms::schD::kFormNumber);
  if (scheduleD)
    lines.computeAmount(f::line14, 0);
  else if (scheduleB)
    lines.computeAmount(f::line14, FormLines(forms::schB::kFormNumber).amount(forms::schB::line7));

  // 17. Taxable IRA distributions and pensions.
  limitTaxableParts(lines, fields);

  // 18. Line 18: the rental pages and the Schedule E summary page.
  if (const int copies = copiesOf(forms::schERent::kFormNumber, s::schERentNetCount)) {
    lines.setAmount(f::line18Rental, sumOf(s::schERentNet, forms::schERent::kFormNumber, copies));
  }
  lines.setAmount(f::line18, lines.amount(f::line18Rental) + lines.amount(f::line18SchE));
  RunEachCopy(forms::schERent::kFormNumber);

  // 19. Farm profit by person.
  if (present(forms::schF::kFormNumber)) {
    RunSupportingForm(forms::schF::kFormNumber);
    const char owner = FormLines(forms::schF::kFormNumber).mark(forms::schF::owner);
    t.farmProfit[owner == '1' ? kTaxpayer : kSpouse] = lines.amount(f::line19);
  } else {
    t.farmProfit[kTaxpayer] = lines.amount(f::line19);
  }

  // 20. Partnership self-employment earnings by person.
  t.partnershipEarnings[kTaxpayer] = sumOf(s::schEPartSeTaxpayer, forms::schEPart::kFormNumber, s::schEPartSeTaxpayerCount);
  t.partnershipEarnings[kSpouse] = sumOf(s::schEPartSeSpouse, forms::schEPart::kFormNumber, s::schEPartSeSpouseCount);

  // 21. Self-employment earnings.
  t.selfEmployment[kTaxpayer] =
      t.partnershipEarnings[kTaxpayer] + t.farmProfit[kTaxpayer] + t.businessProfit[kCodeYou];
  t.selfEmployment[kSpouse] = t.farmProfit[kSpouse] + t.businessProfit[kCodeSpouse] + t.partnershipEarnings[kSpouse];

  // 22. Schedule SE for each person with more than $400 of earnings, not
  // exempt by Form 4361; the Form 4361 note.
  const Owners se = ownersOf(forms::schSE::kFormNumber, s::schSEOwner, s::schSEOwnerCount);
  if (t.selfEmployment[kTaxpayer] > kSelfEmploymentThreshold && !se.you && lines.mark(f::f4361You) != 'Y')
    attachRequired(forms::schSE::kFormNumber);
  if (t.selfEmployment[kSpouse] > kSelfEmploymentThreshold && !se.spouse && lines.mark(f::f4361Spouse) != 'Y')
    attachRequired(forms::schSE::kFormNumber);
  const bool exempt = lines.mark(f::f4361You) == 'Y' || lines.mark(f::f4361Spouse) == 'Y';
  lines.setText(f::line47Note, exempt ? "Exempt F4361" : "", kLine47NoteWidth);

  // 23. Self-employment tax.
  if (const int copies = copiesOf(forms::schSE::kFormNumber, s::schSETaxCount)) {
    lines.setAmount(f::line47, 0);
    RunEachCopy(forms::schSE::kFormNumber);
    for (int k = 1; k <= copies; ++k) lines.setAmount(f::line47, lines.amount(f::line47) + copyAmount(s::schSETax, k));
  }

  // 24. Earned income.
  Amount earnedYou = lines.computeAmount(
      f::earnedYou, t.businessProfit[kCodeYouNoSe] + t.businessProfit[kCodeYou] + t.farmProfit[kTaxpayer] +
                        t.otherWages[kTaxpayer] + lines.amount(f::w2WagesYou) + t.partnershipEarnings[kTaxpayer]);
  Amount earnedSpouse = lines.computeAmount(
      f::earnedSpouse, t.farmProfit[kSpouse] + t.otherWages[kSpouse] + t.businessProfit[kCodeSpouse] +
                           t.businessProfit[kCodeSpouseNoSe] + t.partnershipEarnings[kSpouse] +
                           lines.amount(f::w2WagesSpouse));

  // 25. IRA deductions.
  t.nondeductibleIra[kTaxpayer] = t.nondeductibleIra[kSpouse] = 0;
  if (present(forms::iraWs::kFormNumber))
    RunSupportingForm(forms::iraWs::kFormNumber);
  else
    limitIraDeductions(lines, fields, status);

  // 26. One-half of self-employment tax.
  lines.computeAmount(f::line25, ApplyRate(lines.amount(f::line47), kHalf));

  // 27. Form 8606 for each person with nondeductible IRA contributions.
  const Owners ira = ownersOf(forms::f8606::kFormNumber, s::f8606Owner, s::f8606OwnerCount);
  if ((t.nondeductibleIra[kTaxpayer] > 0 && !ira.you) || (t.nondeductibleIra[kSpouse] > 0 && !ira.spouse))
    attachRequired(forms::f8606::kFormNumber);
  RunEachCopy(forms::f8606::kFormNumber);

  // 28. Keogh and SEP.
  lines.setAmount(f::line27, lines.amount(f::keoghYou) + lines.amount(f::keoghSpouse));

  // 29. Self-employed health insurance deduction.
  lines.computeAmount(f::line26, std::max(std::min(ApplyRate(lines.amount(f::healthPremiums), kPremiumRate),
                                                   earnedYou + earnedSpouse - lines.amount(f::line27) -
                                                       lines.amount(f::line7)),
                                          0));

  // 30. A line 22 with a detail list.
  if (lines.link(f::line22) != 0) lines.setText(f::line22Desc, "See Statement", kLine22DescWidth);

  // 31. Line 22: the entered amount, gambling winnings, Form 8814 amounts.
  if (const int copies = copiesOf(forms::w2g::kFormNumber, s::w2gWinningsCount)) {
    lines.setAmount(f::line22W2g, SumAttachedResults(forms::w2g::kFormNumber, f::kFormNumber,
                                                     forms::model().copies[0].sequence,
                                                     forms::model().summaryArea + s::w2gWinnings));
    t.withholding += sumOf(s::w2gFederalWithheld, forms::w2g::kFormNumber, copies);
  }
  if (present(forms::f8814::kFormNumber))
    lines.setAmount(f::line22F8814, sumOf(s::f8814Line22, forms::f8814::kFormNumber, s::f8814Line22Count));
  lines.setAmount(f::line22,
                  lines.amount(f::line22Entered) + lines.amount(f::line22W2g) + lines.amount(f::line22F8814));

  // 32. Total adjustments.
  lines.setAmount(f::line30, lines.amount(f::line25) + lines.amount(f::line26) + lines.amount(f::line24a) +
                                 lines.amount(f::line24b) + lines.amount(f::keoghSpouse) + lines.amount(f::line28) +
                                 lines.amount(f::line29) + lines.amount(f::keoghYou) + lines.amount(f::otherAdj));

  // 33. Social security benefits: the worksheet, attached with line 21a.
  if (lines.amount(f::line21a) > 0 && !present(forms::ssWs::kFormNumber)) {
    attachRequired(forms::ssWs::kFormNumber);
    if (present(forms::ssWs::kFormNumber))
      FormLines(forms::ssWs::kFormNumber).setAmount(forms::ssWs::line1, lines.amount(f::line21a));
  }
  if (present(forms::ssWs::kFormNumber)) {
    RunSupportingForm(forms::ssWs::kFormNumber);
  } else {
    lines.setText(f::line21Note, "", kLine21NoteWidth);
    lines.setAmount(f::line21b, 0);
  }

  // 34. Total income, unearned income, adjusted gross income.
  lines.setAmount(f::line23, lines.amount(f::line7) + lines.amount(f::line8a) + lines.amount(f::line9) +
                                 lines.amount(f::line10) + lines.amount(f::line11) + lines.amount(f::line12) +
                                 lines.amount(f::line13) + lines.amount(f::line14) + lines.amount(f::line15) +
                                 lines.amount(f::line16b) + lines.amount(f::line17b) + lines.amount(f::line18) +
                                 lines.amount(f::line19) + lines.amount(f::line20) + lines.amount(f::line21b) +
                                 lines.amount(f::line22));
  lines.setAmount(f::unearned, lines.amount(f::line23) - earnedYou - earnedSpouse);
  lines.setAmount(f::line31, lines.amount(f::line23) - lines.amount(f::line30));

  // 35. Child and dependent care credit.
  RunSupportingForm(forms::f2441::kFormNumber);

  // 36. Taxable dependent care benefits count as wages.
  const Amount benefits = lines.amount(f::taxableDcb);
  lines.setText(f::dcbNote, benefits > 0 ? "DCB" : "", kDcbNoteWidth);
  lines.setAmount(f::line7, lines.amount(f::line7) + benefits);
  lines.setAmount(f::line23, lines.amount(f::line23) + benefits);
  earnedYou += benefits;
  lines.setAmount(f::earnedYou, earnedYou);
  lines.setAmount(f::line31, lines.amount(f::line31) + benefits);
  const Amount agi = lines.amount(f::line31);

  // 37. Earned income credit; 38. itemized deductions.
  const bool creditMayApply = status != '3' && agi < kEarnedIncomeCreditLimit && earnedYou + earnedSpouse > 0 &&
                              lines.mark(f::eicAnswer) != 'N';
  if (creditMayApply && lines.count(f::line6cLived) > 0 && !present(forms::eicWs::kFormNumber)) {
    attachRequired(forms::eicWs::kFormNumber);
  } else if (!creditMayApply && present(forms::eicWs::kFormNumber) && shownForm() != forms::eicWs::kFormNumber) {
    forms::deleteCopy(forms::nthCopy(forms::eicWs::kFormNumber, 1));
    forms::packCopies();
    lines.setAmount(f::line56, 0);
  }
  RunSupportingForm(forms::eicWs::kFormNumber);
  RunSupportingForm(forms::schA::kFormNumber);

  // 39, 40. Standard deduction.
  const Amount standard =
      lines.computeAmount(f::standardDed, standardDeduction(lines, fields, figures, earnedYou));

  // 41. The larger deduction; itemized deductions when equal.
  const Amount itemized = lines.amount(f::itemized);
  const Amount deduction = std::max(itemized, standard);
  lines.setAmount(f::line34, deduction);
  lines.setMark(f::itemizedMark, deduction == itemized && itemized > 0 ? 'X' : ' ');

  // 42. Line 35 = line 31 - line 34 (may be negative).
  const Amount line35 = lines.computeAmount(f::line35, agi - deduction);

  // 43. Exemptions.
  const bool dependent = lines.mark(f::canBeClaimed) == 'Y';
  lines.setMark(f::line6a, dependent ? ' ' : 'X');
  lines.setMark(f::line33b, dependent ? 'X' : ' ');
  if (status == '2') lines.setMark(f::line6b, 'X');
  const int16_t boxes = int16_t((lines.mark(f::line6a) == 'X') + (lines.mark(f::line6b) == 'X'));
  lines.setCount(f::line6ab, boxes);
  const int16_t exemptions =
      int16_t(boxes + lines.count(f::line6cLived) + lines.count(f::line6cApart) + lines.count(f::line6cOther));
  lines.setCount(f::line6e, exemptions);
  if (!present(forms::exemptWs::kFormNumber) && exemptions > 0 && agi > figures.phaseOutThreshold)
    attachRequired(forms::exemptWs::kFormNumber);
  if (present(forms::exemptWs::kFormNumber))
    RunSupportingForm(forms::exemptWs::kFormNumber);
  else
    lines.setAmount(f::line36, exemptions * kExemptionAmount);

  // 44. Taxable income.
  const Amount taxable = lines.computeAmount(f::line37, std::max(line35 - lines.amount(f::line36), 0));

  // 45. Tax by the tax table.
  const Amount tableTax = lines.computeAmount(f::taxTable, TaxOnIncome(taxable, kTableMethod));

  // 46. Schedule D's maximum-rate tax and Form 8615.
  for (int box : {f::line38a, f::line38b, f::line38c, f::line38d}) lines.setMark(box, ' ');
  if (scheduleD)
    ScheduleDTax();
  else
    lines.setAmount(f::taxSchD, 0);
  RunSupportingForm(forms::f8615::kFormNumber);

  // 47. Line 38.
  if (lines.amount(f::tax8615) > 0) {
    lines.setAmount(f::line38, lines.amount(f::tax8615));
    lines.setMark(f::line38d, 'X');
  } else if (lines.amount(f::taxSchD) > 0) {
    lines.setAmount(f::line38, lines.amount(f::taxSchD));
    lines.setMark(f::line38c, 'X');
  } else {
    lines.setAmount(f::line38, tableTax);
    lines.setMark(taxable > kTaxTableLimit ? f::line38b : f::line38a, 'X');
  }
  if (present(forms::f8814::kFormNumber))
    lines.setAmount(f::tax8814, sumOf(s::f8814Tax, forms::f8814::kFormNumber, s::f8814TaxCount));
  lines.setAmount(f::line38, lines.amount(f::line38) + lines.amount(f::tax8814));

  // 48. Additional taxes of Form 4972.
  if (present(forms::f4972::kFormNumber)) {
    const Amount lumpSum = sumOf(s::f4972Tax, forms::f4972::kFormNumber, s::f4972TaxCount);
    lines.setAmount(f::line39, lumpSum);
    if (lumpSum > 0) lines.setMark(f::line39b, 'X');
  }
  lines.setAmount(f::line40, lines.amount(f::line38) + lines.amount(f::line39));

  // 49. Credits of Schedule R and Form 3800.
  RunSupportingForm(forms::schR::kFormNumber);
  if (present(forms::f3800::kFormNumber)) {
    RunSupportingForm(forms::f3800::kFormNumber);
    if (lines.amount(f::line44) > 0) lines.setMark(f::line44a, 'X');
  }

  // 50. Total credits; line 46 = line 40 - line 45, not below 0.
  lines.setAmount(f::line45,
                  lines.amount(f::line41) + lines.amount(f::line42) + lines.amount(f::line43) + lines.amount(f::line44));
  lines.setAmount(f::line46, std::max(lines.amount(f::line40) - lines.amount(f::line45), 0));

  // 51. Alternative minimum tax, recapture taxes, retirement plan taxes.
  RunSupportingForm(forms::f6251::kFormNumber);
  if (present(forms::f4255::kFormNumber)) {
    RunSupportingForm(forms::f4255::kFormNumber);
    if (lines.amount(f::line49) > 0) lines.setMark(f::line49a, 'X');
  }
  if (present(forms::f5329::kFormNumber))
    lines.setAmount(f::line51, sumOf(s::f5329Tax, forms::f5329::kFormNumber, s::f5329TaxCount));

  // 52. Total tax.
  lines.setAmount(f::line53, lines.amount(f::line46) + lines.amount(f::line47) + lines.amount(f::line48) +
                                 lines.amount(f::line49) + lines.amount(f::line50) + lines.amount(f::line51) +
                                 lines.amount(f::line52));

  // 53. Withholding and excess social security tax.
  const bool w2 = present(forms::w2::kFormNumber);
  if (w2 || present(forms::w2p::kFormNumber) || present(forms::w2g::kFormNumber))
    lines.computeAmount(f::line54, t.withholding);
  if (w2) lines.computeAmount(f::line58, excessSocialSecurity());

  // 54. Other payments of Form 4136.
  if (present(forms::f4136::kFormNumber)) {
    RunSupportingForm(forms::f4136::kFormNumber);
    lines.setMark(f::line59b, 'X');
  } else if (lines.amount(f::line59) == 0) {
    lines.setMark(f::line59b, ' ');
  }

  // 55. Estimated tax payments; the extension payment.
  lines.setAmount(f::line55, lines.amount(f::est1990) + lines.amount(f::estPay1) + lines.amount(f::estPay2) +
                                 lines.amount(f::estPay3) + lines.amount(f::estPay4));
  RunSupportingForm(forms::f4868::kFormNumber);

  // 56, 57. Total payments, refund or amount owed, the penalty.
  lines.setAmount(f::line60, lines.amount(f::line54) + lines.amount(f::line55) + lines.amount(f::line56) +
                                 lines.amount(f::line57) + lines.amount(f::line58) + lines.amount(f::line59));
  const bool penaltyForm = present(forms::f2210::kFormNumber);
  RunSupportingForm(forms::f2210::kFormNumber);
  settleBalance(lines, fields, penaltyForm);

  // 58. The information sheet.
  RunSupportingForm(forms::f8453::kFormNumber);

  // 59. The paid-preparer block from the program options.
  copyPreparerBlock(lines, k1040Preparer);
}

}  // namespace calc
