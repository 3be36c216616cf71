// A return entered through the real editor (support/return_entry.h): F6 on
// a line attaches the line's form (or opens its copy), the values are typed
// into that copy's lines through line entry and its checks, Esc leaves it
// (the editor recalculates it and every parent up to the main form) and F4
// on the main form recalculates that. Each step that the editor refuses is
// a failure of the test; after it the steps that follow are not taken.
#pragma once
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "calc/arithmetic.h"
#include "calc/per_copy_results.h"
#include "calc/tax_status.h"
#include "fields/asset.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "fields/f2119.h"
#include "fields/f4562.h"
#include "fields/f6252.h"
#include "fields/schC.h"
#include "fields/w2.h"
#include "form_fields.h"
#include "forms/catalogue.h"
#include "forms/copies.h"
#include "forms/support_lines.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "summary_area.h"
#include "support/return_entry.h"

namespace calctest {

class EnteredFormsTest : public testing::Test {
 protected:
  using Amount = calc::Amount;

  void SetUp() override { start(forms::kForm1040); }
  void TearDown() override {
    if (HasFailure() && slot()) std::cout << "steps of the entry:\n" << entry().journal();
    slot().reset();
    lent() = nullptr;
  }

  // A new return in place of the one entered so far, the fixture set up
  // again.
  void fresh() {
    TearDown();
    SetUp();
  }
  // The return is on Form 1040A instead (a new return).
  static void onForm1040A() { start(forms::kForm1040A); }
  static bool form1040A() { return forms::model().copies[0].form == forms::kForm1040A; }

  static test_support::ReturnEntry& entry() { return *slot(); }
  // Keys for a print run on this side while the editor waits, kept for the
  // new returns of fresh() and onForm1040A() too.
  static void lendKeys(platform::KeySource* keys) {
    lent() = keys;
    entry().lendKeys(keys);
  }

  // The way the calculation rounds (the set-up's option).
  static void rounding(char option) { calc::roundingOption() = option; }

  // F6 on line `line` of copy `parent`: the copy it opens, shown for entry.
  static int supportOf(int parent, int line) {
    if (!step([&] { return entry().attachTo(parent, line); })) return -1;
    return entry().shownCopy();
  }
  template <int Form, forms::Storage S>
  static int supportOf(forms::Field<Form, S> line) {
    return supportOf(copyOf(Form), line.index);
  }
  // A further copy of `form` for the line (the "Unused" row of its copy
  // list).
  static int anotherCopy(int form, int parent, int line) {
    const int before = forms::catalogEntry(form).copiesInUse;
    if (!step([&] { return entry().attachTo(parent, line); })) return -1;
    if (forms::catalogEntry(form).copiesInUse != before + 1 || entry().shownForm() != form) {
      step([&] {
        return testing::AssertionFailure() << "F6 on line " << line << " gave no new copy of form " << form << "\n"
                                           << entry().journal();
      });
      return -1;
    }
    return entry().shownCopy();
  }
  // The copy shown again, to type into it or read it.
  static void edit(int copy) { step([&] { return entry().open(copy); }); }
  // Esc on the copy: the editor recalculates it and its parents.
  static void leave(int copy) {
    if (step([&] { return entry().open(copy); })) step([&] { return entry().leave(); });
  }
  // The main form on screen again, recalculated (F4).
  static void showMain() {
    if (step([&] { return entry().open(0); })) step([&] { return entry().recalculate(); });
  }
  // Alt-D with the copy marked and the question answered: the editor
  // deletes it and recalculates the return.
  static void deleteCopy(int copy) { step([&] { return entry().deleteCopy(copy); }); }
  // The same from the copy shown, which stays shown.
  static void deleteCopyFromShown(int copy) { step([&] { return entry().deleteCopyFromShown(copy); }); }
  // The full recalculation of the return (after deleting forms or loading a
  // converted return).
  static void recalculateReturn() { step([&] { return entry().recalculateReturn(); }); }
  // F4 on the copy shown: it and its parents recalculated.
  static void recalculateShown() { step([&] { return entry().recalculate(); }); }

