// The rules of particular forms, on the shipped layouts: the filing status
// of both main forms with its effect on the spouse's items, and the coded
// lines of Schedules C, E and F, Form 8615 and the dependents statement.
#include <gtest/gtest.h>

#include <string>

#include "common/message_list.h"
#include "common/little_endian.h"
#include "editor/filing_status.h"
#include "editor/line_check.h"
#include "entry_support.h"
#include "form_fields.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "support/shipped_library.h"

namespace {

using entry_test::kNoMessage;
using namespace editor;

using FormChecks = test_support::ShippedLibrary;

// Puts values into lines of the shipped layouts, runs checkLine() on them and compares its result,
// the message shown and what the line holds afterwards. Field indexes refer to the layout of the
// current form, so makeFormCurrent() has to succeed before field() or the amount helpers are used.
// The filing status tests also follow the check's effect on other lines of the form, while the
// coded lines are driven from one table.
forms::FieldDescriptor& field(int index) { return forms::model().formTables.fields[index]; }

int32_t amountOf(int index) { return common::loadI32(field(index).storage); }
void setAmount(int index, int32_t cents) { common::storeI32(field(index).storage, cents); }

// The lines of one main form that follow the filing status.
struct MainForm {
  int form;
  // Indexes into the field table of `form`, meaningful only while that form is current.
  int filingStatus, line6b, spouse65, spouseBlind, spouseWages, spouseEarned, spouseIra;
};
// The same roles sit on different lines of the two forms, such as 33a and 17a for the spouse's age
// box. The initialisers are positional, so their order must follow the members of MainForm.
constexpr MainForm kMainForms[] = {
    {forms::f1040::kFormNumber, forms::f1040::filingStatus.index, forms::f1040::line6b.index,
     forms::f1040::line33aSpouse65.index, forms::f1040::line33aSpouseBlind.index, forms::f1040::w2WagesSpouse.index,
     forms::f1040::earnedSpouse.index, forms::f1040::line24b.index},
    {forms::f1040A::kFormNumber, forms::f1040A::filingStatus.index, forms::f1040A::line6b.index,
     forms::f1040A::line17aSpouse65.index, forms::f1040A::line17aSpouseBlind.index,
     forms::f1040A::w2WagesSpouse.index, forms::f1040A::earnedSpouse.index, forms::f1040A::line15b.index},
};

// Gives every item a value that is neither blank nor zero, so that a cleared one stands out. Box
// 6b is left to the caller, because the joint test needs it blank to see it being checked.
void fillSpouseItems(const MainForm& m, char line6b) {
  entry_test::setLine(field(m.line6b), std::string(1, line6b));
  entry_test::setLine(field(m.spouse65), "X");
  entry_test::setLine(field(m.spouseBlind), "X");
  setAmount(m.spouseWages, 2500000);
  setAmount(m.spouseEarned, 2600000);
  setAmount(m.spouseIra, 200000);
}

// filingStatus() takes no form argument and reads whichever main form is current, so both are
// tried in turn.
TEST_F(FormChecks, FilingStatusIsTheF1LineOfBothMainForms) {
  for (const MainForm& m : kMainForms) {
    ASSERT_EQ(forms::makeFormCurrent(m.form), 1);
    ASSERT_NE(field(m.filingStatus).lineCode, nullptr);
    EXPECT_STREQ(field(m.filingStatus).lineCode, "F1") << "form " << m.form;
    entry_test::setLine(field(m.filingStatus), "4");
    EXPECT_EQ(filingStatus(), '4') << "form " << m.form;
  }
}

// Status 2 is the only one that sets box 6b by itself. The spouse's other items were filled in
// beforehand and must come through unchanged.
TEST_F(FormChecks, JointStatusChecksBox6bAndKeepsTheSpouseItems) {
  for (const MainForm& m : kMainForms) {
    ASSERT_EQ(forms::makeFormCurrent(m.form), 1);
    fillSpouseItems(m, ' ');
    entry_test::setLine(field(m.filingStatus), "2");
    entry_test::forgetMessage();
    EXPECT_EQ(checkLine(m.form, m.filingStatus), 1);
    EXPECT_EQ(entry_test::shownMessage(), kNoMessage);
    EXPECT_EQ(entry_test::lineValue(field(m.line6b)), "X") << "form " << m.form;
    EXPECT_EQ(entry_test::lineValue(field(m.spouse65)), "X");
    EXPECT_EQ(amountOf(m.spouseWages), 2500000);
    EXPECT_EQ(amountOf(m.spouseIra), 200000);
  }
}

TEST_F(FormChecks, OtherStatusesClearTheSpouseItems) {
  for (const MainForm& m : kMainForms)
    for (const char* status : {"1", "3", "4", "5"}) {
      ASSERT_EQ(forms::makeFormCurrent(m.form), 1);
      // Filled anew for each status, because the pass before has just cleared the items; without
      // this, the later statuses would pass whatever the check did.
      fillSpouseItems(m, 'X');
      entry_test::setLine(field(m.filingStatus), status);
      EXPECT_EQ(checkLine(m.form, m.filingStatus), 1);
      const std::string where = "form " + std::to_string(m.form) + " status " + status;
      EXPECT_EQ(entry_test::lineValue(field(m.line6b)), " ") << where;
      EXPECT_EQ(entry_test::lineValue(field(m.spouse65)), " ") << where;
      EXPECT_EQ(entry_test::lineValue(field(m.spouseBlind)), " ") << where;
      EXPECT_EQ(amountOf(m.spouseWages), 0) << where;
      EXPECT_EQ(amountOf(m.spouseEarned), 0) << where;
      EXPECT_EQ(amountOf(m.spouseIra), 0) << where;
    }
}

// The check must refuse the status before it touches the spouse's items; otherwise a mistyped
// digit would wipe wages and boxes that the user then has to enter again. A blank status is
// refused as well.
TEST_F(FormChecks, InvalidStatusChangesNothing) {
  for (const MainForm& m : kMainForms)
    for (const char* status : {" ", "6", "0"}) {
      ASSERT_EQ(forms::makeFormCurrent(m.form), 1);
      fillSpouseItems(m, 'X');
      entry_test::setLine(field(m.filingStatus), status);
      entry_test::forgetMessage();
      EXPECT_EQ(checkLine(m.form, m.filingStatus), 0) << "status \"" << status << "\"";
      EXPECT_EQ(entry_test::shownMessage(), messages::kMessageInvalidValue);
      EXPECT_EQ(entry_test::lineValue(field(m.line6b)), "X");
      EXPECT_EQ(amountOf(m.spouseWages), 2500000);
    }
}

struct CodedLine {
  int form;
  int field;
  const char* typed;
  int result;
  // A refused line can still differ from what was typed, so this is given for some failing cases
  // too.
  const char* stored;   // nullptr: as typed
};

// Line B is moved to the right, tested, and only then filled with zeros: "12" becomes "0012" and
// "1 2" becomes "0102", but "12a" is refused as " 12a", moved without zeros. An empty line B stays
// blank and passes. The Schedule E letter is made a capital before the test, so a refused "c" is
// left as "C". Whether blank is allowed depends on the line: Schedule C line F takes it, the
// parent's status on Form 8615 does not.
TEST_F(FormChecks, CodedLinesOfTheirForms) {
  const CodedLine lines[] = {
      {forms::schC::kFormNumber, forms::schC::lineB.index, "12", 1, "0012"},
      {forms::schC::kFormNumber, forms::schC::lineB.index, "  12", 1, "0012"},
      {forms::schC::kFormNumber, forms::schC::lineB.index, "1 2", 1, "0102"},
      {forms::schC::kFormNumber, forms::schC::lineB.index, "5812", 1, nullptr},
      {forms::schC::kFormNumber, forms::schC::lineB.index, "", 1, nullptr},
      {forms::schC::kFormNumber, forms::schC::lineB.index, "12a", 0, " 12a"},
      {forms::schC::kFormNumber, forms::schC::lineF.index, "3", 1, nullptr},
      {forms::schC::kFormNumber, forms::schC::lineF.index, " ", 1, nullptr},
      {forms::schC::kFormNumber, forms::schC::lineF.index, "4", 0, nullptr},
      {forms::schC::kFormNumber, forms::schC::seCode.index, "4", 1, nullptr},
      {forms::schC::kFormNumber, forms::schC::seCode.index, "5", 0, nullptr},
      {forms::schE::kFormNumber, forms::schE::partKindA.index, "p", 1, "P"},
      {forms::schE::kFormNumber, forms::schE::partKindA.index, "S", 1, nullptr},
      {forms::schE::kFormNumber, forms::schE::partKindA.index, " ", 1, nullptr},
      {forms::schE::kFormNumber, forms::schE::partKindA.index, "c", 0, "C"},
      {forms::schF::kFormNumber, forms::schF::lineC.index, "2", 1, nullptr},
      {forms::schF::kFormNumber, forms::schF::lineC.index, "3", 0, nullptr},
      {forms::f8615::kFormNumber, forms::f8615::parentStatus.index, "5", 1, nullptr},
      {forms::f8615::kFormNumber, forms::f8615::parentStatus.index, " ", 0, nullptr},
      {forms::depends::kFormNumber, forms::depends::code(14).index, "3", 1, nullptr},
      {forms::depends::kFormNumber, forms::depends::code(14).index, "4", 0, nullptr},
  };
  for (const CodedLine& l : lines) {
    ASSERT_EQ(forms::makeFormCurrent(l.form), 1);
    entry_test::setLine(field(l.field), l.typed);
    // Clears the message of the case before, which would otherwise count against a line that
    // passes.
    entry_test::forgetMessage();
    const std::string where = "form " + std::to_string(l.form) + " field " + std::to_string(l.field) +
                              " \"" + l.typed + "\"";
    EXPECT_EQ(checkLine(l.form, l.field), l.result) << where;
    EXPECT_EQ(entry_test::shownMessage(), l.result ? kNoMessage : messages::kMessageInvalidValue) << where;
    std::string expected = l.stored ? l.stored : l.typed;
    // Pads to the width of the stored line, so that "" is compared with a line of blanks.
    expected.resize(entry_test::lineValue(field(l.field)).size(), ' ');
    EXPECT_EQ(entry_test::lineValue(field(l.field)), expected) << where;
  }
}

}  // namespace
