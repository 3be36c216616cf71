/*
 * Turns the program's settings into tagged text lines and back: a one-character tag, then that
 * tag's fixed layout. Reading goes from readOptions through parseOptionsText to parseLine, writing
 * from writeOptions through formatOptionsText to formatLine, so the switches in parseLine and
 * formatLine must agree on every column. Parsing overwrites the record it is given line by line,
 * and the values derived from a line are refreshed along the way. Line S has to precede V in the
 * text, because V loads the driver for the printer kind held at that moment.
 */
#include "frame/options_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "editor/amount_entry.h"
#include "platform/dos_files.h"
#include "print/printer_driver.h"

namespace frame {
namespace {

constexpr int kFeeWidth = 6;
// Line 7, the PDF output, came after the others: a program that knows
// only lines A to 6 skips it, and a file without it leaves no PDF output.
constexpr char kTextLineOrder[] = "ABCDEFGHIJKLMNOPQRSTUVXYZ1234567";

// A fixed-width text field: copies up to `width` characters, blanks after.
void takeFixed(const std::string& rest, size_t from, int width, char* dest) {
  // A line that ends early gives blanks, not the characters held before. dest needs width + 1
  // bytes for the terminator.
  for (int i = 0; i < width; ++i) {
    size_t at = from + i;
    dest[i] = at < rest.size() ? rest[at] : ' ';
  }
  dest[width] = 0;
}

// A rest-of-line field cut to its held length.
void takeRest(const std::string& rest, size_t from, int maxLength, char* dest) {
  // The test matters because substr throws when `from` lies beyond the end of a short line.
  std::string value = from < rest.size() ? rest.substr(from) : std::string();
  if (value.size() > size_t(maxLength)) value.resize(maxLength);
  // Copies the terminator too, so dest needs maxLength + 1 bytes. Nothing after `from` leaves an
  // empty string, where takeFixed would leave blanks.
  std::memcpy(dest, value.c_str(), value.size() + 1);
}

// `current` is the answer for a line too short to reach the position. The callers here pass a
// blank, so a short line blanks the option instead of keeping it.
char charAt(const std::string& rest, size_t at, char current) {
  return at < rest.size() ? rest[at] : current;
}

int decimalValue(const std::string& text) {
  return std::atoi(text.c_str());
}

// Missing or blank columns give 0, and a lone digit counts whether it stands left or right: "7 "
// and " 7" both give 7.
int twoDigits(const std::string& rest, size_t from) {
  return decimalValue(from < rest.size() ? rest.substr(from, 2) : std::string());
}

// strnlen stops at `width`, so a field filled to its end without a terminator is not read past.
std::string fixed(const char* text, int width) {
  std::string s(text, strnlen(text, width));
  s.resize(width, ' ');
  return s;
}

// Keeps the last two digits so that the columns after it stay in place: 7 gives "07". The second
// remainder brings a negative value into range, -5 becoming 95.
std::string twoDigitText(int value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", ((value % 100) + 100) % 100);
  return buffer;
}

// Cents as six characters, right-aligned, with a point before the cents.
std::string feeText(int32_t cents) {
  char buffer[32];
  // Widened before the sign is turned, since the lowest int32_t has no positive counterpart in 32
  // bits.
  int64_t magnitude = cents < 0 ? -int64_t(cents) : cents;
  // The sign is written apart because -5 / 100 is 0 and would lose it: -5 cents gives "-0.05", and
  // 1250 gives "12.50", each then padded with one blank.
  std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", cents < 0 ? "-" : "",
                static_cast<long long>(magnitude / 100), static_cast<long long>(magnitude % 100));
  std::string s = buffer;
  if (s.size() < size_t(kFeeWidth)) s.insert(0, kFeeWidth - s.size(), ' ');
  return s;
}

int32_t feeValue(const std::string& rest, size_t from) {
  std::string text = from < rest.size() ? rest.substr(from, kFeeWidth) : std::string();
  return editor::readAmount(text.c_str(), '$');
}

// Preparer field number held on each tagged line.
int preparerFieldOfTag(char tag) {
  // 0 means that the tag is no preparer line, which lets the callers test the result directly;
  // field 0 is unused. The tags skip S, which carries the printer kind and port.
  switch (tag) {
    case 'J': return 1;
    case 'K': return 9;
    case 'L': return 2;
    case 'M': return 4;
    case 'N': return 5;
    case 'O': return 7;
    case 'P': return 8;
    case 'Q': return 11;
    case 'R': return 10;
    case 'T': return 6;
    case 'U': return 3;
    default: return 0;
  }
}

// Gives the member behind column i of line D. Reading and writing both go through this array, so
// its order is the file layout: moving an entry would swap settings in existing files.
char* printFlag(print::PrintSettings& p, int i) {
  char* flags[] = {&p.formSelection, &p.printQuality, &p.pauseEachPage, &p.reservedFlag1,
                   &p.formsMode,     &p.clientLetter, &p.underlineCodes, &p.reservedFlag2,
                   &p.taxOrganizers, &p.printToFile,  &p.laserDataFile, &p.copies,
                   &p.copiesGrouped};
  return flags[i];
}
// Must match the number of entries in printFlag's array; a larger count would index past its end.
constexpr int kPrintFlagCount = 13;

// Stores one line into the options. Preparer lines share one layout and are handled before the
// switch: "JX" puts X into preparer field 1. An unknown tag changes nothing.
void parseLine(const std::string& line, ProgramOptions& o) {
  if (line.empty()) return;
  const char tag = line[0];
  const std::string rest = line.substr(1);
  if (int field = preparerFieldOfTag(tag)) {
    takeFixed(rest, 0, kPreparerWidths[field], o.preparer[field]);
    return;
  }
  switch (tag) {
    case 'A': takeRest(rest, 0, kDirectoryLength, o.priorYearDir); break;
    case 'B': takeRest(rest, 0, kDirectoryLength, o.returnsDir); break;
    case 'C': takeRest(rest, 0, kDirectoryLength, o.workDir); break;
    case 'D':
      for (int i = 0; i < kPrintFlagCount; ++i) *printFlag(o.print, i) = charAt(rest, i, ' ');
      break;
    case 'E':
      // Colour index i sits in columns 2i and 2i + 1, so index 3 is read from columns 6 and 7.
      for (int i = 0; i < kColourCount; ++i) o.colours[i] = uint8_t(twoDigits(rest, 2 * i));
      applyColours(o);
      break;
    case 'F':
      o.roundToDollars = charAt(rest, 0, ' ');
      o.directorySort = charAt(rest, 1, ' ');
      o.directoryOption = charAt(rest, 2, ' ');
      o.autoAdvance = charAt(rest, 3, ' ');
      break;
    case 'G': {
      takeFixed(rest.substr(0, std::min<size_t>(rest.size(), print::kSetupTextLength)), 0,
                print::kSetupTextLength, o.print.setupText);
      break;
    }
    case 'H':
      takeFixed(rest, 0, print::kOffsetTextLength, o.print.horizontalOffsetText);
      // The number is taken from the stored text, so the two agree; only the text is written back
      // by formatLine.
      o.print.horizontalOffset = decimalValue(o.print.horizontalOffsetText);
      break;
    case 'I':
      takeFixed(rest, 0, print::kOffsetTextLength, o.print.verticalOffsetText);
      o.print.verticalOffset = decimalValue(o.print.verticalOffsetText);
      break;
    case 'S':
      o.print.printerKind = charAt(rest, 0, ' ');
      o.print.port = charAt(rest, 1, ' ');
      break;
    case 'V':
      // Column 0 is the code source; the codes follow row by row, two digits each. The code of row
      // 0, column 3 therefore starts at column 7.
      o.print.codeSource = charAt(rest, 0, ' ');
      for (int r = 0; r < print::kManualCodeRows; ++r)
        for (int c = 0; c < print::kManualCodeColumns; ++c)
          o.print.manualCodes[r][c] = int16_t(twoDigits(rest, 1 + 2 * (r * print::kManualCodeColumns + c)));
      // The driver of the kind read from line S, reconciled with these codes.
      print::LoadPrinterDriver(o.print);
      break;
    case 'X':
    case 'Y':
    case 'Z': {
      // X, Y and Z select slots 0, 1 and 2; formatLine uses the same subtraction.
      StateProgramSlot& slot = o.stateSlots[tag - 'X'];
      takeFixed(rest, 0, kStateCodeLength, slot.code);
      takeRest(rest, kStateCodeLength, kStateDirectoryLength, slot.directory);
      break;
    }
    case '1': takeFixed(rest, 0, 2, o.letters.state1Name); break;
    case '2': takeFixed(rest, 0, 2, o.letters.state2Name); break;
    case '3': takeFixed(rest, 0, letters::kStateDirectoryLength, o.letters.state1Directory); break;
    case '4': takeFixed(rest, 0, letters::kStateDirectoryLength, o.letters.state2Directory); break;
    case '5':
      // Fee i starts at column 6i, so the third one is read from column 12.
      for (int i = 0; i < letters::kFormFeeCount; ++i) o.letters.formFees[i] = feeValue(rest, size_t(i) * kFeeWidth);
      break;
    case '6':
      for (int i = 0; i < 2; ++i) o.letters.stateFees[i] = feeValue(rest, size_t(i) * kFeeWidth);
      break;
    case '7':
      o.print.pdfOutput = charAt(rest, 0, ' ');
      takeRest(rest, 1, print::kPdfFileLength, o.print.pdfFile);
      break;
    default: break;
  }
}

// The counterpart of parseLine. Fields followed by others are padded to their width to hold the
// columns, while a directory that ends its line is written as it is.
std::string formatLine(char tag, const ProgramOptions& o) {
  std::string line(1, tag);
  if (int field = preparerFieldOfTag(tag)) return line + fixed(o.preparer[field], kPreparerWidths[field]);
  switch (tag) {
    case 'A': return line + o.priorYearDir;
    case 'B': return line + o.returnsDir;
    case 'C': return line + o.workDir;
    case 'D': {
      // A copy, because printFlag hands out pointers to changeable members and `o` is const.
      print::PrintSettings p = o.print;
      for (int i = 0; i < kPrintFlagCount; ++i) line += *printFlag(p, i);
      return line;
    }
    case 'E':
      for (int i = 0; i < kColourCount; ++i) line += twoDigitText(o.colours[i]);
      return line;
    case 'F':
      return line + o.roundToDollars + o.directorySort + o.directoryOption + o.autoAdvance;
    case 'G': return line + fixed(o.print.setupText, print::kSetupTextLength);
    case 'H': return line + fixed(o.print.horizontalOffsetText, print::kOffsetTextLength);
    case 'I': return line + fixed(o.print.verticalOffsetText, print::kOffsetTextLength);
    case 'S': return line + o.print.printerKind + o.print.port;
    case 'V':
      line += o.print.codeSource;
      for (const auto& row : o.print.manualCodes)
        for (int16_t value : row) line += twoDigitText(value & 0xFF);
      return line;
    case 'X':
    case 'Y':
    case 'Z': {
      const StateProgramSlot& slot = o.stateSlots[tag - 'X'];
      return line + fixed(slot.code, kStateCodeLength) + slot.directory;
    }
    case '1': return line + fixed(o.letters.state1Name, 2);
    case '2': return line + fixed(o.letters.state2Name, 2);
    case '3': return line + fixed(o.letters.state1Directory, letters::kStateDirectoryLength);
    case '4': return line + fixed(o.letters.state2Directory, letters::kStateDirectoryLength);
    case '5':
      for (int32_t fee : o.letters.formFees) line += feeText(fee);
      return line;
    case '6':
      for (int32_t fee : o.letters.stateFees) line += feeText(fee);
      return line;
    case '7': {
      // The name runs to the end of the line, so its padding blanks are dropped rather than
      // stored.
      std::string file(o.print.pdfFile, strnlen(o.print.pdfFile, print::kPdfFileLength));
      while (!file.empty() && file.back() == ' ') file.pop_back();
      return line + o.print.pdfOutput + file;
    }
    default: return line;
  }
}

}  // namespace

