// The letter and the invoice of a return, assembled from the sections that
// apply to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/estTax.h"
#include "fields/f1040.h"
#include "fields/schC.h"
#include "fields/schSE.h"
#include "forms/add_copies.h"
#include "letters/amount_words.h"
#include "letters/letter_assembly.h"
#include "letters/return_names.h"
#include "letters_fixture.h"

namespace letterstest {
namespace {

namespace f = forms::f1040;

// Each test enters a return through the fixture, assembles the letter or the invoice into a text
// of numbered lines, and compares those lines with their trailing blanks removed. The Assembly
// tests first replace the shipped section files with sections of one to three lines, so that the
// place of each one in the result can be counted. ShippedSections keeps the delivered sections and
// checks the longest letter instead. Fees and state results go straight into the fixture's setup
// and data, while names and amounts come from the entered forms, so the forms have to be filled
// before the text is assembled.
std::string trimmed(std::string_view s) {
  std::string out(s);
  // For an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // string is erased.
  return out.erase(out.find_last_not_of(' ') + 1);
}

std::vector<std::string> linesOf(const letters::LetterText& text, int count) {
  std::vector<std::string> out;
  for (int n = 1; n <= count; ++n) out.push_back(trimmed(text.line(n)));
  return out;
}

class Assembly : public LettersTest {
 protected:
  // The base set-up has to come first: it creates the program directory and copies the shipped
  // sections into it, which the ones written here then replace.
  void SetUp() override {
    LettersTest::SetUp();
    writeSection('A', {"HEAD %JNAME"});
    writeSection('B', {"MAILED"});
    writeSection('C', {"FILED ELECTRONICALLY"});
    writeSection('D', {"SUMMARY", "REFUND%REFUND"});
    writeSection('E', {"YOU OWE%DUE"});
    writeSection('F', {"STATE 1 OWED"});
    writeSection('G', {"STATE 2 OWED"});
    writeSection('H', {"QUARTERLY"});
    writeSection('I', {"CLOSING"});
    // The three blanks before %CONTENTS matter: the first line of the form list is shifted by
    // them, the lines after it are not.
    writeSection('J', {"STATEMENT", "   %CONTENTS", "TOTAL%AMT"});
    typeNames("ANN", "LEE");
  }
  // Amounts are in cents, so 2000000 is $20,000.00. The names are taken from the form at the end,
  // which is why they have to be typed before this is called.
  void enterWages(calc::Amount wages, calc::Amount withheld) {
    W2 w;
    w.wages = wages;
    w.withheld = withheld;
    enterW2(w);
    showMain();
    data.names = letters::returnNames();
  }
  letters::LetterText text;
};

TEST_F(Assembly, RefundLetterHoldsLetterheadOpeningSummaryAndClosing) {
  enterWages(2000000, 500000);
  // Guards the premise: without an overpayment the letter would hold other sections, and the
  // comparison below would fail for the wrong reason.
  ASSERT_GT(f::Values{}.amount(f::line62), 0);
  letters::assembleLetter(text, data);
  const std::string refund = trimmed(letters::CodeWordText("REFUND", data));
  EXPECT_EQ(linesOf(text, 9), (std::vector<std::string>{"HEAD ANN LEE", "", "MAILED", "", "SUMMARY",
                                                         "REFUND" + refund, "", "CLOSING", ""}));
}

TEST_F(Assembly, AmountOwedAddsTheFederalDueSection) {
  enterWages(2000000, 0);
  const calc::Amount due = f::Values{}.amount(f::line64);
  ASSERT_GT(due, 0);
  letters::assembleLetter(text, data);
  const std::vector<std::string> lines = linesOf(text, 11);
  EXPECT_EQ(lines[7], "YOU OWE" + trimmed(letters::amountWord(due, 8)));
  EXPECT_EQ(lines[9], "CLOSING");
}

// Only the second state is filled in, so G appears without F. One of the four quarterly amounts is
// enough to bring in section H.
TEST_F(Assembly, StateAmountDueAndQuartersAddTheirSections) {
  enterWages(2000000, 500000);
  data.states.state[1] = {letters::stateRowOf("OH"), true, {}};
  data.states.state[1].amounts[letters::kStateDue] = 100;
  data.states.state[1].amounts[letters::kStateQuarter4] = 2500;
  letters::assembleLetter(text, data);
  const std::vector<std::string> lines = linesOf(text, 13);
  EXPECT_EQ(lines[7], "STATE 2 OWED");
  EXPECT_EQ(lines[9], "QUARTERLY");
  EXPECT_EQ(lines[11], "CLOSING");
}

TEST_F(Assembly, ElectronicFilingOpensTheLetterAndEndsTheFormList) {
  enterWages(2000000, 500000);
  // The declaration for electronic filing, from its line.
  leave(supportOf(0, forms::f1040::supp8453.index));
  letters::assembleLetter(text, data);
  EXPECT_EQ(trimmed(text.line(3)), "FILED ELECTRONICALLY");

  letters::assembleInvoice(text, data);
  const std::vector<std::string> lines = linesOf(text, 8);
  // Form 1040 and Form W-2 on the first line, placed at the code word's
  // column; the declaration's note on the list's next line.
  std::string first = std::string(13, ' ') + forms::catalogEntry(1).title;
  // The second title starts at column 40 of the list plus the three blanks before the code word,
  // 43 in all; the first starts at 10 + 3 = 13.
  first.resize(43, ' ');
  first += forms::catalogEntry(43).title;
  EXPECT_EQ(lines[3], first);
  EXPECT_EQ(lines[4], std::string(10, ' ') + "ELECTRONIC FILING");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "TOTAL");
  for (const std::string& l : lines) EXPECT_EQ(l.find(forms::catalogEntry(4).title), std::string::npos) << l;
}

TEST_F(Assembly, ThreeFormsTakeTwoColumnsThenTheNextLine) {
  enterBusiness('1', 100000);  // with the Schedule SE it needs
  showMain();
  letters::LetterText list;
  list.setLine(1, "above");
  list.setLine(2, "%CONTENTS");
  list.setLine(3, "below");
  letters::ExpandCodeWords(list, data);
  std::string first(10, ' ');
  first += forms::catalogEntry(1).title;
  first.resize(40, ' ');
  first += forms::catalogEntry(forms::schC::kFormNumber).title;
  const std::string second = std::string(10, ' ') + forms::catalogEntry(forms::schSE::kFormNumber).title;
  EXPECT_EQ(linesOf(list, 4), (std::vector<std::string>{"above", first, second, "below"}));
}

// One Form 1040 at $25.00 and two copies of Schedule C at $15.00 make 2500 + 2 * 1500 = 5500. The
// forms without a fee in the set-up add nothing.
TEST_F(Assembly, InvoiceTotalCountsEachCopy) {
  type(forms::f1040::filingStatus, '2');  // joint: the second business is the spouse's
  enterWages(2000000, 500000);
  enterBusiness('1', 100000);
  enterBusiness('2', 200000);
  showMain();
  setup.formFees[forms::kForm1040] = 2500;
  setup.formFees[forms::schC::kFormNumber] = 1500;
  EXPECT_EQ(letters::InvoiceTotal(data), 5500);
  setup.stateFees[0] = 1000;
  setup.stateFees[1] = 700;
  // Only the first state is marked found, so its 1000 is added and the second state's 700 is not:
  // 5500 + 1000 = 6500.
  data.states.state[0] = {letters::stateRowOf("AZ"), true, {}};
  EXPECT_EQ(letters::InvoiceTotal(data), 6500) << "the fee of the state return found";
  EXPECT_EQ(letters::CodeWordText("AMT", data), "$    65.00");
}

// The sections shipped with the program, not the test's own.
class ShippedSections : public LettersTest {};

TEST_F(ShippedSections, TheLongestLetterKeepsItsClosingAndEveryCodeWordIsReplaced) {
  // Everything applies: filed electronically, tax owed, both states owed
  // with quarterly payments, the 1992 estimated tax worksheet.
  typeNames("ANN", "LEE");
  W2 w;
  w.wages = 4000000;
  enterW2(w);
  leave(supportOf(0, f::supp8453.index));  // the electronic filing declaration
  const int sheet = anotherCopy(forms::estTax::kFormNumber, 0, f::suppEstTax.index);
  type(forms::estTax::wagesYou, 4000000);
  leave(sheet);
  showMain();
  ASSERT_GT(f::Values{}.amount(f::line64), 0);
  data.names = letters::returnNames();
  for (int k = 0; k < 2; ++k) {
    data.states.state[k] = {letters::stateRowOf(k == 0 ? "IL" : "MO"), true, {}};
    data.states.state[k].amounts[letters::kStateDue] = 12000;
    data.states.state[k].amounts[letters::kStateQuarter4] = 5000;
  }
  letters::LetterText text;
  letters::assembleLetter(text, data);
  std::vector<std::string> lines = linesOf(text, letters::kLetterLines);
  // Captures lines by reference, so the same search works on the invoice once lines is assigned
  // again below.
  auto has = [&](const std::string& part) {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("Form 8453")) << "the opening of an electronically filed return";
  EXPECT_TRUE(has("Federal amount you owe"));
  EXPECT_TRUE(has("Illinois amount you owe"));
  EXPECT_TRUE(has("Missouri amount you owe"));
  EXPECT_TRUE(has("January 15, 1993"));
  EXPECT_TRUE(has("Sincerely,")) << "the closing fits in the 60 lines";
  // A percent sign still in the text would be a code word that was not replaced.
  EXPECT_FALSE(has("%"));

  letters::assembleInvoice(text, data);
  lines = linesOf(text, letters::kLetterLines);
  EXPECT_TRUE(has("STATEMENT"));
  EXPECT_TRUE(has("ELECTRONIC FILING"));
  EXPECT_TRUE(has("Thank you."));
  EXPECT_FALSE(has("%"));
}

}  // namespace
}  // namespace letterstest
