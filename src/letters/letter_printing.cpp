/*
 * Prints letter texts line by line through the print engine. printLetterAndInvoice unpacks what
 * the return holds, and PrintLetter shows the status, ends any form image and prints each copy on
 * its own paper.
 */
#include "letters/letter_printing.h"

#include <string>

#include "platform/keyboard.h"
#include "print/print_engine.h"
#include "print/print_environment.h"
#include "print/print_output.h"
#include "print/print_run.h"
#include "print/statement_page.h"
#include "returns/return_letters.h"
#include "ui/attributes.h"
#include "ui/key_wait.h"
#include "ui/screen.h"

namespace letters {
namespace {

constexpr const char* kPrintingLetter = "   Printing Client Letter    ";
constexpr int kStatusRow = 11;
constexpr int kStatusColumn = 26;
constexpr int kBlankLinesAbove = 2;
const std::string kIndent(5, ' ');

// A key typed while the letter prints: Esc stops the copy, others are read
// and dropped.
bool escapePressed() {
  // Returns at once when no key is waiting, so that printing does not stop for input.
  if (!platform::keySource().keyReady(0)) return false;
  return ui::readKey() == platform::key::Esc;
}

void showPrinting() {
  ui::setCurrentAttribute(ui::attributes().attrClear);
  ui::clearArea(3, 1, 22, 80);
  ui::setCurrentAttribute(ui::attributes().attrText);
  ui::putText(kStatusRow, kStatusColumn, kPrintingLetter);
}

void printCopy(const LetterText& text) {
  for (int i = 0; i < kBlankLinesAbove; ++i) print::NewLine();
  for (int n = 1; n <= kLetterLines; ++n) {
    // Checked before each line; a stopped copy simply returns, and PrintLetter still changes the
    // paper after it.
    if (escapePressed()) return;
    print::sendBytes(kIndent);
    print::sendBytes(text.line(n));
    print::NewLine();
  }
}

void printIfKept(char flag, const uint8_t* image) {
  // The image is read only when the flag says one exists, and it is unpacked into a local text.
  if (flag != returns::kLetterExists) return;
  LetterText text;
  text.fromImage(image);
  PrintLetter(text);
}

}  // namespace

void PrintLetter(const LetterText& text) {
  showPrinting();
  // After a laser form the printer still holds the image's margin and spacing.
  print::EndFormImage();
  // The number of copies comes from the print run, so letters match the forms they follow.
  const int copies = print::runCopies();
  for (int c = 0; c < copies; ++c) {
    printCopy(text);
    print::ChangePaper();
  }
}

void printLetterAndInvoice() {
  const returns::ReturnLetters& kept = returns::returnLetters();
  printIfKept(kept.instructionFlag, kept.instruction);
  printIfKept(kept.invoiceFlag, kept.invoice);
}

}  // namespace letters
