/*
 * Paints ten cells of eight columns, each a key number and a label looked up through the key
 * context.
 */
#include "ui/key_bar.h"

#include "ui/attributes.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/screen.h"

namespace ui {

void drawKeyBar() {
  constexpr int kBarRow = 25;
  for (int i = 1; i <= 10; ++i) {
    const int column = 8 * (i - 1) + 1;
    // i % 10 turns 10 into '0', so F10 shows as "F0" and fits two columns.
    const char number[3] = {'F', char('0' + i % 10), 0};
    setCurrentAttribute(attributes().attrKeyNumber);
    putText(kBarRow, column, number);
    setCurrentAttribute(attributes().attrKeyLabel);
    putText(kBarRow, column + 2, keyLabel(keyContext().labels[i]).label);
  }
}

}  // namespace ui
