// The value of one line of the current layout as the entry checks read and
// change it in its storage.
#pragma once
#include <cstdint>

#include "forms/model.h"

namespace editor {

constexpr int kAccepted = 1;
constexpr int kRejected = 0;

// Shows the message and gives kRejected.
int reject(int message);

// The characters of a text line: the width of an 'A' field, the one
// character of a 'B' or 'Y' field; none for the number kinds.
char* lineText(const forms::FieldDescriptor& line);
int lineTextWidth(const forms::FieldDescriptor& line);

// The first character of a text line (a space for the number kinds).
char lineCharacter(const forms::FieldDescriptor& line);
void setLineCharacter(const forms::FieldDescriptor& line, char c);

// Letters of a text line turned into upper case, in place.
void upperCaseLine(const forms::FieldDescriptor& line);

// A text read as an integer (every digit counts), a number kind as stored.
int32_t lineInteger(const forms::FieldDescriptor& line);

// True when `c` is one of the characters of `set`.
bool isOneOf(char c, const char* set);

// Accepted when the line's character is one of `accepted`, else message 2.
int checkOneOf(const forms::FieldDescriptor& line, const char* accepted);

}  // namespace editor
