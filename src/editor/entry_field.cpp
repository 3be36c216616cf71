/*
 * Gives the entry checks one way to read and change a line's value, whatever its kind.
 * lineTextWidth decides what counts as text, and its 0 for number kinds keeps the character
 * helpers away from binary storage.
 */
#include "common/message_list.h"
#include "editor/entry_field.h"

#include <cstring>
#include <string>

#include "common/little_endian.h"
#include "editor/amount_entry.h"
#include "forms/kinds.h"
#include "ui/messages.h"

namespace editor {

int reject(int message) {
  ui::showMessage(message);
  return kRejected;
}

char* lineText(const forms::FieldDescriptor& line) { return reinterpret_cast<char*>(line.storage); }

int lineTextWidth(const forms::FieldDescriptor& line) {
  switch (forms::kindLetter(line.typeCode)) {
    case 'A': return line.width;
    case 'B':
    case 'Y': return 1;
    default: return 0;
  }
}

char lineCharacter(const forms::FieldDescriptor& line) {
  return lineTextWidth(line) > 0 ? lineText(line)[0] : ' ';
}

void setLineCharacter(const forms::FieldDescriptor& line, char c) {
  if (lineTextWidth(line) > 0) lineText(line)[0] = c;
}

void upperCaseLine(const forms::FieldDescriptor& line) {
  char* text = lineText(line);
  // Only a to z change; for number kinds the width is 0 and the loop does nothing.
  for (int i = 0; i < lineTextWidth(line); ++i)
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = char(text[i] - 'a' + 'A');
}

int32_t lineInteger(const forms::FieldDescriptor& line) {
  switch (forms::kindLetter(line.typeCode)) {
    case 'A':
    case 'B':
    case 'Y': {
      // The field's storage has a width but no promised closing zero, so the text is copied before
      // it is read as a C string.
      const std::string text(lineText(line), size_t(lineTextWidth(line)));
      return readAmount(text.c_str(), 'A');
    }
    case 'I': return common::loadI16(line.storage);
    default: return common::loadI32(line.storage);
  }
}

// strchr also matches the closing zero of the set, so a zero character has to be ruled out first.
bool isOneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

int checkOneOf(const forms::FieldDescriptor& line, const char* accepted) {
  return isOneOf(lineCharacter(line), accepted) ? kAccepted : reject(messages::kMessageInvalidValue);
}

}  // namespace editor
