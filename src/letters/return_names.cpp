/*
 * Turns the four name parts into joint, taxpayer and spouse names through the print run's own
 * routine; returnNames takes the parts from the main form.
 */
#include "letters/return_names.h"

#include "fields/f1040.h"
#include "forms/form_values.h"
#include "print/heading_names.h"

namespace letters {

// The same names the print run heads its statements with.
ReturnNames namesOf(std::string_view first, std::string_view last, std::string_view spouseFirst,
                    std::string_view spouseLast) {
  const print::HeadingNames h = print::buildHeadingNames(std::string(first), std::string(last),
                                                         std::string(spouseFirst), std::string(spouseLast));
  // Filled by position: the order has to follow ReturnNames, whose fields are all strings, so a
  // swap would still compile.
  return {h.jointName, h.taxpayerName, h.spouseName};
}

ReturnNames returnNames() {
  namespace f = forms::f1040;
  const f::Values main;
  return namesOf(main.text(f::firstName), main.text(f::lastName), main.text(f::spouseFirstName),
                 main.text(f::spouseLastName));
}

}  // namespace letters
