/*
 * Reads the files of one directory into a single shared list, sorts them and reports problems on
 * the message line. A later call for the same directory and extension can reuse the list if it is
 * not marked stale. Marks lie in a separate array matched to the entries by index.
 */
#include "common/message_list.h"
#include "returns/directory_list.h"

#include <cstring>

#include "platform/dos_files.h"
#include "returns/directory_messages.h"
#include "returns/directory_settings.h"
#include "returns/directory_sort.h"
#include "returns/return_messages.h"
#include "returns/return_path.h"
#include "ui/messages.h"

namespace returns {
namespace {

namespace dos = platform::dos;

// Zero bytes until clearMarks first fills it with blanks. readDirectory does not touch it, so
// marks set before a new read or sort may stand against other files.
char marks[kMaxDirectoryEntries];

// Only the first entry is looked up on disk, as a cheap sign that the same files are still there.
// An empty list is always read again.
bool listStillValid(const DirectoryList& list, const std::string& directory, const std::string& extension) {
  return !directoryStale() && list.count > 0 && list.directory == directory && list.extension == extension &&
         dos::exists(returnFilePath(directory, list.entries[0].name, extension));
}

void store(DirectoryEntry& entry, const dos::FindData& found) {
  const size_t dot = found.name.find('.');
  const std::string name = found.name.substr(0, dot == std::string::npos ? found.name.size() : dot);
  // Ten zeroed bytes and at most eight copied keep the name terminated.
  std::memset(entry.name, 0, sizeof entry.name);
  std::memcpy(entry.name, name.data(), name.size() < 8 ? name.size() : 8);
  entry.date = found.date;
  entry.time = found.time;
}

}  // namespace

DirectoryList& directoryList() {
  static DirectoryList list;
  return list;
}

char* markBuffer() { return marks; }
void clearMarks() { std::memset(marks, ' ', sizeof marks); }

int readDirectory(const std::string& directory, const std::string& extension) {
  DirectoryList& list = directoryList();
  // Cleared first, so the test at the end sees only errors raised during this call.
  dos::clearCriticalError();
  if (listStillValid(list, directory, extension)) return list.count;

  ui::showProgress(kReadingText);
  list.count = 0;
  list.directory = directory;
  list.extension = extension;
  dos::Finder finder;
  dos::FindData found;
  for (bool more = finder.first(returnFilePath(directory, "*", extension), 0, found);
       more && list.count < kMaxDirectoryEntries; more = finder.next(found))
    store(list.entries[list.count++], found);

  const char order = sortOrder();
  if (order != '1') {
    ui::showProgress(kSortingText);
    markDirectoryStale(false);
    sortDirectory(list.entries, list.count, order);
  }
  ui::clearMessageLine();
  // The drive error is tested first because a failed read can also leave the list empty.
  if (dos::lastCriticalError()) {
    ui::showMessage(messages::kMessageDriveError);
  } else if (list.count == 0) {
    ui::showMessage(messages::kMessageNoReturns);
  } else if (list.count == kMaxDirectoryEntries) {
    ui::showMessage(messages::kMessageListFull);
  }
  return list.count;
}

}  // namespace returns
