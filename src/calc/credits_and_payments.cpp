// Form 3800 (the general business credit for line 44), Form 4255 (the
// recapture of investment credit for line 49), Form 4136 (the credit for
// federal tax on fuels for line 59) and Form 4868 (the extension payment for
// line 57).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "fields/f1040.h"
#include "fields/f3800.h"
#include "fields/f4136.h"
#include "fields/f4255.h"
#include "fields/f4868.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace f = forms::f1040;
namespace fig = figures;

Amount notBelowZero(Amount a) { return std::max<Amount>(a, 0); }

}  // namespace

void Form3800(int) {
  namespace g = forms::f3800;
  forms::swapValueBlock(g::kFormNumber);
  g::Values form;
  const f::Values main;

  Amount current = 0;
  for (const auto line : {g::line1a, g::line1b, g::line1c, g::line1d, g::line1e, g::line1f, g::line1g, g::line1h})
    current += form.amount(line);
  const Amount line1i = form.computeAmount(g::line1i, current);
  const Amount line3 = form.computeAmount(g::line3, line1i - form.amount(g::line2));
  const Amount line7 = form.computeAmount(
      g::line7, line3 + form.amount(g::line4) + form.amount(g::line5) + form.amount(g::line6));

  // The limit: the net income tax less the greater of the tentative minimum
  // tax and 25 % of the net regular tax above $25,000.
  const Amount line8 = form.computeAmount(g::line8, main.amount(f::line40));
  const Amount credits = form.computeAmount(g::line9a, main.amount(f::line41)) +
                         form.computeAmount(g::line9b, main.amount(f::line42)) +
                         form.computeAmount(g::line9c, main.amount(f::line43)) + form.amount(g::line9d);
  const Amount line9e = form.computeAmount(g::line9e, credits);
  const Amount netRegularTax = notBelowZero(line8 - line9e);
  const Amount line10 = form.computeAmount(g::line10, netRegularTax + main.amount(f::line48));
  const Amount line11 = form.computeAmount(g::line11, copyAmount(summary::f6251TentativeMinTax, 1));
  const Amount line12 = form.computeAmount(g::line12, netRegularTax);
  const Amount line13 = form.computeAmount(
      g::line13, ApplyRate(notBelowZero(line12 - fig::kBusinessCreditTaxFloor), fig::kBusinessCreditLimitRate));
  const Amount line13b = form.computeAmount(g::line13b, std::max(line11, line13));
  const Amount line14 = form.computeAmount(g::line14, notBelowZero(line10 - line13b));
  form.computeAmount(g::carryforward, notBelowZero(line7 - line14));
  // Its place is Form 1040 line 44.
  form.computeAmount(g::line15, std::clamp<Amount>(line7, 0, line14));
}

void Form4255(int) {
  namespace r = forms::f4255;
  forms::swapValueBlock(r::kFormNumber);
  r::Values form;
  struct Column {
    forms::AmountField<r::kFormNumber> rate, cost, percentage, investment, credit, recapturePercentage, recapture;
  };
  const Column columns[] = {
      {r::line1A, r::line3A, r::line5A, r::line6A, r::line7A, r::line10A, r::line11A},
      {r::line1B, r::line3B, r::line5B, r::line6B, r::line7B, r::line10B, r::line11B},
      {r::line1C, r::line3C, r::line5C, r::line6C, r::line7C, r::line10C, r::line11C},
      {r::line1D, r::line3D, r::line5D, r::line6D, r::line7D, r::line10D, r::line11D},
  };
  Amount total = 0;
  for (const Column& c : columns) {
    const Amount investment = form.computeAmount(c.investment, ApplyRate(form.amount(c.cost), form.amount(c.percentage)));
    const Amount credit = form.computeAmount(c.credit, ApplyRate(investment, form.amount(c.rate)));
    total += form.computeAmount(c.recapture, ApplyRate(credit, form.amount(c.recapturePercentage)));
  }
  const Amount line12 = form.computeAmount(r::line12, total);
  // The part of the original credit that never offset tax is not taken back.
  const Amount line14 = form.computeAmount(r::line14, notBelowZero(line12 - form.amount(r::line13)));
  // Its place is Form 1040 line 49.
  form.computeAmount(r::line16, line14 + form.amount(r::line15));
}

