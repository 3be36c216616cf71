#include "returns/directory_sort.h"

#include <cstring>
#include <utility>

namespace returns {
namespace {

// Date, then time: the moment the file was written, as one number.
uint32_t moment(const DirectoryEntry& e) { return uint32_t(e.date) << 16 | e.time; }

}  // namespace

bool belongsBefore(const DirectoryEntry& b, const DirectoryEntry& a, char order) {
  switch (order) {
    case '2': return std::strncmp(b.name, a.name, kEntryNameField) < 0;
    case '3': return moment(b) < moment(a);
    case '4': return moment(b) > moment(a);
    default: return false;
  }
}

void sortDirectory(DirectoryEntry* entries, int count, char order) {
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (belongsBefore(entries[j], entries[i], order)) std::swap(entries[i], entries[j]);
}

}  // namespace returns
