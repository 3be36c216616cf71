/*
 * Applies the extra rules of single forms to their coded lines. checkFormLine picks the rule by
 * form number and line code, and lines without a rule are accepted. Some rules also change the
 * line or other items, so a check can alter stored values.
 */
#include "common/message_list.h"
#include "editor/form_checks.h"

#include <string_view>

#include "editor/entry_field.h"
#include "editor/right_align.h"
#include "editor/spouse_items.h"
#include "form_fields.h"

namespace editor {
namespace {

using forms::FieldDescriptor;

constexpr char kFilingStatuses[] = "12345";

// Forms 1040 and 1040A, "F1".
int checkFilingStatus(const FieldDescriptor& line) {
  const char status = lineCharacter(line);
  if (!isOneOf(status, kFilingStatuses)) return reject(messages::kMessageInvalidValue);
  // Runs only after the status has passed, so the spouse items are never set from an invalid
  // character.
  setSpouseItems(status);
  return kAccepted;
}

// Schedule C, "BC": four digits; a partly typed code is filled with zeros
// in front.
int checkBusinessCode(const FieldDescriptor& line) {
  char* code = lineText(line);
  const int width = lineTextWidth(line);
  rightAlign(code, width);
  // Spaces pass here because a short or blank code still holds them after alignment.
  for (int i = 0; i < width; ++i)
    if (code[i] != ' ' && !(code[i] >= '0' && code[i] <= '9')) return reject(messages::kMessageInvalidValue);
  // "12" in a four-character field is aligned to "  12" and becomes "0012". A blank last character
  // means nothing was typed, and the field stays blank.
  if (width > 0 && code[width - 1] != ' ')
    for (int i = 0; i < width; ++i)
      if (code[i] == ' ') code[i] = '0';
  return kAccepted;
}

int checkScheduleC(std::string_view code, const FieldDescriptor& line) {
  // The space in the set lets the line stay blank; kFilingStatuses has none, so a filing status
  // must be given.
  if (code == "D") return checkOneOf(line, "123 ");
  if (code == "E") return checkOneOf(line, "1234 ");
  if (code == "BC") return checkBusinessCode(line);
  return kAccepted;
}

}  // namespace

int checkFormLine(int form, const FieldDescriptor& line) {
  const std::string_view code = line.lineCode ? line.lineCode : "";
  switch (form) {
    case forms::f1040::kFormNumber:
    case forms::f1040A::kFormNumber:
      return code == "F1" ? checkFilingStatus(line) : kAccepted;
    case forms::schC::kFormNumber:
      return checkScheduleC(code, line);
    case forms::schE::kFormNumber:
      if (code != "b") return kAccepted;
      // Comes before the test, so a typed "p" is accepted and stored as "P".
      upperCaseLine(line);
      return checkOneOf(line, "PS ");
    case forms::schF::kFormNumber:
      return code == "C" ? checkOneOf(line, "12 ") : kAccepted;
    case forms::f8615::kFormNumber:
      return code == "F1" ? checkOneOf(line, kFilingStatuses) : kAccepted;
    case forms::depends::kFormNumber:
      return code == "T" ? checkOneOf(line, "123 _") : kAccepted;
    default:
      return kAccepted;
  }
}

}  // namespace editor
