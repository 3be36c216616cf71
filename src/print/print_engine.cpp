/*
 * Prints one copy of a form by interpreting its print file, a byte stream of text, dictionary
 * words and commands. PrintFormCopy selects the copy, loads the file and hands the bytes to
 * Interpreter, which obeys only the sections marked for the style in force. Draft and data-only
 * text is composed in the run's line and sent line by line; the other styles send each byte at
 * once. The styles, position, line and current copy live in the one state behind printRun(), so
 * setStyles has to run before a copy is printed.
 */
#include "print/print_engine.h"

#include <cstdio>
#include <cstring>

#include "common/message_list.h"
#include "fields/estTax.h"
#include "fields/schSE.h"
#include "forms/binding.h"
#include "forms/form_storage.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/work_file.h"
#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "print/control_codes.h"
#include "print/driver_parameters.h"
#include "print/field_text.h"
#include "print/named_items.h"
#include "print/print_environment.h"
#include "print/print_output.h"
#include "print/printer_kinds.h"
#include "print/printer_setup_string.h"
#include "ui/attributes.h"
#include "ui/dictionary.h"
#include "ui/key_wait.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace print {
namespace {

constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kFormFeed = 12;
constexpr uint8_t kEscape = 27;
constexpr uint8_t kEndOfFileMark = 26;
constexpr int kLineHeight = 60;      // decipoints of a line at 6 lines per inch
constexpr int kPageTop = 300;        // decipoints
constexpr int kSlotBitImage = 13;
constexpr int kSlotBitImageEnd = 14;
constexpr int kSlotUnderlineOn = 2, kSlotUnderlineOff = 3;
constexpr int kPlainTextSlots[] = {0, 12, 3, 5, 9, 10};
constexpr int kHpPageSlots[] = {0, 10};
constexpr int kMessageMissingPrintFile = messages::kMessagePrintFileMissing;
constexpr int kMessageLaserNotInstalled = messages::kMessageLaserFormsMissing;
constexpr int kMaxHpImageBytes = 799;
constexpr int kScheduleSE = forms::schSE::kFormNumber;
// A worksheet printed on its own form image.
constexpr int kEstimatedTaxWorksheet = forms::estTax::kFormNumber;

// Command bytes of the print files. The gap at 224 is meant: step() sends that byte on as data.
enum Command : uint8_t {
  kReturnToColumn0 = 220,
  kEndOfLine = 221,
  kBitImage = 222,
  kMoveToColumn = 223,
  kField = 225,
  kCheckBox = 226,
  kNamedItem = 227,
  kPageStart = 228,
  kDoubleWidth = 229,
  kSingleWidth = 230,
  kCondensed = 231,
  kCondensedOff = 232,
  kBold = 233,
  kBoldOff = 234,
  kEightLines = 235,
  kReset = 236,
  kElite = 237,
  kUnderlineOn = 238,
  kUnderlineOff = 239,
  kEndOfPage = 240,
  kPlainText = 241,
  kRepeat = 242,
  kFieldToo = 243,
  kOverlay = 244,
};

bool isHp() { return isHpPrinter(printSettings().printerKind); }
// True when text is composed in run.line first. Code that sends bytes directly in these styles
// puts them out ahead of the line still being composed.
bool buffered() { return printRun().sectionStyle == kDraft || printRun().sectionStyle == kDataOnly; }

void sendNumber(int value) {
  char text[12];
  std::snprintf(text, sizeof text, "%d", value);
  sendBytes(text);
}

// Text of the form at the current column: into the line, or at once in the
// direct styles (where an end-of-file mark is dropped).
void printText(std::string_view text) {
  PrintRunState& run = printRun();
  for (char c : text) {
    if (buffered()) {
      run.line.put(c);
    } else if (uint8_t(c) != kEndOfFileMark) {
      SendByte(uint8_t(c));
    }
  }
}

void clearWorkArea() {
  ui::setCurrentAttribute(ui::attributes().attrClear);
  ui::clearArea(3, 1, 22, 80);
}

// A catalog entry may have no title, and a std::string must not be built from a null pointer.
std::string title(int form) {
  const char* t = forms::catalogEntry(form).title;
  return t ? t : "";
}

void waitForAnyKey() { ui::readKey(); }

// A key typed while the copy prints: Esc abandons the run, others are
// read and dropped.
bool escapePressed() {
  // The poll comes first because readKey waits for a key, which would hold up the printing.
  if (!platform::keySource().keyReady(0)) return false;
  return ui::readKey() == platform::key::Esc;
}

// Walks once through the bytes of a print file. It keeps a reference, so the caller's vector must
// outlive it; at_ is the next byte to read and moves on through operands as well.
class Interpreter {
 public:
  explicit Interpreter(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

  int run() {
    while (at_ < bytes_.size()) {
      if (escapePressed()) return kPrintEscaped;
      step();
    }
    return kPrintDone;
  }

 private:
  // Past the end it gives 0, so a command cut off at the end of the file gets zero operands
  // instead of reading beyond the vector.
  int next() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }
  bool active() const { return printRun().currentSection == printRun().sectionStyle; }

