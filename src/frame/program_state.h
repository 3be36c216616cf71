// Program-wide state kept by the frame beside the options.
#pragma once
#include <string>

namespace frame {

struct ProgramState {
  char startDrive = 'C';          // drive current at start (after moving to the program's own)
  std::string currentDirectory;   // "C:\DIR", as found at start
  std::string workFilePath;       // workDir + "\TEMP!.S91"
  int workFileHandle = -1;        // this run's locked work file, -1 when none
  std::string returnName;         // 8 characters, blank when none
  std::string returnDescription;  // 25 characters
  bool returnDirectoryStale = true;
  int lastMainMenuItem = 0;
  int lastReturnMenuItem = 0;
};

ProgramState& state();

// "C:\DIR" of the current drive and directory.
std::string currentDriveAndDirectory();

// The work file's path: workDir, a backslash when workDir is longer than
// three characters, "TEMP!" and ".S91", spaces removed from each part.
std::string buildWorkFilePath(const char* workDir);

}  // namespace frame
