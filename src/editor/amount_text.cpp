#include "editor/amount_text.h"

#include <cstring>

#include "editor/entry_settings.h"
#include "editor/right_align.h"

namespace editor {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int leadingSpaces(const char* text, int width) {
  int n = 0;
  while (n < width && text[n] == ' ') ++n;
  return n;
}

// Moves the text `tail`'s length to the left and puts `tail` at the end;
// false when the front has too few spaces for the move.
bool moveLeftAndAppend(char* text, int width, const char* tail) {
  const int n = int(std::strlen(tail));
  if (leadingSpaces(text, width) < n) return false;
  std::memmove(text, text + n, size_t(width - n));
  std::memcpy(text + width - n, tail, size_t(n));
  return true;
}

// Drops the last `n` characters; spaces come in at the left.
void dropLast(char* text, int width, int n) {
  std::memmove(text + n, text, size_t(width - n));
  std::memset(text, ' ', size_t(n));
}

// Decimals behind the point, -1 without a point.
int decimalsOf(const char* text, int width) {
  const void* point = std::memchr(text, '.', size_t(width));
  if (!point) return -1;
  return width - 1 - int(static_cast<const char*>(point) - text);
}

// Whole units: the text ends in the point.
bool keepWholeUnits(char* text, int width) {
  const int decimals = decimalsOf(text, width);
  if (decimals < 0) return moveLeftAndAppend(text, width, ".");
  if (decimals > 0) dropLast(text, width, decimals);
  return true;
}

// Two decimals, further ones cut.
bool keepTwoDecimals(char* text, int width) {
  switch (decimalsOf(text, width)) {
    case -1: return moveLeftAndAppend(text, width, ".00");
    case 0: return moveLeftAndAppend(text, width, "00");
    case 1: return moveLeftAndAppend(text, width, "0");
    case 2: return true;
    default: dropLast(text, width, decimalsOf(text, width) - 2); return true;
  }
}

bool hasDigitBefore(const char* text, int position) {
  for (int i = 0; i < position; ++i)
    if (isDigit(text[i])) return true;
  return false;
}

// Adds one to the whole units in front of the point. A carry out of the
// first digit becomes a new digit in front of it; a sign or '$' before the
// digits moves one place left for it. false when there is no room.
bool addOneWholeUnit(char* text, int point) {
  int i = point - 1;
  for (; i >= 0; --i) {
    char& c = text[i];
    if (c == '9') {
      c = '0';
    } else if (isDigit(c)) {
      ++c;
      return true;
    } else if (c != ' ' || !hasDigitBefore(text, i)) {
      break;   // a gap between digits is passed over
    }
  }
  int front = i;
  while (front >= 0 && text[front] != ' ') --front;
  if (front < 0) return false;
  std::memmove(text + front, text + front + 1, size_t(i - front));
  text[i] = '1';
  return true;
}

// The text ends in a point and two decimals.
bool roundToWholeDollars(char* text, int width) {
  const int point = width - 3;
  const bool up = text[point + 1] >= '5';
  text[point + 1] = '0';
  text[point + 2] = '0';
  return !up || addOneWholeUnit(text, point);
}

void fillWithStars(char* text, int width) { std::memset(text, '*', size_t(width)); }

}  // namespace

void normaliseAmountText(char* text, int width, char kind) {
  if (width <= 0) return;
  rightAlign(text, width);
  const bool empty = text[width - 1] == ' ';
  if (empty && (kind == '$' || kind == '%' || kind == 'X')) return;
  const bool fits = kind == 'X' ? keepWholeUnits(text, width) : keepTwoDecimals(text, width);
  if (!fits) {
    fillWithStars(text, width);
    return;
  }
  if (roundingToDollars() && (kind == '$' || kind == 'Z') && !roundToWholeDollars(text, width))
    fillWithStars(text, width);
}

}  // namespace editor
