#include "letters/return_names.h"

#include "fields/f1040.h"
#include "forms/form_values.h"

namespace letters {
namespace {

std::string trimmed(std::string_view s) {
  const size_t from = s.find_first_not_of(' ');
  if (from == std::string_view::npos) return {};
  return std::string(s.substr(from, s.find_last_not_of(' ') - from + 1));
}

}  // namespace

ReturnNames namesOf(std::string_view firstText, std::string_view lastText, std::string_view spouseFirstText,
                    std::string_view spouseLastText) {
  const std::string first = trimmed(firstText), last = trimmed(lastText);
  const std::string spouseFirst = trimmed(spouseFirstText), spouseLast = trimmed(spouseLastText);
  ReturnNames n;
  n.taxpayer = first + " " + last;
  if (spouseFirst.empty()) {
    n.joint = n.taxpayer;
    return n;
  }
  n.spouse = spouseFirst + " " + (spouseLast.empty() ? last : spouseLast);
  if (!spouseLast.empty() && spouseLast != last)
    n.joint = n.taxpayer + " & " + spouseFirst + " " + spouseLast;
  else
    n.joint = first + " & " + spouseFirst + " " + (spouseLast.empty() ? last : spouseLast);
  return n;
}

ReturnNames returnNames() {
  namespace f = forms::f1040;
  const f::Values main;
  return namesOf(main.text(f::firstName), main.text(f::lastName), main.text(f::spouseFirstName),
                 main.text(f::spouseLastName));
}

}  // namespace letters
