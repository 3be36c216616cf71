// Whether a name typed by the user can be a DOS file name: a name the
// program builds from it must be found again by the directory list.
#pragma once
#include <string>

namespace common {

// A base name of 1 to 8 characters, and an extension of up to 3 after one
// point, holding only letters, digits and the punctuation DOS allows (no blank,
// wildcard or reserved character), and not a device name (CON, PRN, AUX, NUL, COM1-COM4, LPT1-LPT4, CLOCK$).
bool validDosFileName(const std::string& name);

// A directory text as the program builds paths from it: an optional drive
// (a letter and a colon), then names separated by backslashes, each "." or
// ".." or a name of the characters a file name allows (of any length: the
// host's directories may have longer names) that is no device. An empty
// text is the current directory.
bool validDosDirectory(const std::string& directory);

// A file path as the user types it: a directory part up to the last
// backslash or the drive's colon (as validDosDirectory), then a file name
// (as validDosFileName) or nothing, when the path names a directory.
bool validDosFilePath(const std::string& path);

// Whether a file name ends in an extension the program keeps its own files
// under (returns and their backups, saves in progress, libraries, options,
// drivers, print files, print output): output the user names elsewhere
// must never take the place of one of them.
bool programFileExtension(const std::string& path);

}  // namespace common
