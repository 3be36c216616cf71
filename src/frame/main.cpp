// KEV91: start-up, the main menu, shutdown; or a mode without a screen.
#include <string>

#include "frame/batch_modes.h"
#include "frame/menus.h"
#include "frame/shutdown.h"
#include "frame/startup.h"
#include "platform/session.h"

int main(int argc, char** argv) {
  // runBatchMode does not return, so everything below belongs to the interactive program.
  if (frame::batchModeRequested(argc, argv)) frame::runBatchMode(argc, argv);
  std::string error;
  if (!platform::startSession(argc, argv, error)) platform::failSession("KEV91", error, 2);
  frame::startUp();
  // A space stands for no key given; mainMenu then waits for a choice instead of acting on one.
  const platform::KeyCode firstKey = argc > 1 && argv[1][0] ? static_cast<unsigned char>(argv[1][0]) : ' ';
  frame::mainMenu(firstKey);
  frame::shutDown();
  frame::showFarewell();
  platform::exitProgram(0);
}
