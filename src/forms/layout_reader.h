// Reading a layout item stream (form library or screen-text file) into the
// current tables.
#pragma once
#include <string>

namespace forms {

constexpr const char* kWorkingText = "Working. Please wait...";

// Bytes of an item stream; next() gives the next byte, or -1 at its end.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual int next() = 0;
};

// Parses one item stream into the form's tables (the screen form's own for
// form 0) and its catalogue record; line codes go to the label store. Never
// writes past a table, whatever the bytes.
void parseLayoutStream(int form, ByteSource& source);

// Reads the form's layout from the file at the form's library offset (0 for
// the screen form), binding the fields first. 1 read, 0 failed.
int readLayout(int form, const std::string& fileName);

}  // namespace forms
