// Saving the return under its name in the data directory without putting
// the old file at risk: the new file is written as <name>.$$$, flushed, and
// renamed over <name>.R91 in one step, so that at every instant a complete
// <name>.R91 exists; an old file can be kept as <name>.BAK.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "screen_fields.h"

namespace returns {


// 1 saved; 0 not saved (the user chose not to replace the file, or a
// failure's message has been shown). The current form and its active copy
// are current again afterwards.
int saveReturn(const std::string& directory, const std::string& name, const std::string& description);

// Saves the return in memory as the file at `path` (a DOS path), asking
// nothing and showing nothing but the progress text: written as the .$$$
// beside it, flushed and renamed over it. 0 saved, otherwise the message.
int replaceReturnFile(const std::string& path, const std::string& description);
// The same with the finished bytes of a return file.
int replaceReturnFile(const std::string& path, const std::vector<uint8_t>& image);

// The return in memory written whole as the .$$$ beside `path` and handed
// to `batch`, which flushes it and renames it over `path` together with the
// others. 0 waiting in the batch; otherwise the message, nothing left behind.
int addToReplaceBatch(const platform::dos::FoundPath& path, const std::string& description,
                      platform::dos::ReplaceBatch& batch);
// What a return of a committed batch came to: 0 saved, otherwise the message.
int batchOutcomeMessage(platform::dos::ReplaceBatch::Outcome outcome);

}  // namespace returns
