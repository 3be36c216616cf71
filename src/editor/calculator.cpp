/*
 * Runs the calculator as a loop of its own over one page of the screen form. The registers in a
 * local CalculatorState are bound as the storage of four screen fields, so the fill-in routine
 * works on them directly. The key that ends the entry goes to calculatorKey, whose answer says
 * whether to stay, show help or leave. The rounding option, the completion key and the field
 * storage are shared with the rest of the program, and SettingsKeeper puts them back.
 */
#include "editor/calculator.h"

#include <cstdint>

#include "editor/calculator_keys.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "screen_fields.h"
#include "ui/attributes.h"
#include "ui/completion_key.h"
#include "ui/fill_in_screen.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace editor {
namespace {

using namespace platform::key;
namespace fields = screens::screen1;

void setCalculatorContext() {
  ui::resetKeyContext();
  ui::KeyContext& c = ui::keyContext();
  c.labels[1] = ui::kLabelHelp;
  c.labels[2] = ui::kLabelClearEntry;
  c.labels[3] = ui::kLabelClearMemory;
  c.labels[4] = ui::kLabelClearAll;
  c.labels[5] = ui::kLabelMemoryPlus;
  c.labels[6] = ui::kLabelMemoryMinus;
  c.labels[7] = ui::kLabelRecallMemory;
  c.labels[9] = ui::kLabelSaveResult;
  c.labels[10] = ui::kLabelNoSave;
  // These keys end the entry, so that calculatorKey gets to act on them.
  ui::addExitKeys({Esc, '+', '-', '*', '=', '/', Enter});
  c.pagingAllowed = false;
}

// The screen table holds the bare pointer, so `place` has to live as long as the binding does.
void bindField(int index, void* place) {
  forms::model().screenTables.fields[index].storage = static_cast<uint8_t*>(place);
}

void bindCalculatorFields(CalculatorState& s) {
  bindField(fields::calcMemory, &s.calcMemory);
  bindField(fields::calcResult, &s.calcResult);
  bindField(fields::calcEntry, s.calcEntry);
  bindField(fields::calcPending, &s.calcPending);
}

void prepareScreen(CalculatorState& s) {
  setCalculatorContext();
  bindCalculatorFields(s);
  ui::drawKeyBar();
}

// The rounding option and the completion key as they were when the
// calculator opened, put back on every way out.
class SettingsKeeper {
 public:
  // Has to run before bindCalculatorFields; afterwards it would save the calculator's own
  // registers as the pointers to put back.
  SettingsKeeper() : rounding_(calc::roundingOption()), completion_(ui::completionKey()) {
    for (int i = 0; i < kFieldCount; ++i) storage_[i] = forms::model().screenTables.fields[kFields[i]].storage;
    calc::roundingOption() = 'N';
    ui::completionKey() = 0;
  }
  ~SettingsKeeper() { restore(); }
  SettingsKeeper(const SettingsKeeper&) = delete;
  SettingsKeeper& operator=(const SettingsKeeper&) = delete;
  // Runs twice after Save, once by hand and once from the destructor; the second run writes the
  // same saved values again.
  void restore() {
    calc::roundingOption() = rounding_;
    ui::completionKey() = completion_;
    // The registers live only while the calculator runs.
    for (int i = 0; i < kFieldCount; ++i) forms::model().screenTables.fields[kFields[i]].storage = storage_[i];
  }

 private:
  static constexpr int kFieldCount = 4;
  static constexpr int kFields[kFieldCount] = {fields::calcMemory, fields::calcResult, fields::calcEntry,
                                               fields::calcPending};
  uint8_t* storage_[kFieldCount] = {};
  char rounding_;
  platform::KeyCode completion_;
};

}  // namespace

CalculatorOutcome runCalculator() {
  CalculatorState s;
  // Declared after `s` and so destroyed before it: the field pointers are put back while the
  // registers still exist.
  SettingsKeeper settings;
  {
    ui::AttributeKeeper keep;
    ui::setCurrentAttribute(ui::attributes().attrBoxText);
    ui::clearArea(8, 27, 20, 51);
  }
  prepareScreen(s);
  bool withTexts = true;
  for (;;) {
    forms::selectFormStorage(forms::kScreenForm);
    ui::paintPage(forms::kScreenForm, screens::screen1::kCalculatorPage, withTexts);
    // The page's fixed texts are painted on the first round and again after help; other rounds
    // leave them out.
    withTexts = false;
    const platform::KeyCode key = ui::fillInScreen(forms::kScreenForm, screens::screen1::kCalculatorPage);
    switch (calculatorKey(s, key)) {
      case CalculatorStep::Stay: break;
      case CalculatorStep::Help:
        ui::showKeyHelp();
        prepareScreen(s);
        withTexts = true;
        break;
      case CalculatorStep::Save:
        // Has to come before the rounding below, which would otherwise run under the calculator's
        // 'N' instead of the option that was set at the opening.
        settings.restore();
        return {1, calc::RoundToDollars(s.calcResult)};
      case CalculatorStep::NoSave: return {};
    }
  }
}

}  // namespace editor
