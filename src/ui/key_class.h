// What a key means to line entry and to the menu selector.
#pragma once
#include "platform/keyboard.h"

namespace ui {

enum KeyClass {
  kKeyExit = -1,       // ends input on this screen
  kKeyEditing = 0,     // editing keys and keys without meaning
  kKeyDigit = 1,
  kKeyLetter = 2,
  kKeySpace = 3,
  kKeyPunctuation = 4, // any other printable character
  kKeyNavigation = 5,  // moves to another line
};

// `field` is the index of the field being edited (any value off a field).
int classifyKey(platform::KeyCode key, int field);

// Whether `field` is a line of the letter-text editor: free text, edited
// within the line.
bool isLetterTextField(int field);

}  // namespace ui