void parseOptionsText(const std::string& text, ProgramOptions& opts) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a line feed still counts; start then passes the end of the text and the
    // loop stops.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Lines are split at the line feed alone, so the carriage return that formatOptionsText writes
    // must go before it lands in a rest-of-line field.
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    parseLine(line, opts);
    start = end + 1;
  }
}

std::string formatOptionsText(const ProgramOptions& opts) {
  std::string text;
  for (const char* tag = kTextLineOrder; *tag; ++tag) text += formatLine(*tag, opts) + "\r\n";
  return text;
}

// On false the options are untouched, and the caller has to supply defaults.
bool readOptions() {
  std::vector<uint8_t> bytes;
  if (!platform::dos::readWholeFile(kOptionsFileName, bytes)) return false;
  ProgramOptions& o = options();
  parseOptionsText(std::string(bytes.begin(), bytes.end()), o);
  // A file written before line 7 existed asks for no PDF.
  if (o.print.pdfOutput != 'Y') o.print.pdfOutput = 'N';
  // Derived from the directories, so it has to wait until the lines holding them are parsed.
  o.workFileMode = workFileMode(o);
  return true;
}

// The new settings are written beside the options file and take its name
// only when complete: a full disk or a crash while writing keeps the
// settings of the last exit instead of a file cut off in the preparer,
// state-program or fee lines.
bool writeOptions() {
  namespace dos = platform::dos;
  dos::Handle h = dos::create(kOptionsTemporaryName);
  if (h < 0) return false;
  const std::string text = formatOptionsText(options());
  // A short write counts as a failure, and the flush comes before the replacement so that the old
  // file is given up only for data already flushed.
  const bool written = dos::write(h, text.data(), int(text.size())) == int(text.size()) && dos::flush(h);
  // Closed whatever the write gave, so that a failure leaves no open handle and the temporary file
  // can be removed.
  const bool closed = dos::close(h);
  const bool placed = written && closed && dos::replace(kOptionsTemporaryName, kOptionsFileName);
  if (!placed) dos::remove(kOptionsTemporaryName);
  // If only this last flush fails, the result is false although the new file already bears the
  // name.
  return placed && dos::flushDirectoryOf(kOptionsFileName);
}

}  // namespace frame
