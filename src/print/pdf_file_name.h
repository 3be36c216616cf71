// Where a print run's PDF goes when the print options ask for one: the
// file name typed there, made a full DOS path for the return being printed.
#pragma once
#include <optional>
#include <string>

namespace print {

// Blank: the return's name with ".PDF" in the returns directory. A name
// ending in a backslash or a colon, or naming an existing directory: the
// return's name with ".PDF" there. Any other name is the file itself
// (".PDF" added when it has no extension). Names without a drive or a
// leading backslash lie in the returns directory. Nothing when the typed
// text is no DOS path, or would put the PDF in the place of one of the
// program's own files (a return, a backup, a library): then nothing may be
// written.
std::optional<std::string> pdfFilePath(const std::string& typed, const std::string& returnsDirectory,
                                       const std::string& returnName);

}  // namespace print
