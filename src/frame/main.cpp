// KEV91: start-up, the main menu, shutdown.
#include <string>

#include "frame/menus.h"
#include "frame/shutdown.h"
#include "frame/startup.h"
#include "platform/session.h"

int main(int argc, char** argv) {
  std::string error;
  if (!platform::startSession(argc, argv, error)) platform::failSession("KEV91", error, 2);
  frame::startUp();
  const platform::KeyCode firstKey = argc > 1 && argv[1][0] ? static_cast<unsigned char>(argv[1][0]) : ' ';
  frame::mainMenu(firstKey);
  frame::shutDown();
  frame::showFarewell();
  platform::exitProgram(0);
}
