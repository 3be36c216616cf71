// Print sources (data/print/NAME.prt): one form's printed pages drawn as
// they print, with the fields, check boxes and named items laid over the
// picture by the form source's field names. Each compiles into the print
// file NAME.P91 (a draft section with the whole form, a data-only section
// with the entries alone at the same places) and, for the main forms, the
// graphic print file DOTNAME.P91, and into the form image (NAME.HP) of
// every page that names an overlay.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kevdata/diagnostics.h"
#include "kevdata/source_model.h"
#include "kevdata/text_codec.h"

namespace kevdata {

// The print-file bytes of the interpreter.
namespace printfile {
constexpr uint8_t kReturnToColumn0 = 220;
constexpr uint8_t kEndOfLine = 221;
constexpr uint8_t kBitImage = 222;
constexpr uint8_t kMoveToColumn = 223;
constexpr uint8_t kField = 225;
constexpr uint8_t kCheckBox = 226;
constexpr uint8_t kNamedItem = 227;
constexpr uint8_t kPageStart = 228;
constexpr uint8_t kEndOfPage = 240;
constexpr uint8_t kPlainText = 241;
constexpr uint8_t kRepeat = 242;
constexpr uint8_t kOverlay = 244;
constexpr uint8_t kItemEnd = '*';
}  // namespace printfile

// The highest number of lines a printed page holds (11 inches at 6 lines
// per inch).
constexpr int kPrintPageLines = 66;

struct PrintFiles {
  std::string name;  // the print-file base name, e.g. 1040 or SE2
  Bytes file;        // NAME.P91
  Bytes dotFile;     // DOTNAME.P91, empty when the source has no graphic style
  // Laser style's form images NAME.HP, one per page that names an overlay.
  std::map<std::string, Bytes> overlays;
};

// Compiles one print source against the forms' sources (by form number).
// Errors name the file and line.
PrintFiles compilePrintSource(const std::string& path, const std::string& text, const std::map<int, const SourceFile*>& forms,
                              Diagnostics& diag);

// True for the names the print run knows as named print items.
bool isNamedPrintItem(const std::string& name);

// The text of a printed row (columns 1..80) in pieces: first column (from
// 1) and bytes, cut at runs of more than two blanks.
std::vector<std::pair<int, Bytes>> printRowSegments(const Bytes& cells);

// Appends a text as print files hold it: runs of one character as repeats,
// dictionary words by their byte.
void appendPrintText(Bytes& out, const Bytes& plain);

}  // namespace kevdata
