/*
 * Fills the shared control-code and parameter tables from a printer's driver text, then brings the
 * user's manual codes and the first code slots into agreement. LoadPrinterDriver picks the file,
 * readDriverFile collects its bytes, and readDriverText cuts them into lines that readLine sends
 * to one table or the other by their first character. Reading clears both tables, so the
 * reconciling step has to come last.
 */
#include "common/message_list.h"
#include "print/printer_driver.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/dos_files.h"
#include "print/printer_kinds.h"
#include "ui/messages.h"

namespace print {
namespace {
constexpr int kReadChunk = 4096;

struct KeyNumber {
  char key;
  int number;
};
// Numbers 9, 10, 18 and 26 have no key. The letters start at P because readLine takes A to O as
// code lines before this table is consulted.
constexpr KeyNumber kParameterKeys[] = {
    {'P', 1},  {'Q', 2},  {'R', 3},  {'S', 4},  {'T', 5},  {'U', 6},  {'V', 7},  {'W', 8},  {'!', 11},
    {'@', 12}, {'Z', 13}, {'1', 14}, {'%', 15}, {'2', 16}, {'^', 17}, {'6', 19}, {'X', 20}, {'Y', 21},
    {'7', 22}, {'9', 23}, {'0', 24}, {'8', 25}, {'3', 27}, {'5', 28}, {'$', 29}, {'4', 30}, {'#', 31},
};

bool isCodeKey(char key) { return key >= 'A' && key <= 'O'; }

// The value of a line: after the first '=' and the spaces that follow it,
// without a leading double quote. A line without '=' is all value.
std::string_view valueOf(std::string_view line) {
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return line;
  std::string_view value = line.substr(eq + 1);
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  if (!value.empty() && value.front() == '"') value.remove_prefix(1);
  return value;
}

// Decimal numbers, each ended by a comma; text after the last comma is not
// a number.
void readParameterLine(char key, std::string_view value, DriverParameterTable& parameters) {
  parameters.beginList(parameterNumberOfKey(key));
  size_t from = 0;
  for (size_t comma; (comma = value.find(',', from)) != std::string_view::npos; from = comma + 1) {
    // A piece without digits still counts and gives 0, so "5,,7," appends 5, 0 and 7.
    const std::string number(value.substr(from, comma - from));
    parameters.append(int16_t(std::strtol(number.c_str(), nullptr, 10)));
  }
  parameters.endList();
}

void readLine(std::string_view line, ControlCodeTable& codes, DriverParameterTable& parameters) {
  if (line.empty()) return;  // no key
  const char key = line.front();
  std::string_view value = valueOf(line);
  if (isCodeKey(key)) {
    // The opening quote is already gone, so this cuts at the closing one; without it the whole
    // rest of the line is kept. Key 'C' fills slot 2.
    codes.setSlot(key - 'A', value.substr(0, value.find('"')));
    return;
  }
  readParameterLine(key, value, parameters);
}

bool readDriverFile(const std::string& dosPath, ControlCodeTable& codes, DriverParameterTable& parameters) {
  const platform::dos::Handle h = platform::dos::open(dosPath, platform::dos::Access::Read);
  // Returning before readDriverText keeps the old tables intact when the file cannot be opened.
  if (h < 0) return false;
  std::string text;
  char buffer[kReadChunk];
  for (int n; (n = platform::dos::read(h, buffer, kReadChunk)) > 0;) text.append(buffer, size_t(n));
  platform::dos::close(h);
  readDriverText(text, codes, parameters);
  return true;
}

}  // namespace

int parameterNumberOfKey(char key) {
  for (const KeyNumber& k : kParameterKeys)
    if (k.key == key) return k.number;
  return 0;
}

void readDriverText(std::string_view text, ControlCodeTable& codes, DriverParameterTable& parameters) {
  codes.clear();
  parameters.clear();
  size_t from = 0;
  for (size_t lf; (lf = text.find('\n', from)) != std::string_view::npos; from = lf + 1) {
    std::string line;
    for (char c : text.substr(from, lf - from))
      if (c != '\r') line.push_back(c);
    readLine(line, codes, parameters);
  }
}

void ApplyManualCodes(const PrintSettings& settings) {
  for (int r = 0; r < kManualCodeSlots; ++r) {
    std::string bytes;
    // Zero bytes are pushed too, so a slot gets the full five bytes whatever the row holds.
    for (int c = 0; c < kManualCodeColumns; ++c) bytes.push_back(char(settings.manualCodes[r][c] & 0xFF));
    controlCodes().setSlot(r, bytes);
  }
}

void refillManualCodes(PrintSettings& settings) {
  for (int r = 0; r < kManualCodeSlots; ++r)
    for (int c = 0; c < kManualCodeColumns; ++c)
      settings.manualCodes[r][c] = int16_t(static_cast<signed char>(controlCodes().storedByte(r, c)));
}

void LoadPrinterDriver(PrintSettings& settings) {
  const std::string name = driverFileName(settings.printerKind);
  if (!readDriverFile(name, controlCodes(), driverParameters()) &&
      !readDriverFile("B:" + name, controlCodes(), driverParameters()))
    ui::showMessage(messages::kMessageDriverMissing);

  // This also runs when no driver was found, on whatever the tables then hold. Any other source
  // leaves both sides alone.
  if (settings.codeSource == 'D') {
    refillManualCodes(settings);
  } else if (settings.codeSource == 'M') {
    ApplyManualCodes(settings);
  }
}

}  // namespace print
