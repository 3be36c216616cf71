// The rules of the line codes, on a hand-built line of the current layout
// of a form that has no rules of its own.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/message_list.h"
#include "common/little_endian.h"
#include "editor/line_check.h"
#include "entry_support.h"
#include "form_fields.h"
#include "forms/form_values.h"
#include "forms/kinds.h"
#include "forms/model.h"

namespace {

using entry_test::kNoMessage;
using namespace editor;

constexpr int kForm = forms::schA::kFormNumber;   // no rules of its own
// The tests fill in this slot of the field table and pass the same index to checkLine, so both
// uses have to go through this constant.
constexpr int kField = 3;

// One row describes a line, what was typed into it and what the check must do. A result of 1
// accepts the line and 0 refuses it, and the message is the one expected on the screen, or
// kNoMessage. The column stored is needed only where the check itself changes the value.
struct Entry {
  const char* code;
  char kind;
  int width;
  const char* typed;
  char filingStatus;
  int result;
  int message;
  const char* stored;   // nullptr: as typed
};

class LineCheck : public ::testing::Test {
 protected:
  void SetUp() override { forms::resetModel(); }

  void expectAll(const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
      forms::FieldDescriptor& line = forms::model().formTables.fields[kField];
      // A fresh descriptor for each row keeps type flags or a line code of the row before from
      // reaching this one.
      line = forms::FieldDescriptor{};
      line.typeCode = forms::kindCode(e.kind);
      line.width = uint8_t(e.width);
      line.lineCode = e.code;
      std::memset(storage_, 0, sizeof storage_);
      line.storage = storage_;
      entry_test::setLine(line, e.typed);
      forms::f1040::Values().setMark(forms::f1040::filingStatus, e.filingStatus);
      // The message of the row before is dropped first. Otherwise a row that expects kNoMessage
      // could see an old message, and a missing one could go unnoticed.
      entry_test::forgetMessage();

      EXPECT_EQ(checkLine(kForm, kField), e.result) << e.code << " \"" << e.typed << "\"";
      EXPECT_EQ(entry_test::shownMessage(), e.message) << e.code << " \"" << e.typed << "\"";
      // The line is read back at its full width, so the expected text is padded to match: "2-3-91"
      // in a line of 8 becomes "2-3-91" and two blanks, and an empty entry becomes 8 blanks. Kinds
      // other than 'A' are compared as a single character.
      std::string expected = e.stored ? e.stored : e.typed;
      expected.resize(size_t(e.kind == 'A' ? e.width : 1), ' ');
      EXPECT_EQ(entry_test::lineValue(line), expected) << e.code << " \"" << e.typed << "\"";
    }
  }

  uint8_t storage_[64] = {};
};

// A blank is filled in as "1", the taxpayer. "2" needs filing status '2' and is refused with its
// own message under '1' and '3', while "3" is an invalid value even on a joint return.
TEST_F(LineCheck, TaxpayerOrSpouse) {
  expectAll({
      {"EE", 'B', 1, " ", '1', 1, kNoMessage, "1"},
      {"EE", 'B', 1, "1", '1', 1, kNoMessage, nullptr},
      {"EE", 'B', 1, "2", '2', 1, kNoMessage, nullptr},
      {"EE", 'B', 1, "2", '1', 0, messages::kMessageNotFilingJoint, nullptr},
      {"EE", 'B', 1, "2", '3', 0, messages::kMessageNotFilingJoint, nullptr},
      {"EE", 'B', 1, "3", '2', 0, messages::kMessageInvalidValue, nullptr},
  });
}

// The upper limits are 12 and 31, each tested with the last good value and the one after it. A
// blank month is accepted.
TEST_F(LineCheck, MonthsAndDays) {
  expectAll({
      {"mm", 'A', 2, "12", '1', 1, kNoMessage, nullptr},
      {"mm", 'A', 2, "13", '1', 0, messages::kMessageInvalidValue, nullptr},
      {"mm", 'A', 2, "  ", '1', 1, kNoMessage, nullptr},
      {"dd", 'A', 2, "31", '1', 1, kNoMessage, nullptr},
      {"dd", 'A', 2, "32", '1', 0, messages::kMessageInvalidValue, nullptr},
  });
}

TEST_F(LineCheck, MonthsOfANumberLine) {
  forms::FieldDescriptor& line = forms::model().formTables.fields[kField];
  line.typeCode = forms::KindI;
  line.width = 2;
  line.lineCode = "mm";
  uint8_t value[2];
  line.storage = value;
  for (int months : {12, 13}) {
    common::storeI16(value, int16_t(months));
    entry_test::forgetMessage();
    EXPECT_EQ(checkLine(kForm, kField), months < 13 ? 1 : 0) << months;
    EXPECT_EQ(entry_test::shownMessage(), months < 13 ? kNoMessage : messages::kMessageInvalidValue) << months;
  }
}

// Month, day and year are checked separately, so 02-30-91 passes: 2 is a month and 30 is within
// 31. The parts sit at fixed places, which is why "2-3-91" without leading zeros is refused. Year
// 00 is refused too. The words "See Stmt" stand in for a date only in exactly this spelling, and
// an empty line passes.
TEST_F(LineCheck, DatesCheckOnlyRanges) {
  expectAll({
      {"MDY", 'A', 8, "02-30-91", '1', 1, kNoMessage, nullptr},
      {"MDY", 'A', 8, "12/31/91", '1', 1, kNoMessage, nullptr},   // separators are not checked
      {"MDY", 'A', 8, "See Stmt", '1', 1, kNoMessage, nullptr},
      {"MDY", 'A', 8, "", '1', 1, kNoMessage, nullptr},
      {"MDY", 'A', 8, "2-3-91", '1', 0, messages::kMessageBadDateFormat, nullptr},
      {"MDY", 'A', 8, "13-01-91", '1', 0, messages::kMessageBadDateFormat, nullptr},
      {"MDY", 'A', 8, "00-01-91", '1', 0, messages::kMessageBadDateFormat, nullptr},
      {"MDY", 'A', 8, "01-32-91", '1', 0, messages::kMessageBadDateFormat, nullptr},
      {"MDY", 'A', 8, "01-01-00", '1', 0, messages::kMessageBadDateFormat, nullptr},
      {"MDY", 'A', 8, "1a-01-91", '1', 0, messages::kMessageBadDateFormat, nullptr},
      {"MDY", 'A', 8, "see stmt", '1', 0, messages::kMessageBadDateFormat, nullptr},
  });
}

