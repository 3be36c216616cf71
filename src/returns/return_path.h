// Where a return's files lie: the data directory, the return's name and an
// extension (".R91", ".$$$", ".BAK").
#pragma once
#include <string>

namespace returns {

// The directory, a backslash when the directory is longer than three
// characters (a drive root such as "A:\" already ends in one), the name and
// the extension, with every space removed.
std::string returnFilePath(const std::string& directory, const std::string& name, const std::string& extension);

// The file beside `path` that is written first and takes the name only when
// complete: the same name with the extension .$$$.
std::string temporaryBeside(const std::string& path);

}  // namespace returns
