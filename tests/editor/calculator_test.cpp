// The calculator: its arithmetic and memory keys on the registers, its run
// over page 7 of the shipped main screen library, and the transfer of its
// result into a line of the form.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "calc/arithmetic.h"
#include "editor/calculator.h"
#include "editor/calculator_keys.h"
#include "editor/calculator_transfer.h"
#include "editor/line_entry.h"
#include "entry_support.h"
#include "forms/kinds.h"
#include "forms/model.h"
#include "key_feed.h"
#include "platform/video.h"
#include "screen_fields.h"
#include "support/shipped_library.h"
#include "ui/attributes.h"
#include "ui/completion_key.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace {

using namespace platform::key;

// Checks the calculator at three depths. The key tests call calculatorKey on a CalculatorState
// whose entry text was put in by hand; the run tests feed whole key sequences to runCalculator on
// the real screen page; the transfer tests hand a finished amount to a line descriptor. Amounts
// are whole cents throughout, so 3333 is 33.33. Refusals are recognised by reading the message
// back from the screen, which is why the message line is cleared before a key whose message
// matters. The video backend, the message flag and the rounding option are global, so the fixtures
// set them up again for each test.
constexpr int kLimitMessage = 42;

// One key of a sequence, with the text typed into the entry line before it.
struct Press {
  // A null pointer, used only by the memory cases, leaves the entry line as the previous key left
  // it, while "" blanks it first.
  const char* typed;
  platform::KeyCode key;
};

// Pads or cuts the text to the entry width and copies one byte more for the terminator, so
// calcEntry needs room for width + 1. The text must not be null, because it goes straight into a
// std::string.
void typeEntry(editor::CalculatorState& s, const char* typed) {
  // Line entry leaves the typed text at the left of the blank line.
  std::string text = typed;
  text.resize(editor::kCalcEntryWidth, ' ');
  std::memcpy(s.calcEntry, text.c_str(), text.size() + 1);
}

// The explicit length keeps trailing blanks in the comparison, so a partly cleared line can't pass
// for a blank one.
std::string entryOf(const editor::CalculatorState& s) { return std::string(s.calcEntry, editor::kCalcEntryWidth); }

class CalculatorKeys : public ::testing::Test {
 protected:
  // Even direct calls of calculatorKey need a screen, since shownMessage() reads row 24. The
  // backend is set before the area is cleared, and the shown flag is reset because it outlives a
  // single test.
  void SetUp() override {
    platform::setVideoBackend(std::make_unique<entry_test::SilentVideo>());
    ui::setAttributesFromColours(ui::defaultColours('C'));
    ui::setCurrentAttribute(0x07);
    ui::clearArea(1, 1, 25, 80);
    ui::messageShown() = false;
  }

  // Runs the presses; true when message 42 was shown at some press.
  bool run(editor::CalculatorState& s, const std::vector<Press>& presses) {
    bool limit = false;
    for (const Press& p : presses) {
      entry_test::forgetMessage();
      typeEntry(s, p.typed);
      EXPECT_EQ(editor::calculatorKey(s, p.key), editor::CalculatorStep::Stay);
      // The finding is kept across presses: the next forgetMessage() wipes the row, so a refusal
      // in the middle of a sequence would be lost if only the last press were looked at.
      if (entry_test::shownMessage() == kLimitMessage) limit = true;
    }
    return limit;
  }
};

// One sequence on fresh registers, with the result expected in cents and whether the limit message
// must appear on the way.
struct ArithmeticCase {
  const char* name;
  std::vector<Press> presses;
  calc::Amount result;
  bool limit;
};