  void step() {
    PrintRunState& run = printRun();
    const uint8_t b = bytes_[at_++];
    // "//" and a style letter open a section, in force until the next mark. This is tested before
    // active(), or a skipped section could never end. A single slash, as in "1/2", falls through
    // and prints as text.
    if (b == '/' && at_ < bytes_.size() && bytes_[at_] == '/') {
      ++at_;
      run.currentSection = char(next());
      return;
    }
    // The ranges split the byte values: up to 126 and 176 to 219 are characters, 127 to 175 are
    // dictionary words, 224 and 245 to 254 go out raw, 255 is ignored, and the rest are commands.
    if (b <= 126 || (b >= 176 && b <= 219)) {
      if (active()) printText(std::string_view(reinterpret_cast<const char*>(&b), 1));
      return;
    }
    if (b <= 175) {
      if (active()) printText(ui::expandWord(b));
      return;
    }
    if (b == 224 || (b >= 245 && b <= 254)) {
      if (active()) SendByte(b);
      return;
    }
    if (b == 255) return;
    command(b);
  }

  // The bytes up to the next '*' (the '*' read too).
  std::string nameOperand() {
    std::string name;
    // A name without its closing '*' ends with the file.
    for (int c; at_ < bytes_.size() && (c = next()) != '*';) name.push_back(char(c));
    return name;
  }

  void command(uint8_t b) {
    PrintRunState& run = printRun();
    // Operands are taken in every section, so that they are never read as
    // commands of their own.
    switch (b) {
      case kBitImage:
      case kMoveToColumn:
      case kField:
      case kFieldToo:
      case kPageStart: {
        const int n = next();
        if (active()) withOperand(b, n);
        return;
      }
      case kCheckBox: {
        // Three operands: the field number, a byte that is read but not used, and the character
        // the field's text must begin with to get the X. An empty field prints nothing.
        const int n = next();
        next();
        const int c = next();
        if (active() && !fieldTextOfCurrentForm(n).empty() && uint8_t(fieldTextOfCurrentForm(n)[0]) == c)
          printText("X");
        return;
      }
      case kRepeat: {
        const int c = next();
        const int k = next();
        if (!active()) return;
        // While underlining is on, blanks go out as underscores on printers other than HP. The
        // count is one less than the number printed: an operand of 9 gives ten characters.
        const char shown = run.underline && c == ' ' && !isHp() ? '_' : char(c);
        printText(std::string(size_t(k) + 1, shown));
        return;
      }
      case kNamedItem: {
        const std::string name = nameOperand();
        if (!active()) {
          // NamedPrintItem is not called in a skipped section, so the two operand bytes it would
          // have taken are stepped over here; otherwise they would be read as text or commands.
          // at_ may pass the end, which the bounds tests allow for.
          if (name.size() == 4 && name.compare(0, 3, "TAB") == 0) at_ += 2;
          else if (name == "DPR") at_ += 2;
          return;
        }
        // The item takes its operands through next(), so at_ already stands behind them when the
        // call returns.
        printText(NamedPrintItem(name, run.copy, [this] { return next(); }, run.sectionStyle == kDataOnly));
        return;
      }
      case kOverlay: {
        const std::string name = nameOperand();
        if (active()) overlay(name);
        return;
      }
      default: break;
    }
    if (!active()) return;
    switch (b) {
      case kReturnToColumn0:
        run.line.setColumn(0);
        if (!buffered()) SendByte(kCarriageReturn);
        return;
      case kEndOfLine: endOfLine(); return;
      case kDoubleWidth: SendControlCode(11); return;
      case kSingleWidth: SendControlCode(12); return;
      case kCondensed: SendControlCode(8); return;
      case kCondensedOff: SendControlCode(9); return;
      case kBold: SendControlCode(4); return;
      case kBoldOff: SendControlCode(5); return;
      case kEightLines: SendControlCode(6); return;
      case kReset: SendControlCode(0); return;
      case kElite: SendControlCode(1); return;
      case kUnderlineOn:
      case kUnderlineOff:
        // run.underline changes only when the codes are really sent, because kRepeat relies on it
        // to choose between blanks and underscores.
        if (printSettings().underlineCodes == 'Y' || run.sectionStyle == kGraphic) {
          SendControlCode(b == kUnderlineOn ? kSlotUnderlineOn : kSlotUnderlineOff);
          run.underline = b == kUnderlineOn;
        }
        return;
      case kEndOfPage: endOfPage(); return;
      case kPlainText:
        if (!run.laserDataFile)
          for (int slot : kPlainTextSlots) SendControlCode(slot);
        return;
      default: return;  // not a command of the print files
    }
  }

