/*
 * Turns the arguments into ConversionOptions, then judges them in a separate step.
 * parseCommandLine starts from defaults, lets a later argument replace an earlier one and stops at
 * the first without a dash, leaving the directories uncompleted; checkOptions reports the first
 * failed test.
 */
#include "convert/command_line.h"

#include <cctype>

#include "platform/dos_files.h"

namespace convert {

namespace dos = platform::dos;

namespace {

std::string upperCase(std::string text) {
  // The cast keeps characters above 127 from reaching toupper as negative values, which it does
  // not accept.
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// "A:" means the root of drive A.
std::string completeDirectory(std::string path) {
  // "C:" alone would mean the drive's current directory, so it becomes "C:\". An empty path
  // becomes "\".
  if (path.size() < 3) path += '\\';
  return path;
}

}  // namespace

std::string withExtension(const std::string& name, const std::string& extension) {
  // SMITH.A.R90 with ".R91" gives SMITH.R91. Pass a bare name, since a dot in a directory part
  // would cut the path there.
  const size_t dot = name.find('.');
  return (dot == std::string::npos ? name : name.substr(0, dot)) + extension;
}

std::string joinPath(const std::string& directory, const std::string& name) {
  const bool separated = !directory.empty() && (directory.back() == '\\' || directory.back() == ':');
  return directory + (separated ? "" : "\\") + name;
}

std::string currentDrivePath() {
  const char drive = dos::currentDrive();
  return std::string(1, drive) + ":" + dos::currentDirectory(drive);
}

ConversionOptions parseCommandLine(const std::vector<std::string>& arguments, const std::string& currentPath) {
  ConversionOptions options;
  options.path90 = currentPath;
  options.path91 = currentPath;
  for (const std::string& argument : arguments) {
    if (argument.empty() || argument[0] != '-') {
      options.syntaxError = true;
      return options;
    }
    const std::string text = upperCase(argument);
    const char letter = text.size() > 1 ? text[1] : '\0';
    const std::string rest = text.size() > 2 ? text.substr(2) : std::string();
    // '!' also reaches the default case and becomes the level, which checkOptions refuses unless a
    // later -1 or -2 replaces it.
    if (letter == '!') options.silent = true;
    switch (letter) {
      case 'A':
        options.path90 = rest;
        break;
      case 'B':
        options.file90 = withExtension(rest, ".R90");
        break;
      case 'C':
        options.path91 = rest;
        break;
      case 'D':
        options.file91 = rest;
        // A flag of its own, because -D with nothing after it still counts as given.
        options.file91Given = true;
        break;
      case 'Z':
        // An attribute byte, not a letter: taken as it was given.
        if (argument.size() > 2) options.progressAttribute = uint8_t(argument[2]);
        break;
      default:
        // '!' too: the main program passes its level after "-!!".
        options.level = letter;
        break;
    }
  }
  options.path90 = completeDirectory(options.path90);
  options.path91 = completeDirectory(options.path91);
  return options;
}

OptionProblem checkOptions(const ConversionOptions& options) {
  if (options.level != '1' && options.level != '2')
    return {1, {"Invalid conversion option. Must be -1 or -2"}};
  if (!dos::isDirectory(options.path90)) return {2, {"Invalid -A parameter (drive for 1990 returns)."}};
  if (!dos::isDirectory(options.path91)) return {3, {"Invalid -C parameter (drive for 1990 returns)."}};
  // Many inputs cannot share one output name. The default *.R90 counts too, so -D needs a -B.
  if (options.file90.find('*') != std::string::npos && options.file91Given)
    return {4, {"Can't use 1990 filename with a wildcard character", "in the 1990 filename."}};
  return {};
}

}  // namespace convert
