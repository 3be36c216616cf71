// Lines of the readable sources: blanks trimmed, keyword-line comments cut.
#pragma once
#include <string>

namespace kevdata {

// Without leading and trailing blanks and tabs.
std::string trim(const std::string& s);
// A keyword line may end in a comment: a blank, '#' and anything after it.
std::string stripComment(const std::string& s);

}  // namespace kevdata
