/*
 * Reads only the header record of a return file, to show its description in a list without loading
 * the return.
 */
#include "common/message_list.h"
#include "returns/list_description.h"

#include <cstdint>

#include "common/return_header.h"
#include "common/return_record.h"
#include "platform/dos_files.h"
#include "returns/return_messages.h"
#include "returns/return_path.h"
#include "ui/messages.h"

namespace returns {

namespace dos = platform::dos;

std::string listDescription(const std::string& directory, const std::string& name, const std::string& extension) {
  std::string description(common::kDescriptionBytes, ' ');
  // Cleared first so that the check at the end reports only an error from this file.
  dos::clearCriticalError();
  const dos::Handle h = dos::open(returnFilePath(directory, name, extension), dos::Access::Read);
  if (h >= 0) {
    uint8_t head[common::kHeaderRecordBytes];
    const int got = dos::read(h, head, sizeof head);
    dos::close(h);
    // A short read or another record mark leaves the spaces as they are. Copying stops at a zero
    // byte, so the rest keeps its padding.
    if (got == int(sizeof head) && head[2] == 'H')
      for (int i = 0; i < common::kDescriptionBytes && head[common::kDescriptionAt + i] != 0; ++i)
        description[size_t(i)] = char(head[common::kDescriptionAt + i]);
  }
  if (dos::lastCriticalError()) ui::showMessage(messages::kMessageDriveError);
  return description;
}

}  // namespace returns
