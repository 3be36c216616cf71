#include "editor/summary_screen.h"

#include <cstdint>

#include "common/little_endian.h"
#include "fields/f1040.h"
#include "forms/form_storage.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "screen_fields.h"
#include "ui/attributes.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/key_wait.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace editor {
namespace {

namespace f = forms::f1040;
namespace fields = screens::screen3;

constexpr const char* kSummaryLibrary = "SCREEN3.S91";
constexpr const char* kMainLibrary = "SCREEN1.S91";
constexpr int kSummaryPage = 9;

// Other taxes are no line of their own: total tax less the tax after
// credits, held here while the screen shows it.
uint8_t otherTaxes[4];

void bind(int field, uint8_t* place) { forms::model().screenTables.fields[field].storage = place; }

// Form 1040A keeps its lines in the places of the Form 1040 lines that mean
// the same; its tax is line 38's (it has no additional taxes of line 39).
void bindSummaryAmounts() {
  const f::Values main;
  const bool form1040 = forms::model().copies[0].form == forms::kForm1040;
  common::storeI32(otherTaxes, main.amount(f::line53) - main.amount(f::line46));
  bind(fields::summaryTotalIncome, main.bytes(f::line23));
  bind(fields::summaryAdjustments, main.bytes(f::line30));
  bind(fields::summaryAgi, main.bytes(f::line31));
  bind(fields::summaryDeductions, main.bytes(f::line34));
  bind(fields::summaryExemptions, main.bytes(f::line36));
  bind(fields::summaryTaxableIncome, main.bytes(f::line37));
  bind(fields::summaryTax, main.bytes(form1040 ? f::line40 : f::line38));
  bind(fields::summaryCredits, main.bytes(f::line45));
  bind(fields::summaryOtherTaxes, otherTaxes);
  bind(fields::summaryTotalTax, main.bytes(f::line53));
  bind(fields::summaryPayments, main.bytes(f::line60));
  bind(fields::summaryRefund, main.bytes(f::line61));
  bind(fields::summaryOwed, main.bytes(f::line64));
}

}  // namespace

void summaryScreen() {
  if (ui::selectScreenLibrary(kSummaryLibrary)) {
    bindSummaryAmounts();
    ui::resetKeyContext();
    ui::keyContext().labels[10] = ui::kLabelReturn;
    ui::drawKeyBar();
    forms::selectFormStorage(forms::kScreenForm);
    ui::setCurrentAttribute(ui::attributes().attrClear);
    ui::clearArea(3, 1, 22, 80);
    // The editor's tax status and page counter belong to its form.
    ui::clearStatusLine();
    ui::paintPage(forms::kScreenForm, kSummaryPage, true);
    ui::readKey();
  }
  ui::selectScreenLibrary(kMainLibrary);
}

}  // namespace editor
