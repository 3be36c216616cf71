/*
 * Holds the program's single state record and single options record, each created on first use and
 * handed out by reference, and builds the paths kept in the state.
 */
#include "frame/program_state.h"

#include <algorithm>

#include "frame/program_options.h"
#include "platform/dos_files.h"

namespace frame {

ProgramState& state() {
  static ProgramState s;
  return s;
}

ProgramOptions& options() {
  static ProgramOptions o;
  return o;
}

std::string currentDriveAndDirectory() {
  const char drive = platform::dos::currentDrive();
  return std::string(1, drive) + ":" + platform::dos::currentDirectory(drive);
}

std::string buildWorkFilePath(const char* workDir) {
  std::string dir = workDir;
  dir.erase(std::remove(dir.begin(), dir.end(), ' '), dir.end());
  std::string path = dir;
  if (dir.size() > 3) path += "\\";
  return path + "TEMP!" + ".S91";
}

}  // namespace frame
