/*
 * Picks the check for a line from its line code and reads the value from the line's storage, so
 * the value must be stored before the call. Most codes settle the result here. T and P4 pass on to
 * the rules of the form once their own test succeeds, and lines with an empty or unlisted code go
 * there directly. A refusal shows its message through reject, whose result is returned.
 */
#include "common/message_list.h"
#include "editor/line_check.h"

#include <string_view>

#include "editor/entry_date.h"
#include "editor/entry_field.h"
#include "editor/filing_status.h"
#include "editor/form_checks.h"
#include "editor/identifying_number.h"

namespace editor {
namespace {

using forms::FieldDescriptor;

// Exclusive limits: 12 and 31 are the highest values accepted.
constexpr int32_t kMonthsBelow = 13;
constexpr int32_t kDaysBelow = 32;
constexpr int kLastYearBefore1991 = 90;
constexpr int kLastYearBefore1992 = 91;

// "EE": 1 taxpayer, 2 spouse; the spouse only on a joint return.
int checkTaxpayerOrSpouse(const FieldDescriptor& line) {
  const char whose = lineCharacter(line);
  if (whose == ' ') {
    setLineCharacter(line, '1');
    return kAccepted;
  }
  if (whose != '1' && whose != '2') return reject(messages::kMessageInvalidValue);
  if (whose == '2' && filingStatus() != kJointReturn) return reject(messages::kMessageNotFilingJoint);
  return kAccepted;
}

int checkBelow(const FieldDescriptor& line, int32_t limit) {
  return lineInteger(line) < limit ? kAccepted : reject(messages::kMessageInvalidValue);
}

int checkDate(const FieldDescriptor& line) {
  return isEntryDate(lineText(line), lineTextWidth(line)) ? kAccepted : reject(messages::kMessageBadDateFormat);
}

// A date whose year must not be 1 to `lastEarlyYear`.
int checkDateFrom(const FieldDescriptor& line, int lastEarlyYear, int message) {
  // The format is settled first, so the year is taken only from a text that passed as a date, and
  // a bad date shows one message.
  if (!checkDate(line)) return kRejected;
  const int year = entryDateYear(lineText(line), lineTextWidth(line));
  // With a last early year of 90, the year 90 is refused, while 91 and 0 are accepted.
  return year >= 1 && year <= lastEarlyYear ? reject(message) : kAccepted;
}

int checkCheckBox(const FieldDescriptor& line) {
  // Raised before the test, so a typed 'x' is accepted and stays stored as 'X'.
  upperCaseLine(line);
  return isOneOf(lineCharacter(line), "X _") ? kAccepted : reject(messages::kMessageInvalidValue);
}

}  // namespace

int checkLine(int form, int field) {
  // An index outside the table, like a line without storage below, has no value to test and counts
  // as accepted.
  if (field < 0 || field >= forms::kMaxFields) return kAccepted;
  const FieldDescriptor& line = forms::model().formTables.fields[field];
  if (!line.storage) return kAccepted;
  // A missing code is treated as an empty one, which also keeps the comparisons below off a null
  // pointer.
  const std::string_view code = line.lineCode ? line.lineCode : "";

  if (code.empty()) return checkFormLine(form, line);
  if (code == "EE") return checkTaxpayerOrSpouse(line);
  if (code == "mm") return checkBelow(line, kMonthsBelow);
  if (code == "dd") return checkBelow(line, kDaysBelow);
  if (code == "MDY") return checkDate(line);
  if (code == "X") return checkCheckBox(line);
  // A dependent's code goes on to the rule of its form (the dependents statement).
  if (code == "T") return checkOneOf(line, " 123_") ? checkFormLine(form, line) : kRejected;
  if (code == "P4") {
    if (!isIdentifyingNumber(lineText(line), lineTextWidth(line))) return reject(messages::kMessageInvalidValue);
    return checkFormLine(form, line);
  }
  if (code == "DT1") return checkDateFrom(line, kLastYearBefore1991, messages::kMessageDateBefore1991);
  if (code == "DT2") return checkDateFrom(line, kLastYearBefore1992, messages::kMessageDateBefore1992);
  // Unlike the list for T, these hold neither a blank nor '_'.
  if (code == "1-2") return checkOneOf(line, "12");
  if (code == "1-3") return checkOneOf(line, "123");
  if (code == "1-4") return checkOneOf(line, "1234");
  if (code == "UP") {
    upperCaseLine(line);
    return kAccepted;
  }
  return checkFormLine(form, line);
}

}  // namespace editor