// An operator key first applies the operator already pending to the result and the entry, then
// becomes pending itself. For 100 / 3 =, the '/' adds 100.00 to the cleared result, and the '='
// divides 10000 cents by 3 and rounds to 3333. In 100 Enter 3 / =, Enter leaves '+' pending, so 3
// is added to give 10300, and the blank entry then skips the division.
TEST_F(CalculatorKeys, OperatorsActOnThePendingOperatorWithinTheLimits) {
  // The accepted range is lopsided: 99999999 cents at the top, -9999999 at the bottom. Rounding
  // happens at each step, so 1 / 3 gives 33 and times 3 gives 99, and 2.5 * 4.25 = 10.625 becomes
  // 1063. A divisor of .001 must keep its fraction of a cent: 1000 / .001 is 1000000.00, past the
  // limit, whereas a divisor cut to zero would merely skip the division.
  const std::vector<ArithmeticCase> cases = {
      {"100 / 3 = rounds to the cent", {{"100", '/'}, {"3", '='}}, 3333, false},
      {"100 Enter 3 / = skips the division by an empty entry", {{"100", Enter}, {"3", '/'}, {"", '='}}, 10300, false},
      {"7 / 0 = leaves the result", {{"7", '/'}, {"0", '='}}, 700, false},
      {"50 - 80 = goes below zero exactly", {{"50", '-'}, {"80", '='}}, -3000, false},
      {"12 * 3 =", {{"12", '*'}, {"3", '='}}, 3600, false},
      {"2.5 * 4.25 =", {{"2.5", '*'}, {"4.25", '='}}, 1063, false},
      {"0.05 / 2 = rounds half up", {{".05", '/'}, {"2", '='}}, 3, false},
      {"1 / 3 * 3 = works on the rounded cents", {{"1", '/'}, {"3", '*'}, {"3", '='}}, 99, false},
      {"33.33 + 0.67 = is exact", {{"33.33", '+'}, {"0.67", '='}}, 3400, false},
      {"blanks before and text after the number", {{"  12.5x7", '='}}, 1250, false},
      {"a second point ends the number", {{"1.2.3", '='}}, 120, false},
      {"the highest result is kept", {{"999999.99", '='}}, 99999999, false},
      {"999999.99 + 0.01 = is refused", {{"999999.99", '+'}, {"0.01", '='}}, 99999999, true},
      {"the lowest result is kept", {{"0", '-'}, {"99999.99", '='}}, -9999999, false},
      {"one cent below the lowest is refused", {{"0", '-'}, {"99999.99", '-'}, {"1", '='}}, -9999999, true},
      {"a huge entry is refused, not wrapped", {{"9999999999", '='}}, 0, true},
      {"multiplying past the limit is refused", {{"1000", '*'}, {"1000", '='}}, 100000, true},
      {"dividing by a fraction of a cent past the limit", {{"1000", '/'}, {".001", '='}}, 100000, true},
  };
  for (const ArithmeticCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case relies on a new state starting with a zero result and '+' pending.
    editor::CalculatorState s;
    EXPECT_EQ(run(s, c.presses), c.limit);
    // A refused step keeps the result from before it: 1000 * 1000 stays at 100000 cents, and a
    // huge first entry leaves 0.
    EXPECT_EQ(s.calcResult, c.result);
    EXPECT_EQ(s.calcPending, '+') << "'=' and Enter leave '+' pending";
    EXPECT_EQ(entryOf(s), std::string(editor::kCalcEntryWidth, ' ')) << "every step blanks the entry line";
  }
}

// Pressing '/' after 8 must still add, because '+' is what was pending: 0 + 800 = 800. Applying
// the pressed key at once would give 0 / 8 = 0.
TEST_F(CalculatorKeys, AnOperatorKeyBecomesThePendingOne) {
  for (const platform::KeyCode op : {'+', '-', '*', '/'}) {
    editor::CalculatorState s;
    run(s, {{"8", op}});
    EXPECT_EQ(s.calcPending, char(op));
    EXPECT_EQ(s.calcResult, 800) << "the first operator adds to the cleared result";
  }
}

struct MemoryCase {
  const char* name;
  std::vector<Press> presses;
  calc::Amount memory;
  calc::Amount result;
  std::string entry;  // the entry line after the presses
  bool limit;
};

