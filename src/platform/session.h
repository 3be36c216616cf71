// How the program meets its host: the terminal or the scripted mode
// (--keys FILE, --screen OUT), and every way out of the program.
#pragma once
#include <string>

namespace platform {

// Takes --keys and --screen out of the arguments and installs the backends:
// headless video and script keys when --keys is given, else the terminal;
// without a terminal, headless video and no keyboard (a wait for a key then
// ends the program with a message and exit code 3).
// On failure returns false with a message for standard error.
bool startSession(int& argc, char** argv, std::string& error);

// For the modes that use no screen (batch work from the command line): the
// headless video and no keyboard, whatever the terminal.
void startHeadlessSession(int argc, char** argv);

bool scripted();

// For a session that could not start: the message on standard error, then
// the exit code. Nothing of the screen exists yet to dump or give back.
[[noreturn]] void failSession(const char* program, const std::string& error, int code);

// Appends the 25 screen lines to the --screen file (scripted mode only).
void dumpScreen();

// Ends the program: dumps the screen in scripted mode, gives the terminal
// back, and exits with the code.
[[noreturn]] void exitProgram(int code);

// Host path of the running executable's directory.
std::string programDirectory();

}  // namespace platform
