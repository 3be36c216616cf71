#include "common/message_list.h"
#include "editor/calculator_keys.h"

#include <cstdint>

#include "ui/messages.h"

namespace editor {
namespace {

using namespace platform::key;

// Memory values that R Mem can still put into the entry line
// (9,999,999.99 and -999,999.99); also keeps the sum within 32 bits.
constexpr int64_t kMemoryHighest = 999999999;
constexpr int64_t kMemoryLowest = -99999999;

// The memory plus `change`; a memory beyond what the entry line can recall
// shows message 42 and nothing changes.
void addToMemory(CalculatorState& s, int64_t change) {
  const int64_t memory = int64_t(s.calcMemory) + change;
  if (memory > kMemoryHighest || memory < kMemoryLowest) {
    ui::showMessage(messages::kMessageCalcLimit);
    return;
  }
  s.calcMemory = calc::Amount(memory);
  s.calcResult = 0;
}

}  // namespace

CalculatorStep calculatorKey(CalculatorState& s, platform::KeyCode key) {
  switch (key) {
    case Enter:
    case '=':
      s.calcResult = calcApply(s.calcPending, s.calcEntry, s.calcResult);
      s.calcPending = '+';
      break;
    case '+':
    case '-':
    case '*':
    case '/':
      s.calcResult = calcApply(s.calcPending, s.calcEntry, s.calcResult);
      s.calcPending = char(key);
      break;
    case F2: blankCalcEntry(s.calcEntry); break;
    case F3: s.calcMemory = 0; break;
    case F4:
      s.calcResult = 0;
      blankCalcEntry(s.calcEntry);
      break;
    case F5: addToMemory(s, int64_t(s.calcResult)); break;
    case F6: addToMemory(s, -int64_t(s.calcResult)); break;
    case F7: calc::FormatAmount(s.calcMemory, s.calcEntry, kCalcEntryWidth, 2); break;
    case F1: return CalculatorStep::Help;
    case F9: return CalculatorStep::Save;
    case Esc:
    case F10: return CalculatorStep::NoSave;
    default: break;
  }
  return CalculatorStep::Stay;
}

}  // namespace editor
