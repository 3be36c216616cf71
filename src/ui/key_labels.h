// The function-key labels: the six characters shown on the bar and the text
// of the help screen.
#pragma once

namespace ui {

constexpr int kKeyLabelCount = 30;

enum KeyLabelNumber {
  kLabelNone = 0,
  kLabelHelp,
  kLabelGo,
  kLabelNewDir,
  kLabelReturn,
  kLabelSave,
  kLabelForms,
  kLabelSupp,
  kLabelRecalc,
  kLabelMenu,
  kLabelOverride,
  kLabelYes,
  kLabelNo,
  kLabelClearEntry,
  kLabelClearMemory,
  kLabelClearAll,
  kLabelMemoryPlus,
  kLabelMemoryMinus,
  kLabelRecallMemory,
  kLabelSaveResult,
  kLabelNoSave,
  kLabelPrint,
  kLabelPrime,
  kLabelView,
  kLabelPrintLetters,
  kLabelSaveLetter,
  kLabelDeleteLine,
  kLabelInsertLine,
  kLabelCodes,
  kLabelLetters,
};

struct KeyLabel {
  const char* label;  // always six characters
  const char* help;
};

// Entry `number` of the table; numbers outside it give the empty entry 0.
const KeyLabel& keyLabel(int number);

}  // namespace ui
