// Code words expand to the return's names, numbers and amounts, entered as
// a user enters them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/f1040.h"
#include "letters/amount_words.h"
#include "letters/code_words.h"
#include "letters/return_names.h"
#include "letters_fixture.h"

namespace letterstest {
namespace {

namespace f = forms::f1040;
using letters::CodeWordText;

std::string expanded(const std::string& line, const letters::LetterData& data) {
  letters::LetterText text;
  text.setLine(1, line);
  letters::ExpandCodeWords(text, data);
  std::string out(text.line(1));
  return out.erase(out.find_last_not_of(' ') + 1);
}

class CodeWords : public LettersTest {
 protected:
  void enterReturn(calc::Amount wages, calc::Amount withheld) {
    typeNames("JOHN", "SMITH", "MARY", "SMITH");
    f::Values main;
    main.setText(f::ssn, "123-45-6789");
    main.setText(f::spouseSsn, "987-65-4321");
    main.setText(f::street, "12 ELM STREET");
    main.setText(f::city, "SPRINGFIELD");
    main.setText(f::state, "IL");
    main.setText(f::zip, "62701");
    main.setText(f::occupation, "TEACHER");
    main.setMark(f::filingStatus, '2');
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

TEST_F(CodeWords, RefundAndAmountOwedFollowTheCalculation) {
  enterReturn(3000000, 900000);
  const f::Values main;
  ASSERT_GT(main.amount(f::line62), 0) << "withholding above the tax gives a refund";
  EXPECT_EQ(CodeWordText("REFUND", data), letters::amountWord(main.amount(f::line62), 8));
  EXPECT_EQ(CodeWordText("DUE", data), "");

  fresh();
  data.setup = &setup;
  enterReturn(3000000, 0);
  ASSERT_GT(f::Values{}.amount(f::line64), 0);
  EXPECT_NE(CodeWordText("DUE", data), "");
  EXPECT_EQ(CodeWordText("REFUND", data), "");
}

TEST(AmountWords, DollarSignSeparatorsAndZero) {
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
  EXPECT_EQ(expanded("Dear %YNAME, welcome", data), "Dear JOHN SMITH, welcome")
      << "text after a word follows the inserted text";
  // The second word goes to its own '%' column, over the flowed text.
  EXPECT_EQ(expanded("%JNAME %YNAME", data), "JOHN & JOHN SMITH");
  EXPECT_EQ(expanded("Owed: %DUE.", data), "Owed: .");
  EXPECT_EQ(expanded("5%", data), "5");
}

TEST_F(CodeWords, TextPastColumn65IsCut) {
  typeNames("ABCDEFGHIJ", "KLMNOPQRS");  // a full name of 20 characters
  data.names = letters::returnNames();
  ASSERT_EQ(data.names.taxpayer.size(), 20u);
  // The word at column 60 (counting from 1) keeps columns 60 to 65.
  const std::string line = std::string(59, '.') + "%YNAME";
  EXPECT_EQ(expanded(line, data), std::string(59, '.') + "ABCDEF");
}

}  // namespace
}  // namespace letterstest
