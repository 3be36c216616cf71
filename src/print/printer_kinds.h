// Printer kinds and ports as the settings hold them ('1'..'6', '1'..'4').
#pragma once

namespace print {

// Any kind other than '1'..'5' counts as '6' (HP Deskjet).
char effectiveKind(char kind);
const char* printerKindName(char kind);   // "Epson 9-pin" ... "HP Deskjet"
const char* driverFileName(char kind);    // "EPSON9.DRV" ... "HP.DRV"
bool isHpPrinter(char kind);              // kinds '5' and '6'

// Port '1'..'4' is printer 0..3 (LPT1..LPT4); any other value is LPT4.
int printerNumber(char port);
const char* portName(char port);          // "LPT1" ... "LPT4"

}  // namespace print
