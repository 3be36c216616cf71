// A return on Form 1040 or Form 1040A built in memory: main-form lines by
// their generated names, W-2 copies through their per-copy results.
#pragma once
#include "calc/per_copy_results.h"
#include "calc_fixture.h"
#include "form_fields.h"
#include "forms/form_values.h"
#include "summary_area.h"

namespace calctest {

constexpr uint8_t kOverride = 0x80;

class MainFormTest : public CalcTest {
 protected:
  struct W2 {
    char owner = '1';
    calc::Amount wages = 0;
    calc::Amount socialSecurityTax = 0;
    calc::Amount medicareTax = 0;
    calc::Amount withheld = 0;
  };

  static void addW2(const W2& w2) {
    const int k = ++forms::catalogEntry(forms::w2::kFormNumber).copiesInUse;
    calc::setCopyMark(summary::w2Owner, k, w2.owner);
    calc::setCopyMark(summary::w2Fringe, k, 'N');
    calc::setCopyAmount(summary::w2Wages, k, w2.wages);
    calc::setCopyAmount(summary::w2SsTax, k, w2.socialSecurityTax);
    calc::setCopyAmount(summary::w2MedicareTax, k, w2.medicareTax);
    calc::setCopyAmount(summary::w2FederalWithheld, k, w2.withheld);
  }

  // The user typed over a computed line.
  template <int Form>
  static void overrideLine(forms::AmountField<Form> line, calc::Amount value) {
    forms::FormValues<Form>().setAmount(line, value);
    forms::catalogEntry(Form).lineLinks[line.index] = kOverride;
  }
};

}  // namespace calctest