  void withOperand(uint8_t b, int n) {
    switch (b) {
      case kBitImage:
        SendControlCode(kSlotBitImage);
        bitImage(n);
        return;
      case kMoveToColumn: moveToColumn(n); return;
      case kField:
      case kFieldToo: printText(fieldTextOfCurrentForm(n)); return;
      case kPageStart: pageStart(n); return;
      default: return;
    }
  }

  void moveToColumn(int n) {
    PrintRunState& run = printRun();
    const PrintSettings& s = printSettings();
    // Columns count from 1: after the carriage return, column 10 takes nine blanks and column 1
    // none.
    if (!buffered()) {
      SendByte(kCarriageReturn);
      for (int i = 1; i < n; ++i) SendByte(' ');
      return;
    }
    int column = run.line.inserted() + n - 1;
    // Laser is tested first because setStyles gives it the data-only section style as well, and
    // the second branch would leave out the image margin. Control codes share the line with the
    // text, hence inserted(): with 4 inserted, an offset of 2 and n = 10, data-only gives column
    // 15 and laser 15 less the margin.
    if (run.effectiveStyle == kLaser) column = s.horizontalOffset + run.line.inserted() + n - 1 - kLaserImageMargin;
    else if (run.sectionStyle == kDataOnly) column = s.horizontalOffset + run.line.inserted() + n - 1;
    run.line.setColumn(column < 0 ? 0 : column);
  }

  void endOfLine() {
    PrintRunState& run = printRun();
    if (run.sectionStyle == kDraft) {
      SendLine();
    } else if (run.sectionStyle == kDataOnly) {
      // A positive vertical offset drops the page's first lines.
      if (run.dataLines < printSettings().verticalOffset) run.line.clear();
      else SendLine();
      // Dropped lines count too: with an offset of 2 the lines at counts 0 and 1 are dropped and
      // the third is the first one sent.
      ++run.dataLines;
    } else {
      NewLine();
    }
    run.line.home();
  }

  // Resets the line and the position counters, shows the progress on the screen, then sends what
  // the printer needs before the first line of the page.
  void pageStart(int page) {
    PrintRunState& run = printRun();
    const PrintSettings& s = printSettings();
    run.line.home();
    run.dataLines = 0;
    run.linesOnPage = 1;
    run.verticalPosition = kPageTop;
    clearWorkArea();
    ui::setCurrentAttribute(ui::attributes().attrText);
    char number[8];
    std::snprintf(number, sizeof number, "%d", page);
    if (s.pauseEachPage == 'Y') {
      // What is already printed must leave the output buffer before the wait, since the user may
      // be changing the paper.
      flushOutput();
      ui::putText(11, 26, "Ready to print PAGE ");
      ui::putText(11, 46, number);
      ui::putText(11, 48, "of ");
      ui::putText(11, 51, title(run.form).c_str());
      ui::putText(13, 26, "Strike any when when ready...");
      waitForAnyKey();
      ui::setCurrentAttribute(ui::attributes().attrClear);
      ui::clearArea(11, 1, 13, 80);
      ui::setCurrentAttribute(ui::attributes().attrText);
    }
    ui::putText(9, 26, "Working on file:");
    ui::putText(9, 44, currentReturnName().c_str());
    ui::putText(11, 26, s.printToFile == 'Y' ? "Building page " : "Printing page ");
    ui::putText(11, 40, number);
    ui::putText(11, 42, "of ");
    ui::putText(11, 45, title(run.form).c_str());
    const bool mainDataOnly = run.form == forms::kForm1040 && s.printQuality == kDataOnly;
    const bool formDataOnly = run.form != forms::kForm1040 && run.form != forms::kForm1040A &&
                              forms::catalogEntry(run.form).plainTextFlag != 'Y' && s.formsMode == kDataOnly;
    if (mainDataOnly || formDataOnly) forms::bindForm(run.form);
    if (!run.laserDataFile) sendBytes(printerSetupString());
    // A negative offset moves the page down: -3 sends three empty lines. A positive one sends none
    // here and is dealt with in endOfLine.
    if (run.sectionStyle == kDataOnly)
      for (int i = 0; i < -s.verticalOffset; ++i) NewLine();
    if (isHp() && run.effectiveStyle != kLaser) {
      for (int slot : kHpPageSlots) SendControlCode(slot);
      run.formImageInForce = false;
    }
  }

