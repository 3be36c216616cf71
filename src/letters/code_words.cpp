/*
 * Replaces the '%' words of a letter with the data of the return. ExpandCodeWords scans line by
 * line, copies plain characters into a fresh line and asks CodeWordText for the rest, except that
 * CONTENTS goes to FormContentsList, which changes the text itself. CodeWordText draws on the main
 * form, on the LetterData gathered beforehand and, for the quarterly words, on a worksheet
 * computed on the spot. Words it does not settle go to data.otherWord when that is set.
 */
#include "letters/code_words.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <cstring>

#include "calc/recalculation.h"
#include "common/trimmed_text.h"
#include "fields/estTax.h"
#include "fields/f1040.h"
#include "forms/copies.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "letters/amount_words.h"

namespace letters {

// CodeWordText also uses this table to decide whether an empty state word is final, so a new ST
// word needs an entry here as well as a suffix in stateWord.
const char* const kLetterCodeWords[] = {
    "JNAME",   "YNAME",   "SNAME",   "TSSN",    "SSSN",    "ADDR",    "CITY",    "OCC1",    "OCC2",
    "PNAME",   "PFIRM",   "PADDR",   "PCITY",   "PPHONE",  "DATE",    "OVERPD",  "REFUND",  "CREDIT",
    "DUE",     "PENALTY", "AMT",     "CONTENTS", "QTR1",   "QTR2",    "QTR3",    "QTR4",    "PRE85Y",
    "PRE85N",  "ST1",     "ST1OVER", "ST1REF",  "ST1CRED", "ST1DUE",  "ST1PEN",  "ST1QTR1", "ST1QTR2",
    "ST1QTR3", "ST1QTR4", "ST2",     "ST2OVER", "ST2REF",  "ST2CRED", "ST2DUE",  "ST2PEN",  "ST2QTR1",
    "ST2QTR2", "ST2QTR3", "ST2QTR4",
};
const int kLetterCodeWordCount = int(std::size(kLetterCodeWords));

namespace {

namespace f = forms::f1040;
namespace es = forms::estTax;

constexpr int kAmountWidth = 8;


using common::trimmedRight;

// City, ", ", state, three blanks and ZIP code; nothing, rather than a
// lone comma, when none of them is given.
std::string place(std::string_view city, std::string_view state, std::string_view zip) {
  // Zero bytes count as blank too. The explicit length 2 keeps the zero in the set, as the literal
  // would otherwise end after the blank.
  auto blank = [](std::string_view s) { return s.find_first_not_of(std::string_view(" \0", 2)) == s.npos; };
  if (blank(city) && blank(state) && blank(zip)) return "";
  // Only the city is trimmed: "ALBANY   ", "NY" and "12207" give "ALBANY, NY   12207".
  return trimmedRight(city) + ", " + std::string(state) + "   " + std::string(zip);
}

// Quarterly payment k (1..4) of the estimated tax worksheet, computed
// first; nothing without the worksheet.
int32_t estimatedPayment(int quarter) {
  const int copy = forms::catalogEntry(es::kFormNumber).firstCopy;
  if (copy == 0) return 0;
  // The copy must be current and computed before its fields are read, or the letter could show
  // amounts older than the latest entries.
  calc::makeCopyCurrent(copy);
  calc::ComputeFormCopy(copy);
  const es::Values ws;
  switch (quarter) {
    case 1: return ws.amount(es::q1Pay);
    case 2: return ws.amount(es::q2Pay);
    case 3: return ws.amount(es::q3Pay);
    default: return ws.amount(es::q4Pay);
  }
}

// ST1..., ST2...: the state part of the word after "STn".
std::string stateWord(const StateReturn& state, std::string_view rest) {
  // The bare word ST1 or ST2 gives the state's name, or nothing when that return was not found.
  if (rest.empty()) return state.found ? stateRow(state.row).name : "";
  struct Suffix {
    const char* name;
    int amount;
  };
  static constexpr Suffix kSuffixes[] = {
      {"OVER", kStateOverpaid}, {"REF", kStateRefund},    {"CRED", kStateCredit},   {"DUE", kStateDue},
      {"PEN", kStatePenalty},   {"QTR1", kStateQuarter1}, {"QTR2", kStateQuarter2}, {"QTR3", kStateQuarter3},
      {"QTR4", kStateQuarter4},
  };
  // The suffix must match in full. A state that was not found counts as zero, which amountWord
  // turns into empty text.
  for (const Suffix& s : kSuffixes)
    if (rest == s.name) return amountWord(state.found ? state.amounts[s.amount] : 0, kAmountWidth);
  return {};
}

bool isLetterWord(std::string_view word) {
  for (const char* w : kLetterCodeWords)
    if (word == w) return true;
  return false;
}

// The cast matters because std::isalnum is undefined for negative values, which characters above
// 127 have where char is signed.
bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace


std::string CodeWordText(std::string_view word, const LetterData& data) {
  const f::Values main;
  if (word == "JNAME") return data.names.joint;
  if (word == "YNAME") return data.names.taxpayer;
  if (word == "SNAME") return data.names.spouse;
  if (word == "TSSN") return std::string(main.text(f::ssn));
  if (word == "SSSN") return std::string(main.text(f::spouseSsn));
  if (word == "ADDR") return std::string(main.text(f::street));
  if (word == "CITY") return place(main.text(f::city), main.text(f::state), main.text(f::zip));
  if (word == "OCC1") return std::string(main.text(f::occupation));
  if (word == "OCC2") return std::string(main.text(f::spouseOccupation));
  if (word == "PNAME") return std::string(main.text(f::prepName));
  if (word == "PFIRM") return std::string(main.text(f::prepFirm));
  if (word == "PADDR") return std::string(main.text(f::prepAddress));
  if (word == "PCITY") return place(main.text(f::prepCity), main.text(f::prepState), main.text(f::prepZip));
  if (word == "PPHONE") return std::string(main.text(f::prepPhone));
  if (word == "DATE") return data.date;
  if (word == "OVERPD") return amountWord(main.amount(f::line61), kAmountWidth);
  if (word == "REFUND") return amountWord(main.amount(f::line62), kAmountWidth);
  if (word == "CREDIT") return amountWord(main.amount(f::line63), kAmountWidth);
  if (word == "DUE") return amountWord(main.amount(f::line64), kAmountWidth);
  if (word == "PENALTY") return amountWord(main.amount(f::line65), kAmountWidth);
  if (word == "AMT") return amountWord(InvoiceTotal(data), kAmountWidth);
  // QTR1 to QTR4 pass 1 to 4; QTR5 or QTR12 fail the test and fall through to otherWord.
  if (word.size() == 4 && word.substr(0, 3) == "QTR" && word[3] >= '1' && word[3] <= '4')
    return amountWord(estimatedPayment(word[3] - '0'), kAmountWidth);
  if (word == "PRE85Y") return main.mark(f::line6d) == 'X' ? "X" : "";
  if (word == "PRE85N") return main.mark(f::line6d) != 'X' ? "X" : "";
  // The third character picks the state, '1' being index 0, and the rest of the word picks the
  // name or amount.
  if (word.size() >= 3 && word.substr(0, 2) == "ST" && (word[2] == '1' || word[2] == '2')) {
    const std::string text = stateWord(data.states.state[word[2] - '1'], word.substr(3));
    // ST1DUE with nothing due is a listed word and stays empty, while an unlisted one such as ST1X
    // is still offered to otherWord.
    if (!text.empty() || isLetterWord(word)) return text;
  }
  return data.otherWord ? data.otherWord(word) : std::string();
}

void ExpandCodeWords(LetterText& text, const LetterData& data) {
  for (int n = 1; n <= kLetterLines; ++n) {
    // A copy is scanned, because FormContentsList may rewrite this very line in the text.
    const std::string in(text.line(n));
    // Starting from a full line of blanks clears what stood there and leaves gaps blank.
    std::string out(size_t(kLetterWidth), ' ');
    int to = 0;
    // A text line of a block never filled holds zero bytes; in the letter
    // a zero would end the line, so it becomes a blank.
    auto emit = [&](std::string_view s) {
      for (char c : s) {
        // Text past the line width is dropped, not wrapped.
        if (to >= kLetterWidth) return;
        out[size_t(to++)] = c == '\0' ? ' ' : c;
      }
    };
    bool contents = false;
    for (int i = 0; i < kLetterWidth && !contents;) {
      if (in[size_t(i)] != '%') {
        emit(std::string_view(&in[size_t(i)], 1));
        ++i;
        continue;
      }
      const int column = i;
      int end = i + 1;
      while (end < kLetterWidth && isWordCharacter(in[size_t(end)])) ++end;
      // A '%' with no letter or digit after it makes an empty word; the sign itself is not copied.
      const std::string_view word(&in[size_t(i) + 1], size_t(end - i - 1));
      // Each replacement starts in the column of its '%', so columns stay aligned. With words at
      // columns 0 and 20, a first text of 25 characters is overwritten from column 20 on, and one
      // of 12 is followed by blanks up to there.
      to = column;
      if (word == kContentsWord) {
        // The list takes this line from the word on, and the lines below.
        FormContentsList(text, n, data);
        // The first list line is taken back into this line from the word's column on, behind any
        // text before the word. Lines pushed down by the list are expanded when the outer loop
        // reaches them.
        emit(text.line(n));
        contents = true;
      } else {
        emit(CodeWordText(word, data));
      }
      i = end;
    }
    text.setLine(n, out);
  }
}

}  // namespace letters