  // The user types a value into a line of the copy of `Form` shown (the
  // main form or the current copy is shown first when it is not). A value
  // the line already holds is not typed again.
  template <int Form>
  static void type(forms::AmountField<Form> line, Amount value) {
    if (!show(Form) || forms::FormValues<Form>{}.amount(line) == value) return;
    step([&] { return entry().type(line, amountText(line.kind, value)); });
  }
  template <int Form>
  static void type(forms::MarkField<Form> line, char value) {
    if (!show(Form) || blankOr(forms::FormValues<Form>{}.mark(line)) == blankOr(value)) return;
    step([&] { return entry().type(line, std::string(1, value)); });
  }
  template <int Form>
  static void type(forms::YesNoField<Form> line, char value) {
    if (!show(Form) || blankOr(forms::FormValues<Form>{}.mark(line)) == blankOr(value)) return;
    step([&] { return entry().type(line, std::string(1, value)); });
  }
  template <int Form>
  static void type(forms::CountField<Form> line, int value) {
    if (!show(Form) || forms::FormValues<Form>{}.count(line) == value) return;
    step([&] { return entry().type(line, std::to_string(value)); });
  }
  template <int Form>
  static void type(forms::TextField<Form> line, std::string_view value) {
    const auto typed = [](std::string_view t) { return withoutTrailingBlanks(std::string(t)); };
    if (!show(Form) || typed(forms::FormValues<Form>{}.text(line)) == typed(value)) return;
    step([&] { return entry().type(line, value); });
  }

  // The user types over a computed line (F9, then the figure).
  template <int Form>
  static void typeOver(forms::AmountField<Form> line, Amount value) {
    if (show(Form)) step([&] { return entry().typeOver(line, amountText(line.kind, value)); });
  }
  template <int Form>
  static void overrideLine(forms::AmountField<Form> line, Amount value) {
    typeOver(line, value);
  }
  // A line protected on the form takes no key, F9 included: the override a
  // routine must keep is set on the model, in the copy shown.
  template <int Form>
  static void overrideProtectedLine(forms::AmountField<Form> line, Amount value) {
    if (!show(Form)) return;
    forms::FormValues<Form>().setAmount(line, value);
    forms::catalogEntry(Form).lineLinks[line.index] |= kOverrideMark;
  }
  static constexpr uint8_t kOverrideMark = 0x80;

  // Form 1040 or 1040A as it stands, read by its lines.
  static const forms::f1040::Values form1040() { return {}; }
  static const forms::f1040A::Values form1040AValues() { return {}; }

  // The tax status line the editor shows on row 24 after a recalculation.
  static std::string taxStatus() { return calc::TaxStatusText(); }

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
    const int copy = supportOf(0, line);
    if (copy < 0) return copy;
    type(w2::owner, w.owner);
    type(w2::box10Wages, w.wages);
    type(w2::box9FederalTax, w.withheld);
    type(w2::box12SsWages, w.ssWages);
    type(w2::box13SsTips, w.ssTips);
    type(w2::box11SsTax, w.ssTax);
    type(w2::box14MedicareWages, w.medicareWages);
    type(w2::box15MedicareTax, w.medicareTax);
    type(w2::box8AdvanceEic, w.advanceEic);
    type(w2::box22DependentCare, w.dependentCare);
    type(w2::box16aFringe, w.fringe);
    type(w2::extraWages, w.extraWages);
    type(w2::box24StateTax1, w.stateTax);
    type(w2::box27LocalTax1, w.localTax);
    leave(copy);
    return copy;
  }

  // One business on Schedule C attached to line 12: its owner, SE code and
  // gross receipts, no expenses, so the receipts are its profit.
  static int enterBusiness(char owner, Amount receipts, char seCode = ' ') {
    namespace c = forms::schC;
    const int copy = anotherCopy(c::kFormNumber, 0, forms::f1040::line12.index);
    if (copy < 0) return copy;
    type(c::owner, owner);
    type(c::seCode, seCode);
    type(c::line1, receipts);
    leave(copy);
    return copy;
  }

  // An installment sale on its own Form 6252, all of it paid in 1991 and
  // none of the price basis, so the whole payment is the gain; held nine
  // months ('S') or six years ('L').
  static int enterInstallmentSale(Amount gain, char business, char holding) {
    namespace g = forms::f6252;
    const int copy = anotherCopy(g::kFormNumber, 0, forms::f1040::supp6252.index);
    if (copy < 0) return copy;
    type(g::dateAcquired, holding == 'S' ? "09-01-90" : "03-15-85");
    type(g::dateSold, "06-01-91");
    type(g::business, business);
    type(g::yearOfSale, 'Y');
    type(g::line1, gain);
    type(g::line17, gain);
    leave(copy);
    return copy;
  }

