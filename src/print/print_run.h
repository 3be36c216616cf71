// Printing returns: the run over the copies of the return in memory in the
// fixed print order, how many times and in which style, from the main menu
// for saved returns and from the form editor for the return in memory.
#pragma once
#include <cstdint>
#include <vector>

namespace print {

// Entries of the print order list beside form numbers.
constexpr int kStatementsHere = 254;
constexpr int kEndOfOrder = 255;
// The order in which the forms of a return print.
extern const uint8_t kPrintOrderList[];

// What other parts print after the last set: the client letter and
// invoice and the tax organizer, each as many times as the run's copies.
// Unset parts print nothing.
struct PrintParts {
  void (*letterAndInvoice)() = nullptr;
  void (*organizer)() = nullptr;
};
PrintParts& printParts();

// How many times a run prints each form and each part after them: the
// copies setting, once when the run writes the laser-forms data file.
int runCopies();

// The marks of the run, by copy index: chosen for printing ('+') and
// printed in this pass ('Y').
struct CopyMarks {
  std::vector<char> selected;
  std::vector<char> printed;
};
CopyMarks& copyMarks();
bool copySelected(int copy);

// The printer check before a run that goes to the printer: message 14 when
// the port is not ready; false when the user answered it with Esc.
bool printerReady();

// Prints the return in memory by the settings: 27 when the run was
// abandoned, else 0.
int PrintReturn();

// The form editor's print key: the print menu, the check, the return in
// memory printed (a return never saved prints as TAX). 1 when printed,
// 0 when the menu or the check refused.
int PrintCurrentReturn();

// Main menu '2': saved returns marked in the return directory and printed
// one after another; the settings a run changes come back afterwards. 1
// or 27 when the screen needs painting again, 0 when there was nothing to
// list (its message on an untouched screen).
int PrintReturns();

}  // namespace print
