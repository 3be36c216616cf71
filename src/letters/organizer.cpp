/*
 * Prints the organizer by interpreting its file byte by byte: text goes into the print run's line
 * buffer, while command bytes move the column, send the line, insert field or code word texts or
 * control the printer. PrintOrganizer reads the file anew for each copy, resets the line state and
 * running lists, and lets an OrganizerPrinter work through the bytes. The file position is shared
 * with the organizer words, which may take further bytes themselves, so operands must be read in
 * file order.
 */
#include "letters/organizer.h"

#include "letters/code_words.h"
#include "letters/return_letter_data.h"
#include "letters/return_names.h"
#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "print/control_codes.h"
#include "print/field_text.h"
#include "print/print_engine.h"
#include "print/print_environment.h"
#include "print/print_output.h"
#include "print/print_run.h"
#include "print/printer_kinds.h"
#include "ui/attributes.h"
#include "ui/dictionary.h"
#include "ui/key_wait.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace letters {
namespace {

constexpr uint8_t kFormFeed = 12;
constexpr int kSlotUnderlineOn = 2, kSlotUnderlineOff = 3;
constexpr const char* kPrintingOrganizer = "   Printing Tax Organizer    ";

// Command bytes of the file. Those followed by operands are move (one byte), field (one byte),
// code word (text up to '*') and repeat (character, then count).
enum Command : uint8_t {
  kColumn0 = 220,
  kEndOfLine = 221,
  kMoveToColumn = 223,
  kField = 225,
  kCodeWord = 227,
  kUnderlineOn = 238,
  kUnderlineOff = 239,
  kEndOfPage = 240,
  kRepeat = 242,
  kIgnored = 255,
};

// The organizer file being printed, for the organizer words that read
// their row number from it.
OrganizerFile*& fileBeingPrinted() {
  static OrganizerFile* file = nullptr;
  return file;
}

// Has the plain signature that otherWord needs, so the file reaches it through fileBeingPrinted;
// with no file being printed it gives no text.
std::string organizerWord(std::string_view word) {
  OrganizerFile* file = fileBeingPrinted();
  return file ? OrganizerCodeWord(word, *file) : std::string();
}

LetterData organizerLetterData() {
  LetterData d = returnLetterData();
  d.otherWord = organizerWord;
  return d;
}

// A key typed while the organizer prints: Esc ends the copy, others are
// read and dropped.
bool escapePressed() {
  // Returns at once when no key is ready, so printing does not stop to wait for one.
  if (!platform::keySource().keyReady(0)) return false;
  return ui::readKey() == platform::key::Esc;
}

void put(std::string_view text) {
  for (char c : text) print::printRun().line.put(c);
}

// Every byte of the file is acted on: there are no sections.
class OrganizerPrinter {
 public:
  // Keeps references only: the file and the data must outlive the printer.
  OrganizerPrinter(OrganizerFile& file, const LetterData& data) : file_(file), data_(data) {}

  void run() {
    while (!file_.atEnd()) {
      if (escapePressed()) return;
      step(uint8_t(file_.next()));
    }
  }

 private:
  void step(uint8_t b) {
    print::PrintRunState& run = print::printRun();
    // Printed as they are; 127 to 175, handled next, stand for dictionary words.
    if (b <= 126 || (b >= 176 && b <= 219)) {
      run.line.put(char(b));
      return;
    }
    if (b <= 175) {
      put(ui::expandWord(b));
      return;
    }
    switch (b) {
      case kColumn0: run.line.setColumn(0); return;
      case kEndOfLine:
        print::SendLine();
        run.line.home();
        return;
      case kMoveToColumn: {
        const int n = file_.next();
        // Column n counts from 1 within the text. With an offset of 5, nothing inserted and n =
        // 10, the line goes to column 14.
        run.line.setColumn(print::printSettings().horizontalOffset + run.line.inserted() + n - 1);
        return;
      }
      case kField: put(print::fieldTextOfCurrentForm(file_.next())); return;
      // The word is read up to its '*' before CodeWordText runs, so a row item finds its row
      // number as the next bytes of the file.
      case kCodeWord: put(CodeWordText(wordOperand(), data_)); return;
      case kUnderlineOn:
      case kUnderlineOff:
        if (print::printSettings().underlineCodes == 'Y') {
          print::SendControlCode(b == kUnderlineOn ? kSlotUnderlineOn : kSlotUnderlineOff);
          run.underline = b == kUnderlineOn;
        }
        return;
      case kEndOfPage:
        print::SendLine();
        print::SendByte(kFormFeed);
        run.line.home();
        run.linesOnPage = 0;
        return;
      case kRepeat: {
        const int c = file_.next();
        const int k = file_.next();
        const bool dotMatrix = !print::isHpPrinter(print::printSettings().printerKind);
        // The count is one less than the number printed: k = 4 gives five characters. While
        // underlining is on, printers that are not HP get underscores in place of spaces.
        put(std::string(size_t(k) + 1, run.underline && c == ' ' && dotMatrix ? '_' : char(c)));
        return;
      }
      case kIgnored: return;
      // Remaining bytes go straight to the printer, past the line buffer.
      default: print::SendByte(b); return;
    }
  }

  // The bytes up to the next '*'.
  std::string wordOperand() {
    std::string word;
    // The '*' is consumed but not kept; the end of the file also ends the word.
    for (int c; !file_.atEnd() && (c = file_.next()) != '*';) word.push_back(char(c));
    return word;
  }

  OrganizerFile& file_;
  const LetterData& data_;
};

}  // namespace

// Esc leaves only the current copy: the loop goes on with the next one.
void PrintOrganizer() {
  ui::setCurrentAttribute(ui::attributes().attrClear);
  ui::clearArea(3, 1, 22, 80);
  ui::setCurrentAttribute(ui::attributes().attrText);
  ui::putText(11, 26, kPrintingOrganizer);
  const LetterData data = organizerLetterData();
  // After a laser form the printer still holds the image's margin and spacing.
  print::EndFormImage();
  print::PrintRunState& run = print::printRun();
  const int copies = print::runCopies();
  for (int copy = 0; copy < copies; ++copy) {
    std::vector<uint8_t> bytes;
    if (!platform::dos::readWholeFile(kOrganizerFileName, bytes)) return;
    // The organizer is plain text in the line buffer, whatever the forms
    // before it printed in.
    print::setStyles(print::kDraft);
    run.underline = false;
    run.line.clear();
    // Must come before the copy is printed, or sums and lists of the previous copy would carry
    // over.
    startOrganizerCopy();
    OrganizerFile file(std::move(bytes));
    fileBeingPrinted() = &file;
    OrganizerPrinter(file, data).run();
    // Cleared before `file` goes out of scope, so organizerWord cannot follow a dangling pointer.
    fileBeingPrinted() = nullptr;
  }
}

}  // namespace letters
