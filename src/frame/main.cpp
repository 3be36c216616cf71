// KEV91: start-up, the main menu, shutdown.
#include <cstdio>
#include <string>

#include "frame/menus.h"
#include "frame/shutdown.h"
#include "frame/startup.h"
#include "platform/session.h"

int main(int argc, char** argv) {
  std::string error;
  if (!platform::startSession(argc, argv, error)) {
    std::fprintf(stderr, "KEV91: %s\n", error.c_str());
    return 2;
  }
  frame::startUp();
  const platform::KeyCode firstKey = argc > 1 && argv[1][0] ? static_cast<unsigned char>(argv[1][0]) : ' ';
  frame::mainMenu(firstKey);
  frame::shutDown();
  frame::showFarewell();
  platform::exitProgram(0);
}
