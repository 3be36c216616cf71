// The electronic filing information sheet (Form 8453): the names, the
// address and the return's figures from the main form, each first name split
// into the name and its middle initial, and the paid-preparer block from the
// program options.
#include <string>
#include <string_view>

#include "calc/form_routines.h"
#include "calc/preparer_block.h"
#include "fields/f1040.h"
#include "fields/f8453.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"

namespace calc {
namespace {

namespace e = forms::f8453;
namespace f = forms::f1040;

constexpr std::string_view kBlanks(" \0", 2);

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Joins the parts that are not blank, each after its separator.
void append(std::string& text, std::string_view separator, std::string_view part) {
  part = trimmed(part);
  if (part.empty()) return;
  if (!text.empty()) text += separator;
  text += part;
}

// The main form's first-name field holds the first name and the initial: the
// name ends at the first blank, the first letter after it is the initial.
void splitFirstName(e::Values& sheet, std::string_view typed, forms::TextField<e::kFormNumber> name,
                    forms::TextField<e::kFormNumber> initial) {
  const size_t blank = typed.find(' ');
  const std::string_view first = typed.substr(0, blank);
  sheet.setText(name, trimmed(first));
  std::string_view rest;
  if (blank != std::string_view::npos) rest = trimmed(typed.substr(blank));
  sheet.setText(initial, rest.substr(0, 1));
}

}  // namespace

void InformationSheet(int) {
  forms::swapValueBlock(e::kFormNumber);
  e::Values sheet;
  // Form 1040A keeps these lines in the same places.
  const f::Values main;

  splitFirstName(sheet, main.text(f::firstName), e::firstName, e::initial);
  sheet.setText(e::lastName, trimmed(main.text(f::lastName)));
  sheet.setText(e::ssn, main.text(f::ssn));
  splitFirstName(sheet, main.text(f::spouseFirstName), e::spouseFirstName, e::spouseInitial);
  sheet.setText(e::spouseLastName, trimmed(main.text(f::spouseLastName)));
  sheet.setText(e::spouseSsn, main.text(f::spouseSsn));

  std::string street;
  append(street, " ", main.text(f::street));
  append(street, " ", main.text(f::aptNo));
  sheet.setText(e::address, street);
  std::string city;
  append(city, ", ", main.text(f::city));
  append(city, ", ", main.text(f::state));
  append(city, " ", main.text(f::zip));
  sheet.setText(e::city, city);

  // Part I lines of their own; total income, tax, withholding and the
  // overpayment are the main form's own places.
  sheet.computeAmount(e::line2, main.amount(f::line37));
  sheet.computeAmount(e::line5, main.amount(f::line62));
  sheet.computeAmount(e::line6, main.amount(f::line64));

  copyPreparerBlock(k8453Preparer);
}

}  // namespace calc
