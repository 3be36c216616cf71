// The list of return files of one directory, kept between uses, and the
// marks the user sets on its entries.
#pragma once
#include <cstdint>
#include <string>

namespace returns {

constexpr int kMaxDirectoryEntries = 500;
constexpr int kEntryNameField = 10;

struct DirectoryEntry {
  char name[kEntryNameField] = {};   // without extension, zero-terminated
  uint16_t date = 0;                 // DOS packed date and time of the file
  uint16_t time = 0;
};

struct DirectoryList {
  DirectoryEntry entries[kMaxDirectoryEntries];
  int count = 0;
  std::string directory, extension;   // what the list was read for
};

DirectoryList& directoryList();

// One mark per entry: ' ' none, '+' chosen, '1' or '2' conversion level.
char* markBuffer();
void clearMarks();

// The entries of <directory>*<extension>, read again unless the list still
// holds that directory's files; sorted by the sort order. Shows message 10
// (drive error), 13 (no files) or 26 (the list is full). The entry count.
int readDirectory(const std::string& directory, const std::string& extension);

}  // namespace returns
