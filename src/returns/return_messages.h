// The messages and progress texts of saving and loading returns.
#pragma once

namespace returns {

constexpr int kMessageDiskFull = 5;          // "Diskette error (probably full)"
constexpr int kMessageInvalidFilename = 6;   // "Invalid filename"
constexpr int kMessageDriveError = 10;       // "Disk drive error"
constexpr int kMessageCannotWrite = 11;      // "Can't write tax return to disk"
constexpr int kMessageWorkFileError = 19;    // "Error with temp storage file"
constexpr int kMessageLoadError = 28;        // "Error loading tax return"

constexpr const char* kSavingText = "Saving tax return...";

}  // namespace returns
