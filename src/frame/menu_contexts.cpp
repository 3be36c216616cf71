/*
 * Sets up which keys end input and which labels the key bar shows for the frame's menus, starting
 * from a reset key context so that nothing of the previous screen's keys remains.
 */
#include "frame/menu_contexts.h"

#include "ui/completion_key.h"
#include "ui/key_context.h"

namespace frame {
namespace {

using namespace platform::key;

constexpr int kLabelHelp = 1;
constexpr int kLabelReturn = 4;

void offerHelpAndReturn() {
  // The index is the function key's number.
  ui::keyContext().labels[1] = kLabelHelp;
  ui::keyContext().labels[10] = kLabelReturn;
  ui::keyContext().pagingAllowed = false;
}

}  // namespace

void setMainMenuContext() {
  ui::resetKeyContext();
  ui::addExitKeys({Enter, Esc});
  offerHelpAndReturn();
}

void setSetupContext() {
  ui::resetKeyContext();
  ui::addExitKeys({Esc});
  offerHelpAndReturn();
  ui::completionKey() = 0;
}

bool isQuitKey(platform::KeyCode key) { return key == Esc || key == 'Q' || key == 'q' || key == F10; }

}  // namespace frame
