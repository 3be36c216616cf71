#include "common/message_list.h"
#include "ui/fill_in_checks.h"

#include <cctype>
#include <cstring>
#include <string>

#include "common/dos_name.h"
#include "forms/model.h"
#include "platform/dos_files.h"
#include "ui/messages.h"
#include "ui/page_items.h"

namespace ui {
namespace {

bool libraryIs(const char* name) { return std::strcmp(forms::model().currentScreenLibrary, name) == 0; }

// The field's value as text, without its trailing blanks.
std::string storedText(const forms::FieldDescriptor& f) {
  std::string text;
  for (int i = 0; i < f.width && f.storage[i]; ++i) text += char(f.storage[i]);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

void storeText(const forms::FieldDescriptor& f, const std::string& text) {
  for (int i = 0; i < f.width; ++i) f.storage[i] = i < int(text.size()) ? uint8_t(text[i]) : ' ';
}

bool isKind(const forms::FieldDescriptor& f, uint8_t kind) { return (f.typeCode & 0x0F) == kind; }

// A directory: a drive letter alone becomes the drive's root; a longer
// path must exist.
bool checkDirectory(const forms::FieldDescriptor& f) {
  std::string text = storedText(f);
  if (text.empty()) return true;
  if (!std::isalpha(std::toupper(static_cast<unsigned char>(text[0])))) return false;
  if (text.size() == 1)
    text += ":\\";
  else if (text.size() == 2)
    text += "\\";
  else if (text.size() > 3 && !platform::dos::exists(text))
    return false;
  storeText(f, text);
  return true;
}

// The copies and the PDF file of the print options, the fourth and the
// twelfth field of its page.
constexpr int kCopiesPlace = 3;
constexpr int kPdfFilePlace = 11;

// A file or directory the user names for output: blank, or a DOS path that
// the directory list could show and that names none of the program's own
// files.
bool checkFilePath(const forms::FieldDescriptor& f) {
  std::string text = storedText(f);
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text.empty() || (common::validDosFilePath(text) && !common::programFileExtension(text));
}

bool oneOf(const forms::FieldDescriptor& f, const char* allowed) {
  const char c = char(f.storage[0]);
  return c != 0 && std::strchr(allowed, c) != nullptr;
}

// A colour number: two characters of digits, blanks or '_', 0 to 15.
bool checkColour(const forms::FieldDescriptor& f) {
  if (!isKind(f, forms::KindA)) {
    int16_t value;
    std::memcpy(&value, f.storage, sizeof value);
    return value >= 0 && value <= 15;
  }
  int value = 0;
  for (int i = 0; i < f.width && i < 2 && f.storage[i]; ++i) {
    const char c = char(f.storage[i]);
    if (c >= '0' && c <= '9')
      value = value * 10 + (c - '0');
    else if (c != ' ' && c != '_')
      return false;
  }
  return value <= 15;
}

// A control-code cell: one byte, typed as 0 to 255 (a driver byte above
// 127 comes back sign-extended, so those stay allowed too).
bool checkCodeByte(const forms::FieldDescriptor& f) {
  if (!isKind(f, forms::KindI)) return true;
  int16_t value;
  std::memcpy(&value, f.storage, sizeof value);
  return value >= -128 && value <= 255;
}

}  // namespace

bool checkFillInField(int page, int field) {
  if (field < 0 || field >= forms::kMaxFields) return true;
  const forms::FieldDescriptor& f = forms::model().screenTables.fields[field];
  if (!f.storage) return true;
  const int first = pageFields(forms::kScreenForm, page).first;
  const int place = field - first;  // 0 for the page's first field

  bool ok = true;
  int failure = messages::kMessageInvalidValue;
  if (f.lineCode && std::strcmp(f.lineCode, "DIR") == 0) {
    ok = checkDirectory(f);
    failure = messages::kMessageBadPath;
  } else if (libraryIs("SCREEN3.S91") && page == 3 && place == 6) {
    ok = oneOf(f, "1234");
  } else if (libraryIs("SCREEN3.S91") && page == 4 && place >= 0 && place < 10) {
    ok = checkColour(f);
  } else if (libraryIs("SCREEN2.S91") && page == 8 && (place == 0 || place == 1)) {
    ok = oneOf(f, place == 0 ? "1234" : "123");
  } else if (libraryIs("SCREEN2.S91") && page == 8 && place == kCopiesPlace) {
    ok = oneOf(f, "123456789");
  } else if (libraryIs("SCREEN2.S91") && page == 9) {
    ok = checkCodeByte(f);
  } else if (libraryIs("SCREEN2.S91") && page == 8 && place == kPdfFilePlace) {
    ok = checkFilePath(f);
    failure = messages::kMessageInvalidFilename;
  } else if (libraryIs("PROSCRN.S91") && page == 1) {
    const int fees = forms::catalogEntry(forms::kScreenForm).pageFirstField[22];
    if (field == fees + 16) ok = oneOf(f, "0123 ");
    if (field == fees + 17) ok = oneOf(f, "23 ");
    if (field == fees + 18) ok = oneOf(f, "SCsc ");
  }
  if (!ok) showMessage(failure);
  return ok;
}

}  // namespace ui
