// The names of the return for headings and letters: the joint heading name
// and the two full names, built from the main form's name lines.
#pragma once
#include <string>
#include <string_view>

namespace letters {

struct ReturnNames {
  std::string joint;     // JointName
  std::string taxpayer;  // first, space, last
  std::string spouse;    // blank without a spouse first name
};

ReturnNames namesOf(std::string_view first, std::string_view last, std::string_view spouseFirst,
                    std::string_view spouseLast);
// From the main form of the return in memory.
ReturnNames returnNames();

}  // namespace letters
