// Helpers of the entry-check tests: putting a value into a line as line
// entry stores it, reading it back, and telling which message was shown.
#pragma once
#include <cstring>
#include <string>

#include "forms/kinds.h"
#include "forms/model.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace entry_test {

constexpr int kNoMessage = -1;

// Text kinds take the text padded with spaces to their width.
inline void setLine(const forms::FieldDescriptor& line, const std::string& value) {
  char* place = reinterpret_cast<char*>(line.storage);
  switch (forms::kindLetter(line.typeCode)) {
    case 'A': {
      std::string text = value;
      text.resize(line.width, ' ');
      std::memcpy(place, text.c_str(), size_t(line.width) + 1);
      break;
    }
    case 'B':
    case 'Y': place[0] = value.empty() ? ' ' : value[0]; break;
    default: break;
  }
}

inline std::string lineValue(const forms::FieldDescriptor& line) {
  const char* place = reinterpret_cast<const char*>(line.storage);
  return forms::kindLetter(line.typeCode) == 'A' ? std::string(place, line.width) : std::string(place, 1);
}

// The number of the message on row 24 since the last forgetMessage().
inline int shownMessage() {
  if (!ui::messageShown()) return kNoMessage;
  std::string shown;
  for (int c = 3; c <= 53; ++c) shown += char(ui::readScreenChar(24, c));
  shown.erase(shown.find_last_not_of(' ') + 1);
  for (int n = 0; n < ui::kMessageCount; ++n)
    if (ui::MessageTable[n][0] && shown == ui::MessageTable[n] + 1) return n;
  return kNoMessage;
}

inline void forgetMessage() { ui::clearMessageLine(); }

}  // namespace entry_test