TEST_F(CalculatorKeys, MemoryKeys) {
  const std::string blank(editor::kCalcEntryWidth, ' ');
  std::vector<MemoryCase> cases = {
      {"Mem + moves the result into the memory", {{"12", '='}, {"", F5}}, 1200, 0, blank, false},
      {"Mem + adds up", {{"12", '='}, {"", F5}, {"3", '='}, {"", F5}}, 1500, 0, blank, false},
      {"Mem - subtracts", {{"12", '='}, {"", F5}, {"20", '='}, {"", F6}}, -800, 0, blank, false},
      {"R Mem puts the memory into the entry line", {{"12", '='}, {"", F5}, {"", F7}}, 1200, 0, "     12.00", false},
      {"a recalled memory is used", {{"12", '='}, {"", F5}, {"", F7}, {nullptr, '='}}, 1200, 1200, blank, false},
      {"a recalled negative memory keeps its sign",
       {{"5", '='}, {"", F6}, {"", F7}, {nullptr, '+'}, {"1", '='}},
       -500,
       -400,
       blank,
       false},
      {"C Mem clears the memory only", {{"12", '='}, {"", F5}, {"4", '='}, {"", F3}}, 0, 400, blank, false},
      {"C All clears result and entry, not the memory",
       {{"12", '='}, {"", F5}, {"4", '='}, {"9", F4}},
       1200,
       0,
       blank,
       false},
      {"C Ent. clears the entry only", {{"4", '='}, {"9", F2}}, 0, 400, blank, false},
  };
  // Ten highest results fill the memory as far as R Mem can show it; the
  // eleventh is refused and stays the result.
  MemoryCase full{"a memory past what R Mem can show is refused", {}, 10 * 99999999, 99999999, blank, true};
  // Ten times 99999999 is 999999990 cents, shown as 9999999.90, which takes ten characters. An
  // eleventh would make 10999999.89, one character more. The refused Mem + must also leave the
  // result in place, so the amount isn't lost.
  for (int i = 0; i < 11; ++i) {
    full.presses.push_back({"999999.99", '='});
    full.presses.push_back({"", F5});
  }
  cases.push_back(full);
  for (const MemoryCase& c : cases) {
    SCOPED_TRACE(c.name);
    editor::CalculatorState s;
    bool limit = false;
    // The loop of run() can't serve here, as it types an entry before every key and would
    // overwrite what R Mem has just put there.
    for (const Press& p : c.presses) {
      entry_test::forgetMessage();
      if (p.typed) typeEntry(s, p.typed);
      EXPECT_EQ(editor::calculatorKey(s, p.key), editor::CalculatorStep::Stay);
      if (entry_test::shownMessage() == kLimitMessage) limit = true;
    }
    EXPECT_EQ(s.calcMemory, c.memory);
    EXPECT_EQ(s.calcResult, c.result);
    EXPECT_EQ(entryOf(s), c.entry);
    EXPECT_EQ(limit, c.limit);
  }
}

// The registers start with distinct nonzero values, so a key that touches one of them shows. Keys
// that end the calculator only report the step; F8 and a letter are ignored and keep it open.
TEST_F(CalculatorKeys, KeysThatEndTheCalculatorOrAskForHelp) {
  const std::vector<std::pair<platform::KeyCode, editor::CalculatorStep>> cases = {
      {F1, editor::CalculatorStep::Help},   {F9, editor::CalculatorStep::Save},
      {F10, editor::CalculatorStep::NoSave}, {Esc, editor::CalculatorStep::NoSave},
      {F8, editor::CalculatorStep::Stay},    {'x', editor::CalculatorStep::Stay},
  };
  for (const auto& [key, step] : cases) {
    editor::CalculatorState s;
    typeEntry(s, "5");
    s.calcResult = 700;
    s.calcMemory = 300;
    EXPECT_EQ(editor::calculatorKey(s, key), step) << key;
    EXPECT_EQ(s.calcResult, 700) << key;
    EXPECT_EQ(s.calcMemory, 300) << key;
    EXPECT_EQ(entryOf(s).substr(0, 1), "5") << key;
  }
}