  void endOfPage() {
    PrintRunState& run = printRun();
    if (buffered()) {
      SendLine();
      run.line.clear();
    }
    // A laser data file gets a line end in place of the form feed.
    if (run.laserDataFile) NewLine();
    else SendByte(kFormFeed);
    run.line.home();
    run.dataLines = 0;
  }

  void overlay(const std::string& name) {
    PrintRunState& run = printRun();
    // The data file only names the form image, on a line of its own behind two backslashes; the
    // image itself is not copied into it.
    if (run.laserDataFile) {
      sendBytes("\\\\");
      sendBytes(name);
      NewLine();
      return;
    }
    if (run.effectiveStyle != kLaser) return;
    const std::string file = name + ".HP";
    const std::string own = printEnvironment().programDirectory ? *printEnvironment().programDirectory : "";
    const std::string inOwn = own.empty() ? file : own + (own.back() == '\\' ? "" : "\\") + file;
    platform::dos::Handle h = platform::dos::open(inOwn, platform::dos::Access::Read);
    // The program directory is tried first, then drive B. When both fail the message is shown and
    // the copy goes on without its image.
    if (h < 0) h = platform::dos::open("B:" + file, platform::dos::Access::Read);
    if (h < 0) {
      ui::showMessage(kMessageLaserNotInstalled);
      return;
    }
    char buffer[4096];
    for (int n; (n = platform::dos::read(h, buffer, int(sizeof buffer))) > 0;) sendBytes(std::string_view(buffer, size_t(n)));
    platform::dos::close(h);
    // Remembered for HP printers so that EndFormImage, or the next page start in another style,
    // resets what the image has set.
    run.formImageInForce = isHp();
  }

  // Unpacks a run-length list: a negative entry repeats the value after it, so 5, -3, 0, 7 becomes
  // 5, 0, 0, 0, 7. A negative entry at the very end has no value and adds nothing.
  static std::vector<uint8_t> expandedImage(int n) {
    const std::vector<int16_t> list = driverParameters().list(n);
    std::vector<uint8_t> out;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] >= 0) {
        out.push_back(uint8_t(list[i]));
      } else if (i + 1 < list.size()) {
        out.insert(out.end(), size_t(-list[i]), uint8_t(list[i + 1]));
        ++i;
      }
    }
    return out;
  }

  void bitImage(int n) {
    const std::vector<uint8_t> image = expandedImage(n);
    const int length = int(image.size());
    if (length == 0) return;
    if (!isHp()) {
      // The length goes low byte first: 300 bytes are announced as 44, 1.
      SendByte(uint8_t(length % 256));
      SendByte(uint8_t(length / 256));
      for (uint8_t v : image) SendByte(v);
      return;
    }
    const int usable = length > kMaxHpImageBytes ? kMaxHpImageBytes : length;
    // The image is cut into about eight rows: 64 bytes make 8 rows of 8. Short images use one byte
    // per row, as a width of 0 would keep the loop below from ever advancing.
    const int width = usable <= 8 ? 1 : usable / 8;
    SendByte(kEscape);
    sendBytes("&a");
    sendNumber(printRun().verticalPosition % 10000);
    SendByte('V');
    for (int at = 0; at < usable;) {
      SendByte(kEscape);
      sendBytes("*r1A");
      SendByte(kEscape);
      sendBytes("*b");
      sendNumber(width);
      SendByte('W');
      // Each row must hold exactly the bytes announced before 'W', so the last one is filled up
      // with zeros: 799 bytes at width 99 take 9 rows, the last with 92 zeros.
      for (int k = 0; k < width; ++k, ++at) SendByte(at < usable ? image[size_t(at)] : 0);
    }
    SendControlCode(kSlotBitImageEnd);
  }

  const std::vector<uint8_t>& bytes_;
  size_t at_ = 0;
};

// When the file cannot be opened, bytes stays as it was, so the caller can simply try another
// path.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  const platform::dos::Handle h = platform::dos::open(path, platform::dos::Access::Read);
  if (h < 0) return false;
  bytes.clear();
  char buffer[4096];
  for (int n; (n = platform::dos::read(h, buffer, int(sizeof buffer))) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
  platform::dos::close(h);
  return true;
}

}  // namespace