namespace {

namespace fuel = forms::f4136;

// A rate per gallon typed in dollars ("  .141"); blank gives 0.
double typedRate(std::string_view text) {
  const std::string s(text);
  return std::strtod(s.c_str(), nullptr);
}

// Whole cents of gallons at a rate in dollars, then RoundToDollars. The
// rates have no exact binary form (0.141 is a little less), so a product
// that is a whole number of cents is not cut to the cent below.
Amount fuelCredit(Amount gallons, double dollarsPerGallon) {
  constexpr double kRepresentationError = 1e-6;
  return RoundToDollars(TruncateToInt32(std::trunc(double(gallons) * 100.0 * dollarsPerGallon + kRepresentationError)));
}

}  // namespace

void Form4136(int) {
  forms::swapValueBlock(fuel::kFormNumber);
  fuel::Values form;
  const Amount counts = form.computeAmount(fuel::line3, Amount(form.count(fuel::count1)) * fig::kFuelCreditFirstCount +
                                                            Amount(form.count(fuel::count2)) * fig::kFuelCreditSecondCount);
  const Amount credits[] = {
      form.computeAmount(fuel::credit4, fuelCredit(form.amount(fuel::gallons4), fig::kFuelRateLine4)),
      form.computeAmount(fuel::credit5, fuelCredit(form.amount(fuel::gallons5), fig::kFuelRateLine5)),
      form.computeAmount(fuel::credit6, fuelCredit(form.amount(fuel::gallons6), fig::kFuelRateLine6)),
      form.computeAmount(fuel::credit7, fuelCredit(form.amount(fuel::gallons7), typedRate(form.text(fuel::rate7)))),
      form.computeAmount(fuel::credit8, fuelCredit(form.amount(fuel::gallons8a), typedRate(form.text(fuel::rate8a))) +
                                            fuelCredit(form.amount(fuel::gallons8b), typedRate(form.text(fuel::rate8b)))),
      form.computeAmount(fuel::credit9, fuelCredit(form.amount(fuel::gallons9a), fig::kFuelRateLine9a) +
                                            fuelCredit(form.amount(fuel::gallons9b), fig::kFuelRateLine9b)),
      form.computeAmount(fuel::credit10, fuelCredit(form.amount(fuel::gallons10), fig::kFuelRateLine10)),
      form.computeAmount(fuel::credit11, fuelCredit(form.amount(fuel::gallons11), fig::kFuelRateLine11)),
  };
  Amount total = 0;
  for (Amount c : credits) total += c;
  const Amount line12 = form.computeAmount(fuel::line12, total);
  // Its place is Form 1040 line 59.
  form.computeAmount(fuel::line13, counts + line12);
}

void Form4868(int) {
  namespace x = forms::f4868;
  forms::swapValueBlock(x::kFormNumber);
  x::Values form;
  f::Values main;
  const Amount line1 = form.computeAmount(x::line1, main.amount(f::line53));
  const Amount payments =
      form.computeAmount(x::line2a, main.amount(f::line54)) + form.computeAmount(x::line2b, main.amount(f::line55)) +
      form.computeAmount(x::line2c, main.amount(f::line58) + main.amount(f::line59) + main.amount(f::line56));
  const Amount line2d = form.computeAmount(x::line2d, payments);
  const Amount line3 = form.computeAmount(x::line3, notBelowZero(line1 - line2d));
  form.setMark(x::giftYou, form.amount(x::line4a) > 0 ? 'X' : ' ');
  form.setMark(x::giftSpouse, form.amount(x::line4b) > 0 ? 'X' : ' ');
  const Amount line5 = form.computeAmount(x::line5, form.amount(x::line4a) + form.amount(x::line4b));
  form.computeAmount(x::line6, line3 + line5);
  // Form 1040 line 57 always comes from the extension.
  main.setAmount(f::line57, form.amount(x::line7));
}

}  // namespace calc
