// Reading a layout item stream (form library or screen-text file) into the
// current tables.
#pragma once
#include <string>

#include "forms/model.h"

namespace forms {

constexpr const char* kWorkingText = "Working. Please wait...";

// Bytes of an item stream; next() gives the next byte, or -1 at its end.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual int next() = 0;
};

// Where a stream's layout goes: a catalogue record, layout tables and a
// label store with its end.
struct LayoutTarget {
  FormCatalogEntry& entry;
  LayoutTables& tables;
  char* labelStore;
  int& labelStoreEnd;
  int labelStoreSize;
};

// Parses one item stream into the target. Never writes past a table,
// whatever the bytes. true when the stream was whole: ended by its end mark,
// no item cut short, nothing dropped for lack of room.
bool parseLayoutInto(LayoutTarget& target, ByteSource& source);

// The same into the form's tables (the screen form's own for form 0), its
// catalogue record and the label store.
bool parseLayoutStream(int form, ByteSource& source);

// Reads the form's layout from the file at the form's library offset (0 for
// the screen form), binding the fields first. 1 read, 0 failed.
int readLayout(int form, const std::string& fileName);

}  // namespace forms
