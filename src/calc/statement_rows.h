// The other-expense rows of Schedules C and F and Form 4835: a description
// and an amount each. A statement behind the first amount replaces the rows:
// the first description shows "See Statement", the others are blanked and
// their amounts are 0; the first amount holds the statement's total.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "calc/arithmetic.h"
#include "forms/form_values.h"

namespace calc {

constexpr std::string_view kSeeStatement = "See Statement";

template <int Form>
struct ExpenseRow {
  forms::TextField<Form> description;
  forms::AmountField<Form> amount;
};

// The rows' total, after the statement rule.
template <int Form, size_t N>
Amount ExpenseRowsTotal(forms::FormValues<Form>& form, const ExpenseRow<Form> (&rows)[N]) {
  if (form.link(rows[0].amount) != 0) {
    for (size_t row = 0; row < N; ++row) {
      form.setText(rows[row].description, row == 0 ? kSeeStatement : std::string_view{});
      if (row > 0) form.setAmount(rows[row].amount, 0);
    }
  }
  Amount total = 0;
  for (const ExpenseRow<Form>& row : rows) total += form.amount(row.amount);
  return total;
}

// A taxable amount is at most the amount it is part of: the smaller of the
// two is kept, unless the user typed over the taxable amount.
template <int Form>
Amount LimitTo(forms::FormValues<Form>& form, forms::AmountField<Form> taxable, forms::AmountField<Form> whole) {
  return form.computeAmount(taxable, std::min(form.amount(taxable), form.amount(whole)));
}

}  // namespace calc
