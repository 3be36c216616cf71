#include "ui/key_wait.h"

#include "platform/video.h"
#include "ui/attributes.h"
#include "ui/clock_display.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace ui {
namespace {

// Long enough not to load the machine, short enough for the clock and the
// lock indicators to follow promptly.
constexpr int kWaitSliceMs = 200;

void clearShownMessage() {
  CursorKeeper cursor;
  AttributeKeeper keep;
  clearMessageLine();
  if (statusLineDrawer()) statusLineDrawer()();
}

}  // namespace

void waitForKey() {
  platform::KeySource& keys = platform::keySource();
  while (!keys.keyReady(0)) {
    updateLockIndicators(false);
    refreshClock();
    platform::refreshScreen();
    if (keys.keyReady(kWaitSliceMs)) break;
  }
  if (messageShown()) clearShownMessage();
}

platform::KeyCode readKey() {
  waitForKey();
  return platform::keySource().readKey();
}

}  // namespace ui
