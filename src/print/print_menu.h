// The print menu and the screens behind it (SCREEN2.S91): printer set-up
// with the kind and port lists, the control-code editor, the set-up string,
// the print options. They edit the print settings in memory; the options
// file keeps them.
#pragma once

namespace print {

constexpr int kPrintCancelled = 0;
constexpr int kStartPrinting = 1;

// The print menu: kStartPrinting with the form selection set (choices 5, 6,
// 7), or kPrintCancelled (Esc, Q, q, F10).
int PrintMenu();

// The printer set-up screen, until it is left with Esc, Q, q or F10.
void printerSetupScreen();
// The print options screen (the ten settings), left with Esc, F2 or F10;
// the offsets are then counted again from their texts.
void printOptionsScreen();
// The control-code editor over the manual code table, then the question
// whether the edited codes apply.
void controlCodeEditor();
// The set-up string screen (the first 20 characters of the set-up text).
void setupTextScreen();

// The texts the menus show.
const char* printStyleText(char quality);     // "Draft; " ... "Graphic; "
const char* formsModeText(char formsMode);    // "Substitute", "Data Only", "Laser"
const char* codeSourceText(char kind, char codeSource);  // "Default Codes", "Manually Set", "N/A"

}  // namespace print
