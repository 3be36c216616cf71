// Supporting forms attached on the model as the editor attaches them, their
// values written into the copies: for the tests not yet entering their
// returns through the editor (model_forms_fixture.h).
#pragma once
#include <string>
#include <vector>

#include "calc/tax_status.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "fields/f4562.h"
#include "fields/asset.h"
#include "fields/f2119.h"
#include "fields/f6252.h"
#include "fields/schC.h"
#include "fields/w2.h"
#include "forms/add_copies.h"
#include "forms/form_values.h"
#include "forms/support_lines.h"
#include "routine_fixture.h"

namespace calctest {

class ModelFormsTest : public RoutineTest {
 protected:
  using Amount = calc::Amount;
  static constexpr uint8_t kTypedOver = 0x80;

  void fresh() {
    TearDown();
    SetUp();
  }

  // The return is on Form 1040A instead.
  static void onForm1040A() {
    forms::model().copies[0].form = forms::kForm1040A;
    ASSERT_EQ(forms::makeFormCurrent(forms::kForm1040A), 1);
  }
  static bool form1040A() { return forms::model().copies[0].form == forms::kForm1040A; }

  // F6 on line `line` of copy `parent`: the copy it opens, current for entry.
  static int supportOf(int parent, int line) {
    calc::makeCopyCurrent(parent);
    // A line with several copies would let the user choose: these tests
    // add further copies with anotherCopy.
    const int copy = forms::supportLine(parent, line, [line](int, const std::vector<int>&, int) {
      ADD_FAILURE() << "line " << line << " asks which copy to open";
      return -1;
    });
    EXPECT_GT(copy, 0) << "line " << line;
    if (copy > 0) edit(copy);
    return copy;
  }
  // A further copy of `form` for the line (the Unused row of its copy list).
  static int anotherCopy(int form, int parent, int line) {
    calc::makeCopyCurrent(parent);
    const int copy = forms::addSupportingCopy(form, parent, line);
    EXPECT_GT(copy, 0) << "line " << line;
    if (copy > 0) edit(copy);
    return copy;
  }
  // Leaving a copy: the editor recalculates it and its parents.
  static void leave(int copy) { calc::RecalculateChain(copy); }
  // The main form on screen again.
  static void showMain() {
    calc::makeCopyCurrent(0);
    calc::RecalculateChain(0);
  }

  // One W-2 of the return, typed into its own copy.
  struct W2 {
    char owner = '1';
    Amount wages = 0, withheld = 0;
    Amount ssWages = 0, ssTips = 0, ssTax = 0, medicareWages = 0, medicareTax = 0;
    Amount advanceEic = 0, dependentCare = 0, fringe = 0, extraWages = 0;
    Amount stateTax = 0, localTax = 0;
  };
  static int enterW2(const W2& w) {
    namespace w2 = forms::w2;
    const int line = form1040A() ? forms::f1040A::w2WagesYou.index : forms::f1040::w2WagesYou.index;
    const int copy = forms::catalogEntry(w2::kFormNumber).copiesInUse == 0 ? supportOf(0, line)
                                                                            : anotherCopy(w2::kFormNumber, 0, line);
    w2::Values form;
    form.setMark(w2::owner, w.owner);
    form.setAmount(w2::box10Wages, w.wages);
    form.setAmount(w2::box9FederalTax, w.withheld);
    form.setAmount(w2::box12SsWages, w.ssWages);
    form.setAmount(w2::box13SsTips, w.ssTips);
    form.setAmount(w2::box11SsTax, w.ssTax);
    form.setAmount(w2::box14MedicareWages, w.medicareWages);
    form.setAmount(w2::box15MedicareTax, w.medicareTax);
    form.setAmount(w2::box8AdvanceEic, w.advanceEic);
    form.setAmount(w2::box22DependentCare, w.dependentCare);
    form.setAmount(w2::box16aFringe, w.fringe);
    form.setAmount(w2::extraWages, w.extraWages);
    form.setAmount(w2::box24StateTax1, w.stateTax);
    form.setAmount(w2::box27LocalTax1, w.localTax);
    leave(copy);
    return copy;
  }

  // One business on Schedule C attached to line 12: its owner, SE code and
  // gross receipts, no expenses, so the receipts are its profit.
  static int enterBusiness(char owner, Amount receipts, char seCode = ' ') {
    namespace c = forms::schC;
    const int copy = anotherCopy(c::kFormNumber, 0, forms::f1040::line12.index);
    c::Values form;
    form.setMark(c::owner, owner);
    form.setMark(c::seCode, seCode);
    form.setAmount(c::line1, receipts);
    leave(copy);
    return copy;
  }

  // An installment sale on its own Form 6252, all of it paid in 1991 and
  // none of the price basis, so the whole payment is the gain; held nine
  // months ('S') or six years ('L').
  static int enterInstallmentSale(Amount gain, char business, char holding) {
    namespace g = forms::f6252;
    const int copy = anotherCopy(g::kFormNumber, 0, forms::f1040::supp6252.index);
    g::Values form;
    form.setText(g::dateAcquired, holding == 'S' ? "09-01-90" : "03-15-85");
    form.setText(g::dateSold, "06-01-91");
    form.setMark(g::business, business);
    form.setMark(g::yearOfSale, 'Y');
    form.setAmount(g::line1, gain);
    form.setAmount(g::line17, gain);
    leave(copy);
    return copy;
  }

  // The sale of the main home on Form 2119, not replaced: the whole gain
  // is taxed.
  static int enterHomeSale(Amount price, Amount basis, char longTerm) {
    namespace h = forms::f2119;
    const int copy = anotherCopy(h::kFormNumber, 0, forms::f1040::supp2119.index);
    h::Values form;
    form.setAmount(h::line4, price);
    form.setAmount(h::line7, basis);
    form.setMark(h::line2a, 'N');
    form.setMark(h::line9b, 'N');
    form.setMark(h::elect55, 'N');
    form.setMark(h::longTerm, longTerm);
    leave(copy);
    return copy;
  }

  // The user types over a computed line of the current copy of `Form`.
  template <int Form>
  static void typeOver(forms::AmountField<Form> line, Amount value) {
    forms::FormValues<Form>().setAmount(line, value);
    forms::catalogEntry(Form).lineLinks[line.index] = kTypedOver;
  }

  // Form 1040 or 1040A as it stands, read and typed into by its lines.
  static forms::f1040::Values form1040() { return {}; }
  static forms::f1040A::Values form1040AValues() { return {}; }

  // The tax status line the editor shows on row 24 after a recalculation.
  static std::string taxStatus() { return calc::TaxStatusText(); }

  // Depreciation of `total` on the depreciation line `line` of copy
  // `parent`: a further Form 4562 there with one asset sheet, a 5-year
  // asset placed in service in 1991 costing five times the total (the
  // half-year first year is 20 %).
  static int enterDepreciation(int parent, int line, calc::Amount total) {
    const int form4562 = anotherCopy(forms::f4562::kFormNumber, parent, line);
    const int sheet = supportOf(form4562, forms::f4562::assetSheets.index);
    forms::asset::Values asset;
    asset.setText(forms::asset::description, "Equipment");
    asset.setText(forms::asset::placedInService, "06-15-91");
    asset.setCount(forms::asset::classCode, kFiveYearClass);
    asset.setCount(forms::asset::methodCode, kDecliningBalance);
    asset.setAmount(forms::asset::cost, total * 5);
    leave(sheet);
    return form4562;
  }
  static constexpr int16_t kFiveYearClass = 2, kDecliningBalance = 2;
};

}  // namespace calctest