  // The sale of the main home on Form 2119, not replaced: the whole gain
  // is taxed.
  static int enterHomeSale(Amount price, Amount basis, char longTerm) {
    namespace h = forms::f2119;
    const int copy = anotherCopy(h::kFormNumber, 0, forms::f1040::supp2119.index);
    if (copy < 0) return copy;
    type(h::line4, price);
    type(h::line7, basis);
    type(h::line2a, 'N');
    type(h::line9b, 'N');
    type(h::elect55, 'N');
    type(h::longTerm, longTerm);
    leave(copy);
    return copy;
  }

  // Depreciation of `total` on the depreciation line `line` of copy
  // `parent`: a further asset sheet on the line's Form 4562 (a line has one,
  // attached by the first), a 5-year asset placed in service in 1991
  // costing five times the total (the half-year first year is 20 %).
  static int enterDepreciation(int parent, int line, calc::Amount total) {
    const int form4562 = supportOf(parent, line);
    if (form4562 < 0) return form4562;
    const int sheet = anotherCopy(forms::asset::kFormNumber, form4562, forms::f4562::assetSheets.index);
    if (sheet < 0) return sheet;
    type(forms::asset::description, "Equipment");
    type(forms::asset::placedInService, "06-15-91");
    type(forms::asset::classCode, kFiveYearClass);
    type(forms::asset::methodCode, kDecliningBalance);
    type(forms::asset::cost, total * 5);
    leave(sheet);
    return form4562;
  }
  static constexpr int16_t kFiveYearClass = 2, kDecliningBalance = 2;

 private:
  static std::unique_ptr<test_support::ReturnEntry>& slot() {
    static std::unique_ptr<test_support::ReturnEntry> entry;
    return entry;
  }
  static platform::KeySource*& lent() {
    static platform::KeySource* keys = nullptr;
    return keys;
  }
  static bool& failed() {
    static bool f = false;
    return f;
  }
  static void start(int mainForm) {
    slot().reset();
    slot() = std::make_unique<test_support::ReturnEntry>();
    slot()->lendKeys(lent());
    failed() = false;
    step([&] { return mainForm == forms::kForm1040A ? entry().newForm1040A() : entry().newForm1040(); });
  }
  // One step of the entry; once one failed the rest are not taken.
  template <typename Step>
  static bool step(const Step& take) {
    if (failed()) return false;
    const testing::AssertionResult r = take();
    if (!r) {
      failed() = true;
      ADD_FAILURE() << r.message();
    }
    return bool(r);
  }
  // The copy of `form` the next line typed goes to: the main form, the
  // copy shown, or the form's current copy.
  static int copyOf(int form) {
    if (form == forms::model().copies[0].form) return 0;
    if (form == entry().shownForm()) return entry().shownCopy();
    return forms::catalogEntry(form).activeCopy;
  }
  static bool show(int form) {
    if (failed()) return false;
    if (form == entry().shownForm()) return true;
    const int copy = copyOf(form);
    if (copy < 0 || (copy == 0 && form != forms::model().copies[0].form))
      return step([&] {
        return testing::AssertionFailure() << "no copy of form " << form << " to type into\n" << entry().journal();
      });
    return step([&] { return entry().open(copy); });
  }
  // A mark never typed holds 0 or the '_' an empty mark shows; the user
  // sees it blank.
  static char blankOr(char mark) { return mark == 0 || mark == '_' ? ' ' : mark; }
  static std::string withoutTrailingBlanks(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  // The figure as the user types it into a line of the kind.
  static std::string amountText(char kind, Amount value) {
    if (kind == 'N') return std::to_string(value);
    const long long magnitude = value < 0 ? -(long long)value : value;
    std::string text = (value < 0 ? "-" : "") + std::to_string(magnitude / 100);
    if (kind == 'X') return text;
    const int cents = int(magnitude % 100);
    return text + "." + char('0' + cents / 10) + char('0' + cents % 10);
  }
};

}  // namespace calctest
