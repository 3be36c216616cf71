/*
 * Draws NUM and CAPS on row 24 and remembers what was drawn, so that the repeated calls from the
 * key wait repaint only after a change or when forced.
 */
#include "platform/keyboard.h"
#include "ui/attributes.h"
#include "ui/key_wait.h"
#include "ui/screen.h"

namespace ui {
namespace {

constexpr int kIndicatorRow = 24;
constexpr int kNumColumn = 56;
constexpr int kCapsColumn = 60;

// What is on the screen now; both off until drawn, as at start.
bool drawnCaps = false;
bool drawnNum = false;

}  // namespace

void updateLockIndicators(bool force) {
  const platform::LockState state = platform::keySource().lockState();
  const bool caps = state.known && state.capsLock;
  const bool num = state.known && state.numLock;
  if (!force && caps == drawnCaps && num == drawnNum) return;
  drawnCaps = caps;
  drawnNum = num;

  // Keys are awaited in the middle of other drawing and editing, so cursor and attribute must
  // survive this call.
  CursorKeeper cursor;
  AttributeKeeper keep;
  setCurrentAttribute(attributes().attrKeyNumber);
  // Blanks of the word's own width erase it.
  putText(kIndicatorRow, kCapsColumn, caps ? "CAPS" : "    ");
  putText(kIndicatorRow, kNumColumn, num ? "NUM" : "   ");
}

}  // namespace ui
