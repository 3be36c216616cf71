// Schedule B: interest and dividend totals for the main form's lines 8a, 8b
// and 9, and the capital gain distributions for line 14.
#include <algorithm>

#include "calc/form_routines.h"
#include "calc/main_form_lines.h"
#include "form_fields.h"
#include "forms/attach.h"
#include "forms/model.h"
#include "forms/value_blocks.h"

namespace calc {
namespace {

namespace b = forms::schB;
namespace f = forms::f1040;
namespace f1040A = forms::f1040A;

constexpr int kPayerWidth = 38;

// A payer list with a supporting list on its first amount keeps only that
// amount, the list's total: the payers are blanked and the first says
// "See Statement".
void seeStatement(FormLines& sheet, const int* payers, const int* amounts, int rows) {
  if (sheet.link(amounts[0]) == 0) return;
  for (int row = 0; row < rows; ++row) {
    sheet.setText(payers[row], row == 0 ? "See Statement" : "", kPayerWidth);
    if (row > 0) sheet.setAmount(amounts[row], 0);
  }
}

Amount total(const FormLines& sheet, const int* amounts, int rows) {
  Amount sum = 0;
  for (int row = 0; row < rows; ++row) sum += sheet.amount(amounts[row]);
  return sum;
}

}  // namespace

void ScheduleB(int) {
  forms::swapValueBlock(b::kFormNumber);
  FormLines sheet(b::kFormNumber);

  // Interest: line 4 is the main form's line 8a.
  const int payers[] = {b::payer1, b::payer2, b::payer3, b::payer4, b::payer5, b::payer6};
  const int interest[] = {b::interest1, b::interest2, b::interest3, b::interest4, b::interest5, b::interest6};
  seeStatement(sheet, payers, interest, 6);
  const Amount interestTotal = sheet.amount(b::mortgageInterest) + total(sheet, interest, 6);
  sheet.setAmount(b::interestTotal, interestTotal);
  const Amount line2 = interestTotal - sheet.amount(b::nominee) - sheet.amount(b::accrued) -
                       sheet.amount(b::taxExempt) - sheet.amount(b::oid);
  sheet.setAmount(b::line2, line2);
  sheet.setAmount(b::line4, std::max(line2 - sheet.amount(b::line3), 0));

  const bool form1040A = forms::returnMainForm() == forms::kForm1040A;
  FormLines main(form1040A ? f1040A::kFormNumber : f::kFormNumber);
  main.computeAmount(form1040A ? f1040A::line8b : f::line8b, sheet.amount(b::taxExempt));

  // Dividends: line 10 is the main form's line 9; line 7 stays here for
  // line 14.
  const int divPayers[] = {b::divPayer1, b::divPayer2, b::divPayer3, b::divPayer4, b::divPayer5,
                           b::divPayer6, b::divPayer7, b::divPayer8, b::divPayer9, b::divPayer10};
  const int dividends[] = {b::dividend1, b::dividend2, b::dividend3, b::dividend4, b::dividend5,
                           b::dividend6, b::dividend7, b::dividend8, b::dividend9, b::dividend10};
  seeStatement(sheet, divPayers, dividends, 10);
  const Amount dividendTotal = total(sheet, dividends, 10);
  sheet.setAmount(b::dividendTotal, dividendTotal);
  const Amount line6 = dividendTotal - sheet.amount(b::divNominee);
  sheet.setAmount(b::line6, line6);
  const Amount line9 = sheet.amount(b::line7) + sheet.amount(b::line8);
  sheet.setAmount(b::line9, line9);
  sheet.setAmount(b::line10, std::max(line6 - line9, 0));

  // The foreign-account questions are answered.
  for (int answer : {b::line11a, b::line12})
    if (sheet.mark(answer) != 'Y') sheet.setMark(answer, 'N');
}

}  // namespace calc
