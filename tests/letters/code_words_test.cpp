// Code words expand to the return's names, numbers and amounts, entered as
// a user enters them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "calc/preparer_block.h"
#include "fields/estTax.h"
#include "fields/f1040.h"
#include "forms/add_copies.h"
#include "letters/amount_words.h"
#include "letters/code_words.h"
#include "letters/return_names.h"
#include "letters_fixture.h"

namespace letterstest {
namespace {

namespace f = forms::f1040;
using letters::CodeWordText;

// Runs one line through the expansion and drops the blanks at its end. For a line of blanks
// find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is erased.
std::string expanded(const std::string& line, const letters::LetterData& data) {
  letters::LetterText text;
  text.setLine(1, line);
  letters::ExpandCodeWords(text, data);
  std::string out(text.line(1));
  return out.erase(out.find_last_not_of(' ') + 1);
}

class CodeWords : public LettersTest {
 protected:
  // Enters a joint return with one W-2, amounts in cents. The names are gathered last, after
  // typing and the return to the main form, because data keeps a copy of them.
  void enterReturn(calc::Amount wages, calc::Amount withheld) {
    type(f::filingStatus, '2');
    typeNames("JOHN", "SMITH", "MARY", "SMITH");
    type(f::ssn, "123-45-6789");
    type(f::spouseSsn, "987-65-4321");
    type(f::street, "12 ELM STREET");
    type(f::city, "SPRINGFIELD");
    type(f::state, "IL");
    type(f::zip, "62701");
    type(f::occupation, "TEACHER");
    W2 w;
    w.wages = wages;
    w.withheld = withheld;
    enterW2(w);
    showMain();
    data.names = letters::returnNames();
    data.date = "04/10/92";
  }
};

TEST_F(CodeWords, NamesAndNumbersOfTheReturn) {
  enterReturn(3000000, 600000);
  struct Case {
    const char* word;
    std::string text;
  };
  // Address and occupation keep their field widths: 13 characters and 17 blanks make 30, 7 and 13
  // make 20. A word with nothing to show and a word that does not exist both give an empty text.
  const std::vector<Case> cases = {
      {"JNAME", "JOHN & MARY SMITH"},
      {"YNAME", "JOHN SMITH"},
      {"SNAME", "MARY SMITH"},
      {"TSSN", "123-45-6789"},
      {"SSSN", "987-65-4321"},
      {"ADDR", "12 ELM STREET" + std::string(17, ' ')},
      {"CITY", "SPRINGFIELD, IL   62701     "},
      {"OCC1", "TEACHER" + std::string(13, ' ')},
      {"DATE", "04/10/92"},
      {"PRE85N", "X"},
      {"PRE85Y", ""},
      {"DUE", ""},
      {"ST1", ""},
      {"ST2DUE", ""},
      {"QTR1", ""},
      {"NOSUCHWORD", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeWordText(c.word, data), c.text) << c.word;
}

// The same wages are entered twice, with 9,000.00 withheld and then with nothing, so that REFUND
// and DUE each get a turn at being empty.
TEST_F(CodeWords, RefundAndAmountOwedFollowTheCalculation) {
  enterReturn(3000000, 900000);
  const f::Values main;
  ASSERT_GT(main.amount(f::line62), 0) << "withholding above the tax gives a refund";
  EXPECT_EQ(CodeWordText("REFUND", data), letters::amountWord(main.amount(f::line62), 8));
  EXPECT_EQ(CodeWordText("DUE", data), "");

  // The second return starts from a fresh model, so the withholding of the first cannot carry
  // over.
  fresh();
  data.setup = &setup;
  enterReturn(3000000, 0);
  ASSERT_GT(f::Values{}.amount(f::line64), 0);
  EXPECT_NE(CodeWordText("DUE", data), "");
  EXPECT_EQ(CodeWordText("REFUND", data), "");
}

TEST_F(CodeWords, PreparerWordsComeFromThePreparerSetUpCopiedIntoTheReturn) {
  // The preparer set-up fields 1 to 11 as the options hold them.
  static const char kPreparer[12][31] = {"", "", "DOROTHY A. KELLER", "KELLER TAX SERVICE", "201 WEST MONROE STREET",
                                         "SPRINGFIELD", "IL", "62701", "", "", "217-555-0142", ""};
  // The set-up must be bound before the return is entered, since that is when its fields are
  // copied in.
  calc::bindPreparerFields(kPreparer);
  enterReturn(3000000, 600000);
  // Unbinding before the words are read shows that they come from the return and not from the
  // set-up.
  calc::bindPreparerFields(nullptr);
  // The text must not be longer than the width: the subtraction is unsigned and would wrap to a
  // huge count.
  auto padded = [](std::string s, size_t width) { return s + std::string(width - s.size(), ' '); };
  EXPECT_EQ(CodeWordText("PNAME", data), padded("DOROTHY A. KELLER", 30));
  EXPECT_EQ(CodeWordText("PFIRM", data), padded("KELLER TAX SERVICE", 30));
  EXPECT_EQ(CodeWordText("PADDR", data), padded("201 WEST MONROE STREET", 30));
  EXPECT_EQ(CodeWordText("PCITY", data), "SPRINGFIELD, IL   62701     ");
  EXPECT_EQ(CodeWordText("PPHONE", data), "217-555-0142");
}

TEST_F(CodeWords, AnAddressNotGivenLeavesNoLoneComma) {
  // Names only: no city, state or ZIP on the return, no paid preparer.
  typeNames("ANN", "LEE", "", "");
  // The fields are emptied explicitly, so the result does not hang on what the new return or the
  // fixture put there.
  for (auto field : {f::city, f::state, f::zip}) type(field, "");
  showMain();
  data.names = letters::returnNames();
  EXPECT_EQ(CodeWordText("CITY", data), "");
  EXPECT_EQ(CodeWordText("PCITY", data), "");
  EXPECT_EQ(expanded("Dear %YNAME:", data), "Dear ANN LEE:");
  type(f::state, "IL");
  // With the state alone, the comma, the three blanks and a ZIP of ten blanks all remain; the
  // whole text is left out when all three parts are empty.
  EXPECT_EQ(CodeWordText("CITY", data), ", IL   " + std::string(10, ' ')) << "a part given keeps the layout";
}

TEST_F(CodeWords, StateWordsGiveTheResultsOfAStateReturnFoundAndNothingElse) {
  enterReturn(3000000, 600000);
  letters::StateReturn& il = data.states.state[0];
  // The result is filled in by hand, without a state file. The empty braces zero the amounts, so
  // those not set below, such as the amount due, must print as nothing.
  il = {letters::stateRowOf("IL"), true, {}};
  il.amounts[letters::kStateOverpaid] = 31240;
  il.amounts[letters::kStateRefund] = 21240;
  il.amounts[letters::kStateCredit] = 10000;
  il.amounts[letters::kStateQuarter1] = 2500;
  il.amounts[letters::kStateQuarter4] = 125000;
  // State 2 was not found: what its row still holds is not shown.
  letters::StateReturn& ma = data.states.state[1];
  // The row and a refund of 50.00 are set but the found flag is false, so both ST2 and ST2REF must
  // stay empty.
  ma = {letters::stateRowOf("MA"), false, {}};
  ma.amounts[letters::kStateRefund] = 5000;
  struct Case {
    const char* word;
    const char* text;
  };
  // Words must match in full: ST1REF is known and ST1REFUND is not, so the longer one gives an
  // empty text instead of the refund. Amounts are in cents, 125000 giving $ 1,250.00.
  const std::vector<Case> cases = {
      {"ST1", "Illinois"},           {"ST1OVER", "$   312.40"}, {"ST1REF", "$   212.40"},
      {"ST1CRED", "$   100.00"},     {"ST1DUE", ""},           {"ST1PEN", ""},
      {"ST1QTR1", "$    25.00"},     {"ST1QTR2", ""},          {"ST1QTR4", "$ 1,250.00"},
      {"ST1REFUND", ""},             {"ST2", ""},              {"ST2REF", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeWordText(c.word, data), c.text) << c.word;
}

TEST_F(CodeWords, QuarterWordsComeFromTheEstimatedTaxWorksheetComputedFirst) {
  enterReturn(4000000, 0);
  // F6 on the worksheet's line of Form 1040; the 1992 wages typed, the
  // worksheet not yet computed.
  const int sheet = anotherCopy(forms::estTax::kFormNumber, 0, f::suppEstTax.index);
  namespace es = forms::estTax;
  type(es::wagesYou, 4000000);
  ASSERT_EQ(es::Values{}.amount(es::line16), 0) << "not computed yet";
  // QTR1 is asked for before the worksheet is opened again, so expanding the word must itself
  // bring about the calculation.
  const std::string q1 = CodeWordText("QTR1", data);
  edit(sheet);
  const es::Values ws;
  // Without an installment due, the quarter words would all be empty and the comparisons below
  // would say little.
  ASSERT_GT(ws.amount(es::line16), 0) << "a 1992 installment is due";
  EXPECT_EQ(q1, letters::amountWord(ws.amount(es::q1Pay), 8));
  EXPECT_EQ(CodeWordText("QTR2", data), letters::amountWord(ws.amount(es::q2Pay), 8));
  EXPECT_EQ(CodeWordText("QTR3", data), letters::amountWord(ws.amount(es::q3Pay), 8));
  EXPECT_EQ(CodeWordText("QTR4", data), letters::amountWord(ws.amount(es::q4Pay), 8));
  EXPECT_EQ(ws.amount(es::q4Pay), ws.amount(es::line16));
}

TEST(AmountWords, DollarSignSeparatorsAndZero) {
  // The rounding option is shared by the whole program, so it is saved here and put back at the
  // end for the tests that follow.
  const char saved = calc::roundingOption();
  calc::roundingOption() = 'N';
  EXPECT_EQ(letters::amountWord(123456, 8), "$ 1,234.56");
  EXPECT_EQ(letters::amountWord(5000, 8), "$    50.00");
  EXPECT_EQ(letters::amountWord(123456789, 8), "$1,234,567.89");
  EXPECT_EQ(letters::amountWord(-123456, 8), "$-1,234.56");
  EXPECT_EQ(letters::amountWord(0, 8), "");
  calc::roundingOption() = 'Y';
  EXPECT_EQ(letters::amountWord(123456, 8), "$ 1,234.") << "whole dollars drop the cents";
  calc::roundingOption() = saved;
}

TEST_F(CodeWords, ExpansionPlacesEachWordAtItsOwnColumn) {
  enterReturn(3000000, 600000);
  EXPECT_EQ(expanded("Dear %YNAME:", data), "Dear JOHN SMITH:");
  // Following text moves along with the inserted one, but a later word keeps its place. In %JNAME
  // %YNAME the second '%' is at column 8, so JOHN & (seven characters with its blank) stays and
  // JOHN SMITH covers the rest of the joint name.
  EXPECT_EQ(expanded("Dear %YNAME, welcome", data), "Dear JOHN SMITH, welcome")
      << "text after a word follows the inserted text";
  // The second word goes to its own '%' column, over the flowed text.
  EXPECT_EQ(expanded("%JNAME %YNAME", data), "JOHN & JOHN SMITH");
  // An empty word takes no room, so the full stop closes up; a '%' with no word after it
  // disappears.
  EXPECT_EQ(expanded("Owed: %DUE.", data), "Owed: .");
  EXPECT_EQ(expanded("5%", data), "5");
  // Preparer lines that were never filled hold zero bytes in the model (a
  // return the editor starts holds blanks there, so they are set here).
  f::Values main;
  std::memset(main.bytes(f::prepFirm), 0, size_t(f::prepFirm.size()));
  // Confirms that the word really carries zero bytes, so that the next check tests their
  // replacement. Its 32 blanks are the 30 of the firm field and one on each side.
  ASSERT_NE(CodeWordText("PFIRM", data).find('\0'), std::string::npos);
  EXPECT_EQ(expanded("Firm %PFIRM end", data), "Firm" + std::string(32, ' ') + "end")
      << "a zero byte would end the line";
}

// Twenty characters from column 60 would run to column 79, so the last 14 must be lost and ABCDEF
// kept.
TEST_F(CodeWords, TextPastColumn65IsCut) {
  typeNames("ABCDEFGHIJ", "KLMNOPQRS");  // a full name of 20 characters
  data.names = letters::returnNames();
  // The name must have survived entry at full length; a shortened one could fit the line and leave
  // nothing to cut.
  ASSERT_EQ(data.names.taxpayer.size(), 20u);
  // The word at column 60 (counting from 1) keeps columns 60 to 65.
  const std::string line = std::string(59, '.') + "%YNAME";
  EXPECT_EQ(expanded(line, data), std::string(59, '.') + "ABCDEF");
}

}  // namespace
}  // namespace letterstest