// The calculator run for real on page 7 of SCREEN1.S91.
class CalculatorRun : public test_support::ShippedLibrary {
 protected:
  void SetUp() override {
    test_support::ShippedLibrary::SetUp();
    platform::setVideoBackend(std::make_unique<entry_test::SilentVideo>());
    platform::setKeySource(std::make_unique<entry_test::FeedKeys>(&feed, Esc));
    ui::setAttributesFromColours(ui::defaultColours('C'));
    ui::setCurrentAttribute(0x07);
    ui::clearArea(1, 1, 25, 80);
    ui::messageShown() = false;
    ui::completionKey() = 0;
    editor::useAutoAdvanceFlag(nullptr);
    ASSERT_EQ(ui::selectScreenLibrary("SCREEN1.S91"), 1);
    // The option is bound by address, so a test that assigns `rounding` later changes what the
    // calculator sees.
    calc::bindRoundingOption(&rounding);
  }
  void TearDown() override {
    // Unbinds the option before the fixture, and with it the bound character, goes away.
    calc::bindRoundingOption(nullptr);
    test_support::ShippedLibrary::TearDown();
  }

  // Going through unsigned char keeps a character above 127 from becoming a negative key code.
  void feedText(const std::string& text) {
    for (char c : text) feed.keys.push_back(static_cast<unsigned char>(c));
  }

  entry_test::KeyFeed feed;
  char rounding = 'N';
};

// Rounding to whole units applies to the amount handed over, not to the registers: with 'Y', 3333
// becomes 3300 and 250 becomes 300. F9 with nothing typed still reports a transfer, of 0, so
// callers must look at `transfer` and not at the amount to tell whether anything was saved.
TEST_F(CalculatorRun, SaveRTransfersTheResultRoundedAsTheOptionSays) {
  struct Case {
    char rounding;
    std::string typed;
    calc::Amount amount;
  };
  const std::vector<Case> cases = {
      {'N', "100/3=", 3333}, {'Y', "100/3=", 3300}, {'Y', "2.50=", 300}, {'N', "", 0}, {'N', "50-80=", -3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed + " rounding " + c.rounding);
    rounding = c.rounding;
    feed.keys.clear();
    feedText(c.typed);
    feed.keys.push_back(F9);
    std::vector<char> optionWhileRunning;
    // Samples the option at each key read, while the calculator is open. The callback refers to
    // this pass's vector, so it has to be set anew in every pass.
    feed.onRead = [&] { optionWhileRunning.push_back(calc::roundingOption()); };
    const editor::CalculatorOutcome outcome = editor::runCalculator();
    EXPECT_FALSE(feed.ranOut);
    EXPECT_EQ(outcome.transfer, 1);
    EXPECT_EQ(outcome.amount, c.amount);
    EXPECT_EQ(rounding, c.rounding) << "the option is restored";
    for (char option : optionWhileRunning) EXPECT_EQ(option, 'N') << "no rounding while the calculator runs";
  }
}

// A finished result of 12.00 stands when the user leaves, so there is something to discard; the
// option starts as 'Y' so that a missing restore would show as 'N'.
TEST_F(CalculatorRun, NoSaveAndEscTransferNothingAndRestoreTheOption) {
  for (const platform::KeyCode leave : {F10, Esc}) {
    rounding = 'Y';
    feed.keys.clear();
    feedText("12=");
    feed.keys.push_back(leave);
    const editor::CalculatorOutcome outcome = editor::runCalculator();
    EXPECT_FALSE(feed.ranOut);
    EXPECT_EQ(outcome.transfer, 0) << leave;
    EXPECT_EQ(rounding, 'Y') << leave;
  }
}

