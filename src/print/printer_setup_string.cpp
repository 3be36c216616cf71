/*
 * Turns the typed set-up text into printer bytes and holds the run's string.
 */
#include "print/printer_setup_string.h"

namespace print {

std::string BuildPrinterSetupString(const char* setupText) {
  std::string bytes;
  bool escape = false;
  for (const char* p = setupText; *p; ++p) {
    const char c = *p;
    if (c == '\\') {
      bytes.push_back('\0');
      escape = true;
    } else if (c == ' ') {
      escape = false;
    } else if (escape) {
      // Digits build up in the byte already pushed: \27 goes 0, 2, 27. Only eight bits stay, so
      // \256 ends as 0.
      const int folded = static_cast<unsigned char>(bytes.back()) * 10 + (c - '0');
      bytes.back() = char(folded & 0xFF);
    } else {
      bytes.push_back(c);
    }
  }
  if (!bytes.empty()) bytes.push_back('\r');
  return bytes;
}

std::string& printerSetupString() {
  static std::string bytes;
  return bytes;
}

}  // namespace print
