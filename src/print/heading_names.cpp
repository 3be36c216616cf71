/*
 * Builds the taxpayer, spouse and joint names from the main form's name lines and keeps them in
 * one shared object, which buildReturnHeadingNames must refill whenever the return changes.
 */
#include "print/heading_names.h"

#include "fields/f1040.h"
#include "forms/form_values.h"

namespace print {
namespace {

// A name line never typed holds zero bytes: blank like spaces.
std::string trimmed(std::string s) {
  for (char& c : s)
    if (c == 0) c = ' ';
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

HeadingNames& headingNames() {
  static HeadingNames names;
  return names;
}

HeadingNames buildHeadingNames(std::string first, std::string last, std::string spouseFirst, std::string spouseLast) {
  first = trimmed(first);
  last = trimmed(last);
  spouseFirst = trimmed(spouseFirst);
  spouseLast = trimmed(spouseLast);
  HeadingNames n;
  n.taxpayerName = first + " " + last;
  // Without a spouse first name the spouse's last name is ignored and spouseName stays empty.
  if (spouseFirst.empty()) {
    n.jointName = n.taxpayerName;
    return n;
  }
  n.spouseName = spouseFirst + " " + (spouseLast.empty() ? last : spouseLast);
  // The last name is printed once when the spouse's is missing or equal: ANN SMITH with BOB gives
  // "ANN & BOB SMITH", with BOB JONES "ANN SMITH & BOB JONES". The comparison is exact, so a
  // difference in case counts as another name.
  if (!spouseLast.empty() && spouseLast != last)
    n.jointName = n.taxpayerName + " & " + n.spouseName;
  else
    n.jointName = first + " & " + spouseFirst + " " + (spouseLast.empty() ? last : spouseLast);
  return n;
}

void buildReturnHeadingNames() {
  // Both main forms keep the names at the same places of the main block.
  namespace m = forms::f1040;
  const m::Values main;
  headingNames() = buildHeadingNames(std::string(main.text(m::firstName)), std::string(main.text(m::lastName)),
                                     std::string(main.text(m::spouseFirstName)),
                                     std::string(main.text(m::spouseLastName)));
}

}  // namespace print
