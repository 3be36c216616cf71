/*
 * Builds and draws the title and the page counter of a form page, each with its own attribute.
 */
#include "editor/page_counter.h"

#include <cstdio>
#include <cstring>

#include "ui/attributes.h"
#include "ui/screen.h"

namespace editor {
namespace {
constexpr int kCounterRow = 24;
constexpr int kCounterColumn = 69;
constexpr int kTitleRow = 1;
constexpr int kScreenWidth = 80;
}  // namespace

std::string pageCounterText(int page, int lastPage) {
  char text[16];
  // The remainders hold both numbers to two digits: page 3 of 12 gives "PG  3 of 12", 11
  // characters ending at column 79, while page 100 shows as 0.
  std::snprintf(text, sizeof text, "PG %2d of %2d", page % 100, lastPage % 100);
  return text;
}

void drawPageCounter(int page, int lastPage) {
  ui::AttributeKeeper keep;
  ui::setCurrentAttribute(ui::attributes().attrKeyNumber);
  ui::putText(kCounterRow, kCounterColumn, pageCounterText(page, lastPage).c_str());
}

int titleColumn(const char* title) {
  const int length = title ? int(std::strlen(title)) : 0;
  // A 20-character title starts at column 30; from 79 characters on the result falls below 1 and
  // the title starts at column 1.
  const int column = (kScreenWidth - length) / 2;
  return column < 1 ? 1 : column;
}

void drawFormTitle(const char* title) {
  if (!title) return;
  ui::AttributeKeeper keep;
  ui::setCurrentAttribute(ui::attributes().attrTitle);
  ui::putText(kTitleRow, titleColumn(title), title);
}

}  // namespace editor