PrintRunState& printRun() {
  static PrintRunState state;
  return state;
}

char styleOfForm(int form) {
  const PrintSettings& s = printSettings();
  if (form == forms::kForm1040 || form == forms::kForm1040A) return s.printQuality;
  // The estimated tax worksheet has a form image of its own, so it follows the forms setting even
  // when its catalog entry is marked as plain text.
  if (forms::catalogEntry(form).plainTextFlag == 'Y' && form != kEstimatedTaxWorksheet) return kDraft;
  return s.formsMode;
}

// Laser copies are composed from the data-only sections, so the two styles differ only for laser;
// code that needs to know about the form image has to test effectiveStyle.
void setStyles(char style) {
  printRun().effectiveStyle = style;
  printRun().sectionStyle = style == kLaser ? kDataOnly : style;
}

void SendControlCode(int slot) {
  for (char c : controlCodes().code(slot)) {
    // Inserted into the line, a code leaves together with the text around it; sent directly it
    // would arrive before the whole line.
    if (buffered()) printRun().line.insert(c);
    else SendByte(uint8_t(c));
  }
}

void NewLine() {
  PrintRunState& run = printRun();
  SendByte(kCarriageReturn);
  run.verticalPosition += kLineHeight;
  ++run.linesOnPage;
  if (isHp() && run.sectionStyle == kGraphic) {
    SendByte(kEscape);
    // The 60 here has to match kLineHeight, which is added to verticalPosition above; otherwise
    // bit images, placed by that position, would drift from the text.
    sendBytes("&a+60V");
  } else {
    SendByte(kLineFeed);
  }
}

void SendLine() {
  sendBytes(printRun().line.sent());
  printRun().line.clear();
  NewLine();
}

std::string printFileBaseName(int copy) {
  const forms::Model& m = forms::model();
  const int form = m.copies[copy].form;
  if (form == kScheduleSE) {
    namespace se = forms::schSE;
    // Schedule SE has two print files, and its own values tell which: SE2 for the long schedule,
    // SE1 otherwise. They are read from the current form, so it is made current first.
    forms::makeFormCurrent(form);
    return se::Values().mark(se::longSchedule) == 'Y' ? "SE2" : "SE1";
  }
  std::string name;
  for (const char* p = forms::catalogEntry(form).printName; p && *p; ++p)
    if (*p != ' ') name.push_back(*p);
  return name;
}

int interpretPrintFile(const std::vector<uint8_t>& bytes) { return Interpreter(bytes).run(); }

void EndFormImage() {
  PrintRunState& run = printRun();
  if (!run.formImageInForce) return;
  run.formImageInForce = false;
  // Sent byte by byte and not through SendControlCode, which in the buffered styles would leave
  // the codes waiting in the line.
  for (int slot : kHpPageSlots)
    for (char c : controlCodes().code(slot)) SendByte(uint8_t(c));
}

int PrintFormCopy(int copy) {
  PrintRunState& run = printRun();
  const forms::Model& m = forms::model();
  // A copy number outside the return counts as done, so the run goes on; it also guards the index
  // into copies below.
  if (copy < 0 || copy > m.lastCopyIndex) return kPrintDone;
  run.line.clear();
  run.copy = copy;
  run.form = m.copies[copy].form;
  forms::makeFormCurrent(run.form);
  forms::activateCopy(run.form, copy);
  forms::selectFormStorage(run.form);

  const std::string name = (run.sectionStyle == kGraphic ? "DOT" : "") + printFileBaseName(copy) + ".P91";
  // Selected again because printFileBaseName may have made a form current in the meantime.
  forms::selectFormStorage(run.form);
  std::vector<uint8_t> bytes;
  // The bare name is tried first, then drive B. Graphic style has files of its own: Schedule SE in
  // its long form asks for DOTSE2.P91.
  if (!readWholeFile(name, bytes) && !readWholeFile("B:" + name, bytes)) {
    ui::setCurrentAttribute(ui::attributes().attrText);
    ui::putText(13, 26, "Error with    ");
    ui::putText(13, 40, ("B:" + name).c_str());
    ui::showMessage(run.effectiveStyle == kLaser ? kMessageLaserNotInstalled : kMessageMissingPrintFile);
    // A missing print file gives the same result as Esc, so the caller cannot tell the two apart.
    return kPrintEscaped;
  }
  return interpretPrintFile(bytes);
}

}  // namespace print
