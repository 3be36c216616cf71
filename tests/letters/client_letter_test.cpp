// The letter and the invoice of typical returns entered through the editor:
// what each code word prints is what the return's own lines show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fields/estTax.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "fields/schC.h"
#include "fields/schD.h"
#include "fields/schDShort.h"
#include "fields/schERent.h"
#include "fields/w2.h"
#include "letters/amount_words.h"
#include "letters/code_words.h"
#include "letters/letter_assembly.h"
#include "letters/return_names.h"
#include "editor/editor_commands.h"
#include "letters_fixture.h"
#include "platform/keyboard.h"

namespace letterstest {
namespace {

namespace f = forms::f1040;
namespace a = forms::f1040A;
namespace es = forms::estTax;
using letters::CodeWordText;

// Expected amounts go through the same formatter as the letter, so these tests check which figure
// a word picks; the format itself is checked by literal texts elsewhere.
std::string money(calc::Amount cents) { return letters::amountWord(cents, 8); }

class ClientLetter : public LettersTest {
 protected:
  // The names are copied at the time of the call, so a test types them and goes back to the main
  // form before gathering.
  void gather() {
    data.names = letters::returnNames();
    data.date = "04-10-92";
  }
  struct Case {
    const char* word;
    std::string text;
  };
  void expectWords(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(CodeWordText(c.word, data), c.text) << c.word;
  }
};

// Amounts are in cents: wages of 24,000.00 with 4,000.00 withheld. JNAME and YNAME agree because
// there is no spouse, and SNAME is empty.
TEST_F(ClientLetter, SingleReturnWithARefund) {
  type(f::filingStatus, '1');
  typeNames("ANN", "LEE");
  W2 w;
  w.wages = 2400000;
  w.withheld = 400000;
  enterW2(w);
  showMain();
  gather();
  const f::Values main;
  // A zero amount prints as an empty text, so without this check the REFUND comparison could pass
  // with no refund at all.
  ASSERT_GT(main.amount(f::line62), 0);
  expectWords({{"JNAME", "ANN LEE"},
               {"YNAME", "ANN LEE"},
               {"SNAME", ""},
               {"OVERPD", money(main.amount(f::line61))},
               {"REFUND", money(main.amount(f::line62))},
               {"CREDIT", ""},
               {"DUE", ""},
               {"PENALTY", ""}});
}

// Withholding of 3,000.00 on joint wages of 50,000.00 leaves tax to pay, and the worksheet with
// 52,000.00 of 1992 wages supplies the four quarterly payments.
TEST_F(ClientLetter, JointReturnWithABalanceDueAnd1992Estimates) {
  type(f::filingStatus, '2');
  typeNames("JOHN", "SMITH", "MARY", "SMITH");
  W2 w;
  w.wages = 5000000;
  w.withheld = 300000;
  enterW2(w);
  const int sheet = anotherCopy(es::kFormNumber, 0, f::suppEstTax.index);
  type(es::wagesYou, 5200000);
  leave(sheet);
  showMain();
  gather();
  const f::Values main;
  ASSERT_GT(main.amount(f::line64), 0);
  // The worksheet is opened again because its lines are read from the copy being edited. The
  // payments are copied into q before the main form returns, so the expected texts no longer
  // depend on which form is shown.
  edit(sheet);
  const es::Values ws;
  ASSERT_GT(ws.amount(es::q1Pay), 0);
  const calc::Amount q[4] = {ws.amount(es::q1Pay), ws.amount(es::q2Pay), ws.amount(es::q3Pay), ws.amount(es::q4Pay)};
  showMain();
  expectWords({{"JNAME", "JOHN & MARY SMITH"},
               {"SNAME", "MARY SMITH"},
               {"DUE", money(main.amount(f::line64))},
               {"REFUND", ""},
               {"QTR1", money(q[0])},
               {"QTR2", money(q[1])},
               {"QTR3", money(q[2])},
               {"QTR4", money(q[3])}});
}

TEST_F(ClientLetter, Form1040AReturn) {
  fresh();
  // The set-up pointer is given again after fresh(), before anything reads the letter data.
  data.setup = &setup;
  onForm1040A();
  type(a::filingStatus, '1');
  type(a::firstName, "ANN");
  type(a::lastName, "LEE");
  type(a::street, "4 OAK LANE");
  type(a::city, "DAYTON");
  type(a::state, "OH");
  type(a::zip, "45402");
  W2 w;
  w.wages = 2400000;
  w.withheld = 100000;
  enterW2(w);
  const int sheet = anotherCopy(es::kFormNumber, 0, a::suppEstTax.index);
  type(es::wagesYou, 2600000);
  leave(sheet);
  showMain();
  gather();
  const a::Values main;
  ASSERT_GT(main.amount(a::line31), 0);
  edit(sheet);
  const calc::Amount q1 = es::Values{}.amount(es::q1Pay);
  ASSERT_GT(q1, 0);
  showMain();
  // CITY has a fixed layout: the city, a comma, the state, three blanks and the ZIP filled out to
  // ten characters, hence the five blanks after 45402.
  expectWords({{"YNAME", "ANN LEE"},
               {"CITY", "DAYTON, OH   45402     "},
               {"DUE", money(main.amount(a::line31))},
               {"OVERPD", ""},
               {"REFUND", ""},
               {"QTR1", money(q1)}});
  // The shipped letter: line 31 owed brings the federal due section.
  letters::LetterText text;
  letters::assembleLetter(text, data);
  // The letter is searched line by line because the place of the section is not fixed; find() == 0
  // asks that a line begin with the text.
  bool owed = false;
  for (int n = 1; n <= letters::kLetterLines; ++n)
    owed = owed || std::string(text.line(n)).find("Federal amount you owe       " + money(main.amount(a::line31))) == 0;
  EXPECT_TRUE(owed);
}

TEST_F(ClientLetter, InvoiceChargesEachFormAndEachRentalProperty) {
  type(f::filingStatus, '2');
  typeNames("JOHN", "SMITH", "MARY", "SMITH");
  W2 w;
  w.wages = 3000000;
  enterW2(w);
  w.owner = '2';
  enterW2(w);
  namespace r = forms::schERent;
  // One rental sheet holds properties A and B. Both are filled in, so the sheet's fee counts twice
  // though there is one copy.
  const int rentals = supportOf(f::line18Rental);
  type(r::kindA, "DUPLEX");
  type(r::line3A, 600000);
  type(r::kindB, "CONDO");
  type(r::line3B, 300000);
  leave(rentals);
  showMain();
  gather();
  setup.formFees[forms::kForm1040] = 5000;
  setup.formFees[forms::w2::kFormNumber] = 500;
  setup.formFees[r::kFormNumber] = 1500;
  setup.formFees[forms::kForm1040A] = 9900;  // not this return's main form
  // In cents: 5000 for the main form, 1000 for two W-2s and 3000 for two properties make 9000,
  // printed as $ 90.00.
  EXPECT_EQ(letters::InvoiceTotal(data), 5000 + 2 * 500 + 2 * 1500);
  EXPECT_EQ(CodeWordText("AMT", data), "$    90.00");
}

TEST_F(ClientLetter, StateReturnFileGivesTheStateColumnAndItsDueSection) {
  typeNames("ANN", "LEE");
  W2 w;
  w.wages = 2400000;
  w.withheld = 400000;
  enterW2(w);
  showMain();
  gather();
  // The Michigan return of the same name: form 1 with amount due (field
  // 101), overpaid (102) and penalty (99); field records as return files hold them.
  std::string bytes;
  // A record starts with its length, low byte first, counting the two length bytes and the type as
  // well as the body. An amount has a body of 8 bytes, so its length is 11; the high byte is fixed
  // at zero, so a body must stay within 252 bytes.
  auto record = [&](char type, const std::string& body) {
    bytes += char(3 + body.size());
    bytes += '\0';
    bytes += type;
    bytes += body;
  };
  // The cents are stored low byte first: 12300 is 0x300C and gives 0C 30 00 00. The cast to
  // unsigned keeps the shift well defined for a negative amount.
  auto amount = [&](int field, int32_t cents) {
    std::string b{char(field), '\0', char(5), '\0'};
    for (int i = 0; i < 4; ++i) b += char((uint32_t(cents) >> (8 * i)) & 0xFF);
    record('D', b);
  };
  // The form record comes ahead of the amounts that belong to it: form number 1 and 39 zero bytes,
  // a body of 40.
  record('F', std::string(1, char(1)) + std::string(39, '\0'));
  amount(101, 12300);
  amount(99, 300);
  amount(102, 0);
  writeProgramFile("LEE.MI1", bytes);
  // Two letters are copied without a terminating zero.
  std::copy_n("MI", 2, setup.state1Name);
  // The name is passed filled out with blanks to eight characters, while the file on disk is plain
  // LEE.MI1.
  data.states = letters::readStateResults(setup, "LEE     ");
  ASSERT_TRUE(data.states.state[0].found);
  // Field 102 is present but zero, so ST1OVER is empty just as if it had not been recorded.
  expectWords({{"ST1", "Michigan"}, {"ST1DUE", "$   123.00"}, {"ST1PEN", "$     3.00"}, {"ST1OVER", ""}});
  letters::LetterText text;
  letters::assembleLetter(text, data);
  bool owed = false;
  for (int n = 1; n <= letters::kLetterLines; ++n)
    owed = owed || std::string(text.line(n)).find("Michigan amount you owe      $   123.00") == 0;
  EXPECT_TRUE(owed);
}

// The short-term sheets have a fee of their own, charged once however many copies there are,
// unlike the W-2, whose fee is charged for each copy.
TEST_F(ClientLetter, ShortTermSheetsAreChargedOnceAndOnlyWhenTheReturnHasThem) {
  setup.formFees[forms::kForm1040] = 5000;
  setup.formFees[forms::schC::kFormNumber] = 2000;
  setup.formFees[forms::schD::kFormNumber] = 1000;
  setup.formFees[forms::schDShort::kFormNumber] = 500;
  // A business and no capital gains: no sheet to charge.
  enterBusiness('1', 100000);
  showMain();
  // The fees set for Schedule D and its sheets add nothing while the return has neither: 5000 +
  // 2000 = 7000.
  EXPECT_EQ(letters::InvoiceTotal(data), 5000 + 2000);

  fresh();
  data.setup = &setup;
  // Schedule D with two short-term sheets: one charge for the sheets.
  namespace d = forms::schD;
  namespace st = forms::schDShort;
  const int schedule = supportOf(0, f::line13.index);
  for (int k = 0; k < 2; ++k) {
    const int sheet = anotherCopy(st::kFormNumber, schedule, d::contShortCost.index);
    type(st::salesPrice(0), 120000);
    type(st::cost(0), 100000);
    leave(sheet);
  }
  showMain();
  // Two copies must really exist, or a single charge below would prove nothing.
  ASSERT_EQ(forms::catalogEntry(st::kFormNumber).copiesInUse, 2);
  EXPECT_EQ(letters::InvoiceTotal(data), 5000 + 1000 + 500);
}

// What the letter of the return shows when the letters key is pressed.
std::string refundOnLetter;
// The menu hook is a plain function without arguments, so it leaves its text in a global. It reads
// REFUND from the model with empty letter data.
void letterOfTheMoment() { refundOnLetter = CodeWordText("REFUND", letters::LetterData{}); }

TEST_F(ClientLetter, TheLettersKeyRightAfterAFigureIsTypedShowsTheFigure) {
  W2 w;
  w.wages = 2400000;
  w.withheld = 400000;
  enterW2(w);
  showMain();
  // This figure is from before the payment is typed; a letter made from a stale calculation would
  // show it again.
  const calc::Amount before = f::Values{}.amount(f::line62);
  ASSERT_GT(before, 0);
  // The payment with the extension typed, then F3 at once on the same page.
  type(f::line57, 50000);
  editor::editorCommands().lettersMenu = letterOfTheMoment;
  // No showMain() comes between the typing and the key, since that could bring the return up to
  // date and hide a missing recalculation.
  entry().press({platform::key::F3});
  // The hook is shared by the whole program and is cleared so that later tests do not call it.
  editor::editorCommands().lettersMenu = nullptr;
  showMain();
  ASSERT_EQ(f::Values{}.amount(f::line62), before + 50000);
  EXPECT_EQ(refundOnLetter, money(before + 50000)) << "the letter is made from the return as typed";
}

}  // namespace
}  // namespace letterstest