// These codes add an earliest date to the format rule, and a badly formed date still gets the
// format message. The two-digit year is compared as it stands, so 06-15-01 counts as before 1991.
// DT2 moves the limit on by one year: 12-31-91 is refused and 01-01-92 is the first good date.
TEST_F(LineCheck, DatesFromTheTaxYear) {
  expectAll({
      {"DT1", 'A', 8, "12-31-90", '1', 0, messages::kMessageDateBefore1991, nullptr},
      {"DT1", 'A', 8, "06-15-01", '1', 0, messages::kMessageDateBefore1991, nullptr},
      {"DT1", 'A', 8, "01-01-91", '1', 1, kNoMessage, nullptr},
      {"DT1", 'A', 8, "See Stmt", '1', 1, kNoMessage, nullptr},
      {"DT1", 'A', 8, "", '1', 1, kNoMessage, nullptr},
      {"DT1", 'A', 8, "2-3-91", '1', 0, messages::kMessageBadDateFormat, nullptr},
      {"DT2", 'A', 8, "12-31-91", '1', 0, messages::kMessageDateBefore1992, nullptr},
      {"DT2", 'A', 8, "01-01-92", '1', 1, kNoMessage, nullptr},
  });
}

// Code X turns the character into upper case before judging it, so a refused 'y' is still left in
// the line as 'Y'. The range codes include both ends, as "2" passes 1-2 and "3" does not. A blank
// is accepted by X but refused by 1-3. UP only changes letters, so "ab1c" becomes "AB1C".
TEST_F(LineCheck, CheckBoxesAndCodes) {
  expectAll({
      {"X", 'B', 1, "x", '1', 1, kNoMessage, "X"},
      {"X", 'B', 1, " ", '1', 1, kNoMessage, nullptr},
      {"X", 'B', 1, "_", '1', 1, kNoMessage, nullptr},
      {"X", 'B', 1, "y", '1', 0, messages::kMessageInvalidValue, "Y"},
      {"T", 'B', 1, "3", '1', 1, kNoMessage, nullptr},
      {"T", 'B', 1, "_", '1', 1, kNoMessage, nullptr},
      {"T", 'B', 1, "4", '1', 0, messages::kMessageInvalidValue, nullptr},
      {"1-2", 'B', 1, "2", '1', 1, kNoMessage, nullptr},
      {"1-2", 'B', 1, "3", '1', 0, messages::kMessageInvalidValue, nullptr},
      {"1-3", 'B', 1, "3", '1', 1, kNoMessage, nullptr},
      {"1-3", 'B', 1, " ", '1', 0, messages::kMessageInvalidValue, nullptr},
      {"1-4", 'B', 1, "4", '1', 1, kNoMessage, nullptr},
      {"1-4", 'B', 1, "0", '1', 0, messages::kMessageInvalidValue, nullptr},
      {"UP", 'A', 4, "ab1c", '1', 1, kNoMessage, "AB1C"},
      {"UP", 'B', 1, "s", '1', 1, kNoMessage, "S"},
  });
}

// Either a number or one of a few fixed words is accepted. A word has to make up the whole entry:
// "applied" passes, but "applied now" and "EXEMPTED" do not. A letter in place of a digit makes
// the number invalid.
TEST_F(LineCheck, IdentifyingNumbers) {
  expectAll({
      {"P4", 'A', 11, "123-45-6789", '1', 1, kNoMessage, nullptr},
      {"P4", 'A', 11, "applied", '1', 1, kNoMessage, nullptr},
      {"P4", 'A', 11, "ssa205(C)", '1', 1, kNoMessage, nullptr},
      {"P4", 'A', 11, "See Stmt", '1', 1, kNoMessage, nullptr},
      {"P4", 'A', 11, "", '1', 1, kNoMessage, nullptr},
      {"P4", 'A', 11, "          Q", '1', 1, kNoMessage, nullptr},   // blank: the first 10 characters
      {"P4", 'A', 11, "123-45-678A", '1', 0, messages::kMessageInvalidValue, nullptr},
      {"P4", 'A', 11, "applied now", '1', 0, messages::kMessageInvalidValue, nullptr},
      {"P4", 'A', 11, "EXEMPTED", '1', 0, messages::kMessageInvalidValue, nullptr},
  });
}

// A code without a rule for this form gives 1, shows no message and leaves the value alone, so
// "ab" under BC is not even turned into upper case.
TEST_F(LineCheck, LinesWithoutARuleAreAccepted) {
  expectAll({
      {"", 'A', 4, "any!", '1', 1, kNoMessage, nullptr},
      {"7", 'B', 1, "?", '1', 1, kNoMessage, nullptr},
      {"F1", 'B', 1, "9", '1', 1, kNoMessage, nullptr},   // a rule of other forms
      {"BC", 'A', 4, "ab", '1', 1, kNoMessage, nullptr},
  });
}

}  // namespace
