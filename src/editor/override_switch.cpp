/*
 * Flips the override mark of one line and redraws its letter; the letter already on the screen,
 * not the link, decides whether the line can be switched.
 */
#include "editor/override_switch.h"

#include "forms/model.h"
#include "ui/attributes.h"
#include "ui/screen.h"

namespace editor {
namespace {
constexpr uint8_t kOverrideMark = 0x80;
constexpr int kMarkOffset = 3;
}  // namespace

void toggleOverride(int field) {
  forms::StorageSelection& s = forms::selection();
  if (!s.tables || !s.lineLinks || field < 0 || field >= forms::kMaxFields) return;
  const forms::FieldDescriptor& f = s.tables->fields[field];
  const int column = f.column - kMarkOffset;
  if (column < 1) return;
  const uint8_t shown = ui::readScreenChar(f.row, column);
  if (shown != 'C' && shown != 'O') return;
  // Only the top bit changes, so the rest of the link survives: 0x05 becomes 0x85, and a second
  // call restores 0x05.
  s.lineLinks[field] ^= kOverrideMark;
  const bool overridden = s.lineLinks[field] & kOverrideMark;
  ui::AttributeKeeper keep;
  ui::setCurrentAttribute(overridden ? ui::attributes().attrTitle : ui::attributes().attrText);
  ui::putChar(f.row, column, overridden ? 'O' : 'C');
}

}  // namespace editor
