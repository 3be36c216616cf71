// The return directory on screen: the files of one directory as a
// scrolling list under the header of its use, in which the user marks the
// returns to work on.
#pragma once
#include <string>

namespace returns {

constexpr int kPicked = 1;
constexpr int kLeft = 27;
constexpr int kNothingListed = 0;

// Modes: 'C' load one, 'D' delete, 'O' copy, 'R' restore from backup,
// 'P' print, 'E' electronic filing, 'T' convert prior-year returns.
// 1 when the user confirmed (the mark buffer names the chosen entries),
// 27 when the user left, 0 when the directory holds no such file.
int pickReturns(const std::string& directory, const std::string& extension, char mode);

// The first entry of the list whose mark is set, -1 when none.
int firstMarkedEntry();

}  // namespace returns