TEST_F(CalculatorRun, ShowsItsRegistersAndItsKeyBar) {
  feedText("12=");
  feed.keys.push_back(F5);
  feedText("7*");
  feed.keys.push_back(F9);
  std::string screen;
  feed.onRead = [&] {
    // With only F9 left, all earlier keys have been handled and the calculator is still on the
    // screen. By then 12.00 has moved to the memory, and 7 has been added to the emptied result
    // with '*' pending.
    if (feed.keys.size() == 1) screen = platform::screenText();
  };
  editor::runCalculator();
  EXPECT_NE(screen.find("CALCULATOR"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Memory         12.00"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Result          7.00"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Entry *"), std::string::npos) << "the pending operator\n" << screen;
  EXPECT_NE(screen.find("F2C Ent.F3C Mem F4C All F5Mem + F6Mem - F7R Mem F8      F9Save RF0NoSave"),
            std::string::npos)
      << screen;
}

// The '=' before the help leaves 4000 with '+' pending, so 2+ afterwards must give 4200. The 'x'
// belongs to the help screen and must not reach the entry line.
TEST_F(CalculatorRun, HelpComesBackToTheSameRegisters) {
  feedText("40=");
  feed.keys.push_back(F1);
  feed.keys.push_back('x');  // leaves the help screen
  feedText("2+");
  feed.keys.push_back(F9);
  const editor::CalculatorOutcome outcome = editor::runCalculator();
  EXPECT_FALSE(feed.ranOut);
  EXPECT_EQ(outcome.transfer, 1);
  EXPECT_EQ(outcome.amount, 4200);
}

TEST_F(CalculatorRun, EveryOpeningStartsCleared) {
  feedText("40");
  feed.keys.push_back(F5);
  feedText("9-");
  feed.keys.push_back(F10);
  editor::runCalculator();
  feed.keys.clear();
  feed.keys.push_back(F7);
  // Adding the recalled memory to the result lets the one returned amount reveal leftovers in
  // either register.
  feedText("+");
  feed.keys.push_back(F9);
  const editor::CalculatorOutcome outcome = editor::runCalculator();
  EXPECT_EQ(outcome.amount, 0) << "neither memory nor result survive";
}

TEST_F(CalculatorRun, LeavesTheScreenFieldsAsItFoundThem) {
  namespace fields = screens::screen1;
  forms::LayoutTables& t = forms::model().screenTables;
  // Only the address matters: the test compares the storage pointers after the run, not the bytes
  // they point to.
  uint8_t sink[16] = {};
  for (int f : {fields::calcMemory, fields::calcResult, fields::calcEntry, fields::calcPending}) t.fields[f].storage = sink;
  feedText("5=");
  feed.keys.push_back(F9);
  editor::runCalculator();
  for (int f : {fields::calcMemory, fields::calcResult, fields::calcEntry, fields::calcPending})
    EXPECT_EQ(t.fields[f].storage, sink) << "field " << f;
}

// The result stored into a hand-made line of each kind.
TEST(CalculatorTransfer, StoresByTheKindOfTheLine) {
  struct Case {
    char kind;
    calc::Amount amount;
    bool stored;
    int32_t value;
  };
  // No stored case produces this value, so finding it afterwards means the line was not written.
  constexpr int32_t kBefore = 777;
  // '$', 'Z' and 'X' take the cents as they are. 'N' takes whole units cut toward zero: 3333 gives
  // 33, -3399 gives -33 and 99 gives 0. The other kinds refuse the amount.
  const std::vector<Case> cases = {
      {'$', 3333, true, 3333}, {'Z', -3000, true, -3000}, {'X', 3333, true, 3333}, {'N', 3333, true, 33},
      {'N', -3399, true, -33}, {'N', 99, true, 0},       {'%', 3333, false, kBefore}, {'@', 3333, false, kBefore},
      {'I', 3333, false, kBefore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.kind) + " " + std::to_string(c.amount));
    int32_t place = kBefore;
    forms::FieldDescriptor line;
    line.typeCode = forms::kindCode(c.kind);
    line.width = 12;
    line.storage = reinterpret_cast<uint8_t*>(&place);
    // Set again for each case, since a stored result clears it and would hide what the next case
    // does.
    forms::model().returnSaved = true;
    EXPECT_EQ(editor::transferCalculatorResult(line, c.amount), c.stored);
    EXPECT_EQ(place, c.value);
    EXPECT_EQ(forms::model().returnSaved, !c.stored) << "a stored result makes the return unsaved";
  }
}

// A binary amount written here would overwrite the first letters, and a text one would change them
// too, so the whole string is compared.
TEST(CalculatorTransfer, TextLinesAreLeftAlone) {
  char text[11] = "ABCDEFGHIJ";
  forms::FieldDescriptor line;
  line.typeCode = forms::kindCode('A');
  line.width = 10;
  line.storage = reinterpret_cast<uint8_t*>(text);
  EXPECT_FALSE(editor::transferCalculatorResult(line, 4200));
  EXPECT_STREQ(text, "ABCDEFGHIJ");
}

}  // namespace
